#include "frontend/LevelRecord.h"

#include <algorithm>

#include "level/GamePlayController.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/raycastfire.h"

namespace ws {

int LevelRecord::bestStars(int level) { return std::clamp(store().getInt(keys::levelStarsKey(level)), 0, 3); }

int LevelRecord::bestPoints(int level) { return std::max(0, store().getInt(keys::levelBestPointsKey(level))); }

void LevelRecord::recordPoints(int level, int points) {
  if (level < 0 || level > 19 || points <= bestPoints(level)) return;
  store().setInt(keys::levelBestPointsKey(level), points);
}

// The win is the HUD controller's: once it has taken it, the level's points are final (a
// reward doubling adds coins, not points).
void LevelRecord::update() {
  if (done_) return;
  GamePlayController* gpc = GamePlayController::instance.get();
  raycastfire* rf = raycastfire::instance.get();
  if (!gpc || gpc->CompPanelOpen || !rf) return;
  done_ = true;
  recordPoints(store().getInt(keys::kLevelNumber), rf->totalhitPoints);
}

}  // namespace ws
