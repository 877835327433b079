/*
 * Rewrites the Text on its own object with the stored coin total every update.
 */
#include "frontend/TotalCash.h"

#include <string>

#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

void TotalCash::update() {
  if (Text* t = getComponent<Text>()) t->text = std::to_string(store().getInt(keys::kTotalCoins));
}

}  // namespace ws
