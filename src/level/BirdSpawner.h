#pragma once
// The spawn director: populates the level once, when it is first enabled (at start-up for
// level 0, when the gun selection starts play for the others): the level's flying game, all
// at once or as a stream of short-lived birds, then the player rig at the level's spot.
#include <array>
#include <vector>

#include "level/Ladder.h"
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

  // One object of a spawn: template, x drawn by R(x0, x1), the height, z by R(z0, z1), and a
  // turn about the vertical by R(turn0, turn1) degrees.
  struct Spawn {
    int templ;
    int x0, x1;
    float y;
    int z0, z1;
    int turn0, turn1;
  };
  // A level's row: `repeat` times each of its spawns (at once), or a streamed wave.
  struct LevelRow {
    int repeat = 0;
    int count = 0;  // spawns used
    std::array<Spawn, 2> spawns{};
    int wave = -1;  // index into kWaves for the streamed levels
  };
  static const std::array<LevelRow, ladder::kMain.levelCount()> kLevels;
  struct Wave {
    const char* name;
    int count;
    std::array<Spawn, 2> spawns;
  };
  static const std::array<Wave, 4> kWaves;
  static constexpr float kWaveFirst = 1.0f;
  static constexpr float kWavePeriod = 2.0f;
  static constexpr float kStreamedLifetime = 10.0f;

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
  GameObject* spawn(const Spawn& s);
  void spawnWave(int wave);
  bool populated_ = false;
};

}  // namespace ws
