/*
 * Switches on one gun of the roster at level start and finds the active one by its index in
 * playerGuns.
 */
#include "weapons/GunManager.h"

#include "weapons/GameConstant.h"

namespace ws {

void GunManager::start() {
  for (auto& g : playerGuns)
    if (GameObject* go = g.get()) go->setActive(false);
  const int i = GameConstant::playerGunIndex;
  // An index outside the roster, or an empty slot, leaves no gun switched on here.
  if (i >= 0 && static_cast<size_t>(i) < playerGuns.size())
    if (GameObject* go = playerGuns[static_cast<size_t>(i)].get()) go->setActive(true);
}

int GunManager::activeGun() const {
  for (size_t i = 0; i < playerGuns.size(); ++i)
    if (GameObject* go = playerGuns[i].get(); go && go->activeInHierarchy()) return static_cast<int>(i);
  return -1;
}

bool GunManager::carbineActive() {
  GunManager* g = _instance.get();
  return g && g->activeGun() == kCarbineSlot;
}

}  // namespace ws
