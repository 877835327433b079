#include "winter/Winter_PlayerLeveler.h"

#include "level/PlayerLeveler.h"

namespace ws {

Winter_PlayerLeveler::Winter_PlayerLeveler() {
  publish("Winter_LevelComplete", &Winter_PlayerLeveler::Winter_LevelComplete);
  publish("Winter_FailLevel", &Winter_PlayerLeveler::Winter_FailLevel);
  publish("Winter_StartLevel", &Winter_PlayerLeveler::Winter_StartLevel);
}

void Winter_PlayerLeveler::start() { rank::keepOne(*this, Instace); }

void Winter_PlayerLeveler::refresh() {
  level = ladder::kWinter.storedUnlock();
  if (const std::string* title = rank::titleOf(ladder::kWinter, Levels, level)) currentLevel = Rank = *title;
}

}  // namespace ws
