/*
 * Keeps two separate tallies: static kill counters, raised by countKill, and the instance's
 * points, raised by award and doublePoints. A hit that doesn't kill can therefore score without
 * counting. Additions saturate, so a full total stays at its limit.
 */
#include "weapons/KillTally.h"

#include "platform/core/Math.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {
namespace {

// Wraps on overflow the way the game's integers always have, without
// undefined behaviour.

int32_t& counterOf(Species species) {
  switch (species) {
    case Species::Duck:
      return KillTally::DuckkillCounter;
    case Species::Eagle:
      return KillTally::EaglekillCounter;
    case Species::Deer:
      return KillTally::DeerkillCounter;
    case Species::Bear:
      break;
  }
  // Bear breaks out of the switch to here, which gives every path a valid reference to return.
  return KillTally::BearkillCounter;
}

}  // namespace

const char* speciesName(Species species) {
  switch (species) {
    case Species::Duck:
      return "Duck";
    case Species::Eagle:
      return "Eagle";
    case Species::Deer:
      return "Deer";
    case Species::Bear:
      return "Bear";
  }
  return "";
}

std::optional<Species> speciesFromTag(std::string_view tag) {
  // Comparing against speciesName keeps tags and names from drifting apart.
  for (Species s : kAllSpecies)
    if (tag == speciesName(s)) return s;
  return std::nullopt;
}

void KillTally::reset() {
  DuckkillCounter = 0;
  EaglekillCounter = 0;
  DeerkillCounter = 0;
  BearkillCounter = 0;
}

void KillTally::countKill(Species species) {
  int32_t& c = counterOf(species);
  c = math::saturatingAdd(c, 1);
}

int32_t KillTally::kills(Species species) { return counterOf(species); }

int32_t KillTally::totalKills() {
  return math::saturatingAdd(math::saturatingAdd(DuckkillCounter, EaglekillCounter),
                             math::saturatingAdd(DeerkillCounter, BearkillCounter));
}

// A deer hit with 100 level points and 500 stored coins leaves 170 and 570, and returns 70. The
// return value stays 70 even if a sum saturates.
int32_t KillTally::award(Species species, Store& store) {
  const int32_t points = pointsFor(species);
  totalhitPoints = math::saturatingAdd(totalhitPoints, points);
  store.setInt(keys::kTotalCoins, math::saturatingAdd(store.getInt(keys::kTotalCoins), points));
  return points;
}

int32_t KillTally::award(Species species) { return award(species, ws::store()); }

// From 150 points, one call gives 300 and a second 600.
int32_t KillTally::doublePoints() {
  totalhitPoints = math::saturatingAdd(totalhitPoints, totalhitPoints);
  ++doublings;
  return totalhitPoints;
}

}  // namespace ws
