#include "level/PlayerLeveler.h"

#include "level/Ladder.h"
#include "platform/core/World.h"

namespace ws {

PlayerLeveler::PlayerLeveler() {
  publish("StartLevel", &PlayerLeveler::StartLevel);
  publish("LevelComplete", &PlayerLeveler::LevelComplete);
  publish("FailLevel", &PlayerLeveler::FailLevel);
}

void PlayerLeveler::start() { rank::keepOne(*this, Instace); }

void PlayerLeveler::refresh() {
  level = ladder::kMain.storedCurrent();
  if (const std::string* title = rank::titleOf(ladder::kMain, Levels, level)) currentLevel = Rank = *title;
}

}  // namespace ws
