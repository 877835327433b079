/*
 * Reads and raises the stored best points and stars of main-ladder levels. winWrites lists a win's
 * changes for the caller to store, while update saves the points itself. If the caller has already
 * stored them, update finds no better score and writes nothing.
 */
#include "frontend/LevelRecord.h"

#include <algorithm>

#include "level/GamePlayController.h"
#include "level/Ladder.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/raycastfire.h"

namespace ws {

int LevelRecord::bestStars(int level) { return std::clamp(store().getInt(keys::levelStarsKey(level)), 0, 3); }

int LevelRecord::bestPoints(int level) { return std::max(0, store().getInt(keys::levelBestPointsKey(level))); }

void LevelRecord::recordPoints(int level, int points) {
  if (!ladder::kMain.contains(level) || points <= bestPoints(level)) return;
  store().setInt(keys::levelBestPointsKey(level), points);
}

// Compares with the records as they stand, so call it before storing the win. Over a best of 500
// points and 2 stars, a win with 600 and 2 lists the points but not the stars.
std::vector<std::pair<std::string, StoredValue>> LevelRecord::winWrites(int level, int points, int stars) {
  std::vector<std::pair<std::string, StoredValue>> w;
  if (!ladder::kMain.contains(level)) return w;
  const int unlock = ladder::kMain.unlockAfterWin(level);
  if (unlock != ladder::kMain.storedUnlock()) w.emplace_back(ladder::kMain.keys.levelUnlock, unlock);
  if (points > bestPoints(level)) w.emplace_back(keys::levelBestPointsKey(level), points);
  if (stars > bestStars(level)) w.emplace_back(keys::levelStarsKey(level), stars);
  return w;
}

// The win is the HUD controller's: once it has taken it, the level's points are final (a
// reward doubling adds coins, not points).
void LevelRecord::update() {
  if (done_) return;
  GamePlayController* gpc = GamePlayController::instance.get();
  raycastfire* rf = raycastfire::instance.get();
  // Tries again on the next update until both objects exist and CompPanelOpen is false; done_ then
  // limits it to one recording.
  if (!gpc || gpc->CompPanelOpen || !rf) return;
  done_ = true;
  recordPoints(store().getInt(keys::kLevelNumber), rf->totalhitPoints);
}

}  // namespace ws
