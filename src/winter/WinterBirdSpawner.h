#pragma once
// The winter spawn director: once, when first enabled (as the objective pop-up opens), the
// winter level's ducks, all at once or as a stream, then the player rig at the level's spot.
// The routines and the streamed waves are the main ladder's; the table is its own.
#include <array>
#include <vector>

#include "level/Ladder.h"
#include "level/SpawnTable.h"
#include "platform/core/Object.h"

namespace ws {

class WinterBirdSpawner : public Component {
  WS_COMPONENT(WinterBirdSpawner)
 public:
  static inline Handle<WinterBirdSpawner> instance;

  PrefabRef Player;
  std::vector<PrefabRef> BirdtoSpawn;  // ducks: 0 high, 1 low, 2 the streamed levels' and level 14's
  std::vector<Vec3> PlayerPos;         // by winter level number
  std::vector<Vec3> PlayerRot;         // Euler angles, by winter level number

  static const std::array<spawn::LevelRow, ladder::kWinter.levelCount()> kLevels;

  WinterBirdSpawner();
  void awake() override { instance = this; }
  void start() override { CheckLevels(); }
  void CheckLevels();
  void Level_11() { spawnWave(0); }
  void Level_13() { spawnWave(1); }
  void Level_17() { spawnWave(2); }
  void Level_18() { spawnWave(3); }
  void OffAimPanel() {}
  bool populated() const { return populated_; }

 private:
  void spawnWave(int wave);
  bool populated_ = false;
};

}  // namespace ws
