/*
 * Sets the crosshair's active state just when it differs, and does nothing without a crosshair.
 */
#include "weapons/Inventory.h"

namespace ws {

void Inventory::showCrosshair(bool on) {
  GameObject* go = crosshair.get();
  if (go && go->activeSelf() != on) go->setActive(on);
}

}  // namespace ws
