/*
 * On waking, registers itself as the shared instance and logs the stored level number and unlock
 * value.
 */
#include "level/gamplaymanager.h"

#include <spdlog/spdlog.h>

#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

void gamplaymanager::awake() {
  instance = this;
  spdlog::info("Level_Number: {}", store().getInt(keys::kLevelNumber));
  spdlog::info("Level_Unlock: {}", store().getInt(keys::kLevelUnlock));
}

}  // namespace ws
