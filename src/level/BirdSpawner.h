#pragma once
// The spawn director: populates the level once, when it is first enabled (at start-up for
// level 0, when the gun selection starts play for the others): the level's flying game, all
// at once or as a stream of short-lived birds, then the player rig at the level's spot.
#include <array>
#include <vector>

#include "level/Ladder.h"
#include "level/SpawnTable.h"
#include "platform/core/Object.h"

namespace ws {

class BirdSpawner : public Component {
  WS_COMPONENT(BirdSpawner)
 public:
  static inline Handle<BirdSpawner> instance;

  PrefabRef Player;
  std::vector<PrefabRef> BirdtoSpawn;  // ducks 0, 1, 2, eagle 3
  std::vector<Vec3> PlayerPos;         // by level number
  std::vector<Vec3> PlayerRot;         // Euler angles, by level number
  bool CamAnimDone = false;

  using Spawn = spawn::Spawn;
  using LevelRow = spawn::LevelRow;
  using Wave = spawn::Wave;
  static const std::array<LevelRow, ladder::kMain.levelCount()> kLevels;
  static const std::array<Wave, 4> kWaves;
  static constexpr float kWaveFirst = spawn::kWaveFirst;
  static constexpr float kWavePeriod = spawn::kWavePeriod;
  static constexpr float kStreamedLifetime = spawn::kStreamedLifetime;

  BirdSpawner();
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
