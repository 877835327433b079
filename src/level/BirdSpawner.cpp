#include "level/BirdSpawner.h"

#include "level/Ladder.h"
#include "platform/core/World.h"

namespace ws {

BirdSpawner::BirdSpawner() {
  publish("CheckLevels", &BirdSpawner::CheckLevels);
  publish("OffAimPanel", &BirdSpawner::OffAimPanel);
}

void BirdSpawner::CheckLevels() {
  int L = ladder::kMain.storedLevel();
  if (!ladder::kMain.contains(L)) return;
  populated_ = true;
  size_t i = static_cast<size_t>(L);
  if (Player && i < PlayerPos.size())
    world().instantiate(Player, PlayerPos[i], math::euler(i < PlayerRot.size() ? PlayerRot[i] : Vec3(0)));
}

}  // namespace ws
