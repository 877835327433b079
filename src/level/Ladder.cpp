#include "level/Ladder.h"

#include "platform/core/Math.h"
#include "platform/store/Store.h"

namespace ws::ladder {

int Ladder::storedLevel() const { return store().getInt(keys.levelNumber); }
void Ladder::chooseLevel(int level) const {
  store().setInt(keys.levelNumber, level);
  if (keys.mission) store().setInt(keys.mission, level);
}
int Ladder::storedUnlock() const { return store().getInt(keys.levelUnlock); }
int Ladder::storedCurrent() const { return store().getInt(keys.currentLevel); }

void Ladder::recordWin(int level) const {
  const int unlock = storedUnlock();
  if (level == unlock) store().setInt(keys.levelUnlock, math::saturatingAdd(unlock, 1));
}

void Ladder::recordWinFromCurrent(int level) const {
  const int unlock = storedUnlock();
  if (storedCurrent() == unlock && level + 1 > unlock) store().setInt(keys.levelUnlock, level + 1);
}

void Ladder::keepUnlockAsCurrent() const { store().setInt(keys.currentLevel, storedUnlock()); }

}  // namespace ws::ladder
