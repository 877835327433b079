#pragma once
// Escape on a keyboard: the HUD's pause button while it can be pressed, the pause menu's
// resume button while the menu is open. Each press goes through the button, so Escape can
// do only what a tap could at that moment.
#include "platform/core/Object.h"

namespace ws {

class Button;

class PauseKey : public Component {
  WS_COMPONENT(PauseKey)
 public:
  Handle<Button> pauseButton;
  Handle<Button> resumeButton;

  void update() override;
};

}  // namespace ws
