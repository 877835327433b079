#pragma once
// The per-level data of the main ladder (levels 0..19): HUD title and objective, target
// board rows, the win test and the caps of the board's running counts. The HUD controller,
// the target board and the shot resolution all read this one table so they agree.
#include <array>
#include <string>

#include "weapons/KillTally.h"

namespace ws::catalogue {

inline constexpr int kLevelCount = 20;

enum class Compare { AtLeast, Exactly };

struct KillGoal {
  Species species = Species::Duck;
  Compare compare = Compare::AtLeast;
  int count = 0;
};

struct BoardRow {
  const char* name = "";
  const char* total = "";
};

// What a board row counts and the most it ever shows.
struct CountCap {
  bool used = false;
  Species species = Species::Duck;
  int cap = 0;
};

// The objective shown on the HUD is written from the goals (objectiveText), so what the
// player is told is what wins the level.
struct LevelEntry {
  const char* title;
  BoardRow row1, row2;
  const char* row3Name;           // row 3 never has a total
  std::array<KillGoal, 2> goals;  // both must hold
  std::array<CountCap, 2> counts;
};

namespace detail {
constexpr KillGoal atLeast(Species s, int n) { return {s, Compare::AtLeast, n}; }
constexpr KillGoal exactly(Species s, int n) { return {s, Compare::Exactly, n}; }
// A goal that always holds, for levels with a single species.
constexpr KillGoal none() { return {Species::Duck, Compare::AtLeast, 0}; }
constexpr CountCap cap(Species s, int n) { return {true, s, n}; }
constexpr CountCap noCount() { return {}; }
inline constexpr const char* kTime = "时间 1:00";
using S = Species;
}  // namespace detail

// clang-format off
inline constexpr std::array<LevelEntry, kLevelCount> kLevels = [] {
  using namespace detail;
  return std::array<LevelEntry, kLevelCount>{{
    {"水平 01", {"DUCKS", " / 2"}, {"EAGLES", " / 2"}, kTime,
     {atLeast(S::Duck, 2), atLeast(S::Eagle, 2)}, {cap(S::Duck, 2), cap(S::Eagle, 2)}},
    {"水平 02", {"DUCKS", " / 4"}, {"BEAR", " / 1"}, kTime,
     {atLeast(S::Duck, 4), atLeast(S::Bear, 1)}, {cap(S::Duck, 4), cap(S::Bear, 1)}},
    {"水平 03", {"DUCKS", " / 2"}, {"EAGLES", " / 3"}, kTime,
     {atLeast(S::Duck, 2), atLeast(S::Eagle, 3)}, {cap(S::Duck, 2), cap(S::Eagle, 3)}},
    {"水平 04", {"DUCKS", " / 6"}, {"DEER", " / 2"}, kTime,
     {atLeast(S::Duck, 6), atLeast(S::Deer, 2)}, {cap(S::Duck, 6), cap(S::Deer, 2)}},
    {"水平 05", {"DUCKS", " / 3"}, {"EAGLES", " / 4"}, kTime,
     {atLeast(S::Duck, 3), atLeast(S::Eagle, 4)}, {cap(S::Duck, 3), cap(S::Eagle, 4)}},
    {"水平 06", {"DUCKS", " / 8"}, {"DEERS", " / 2"}, kTime,
     {atLeast(S::Duck, 8), atLeast(S::Deer, 2)}, {cap(S::Duck, 8), cap(S::Deer, 2)}},
    {"水平 07", {"DUCKS", " / 5"}, {"EAGLES", " / 4"}, kTime,
     {atLeast(S::Duck, 5), atLeast(S::Eagle, 4)}, {cap(S::Duck, 5), cap(S::Eagle, 4)}},
    {"水平 08", {"DUCKS", " / 10"}, {"BEARS", " / 2"}, kTime,
     {atLeast(S::Duck, 10), atLeast(S::Bear, 2)}, {cap(S::Duck, 10), cap(S::Bear, 2)}},
    {"水平 09", {"DUCKS", " / 5"}, {"Eagles", " / 6"}, kTime,
     {atLeast(S::Duck, 5), atLeast(S::Eagle, 6)}, {cap(S::Duck, 5), cap(S::Eagle, 6)}},
    {"水平 10", {"DUCKS", " / 12"}, {"DEERS", " / 2"}, kTime,
     {atLeast(S::Duck, 12), atLeast(S::Deer, 2)}, {cap(S::Duck, 12), cap(S::Deer, 2)}},
    {"水平 11", {"DUCKS", " / 13"}, {"BEER", " / 1"}, kTime,
     {atLeast(S::Duck, 13), exactly(S::Bear, 1)}, {cap(S::Duck, 13), cap(S::Bear, 1)}},
    {"水平 12", {"EAGLES", " / 6"}, {"DUCKS", " / 6"}, kTime,
     {atLeast(S::Eagle, 6), atLeast(S::Duck, 6)}, {cap(S::Eagle, 6), cap(S::Duck, 6)}},
    {"水平 13", {"DUCKS", " / 15"}, {"DEER", " / 1"}, kTime,
     {atLeast(S::Duck, 15), atLeast(S::Deer, 1)}, {cap(S::Duck, 15), cap(S::Deer, 1)}},
    {"水平 14", {"DUCKS", " / 16"}, {"DEER", " / 1"}, kTime,
     {atLeast(S::Duck, 16), atLeast(S::Deer, 1)}, {cap(S::Duck, 16), cap(S::Deer, 1)}},
    {"水平 15", {"DUCKS", " / 9"}, {"EAGLES", " / 8"}, kTime,
     {atLeast(S::Duck, 9), atLeast(S::Eagle, 8)}, {cap(S::Duck, 9), cap(S::Eagle, 8)}},
    {"水平 16", {"DUCKS", " / 18"}, {kTime, ""}, "",
     {exactly(S::Duck, 18), none()}, {cap(S::Duck, 18), noCount()}},
    {"水平 17", {"DUCKS", " / 19"}, {kTime, ""}, "",
     {exactly(S::Duck, 19), none()}, {cap(S::Duck, 19), noCount()}},
    {"水平 18", {"DUCKS", " / 20"}, {kTime, ""}, "",
     {exactly(S::Duck, 20), none()}, {cap(S::Duck, 20), noCount()}},
    {"水平 19", {"DUCKS", " / 10"}, {"EAGLES", " / 11"}, kTime,
     {atLeast(S::Duck, 10), atLeast(S::Eagle, 11)}, {cap(S::Duck, 10), cap(S::Eagle, 11)}},
    {"水平 20", {"DUCKS", " / 22"}, {kTime, ""}, "KILL IN 30 BULLETS",
     {exactly(S::Duck, 22), none()}, {cap(S::Duck, 22), noCount()}},
  }};
}();
// clang-format on

// The entry of a level, or nullptr outside 0..19 (such a level shows nothing and never wins).
const LevelEntry* entry(int level);

// One line a goal, in Chinese and English ("* 猎杀 2 只鸭子 KILL 2 DUCKS !"), joined with one
// empty line between them. An exact count beside another goal says "only": a second bear
// loses level 10 for good.
std::string objectiveText(const LevelEntry& e);

// Kill counts as the tally holds them, in species order.
struct Kills {
  int duck = 0, eagle = 0, deer = 0, bear = 0;
  int of(Species s) const;
  static Kills current();  // the live counters of the kill tally
};

bool goalMet(const KillGoal& g, const Kills& k);
// The level's win test on the given counts; false for a level without an entry.
bool isWon(int level, const Kills& k);

// What board row 1 or 2 shows for the given counts: the count, but never more than the
// row's total. Rows without a count (and unknown levels) give -1.
int shownCount(int level, int row, const Kills& k);

// The animals the win test asks for in all, and how many of the given kills count towards
// them (none beyond a goal's count): the HUD's hits against the goal.
int goalTotal(const LevelEntry& e);
int hitsTowardGoal(const LevelEntry& e, const Kills& k);

// Levels whose win also sets the level controller's newGunOpen.
constexpr bool opensNewGun(int level) { return level == 6 || level == 10 || level == 14; }

}  // namespace ws::catalogue
