#include "level/PlayerLeveler.h"

#include "level/Ladder.h"
#include "platform/core/World.h"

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
  level = ladder::kMain.storedCurrent();
  // The level count (every level won) and anything else outside the titles keeps the title it had.
  if (!ladder::kMain.contains(level) || static_cast<size_t>(level) >= Levels.size()) return;
  currentLevel = Levels[static_cast<size_t>(level)];
  Rank = currentLevel;
}

}  // namespace ws
