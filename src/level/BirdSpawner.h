#pragma once
// The spawn director of the main ladder: populates the level once, when it is first enabled
// (at start-up for level 0, when the gun selection starts play for the others), from its
// per-level table.
#include <array>

#include "level/SpawnDirector.h"

namespace ws {

class BirdSpawner : public SpawnDirector {
  WS_COMPONENT(BirdSpawner)
 public:
  static inline Handle<BirdSpawner> instance;

  // BirdtoSpawn: ducks 0, 1, 2, eagle 3.
  bool CamAnimDone = false;

  static const std::array<LevelRow, ladder::kMain.levelCount()> kLevels;

  BirdSpawner() : SpawnDirector(ladder::kMain, kLevels) {}
  void awake() override { instance = this; }
};

}  // namespace ws
