/*
 * Publishes three level events by name; each one rereads the stored winter unlock and refreshes
 * the title.
 */
#include "winter/Winter_PlayerLeveler.h"

namespace ws {

Winter_PlayerLeveler::Winter_PlayerLeveler() {
  publish("Winter_LevelComplete", &Winter_PlayerLeveler::Winter_LevelComplete);
  publish("Winter_FailLevel", &Winter_PlayerLeveler::Winter_FailLevel);
  publish("Winter_StartLevel", &Winter_PlayerLeveler::Winter_StartLevel);
}

}  // namespace ws
