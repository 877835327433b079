#pragma once
#include "platform/core/Object.h"

namespace ws {

// Turns a menu gun about its own y axis, degrees a frame.
class GunRotator : public Component {
  WS_COMPONENT(GunRotator)
 public:
  float speed = 1.0f;
  void update() override;
};

}  // namespace ws
