#pragma once
#include "platform/core/Object.h"

namespace ws {

// Films the hunting ground from above the stand until the player's own camera is there:
// the Camera beside it is on only while no other camera is the main one.
class OverviewCamera : public Component {
  WS_COMPONENT(OverviewCamera)
 public:
  void update() override;
};

}  // namespace ws
