#pragma once
// The winter ladder's per-level table: how many ducks each level asks for, which level object
// it places, and the time it allows. Every winter level is "kill N ducks in time".
#include <array>
#include <string>

#include "level/Ladder.h"

namespace ws::winter {

struct LevelRow {
  int ducks;        // the objective's total
  int levelObject;  // entry of WinterGamePlayController::Levels placed
  int seconds;      // time allowed once the objective pop-up is closed
};

// Levels 21 and 22 place the same object: it pens both levels' flocks. The allowance gives
// about four seconds a duck above half a minute, so a player who misses now and then still
// makes it; the streamed levels (10, 12, 16, 17) also leave room for the stream's pace.
// clang-format off
inline constexpr std::array<LevelRow, ladder::kWinter.levelCount()> kLevels = {{
    {1, 0, 40},    {4, 1, 45},    {5, 2, 50},    {6, 3, 55},    {7, 4, 60},
    {8, 5, 60},    {9, 6, 65},    {10, 7, 70},   {11, 8, 75},   {12, 9, 80},
    {13, 10, 85},  {14, 11, 90},  {15, 12, 95},  {16, 13, 95},  {17, 14, 100},
    {18, 15, 105}, {19, 16, 110}, {20, 17, 110}, {21, 18, 115}, {22, 19, 120},
    {23, 20, 125}, {24, 22, 130}, {25, 22, 130}, {26, 23, 135}, {27, 24, 140},
}};
// clang-format on

// The win of these levels opens the gate of the new-gun pop-ups again.
inline constexpr std::array<int, 3> kNewGunLevels = {6, 10, 14};
constexpr bool opensNewGun(int level) {
  for (int l : kNewGunLevels)
    if (l == level) return true;
  return false;
}

// The new-gun pop-ups of the level-complete screen: the level, the coins it asks for, the key
// that remembers it was shown, and the gun its Buy button gives (which is also the gun it
// selects).
struct GunOffer {
  int level;
  int coins;
  const char* shownKey;
  int gun;
};
inline constexpr std::array<GunOffer, 4> kGunOffers = {{
    {2, 3000, keys::kWinterPannelOpen4, 5},
    {6, 3500, keys::kWinterPannelOpen5, 6},
    {10, 4000, keys::kWinterPannelOpen6, 7},
    {14, 5000, keys::kWinterPannelOpen7, 8},
}};

// nullptr for a number outside the ladder.
constexpr const LevelRow* row(int level) { return ladder::kWinter.contains(level) ? &kLevels[size_t(level)] : nullptr; }

// "LEVEL 01", "/ 4", "KILL 4 DUCKS IN TIME !".
std::string caption(int level);
std::string totalText(int level);
std::string objectiveText(int level);

}  // namespace ws::winter
