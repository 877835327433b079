/*
 * Publishes three level operations by name; each rereads the stored level and refreshes the title.
 */
#include "level/PlayerLeveler.h"

namespace ws {

PlayerLeveler::PlayerLeveler() {
  publish("StartLevel", &PlayerLeveler::StartLevel);
  publish("LevelComplete", &PlayerLeveler::LevelComplete);
  publish("FailLevel", &PlayerLeveler::FailLevel);
}

}  // namespace ws
