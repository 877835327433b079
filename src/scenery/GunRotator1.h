#pragma once
// Unplaced on purpose: the shop guns turn with GunRotator.
#include "platform/core/Object.h"

namespace ws {

// Turns a menu gun the other way about its own z axis, degrees a frame.
class GunRotator1 : public Component {
  WS_COMPONENT(GunRotator1)
 public:
  float speed = 1.0f;
  void update() override;
};

}  // namespace ws
