#pragma once
// Starts a level scene's kill tally at zero when the scene loads, before any win test runs:
// the counters are statics and the shot resolution that also resets them arrives only with
// the player rig, when play begins.
#include "platform/core/Object.h"

namespace ws {

class LevelTallyReset : public Component {
  WS_COMPONENT(LevelTallyReset)
 public:
  void awake() override;
};

}  // namespace ws
