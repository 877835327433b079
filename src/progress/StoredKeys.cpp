#include "progress/StoredKeys.h"

namespace ws::keys {

std::string gunOwnedKey(int gunIndex) { return std::string(kGun0) + std::to_string(gunIndex); }

}  // namespace ws::keys
