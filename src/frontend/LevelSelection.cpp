/*
 * Fills in the level grid from the store. Coins and records are written once in start, so later
 * changes to them do not show, while update reads the unlock value again each time and opens
 * buttons. The lists are indexed by 0-based level and may differ in length.
 */
#include "frontend/LevelSelection.h"

#include <algorithm>
#include <string>

#include "frontend/LevelRecord.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

void LevelSelection::start() {
  const std::string coins = std::to_string(store().getInt(keys::kTotalCoins));
  for (auto& t : CoinZshow)
    if (Text* label = t.get()) label->text = coins;
  for (size_t i = 0; i < recordStars.size(); ++i) {
    const int best = LevelRecord::bestStars(static_cast<int>(i));
    // A best of 2 fills stars 0 and 1 and leaves star 2 empty.
    for (int k = 0; k < 3; ++k)
      if (Image* star = recordStars[i][static_cast<size_t>(k)].get()) star->sprite = k < best ? "StarFilled" : "StarEmpty";
  }
  for (size_t i = 0; i < recordPoints.size(); ++i) {
    Text* t = recordPoints[i].get();
    if (!t) continue;
    const int points = LevelRecord::bestPoints(static_cast<int>(i));
    t->text = points > 0 ? std::to_string(points) : "";
  }
}

void LevelSelection::update() {
  // 20 after the last level is won: every button, and never one past the last.
  const int last = std::min(store().getInt(keys::kLevelUnlock), static_cast<int>(level.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    if (Button* b = level[static_cast<size_t>(i)].get()) b->interactable = true;
    if (static_cast<size_t>(i) < lockimage.size())
      if (Image* lock = lockimage[static_cast<size_t>(i)].get()) lock->gameObject()->setActive(false);
  }
}

}  // namespace ws
