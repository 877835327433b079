#pragma once
// Which countdown each main-ladder level carries and what it starts from. The board's row
// "时间 1:00" promises about a minute, so every level gets one: the short levels (up to ten
// animals) a plain SimpleTimer of 60 s that fails the level, the longer ones the minutes Clock
// at 1:00 (about 58 s), whose revive offer buys about two minutes more.
#include <array>

#include "level/LevelCatalogue.h"

namespace ws::countdown {

enum class Kind { SimpleTimer, Clock };

struct Allowance {
  Kind kind = Kind::SimpleTimer;
  int minutes = 0;        // Clock: Totalmin
  float seconds = 60.0f;  // Clock: totalsec; SimpleTimer: targetTime
};

namespace detail {
constexpr Allowance timer(float s) { return {Kind::SimpleTimer, 0, s}; }
constexpr Allowance clock(int m, float s) { return {Kind::Clock, m, s}; }
}  // namespace detail

// clang-format off
inline constexpr std::array<Allowance, catalogue::kLevelCount> kAllowances = [] {
  using namespace detail;
  return std::array<Allowance, catalogue::kLevelCount>{{
    timer(60), timer(60), timer(60), timer(60), timer(60), timer(60), timer(60),  // levels 0..6: 4..10 animals
    clock(1, 0), clock(1, 0), clock(1, 0), clock(1, 0), clock(1, 0), clock(1, 0), clock(1, 0),  // 7..13: 11..17
    clock(1, 0), clock(1, 0), clock(1, 0), clock(1, 0), clock(1, 0), clock(1, 0),  // 14..19: 17..22
  }};
}();
// clang-format on

// The countdown of a level, or nullptr outside 0..19 (such a level has none).
constexpr const Allowance* allowance(int level) {
  return level < 0 || level >= catalogue::kLevelCount ? nullptr : &kAllowances[static_cast<size_t>(level)];
}

}  // namespace ws::countdown
