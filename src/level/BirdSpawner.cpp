#include "level/BirdSpawner.h"

#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

BirdSpawner::BirdSpawner() {
  publish("CheckLevels", &BirdSpawner::CheckLevels);
  publish("OffAimPanel", &BirdSpawner::OffAimPanel);
}

void BirdSpawner::CheckLevels() {
  int L = store().getInt(keys::kLevelNumber);
  if (L < 0 || L > 19) return;
  populated_ = true;
  size_t i = static_cast<size_t>(L);
  if (Player && i < PlayerPos.size())
    world().instantiate(Player, PlayerPos[i], math::euler(i < PlayerRot.size() ? PlayerRot[i] : Vec3(0)));
}

}  // namespace ws
