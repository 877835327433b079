#pragma once
// What both ladders' spawn directors are: the same fields, operations and routines, each with
// its own ladder and table. The director populates the level once, when it first starts: the
// level's birds all at once or as a stream of short-lived birds (the four streamed waves are
// the same in both ladders), then the player rig at the level's spot.
#include <array>
#include <span>
#include <vector>

#include "level/Ladder.h"
#include "level/SpawnTable.h"
#include "platform/core/Object.h"

namespace ws {

class SpawnDirector : public Component {
 public:
  using Spawn = spawn::Spawn;
  using LevelRow = spawn::LevelRow;
  using Wave = spawn::Wave;
  static const std::array<Wave, 4> kWaves;  // Level_11, Level_13, Level_17, Level_18
  static constexpr float kWaveFirst = spawn::kWaveFirst;
  static constexpr float kWavePeriod = spawn::kWavePeriod;
  static constexpr float kStreamedLifetime = spawn::kStreamedLifetime;

  PrefabRef Player;
  std::vector<PrefabRef> BirdtoSpawn;
  std::vector<Vec3> PlayerPos;  // by level number
  std::vector<Vec3> PlayerRot;  // Euler angles, by level number

  void start() override { CheckLevels(); }
  // Once: a number outside the ladder places nothing, not even the player.
  void CheckLevels();
  void Level_11() { spawnWave(0); }
  void Level_13() { spawnWave(1); }
  void Level_17() { spawnWave(2); }
  void Level_18() { spawnWave(3); }
  void OffAimPanel() {}
  bool populated() const { return populated_; }

 protected:
  SpawnDirector(const ladder::Ladder& lad, std::span<const LevelRow> rows);

 private:
  void spawnWave(int wave);
  const ladder::Ladder& ladder_;
  std::span<const LevelRow> rows_;
  bool populated_ = false;
};

}  // namespace ws
