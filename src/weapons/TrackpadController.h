#pragma once
// Holds the HUD's two trackpads so other parts can reach them.
#include "platform/core/Object.h"
#include "platform/ui/Ui.h"

namespace ws {

class TrackpadController : public Component {
  WS_COMPONENT(TrackpadController)
 public:
  static inline Handle<TrackpadController> instance;

  Handle<OnScreenPad> AimTrackPad;
  Handle<OnScreenPad> FireTrackPad;

  void start() override { instance = this; }
};

}  // namespace ws
