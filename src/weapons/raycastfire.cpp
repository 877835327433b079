#include "weapons/raycastfire.h"

#include <spdlog/spdlog.h>

#include "level/TotalCoins.h"

namespace ws {

raycastfire::raycastfire() { publish("DebugKill", &raycastfire::DebugKill); }

void raycastfire::start() {
  instance = this;
  KillTally::reset();
}

void raycastfire::DebugKill(std::string species) {
  auto s = speciesFromTag(species);
  if (!s) {
    spdlog::warn("raycastfire.DebugKill: no species called '{}'", species);
    return;
  }
  countKill(*s);
  award(*s);
  if (TotalCoins* tc = TotalCoins::instance.get()) tc->UpdateCoins(totalhitPoints);
}

}  // namespace ws
