#pragma once
#include <cstdint>

namespace ws {

// Values kept for the whole run, across scenes.
struct GameConstant {
  // Catalogue index of the gun the player takes into the next level.
  static inline int32_t playerGunIndex = 0;
};

}  // namespace ws
