#include "level/Ladder.h"

#include "platform/core/Math.h"
#include "platform/store/Store.h"

namespace ws::ladder {

int Ladder::storedLevel() const { return store().getInt(keys.levelNumber); }
int Ladder::storedUnlock() const { return store().getInt(keys.levelUnlock); }
int Ladder::storedCurrent() const { return store().getInt(keys.currentLevel); }

void Ladder::recordWin(int level) const {
  const int unlock = storedUnlock();
  if (level == unlock) store().setInt(keys.levelUnlock, math::saturatingAdd(unlock, 1));
}

void Ladder::recordWinFromCurrent(int level) const {
  const int unlock = storedUnlock();
  const int next = math::saturatingAdd(level, 1);
  if (storedCurrent() == unlock && next > unlock) store().setInt(keys.levelUnlock, next);
}

void Ladder::keepUnlockAsCurrent() const { store().setInt(keys.currentLevel, storedUnlock()); }

}  // namespace ws::ladder
