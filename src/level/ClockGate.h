#pragma once
#include "platform/core/Object.h"

namespace ws {

// Holds the level's countdown (Clock or SimpleTimer, disabled in the scene) until the player
// has the gun in hand, so choosing a gun and the intro flight cost no time. Level 0 has no
// gun selection; its countdown waits for its intro alone.
class ClockGate : public Component {
  WS_COMPONENT(ClockGate)
 public:
  Handle<Component> countdown;
  void update() override;
};

}  // namespace ws
