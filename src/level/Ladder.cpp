/*
 * Reads and writes a ladder's progress through its own store keys; each unlock rule is computed by
 * one method and stored by another, which writes only when the value changes.
 */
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

// With unlock 4, winning level 4 gives 5, while replaying level 2 leaves 4.
int Ladder::unlockAfterWin(int level) const {
  const int unlock = storedUnlock();
  return level == unlock ? math::saturatingAdd(unlock, 1) : unlock;
}

void Ladder::recordWin(int level) const {
  const int next = unlockAfterWin(level);
  if (next != storedUnlock()) store().setInt(keys.levelUnlock, next);
}

// With current and unlock both 4, winning level 4 gives 5. Current then stays 4, so no further win
// opens a level until keepUnlockAsCurrent makes them equal again.
int Ladder::unlockAfterWinFromCurrent(int level) const {
  const int unlock = storedUnlock();
  const int next = math::saturatingAdd(level, 1);
  return storedCurrent() == unlock && next > unlock ? next : unlock;
}

void Ladder::recordWinFromCurrent(int level) const {
  const int next = unlockAfterWinFromCurrent(level);
  if (next != storedUnlock()) store().setInt(keys.levelUnlock, next);
}

void Ladder::keepUnlockAsCurrent() const { store().setInt(keys.currentLevel, storedUnlock()); }

}  // namespace ws::ladder
