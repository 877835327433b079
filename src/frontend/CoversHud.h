#pragma once
#include "platform/core/Object.h"

namespace ws {

class CanvasGroup;

// A full-screen panel the HUD must not show through (the in-level gun selection, whose gun
// window is left open over its stage camera): while this object is active the HUD canvas is
// drawn fully transparent and lets touches through; it comes back when the panel goes.
class CoversHud : public Component {
  WS_COMPONENT(CoversHud)
 public:
  Handle<GameObject> hud;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  void cover(bool on);
};

}  // namespace ws
