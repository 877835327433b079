#include "level/ClockGate.h"

#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

void ClockGate::update() {
  GamePlayController* gpc = GamePlayController::instance.get();
  const bool playing = store().getInt(keys::kLevelNumber) == 0 || (gpc && gpc->isStart);
  // Where an intro flies in first, the board appears with the player: count from then.
  GameManager* gm = GameManager::instance.get();
  GameObject* board = gm ? gm->Target_Panel.get() : nullptr;
  if (!playing || (board && !board->activeInHierarchy())) return;
  if (Component* c = countdown.get()) c->setEnabled(true);
  setEnabled(false);
}

}  // namespace ws
