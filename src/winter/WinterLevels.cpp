#include "winter/WinterLevels.h"

#include <cstdio>

namespace ws::winter {

std::string caption(int level) {
  // A stored level outside the ladder matches no row and shows nothing, as on the main ladder.
  if (!row(level)) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "LEVEL %02d", level + 1);
  return buf;
}

std::string totalText(int level) {
  const LevelRow* r = row(level);
  return r ? "/ " + std::to_string(r->ducks) : std::string();
}

std::string objectiveText(int level) {
  const LevelRow* r = row(level);
  if (!r) return {};
  return "KILL " + std::to_string(r->ducks) + (r->ducks == 1 ? " DUCK" : " DUCKS") + " IN TIME !";
}

}  // namespace ws::winter
