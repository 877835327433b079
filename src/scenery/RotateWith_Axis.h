#pragma once
#include "platform/core/Object.h"

namespace ws {

// Coins hold a fixed pose; anything else turns by Axies degrees a frame about its own axes.
class RotateWith_Axis : public Component {
  WS_COMPONENT(RotateWith_Axis)
 public:
  Vec3 Axies{0.0f};
  void update() override;
};

}  // namespace ws
