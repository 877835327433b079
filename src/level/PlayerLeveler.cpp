#include "level/PlayerLeveler.h"

#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

PlayerLeveler::PlayerLeveler() {
  publish("StartLevel", &PlayerLeveler::StartLevel);
  publish("LevelComplete", &PlayerLeveler::LevelComplete);
  publish("FailLevel", &PlayerLeveler::FailLevel);
}

void PlayerLeveler::start() {
  if (Instace && Instace.get() != this) {
    world().destroy(gameObject());
    return;
  }
  Instace = this;
  world().dontDestroyOnLoad(gameObject());
}

void PlayerLeveler::refresh() {
  level = store().getInt(keys::kCurrentLevel);
  // 20 (every level won) and anything else outside the titles keeps the title it had.
  if (level < 0 || level > 19 || static_cast<size_t>(level) >= Levels.size()) return;
  currentLevel = Levels[static_cast<size_t>(level)];
  Rank = currentLevel;
}

}  // namespace ws
