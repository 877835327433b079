#pragma once
#include "platform/core/Object.h"

namespace ws {

// Holds the level's countdown (Clock or SimpleTimer, disabled in the scene) until play
// begins, so the gun selection costs the player no time. Level 0 has no gun selection and
// starts at once.
class ClockGate : public Component {
  WS_COMPONENT(ClockGate)
 public:
  Handle<Component> countdown;
  void update() override;
};

}  // namespace ws
