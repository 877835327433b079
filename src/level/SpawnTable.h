#pragma once
// The rows of a spawn director's per-level table and the routines both ladders' directors
// run on them: each level populated once, all at once or as a stream of short-lived birds,
// then the player rig at the level's spot.
#include <array>
#include <span>
#include <vector>

#include "platform/core/Object.h"

namespace ws::spawn {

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
  int wave = -1;  // index into the waves for the streamed levels
};
struct Wave {
  const char* name;
  int count;
  std::array<Spawn, 2> spawns;
};

// The words a table is written in: S{...} a spawn, Row{} an empty row, once(n, a[, b]) n of
// each at once, streamed(w) the streamed wave w.
namespace rows {
using S = Spawn;
using Row = LevelRow;
constexpr LevelRow once(int n, Spawn a, Spawn b) { return LevelRow{n, 2, {a, b}, -1}; }
constexpr LevelRow once(int n, Spawn a) { return LevelRow{n, 1, {a, Spawn{}}, -1}; }
constexpr LevelRow streamed(int wave) { return LevelRow{0, 0, {}, wave}; }
}  // namespace rows

inline constexpr float kWaveFirst = 1.0f;
inline constexpr float kWavePeriod = 2.0f;
inline constexpr float kStreamedLifetime = 10.0f;

// What a director holds from its scene.
struct Templates {
  const std::vector<PrefabRef>& birds;
  const PrefabRef& player;
  const std::vector<Vec3>& playerPos;
  const std::vector<Vec3>& playerRot;  // Euler angles
};

// One object: x, z, then the turn drawn in that order; nullptr for a missing template.
GameObject* spawnOne(World& w, const std::vector<PrefabRef>& birds, const Spawn& s);
// One wave of a stream; each of its birds goes 10 s later, shot or not.
void spawnWave(World& w, const std::vector<PrefabRef>& birds, const Wave& wave);
// Level `level`'s row: its birds at once, or its wave every 2 s from 1 s on (on the host's
// timer, so the stream ends with the host's scene); then the player rig.
void populate(Component& host, const Templates& t, const LevelRow& row, std::span<const Wave> waves, int level);

}  // namespace ws::spawn
