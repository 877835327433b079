#pragma once
#include "platform/core/Object.h"

namespace ws {

// Holds the level's countdown (Clock or SimpleTimer, disabled in the scene) until play
// begins and the board is on screen, so choosing a gun and the intro flight cost the player
// no time. Level 0 has no gun selection and starts once its board shows.
class ClockGate : public Component {
  WS_COMPONENT(ClockGate)
 public:
  Handle<Component> countdown;
  void update() override;
};

}  // namespace ws
