/*
 * Shows the points at once when UpdateCoins sets them and again every frame, so direct writes to
 * coins appear too.
 */
#include "level/TotalCoins.h"

#include <string>

#include "platform/ui/Ui.h"

namespace ws {

TotalCoins::TotalCoins() { publish("UpdateCoins", &TotalCoins::UpdateCoins); }

void TotalCoins::UpdateCoins(int totalCoins) {
  coins = totalCoins;
  show();
}

void TotalCoins::update() { show(); }

void TotalCoins::show() {
  if (Text* t = getComponent<Text>()) t->text = std::to_string(coins);
}

}  // namespace ws
