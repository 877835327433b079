#include "level/ClockGate.h"

#include "level/GamePlayController.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

void ClockGate::update() {
  GamePlayController* gpc = GamePlayController::instance.get();
  const bool playing = store().getInt(keys::kLevelNumber) == 0 || (gpc && gpc->isStart);
  if (!playing) return;
  if (Component* c = countdown.get()) c->setEnabled(true);
  setEnabled(false);
}

}  // namespace ws
