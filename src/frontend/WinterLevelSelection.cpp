/*
 * Paints the level grid from stored progress. The start fills the coin labels and frames the
 * stored level, a click moves the frame without storing anything, and the update reads the unlock
 * number again each time, so new progress shows without reopening the screen.
 */
#include "frontend/WinterLevelSelection.h"

#include <algorithm>
#include <string>

#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

namespace {

void show(const std::vector<Handle<Image>>& images, int i, bool on) {
  if (i < 0 || static_cast<size_t>(i) >= images.size()) return;
  if (Image* img = images[static_cast<size_t>(i)].get()) img->gameObject()->setActive(on);
}

// The index is not checked here; the caller must keep it inside the list.
void open(const std::vector<Handle<Button>>& buttons, int i) {
  if (Button* b = buttons[static_cast<size_t>(i)].get()) b->interactable = true;
}

}  // namespace

WinterLevelSelection::WinterLevelSelection() { publish("onbtnclick", &WinterLevelSelection::onbtnclick); }

void WinterLevelSelection::start() {
  const std::string coins = std::to_string(store().getInt(keys::kTotalCoins));
  for (auto& t : CoinZshow)
    if (Text* label = t.get()) label->text = coins;
  const int n = store().getInt(keys::kWinterLevelNumber);
  for (size_t i = 0; i < WinterSelectorImage.size(); ++i)
    show(WinterSelectorImage, static_cast<int>(i), static_cast<int>(i) == n);
}

void WinterLevelSelection::onbtnclick(int k) {
  for (size_t i = 0; i < WinterSelectorImage.size(); ++i) show(WinterSelectorImage, static_cast<int>(i), false);
  show(WinterSelectorImage, k, true);
}

void WinterLevelSelection::update() {
  const int u = store().getInt(keys::kWinterLevelUnlock);
  // An empty list gives -1, so neither loop below runs.
  const int last = static_cast<int>(level.size()) - 1;
  for (int i = 0; i <= std::min(u, last); ++i) {
    open(level, i);
    show(Winterlockimage, i, false);
    show(WinterNewimage, i, true);
  }
  // Turns the levels below u from new to cleared. With u = 3, levels 0 to 3 were opened above, 0
  // to 2 become cleared and 3 stays new.
  for (int i = 0; i <= std::min(u - 1, last); ++i) {
    open(level, i);
    show(Winterlockimage, i, false);
    show(WinterNewimage, i, false);
    show(WinterClearimage, i, true);
  }
}

}  // namespace ws
