#pragma once
// Unplaced on purpose: the HUD has no tap and drag panels for it to switch.
// Tells a tap from a drag on the HUD: a tap shows touchPanel, a drag (or no touch) dragPanel.
#include "platform/core/Object.h"

namespace ws {

class CheckTouck : public Component {
  WS_COMPONENT(CheckTouck)
 public:
  Handle<GameObject> touchPanel;
  Handle<GameObject> dragPanel;

  void update() override;
};

}  // namespace ws
