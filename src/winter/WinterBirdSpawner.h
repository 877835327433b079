#pragma once
// The winter spawn director: once, when first enabled (as the objective pop-up opens), the
// winter level's ducks, all at once or as a stream, then the player rig at the level's spot.
// The routines and the streamed waves are the main ladder's; the table is its own.
#include <array>

#include "level/SpawnDirector.h"

namespace ws {

class WinterBirdSpawner : public SpawnDirector {
  WS_COMPONENT(WinterBirdSpawner)
 public:
  static inline Handle<WinterBirdSpawner> instance;

  // BirdtoSpawn: ducks 0 high, 1 low, 2 the streamed levels' and level 14's.
  static const std::array<LevelRow, ladder::kWinter.levelCount()> kLevels;

  WinterBirdSpawner() : SpawnDirector(ladder::kWinter, kLevels) {}
  void awake() override { instance = this; }
};

}  // namespace ws
