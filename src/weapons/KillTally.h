#pragma once
// The main mode's record of how a level is going: a kill counter per species
// and the level's points.
//
// raycastfire derives from KillTally, so the counters read as
// raycastfire::DuckkillCounter and the points as
// raycastfire::instance->totalhitPoints. The counters are statics because the
// level scene has exactly one shot resolution and everything in the level
// reads them; totalhitPoints belongs to the instance, so a new level scene
// starts it at 0. All of it runs on the main thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ws {

class Store;

enum class Species { Duck, Eagle, Deer, Bear };

inline constexpr std::array<Species, 4> kAllSpecies = {Species::Duck, Species::Eagle, Species::Deer, Species::Bear};

// "Duck", "Eagle", "Deer", "Bear": the name is also the animal's object tag.
const char* speciesName(Species species);
// Exact, case-sensitive tag match; anything else (winter "Bird", "Untagged") is no species.
std::optional<Species> speciesFromTag(std::string_view tag);

struct KillTally {
  static constexpr int32_t kDuckPoints = 30;
  static constexpr int32_t kEaglePoints = 50;
  static constexpr int32_t kDeerPoints = 70;
  static constexpr int32_t kBearPoints = 80;
  // The level-complete screen offers the reward doubling at most this often.
  static constexpr int kMaxDoublings = 2;

  static constexpr int32_t pointsFor(Species species) {
    switch (species) {
      case Species::Duck:
        return kDuckPoints;
      case Species::Eagle:
        return kEaglePoints;
      case Species::Deer:
        return kDeerPoints;
      case Species::Bear:
        return kBearPoints;
    }
    return 0;
  }

  static inline int32_t DuckkillCounter = 0;
  static inline int32_t EaglekillCounter = 0;
  static inline int32_t DeerkillCounter = 0;
  static inline int32_t BearkillCounter = 0;

  int32_t totalhitPoints = 0;
  int doublings = 0;

  // When the level's shot resolution starts: all four counters to 0.
  static void reset();
  // One animal of that species died (plain kill, or the bullet-camera bullet arrived).
  static void countKill(Species species);
  static int32_t kills(Species species);
  static int32_t totalKills();

  // A hit on an animal, killed or not: its points go to totalhitPoints and to
  // the stored "TotalCoins". Returns the points awarded.
  int32_t award(Species species, Store& store);
  int32_t award(Species species);  // on the process-wide store

  // Doubles totalhitPoints (wrapping like a shift left) and counts the
  // doubling; crediting coins is the caller's part. Callers keep to
  // canDoublePoints().
  int32_t doublePoints();
  bool canDoublePoints() const { return doublings < kMaxDoublings; }
};

}  // namespace ws
