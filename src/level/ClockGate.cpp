#include "level/ClockGate.h"

#include "level/GamePlayController.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/raycastfire.h"

namespace ws {

void ClockGate::update() {
  GamePlayController* gpc = GamePlayController::instance.get();
  const bool playing = store().getInt(keys::kLevelNumber) == 0 || (gpc && gpc->isStart);
  // The intro hides the player rig while it flies in; the player has the gun once it shows.
  raycastfire* rf = raycastfire::instance.get();
  if (!playing || !rf || !rf->gameObject()->activeInHierarchy()) return;
  if (Component* c = countdown.get()) c->setEnabled(true);
  setEnabled(false);
}

}  // namespace ws
