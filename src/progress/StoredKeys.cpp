/*
 * Builds the per-gun and per-level store keys by appending the decimal index to a fixed prefix,
 * unpadded and unchecked: level 12 gives "Level_Stars12".
 */
#include "progress/StoredKeys.h"

namespace ws::keys {

std::string gunOwnedKey(int gunIndex) { return std::string(kGun0) + std::to_string(gunIndex); }

std::string levelStarsKey(int level) { return std::string(kLevelStars) + std::to_string(level); }
std::string levelBestPointsKey(int level) { return std::string(kLevelBestPoints) + std::to_string(level); }

}  // namespace ws::keys
