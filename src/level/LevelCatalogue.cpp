#include "level/LevelCatalogue.h"

#include <algorithm>

namespace ws::catalogue {

const LevelEntry* entry(int level) {
  if (level < 0 || level >= kLevelCount) return nullptr;
  return &kLevels[static_cast<size_t>(level)];
}

std::string objectiveText(const LevelEntry& e) {
  std::string out;
  for (const char* line : e.objective) {
    if (!line) continue;
    if (!out.empty()) out += "\n\n";
    out += line;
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

Kills Kills::current() {
  return {KillTally::DuckkillCounter, KillTally::EaglekillCounter, KillTally::DeerkillCounter, KillTally::BearkillCounter};
}

bool goalMet(const KillGoal& g, const Kills& k) {
  int n = k.of(g.species);
  return g.compare == Compare::Exactly ? n == g.count : n >= g.count;
}

bool isWon(int level, const Kills& k) {
  const LevelEntry* e = entry(level);
  if (!e) return false;
  return std::all_of(e->goals.begin(), e->goals.end(), [&](const KillGoal& g) { return goalMet(g, k); });
}

int shownCount(int level, int row, const Kills& k) {
  const LevelEntry* e = entry(level);
  if (!e || row < 1 || row > 2) return -1;
  const CountCap& c = e->counts[static_cast<size_t>(row - 1)];
  if (!c.used) return -1;
  int n = k.of(c.species);
  // Once the count passes total - 1 the board shows the total.
  return n > c.cap - 1 ? c.cap : n;
}

}  // namespace ws::catalogue
