/*
 * Answers questions about a level from the constant table: how its objective reads, whether given
 * kills win it and what its board rows show. Level numbers are bounds-checked in entry, and isWon
 * and shownCount go through it, so an unknown level yields false or -1. Counts are passed in as a
 * Kills value; Kills::current alone reads the live counters.
 */
#include "level/LevelCatalogue.h"

#include <algorithm>

namespace ws::catalogue {

const LevelEntry* entry(int level) {
  if (level < 0 || level >= kLevelCount) return nullptr;
  return &kLevels[static_cast<size_t>(level)];
}

namespace {

struct SpeciesWords {
  const char* chinese;
  const char* one;
  const char* many;
};

SpeciesWords wordsFor(Species s) {
  switch (s) {
    case Species::Duck:
      return {"鸭子", "DUCK", "DUCKS"};
    case Species::Eagle:
      return {"鹰", "EAGLE", "EAGLES"};
    case Species::Deer:
      return {"鹿", "DEER", "DEER"};
    case Species::Bear:
      return {"熊", "BEAR", "BEARS"};
  }
  // Reached only by a value outside the four species; empty words keep goalLine from building a
  // string out of a null pointer.
  return {"", "", ""};
}

std::string goalLine(const KillGoal& g, bool only) {
  const SpeciesWords w = wordsFor(g.species);
  const std::string n = std::to_string(g.count);
  return std::string("* ") + (only ? "只猎杀 " : "猎杀 ") + n + " 只" + w.chinese + " KILL " + (only ? "ONLY " : "") + n + " " +
         (g.count == 1 ? w.one : w.many) + " !";
}

}  // namespace

std::string objectiveText(const LevelEntry& e) {
  // A goal of 0 always holds and asks nothing of the player.
  int asked = 0;
  // Index 15 asks for 18 ducks plus the none() filler, so asked is 1 and its exact goal is worded
  // without ONLY. Index 10 has two real goals, so its bear line gets the word.
  for (const KillGoal& g : e.goals) asked += g.count > 0 ? 1 : 0;
  std::string out;
  for (const KillGoal& g : e.goals) {
    if (g.count <= 0) continue;
    if (!out.empty()) out += "\n\n";
    // An exact count alone wins the moment it is reached, so it cannot be overshot.
    out += goalLine(g, g.compare == Compare::Exactly && asked > 1);
  }
  return out;
}

int Kills::of(Species s) const {
  switch (s) {
    case Species::Duck:
      return duck;
    case Species::Eagle:
      return eagle;
    case Species::Deer:
      return deer;
    case Species::Bear:
      return bear;
  }
  return 0;
}

int goalTotal(const LevelEntry& e) {
  int n = 0;
  for (const KillGoal& g : e.goals) n += g.count;
  return n;
}

int hitsTowardGoal(const LevelEntry& e, const Kills& k) {
  int n = 0;
  // Capped goal by goal, so a surplus of one species cannot stand in for another: for 2 ducks and
  // 2 eagles, kills of 5 and 1 give 2 + 1 = 3 of goalTotal's 4.
  for (const KillGoal& g : e.goals) n += std::min(k.of(g.species), g.count);
  return n;
}

Kills Kills::current() {
  return {KillTally::DuckkillCounter, KillTally::EaglekillCounter, KillTally::DeerkillCounter, KillTally::BearkillCounter};
}

bool goalMet(const KillGoal& g, const Kills& k) {
  int n = k.of(g.species);
  // An exact goal stops holding once overshot: for a goal of 1, counts of 0, 1 and 2 give false,
  // true and false.
  return g.compare == Compare::Exactly ? n == g.count : n >= g.count;
}

bool isWon(int level, const Kills& k) {
  const LevelEntry* e = entry(level);
  if (!e) return false;
  return std::all_of(e->goals.begin(), e->goals.end(), [&](const KillGoal& g) { return goalMet(g, k); });
}

int shownCount(int level, int row, const Kills& k) {
  const LevelEntry* e = entry(level);
  // Rows count from 1 while the counts array starts at 0; row 3 has no cap and is refused here.
  if (!e || row < 1 || row > 2) return -1;
  const CountCap& c = e->counts[static_cast<size_t>(row - 1)];
  if (!c.used) return -1;
  int n = k.of(c.species);
  // Once the count passes total - 1 the board shows the total.
  return n > c.cap - 1 ? c.cap : n;
}

}  // namespace ws::catalogue
