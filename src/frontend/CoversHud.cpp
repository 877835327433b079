#include "frontend/CoversHud.h"

#include "platform/ui/Ui.h"

namespace ws {

void CoversHud::onEnable() { cover(true); }
void CoversHud::onDisable() { cover(false); }
// Whatever shows the HUD canvas meanwhile (the selection's own start does), it stays hidden.
void CoversHud::lateUpdate() { cover(true); }

void CoversHud::cover(bool on) {
  GameObject* h = hud.get();
  if (!h) return;
  CanvasGroup* g = h->getComponent<CanvasGroup>();
  if (!g) {
    if (!on) return;
    g = h->addComponent<CanvasGroup>();
  }
  g->alpha = on ? 0.0f : 1.0f;
  g->blocksRaycasts = !on;
  g->interactable = !on;
}

}  // namespace ws
