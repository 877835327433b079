/*
 * Turns table rows into objects. populate places a row's birds at once, or sets a repeating timer
 * that calls spawnWave, and both ways end in spawnOne; the player rig comes last.
 */
#include "level/SpawnTable.h"

#include "platform/core/World.h"

namespace ws::spawn {

GameObject* spawnOne(World& w, const std::vector<PrefabRef>& birds, const Spawn& s) {
  Random& r = w.random();
  // Drawn in the order the row gives them: x, z, then the turn.
  float x = float(r.range(s.x0, s.x1));
  float z = float(r.range(s.z0, s.z1));
  float turn = float(r.range(s.turn0, s.turn1));
  // A negative template becomes a huge size_t and fails the bound check below. The three draws are
  // already made, so a missing template does not shift later random values.
  size_t t = static_cast<size_t>(s.templ);
  if (t >= birds.size() || !birds[t]) return nullptr;
  return w.instantiate(birds[t], Vec3(x, s.y, z), math::euler(0, turn, 0));
}

void spawnWave(World& w, const std::vector<PrefabRef>& birds, const Wave& wave) {
  for (int i = 0; i < wave.count; ++i)
    if (GameObject* go = spawnOne(w, birds, wave.spawns[size_t(i)])) w.destroy(go, kStreamedLifetime);
}

void populate(Component& host, const Templates& t, const LevelRow& row, std::span<const Wave> waves, int level) {
  World& w = host.world();
  // Repeat 3 with count 2 makes six birds; a streamed row has repeat 0 and makes none here.
  for (int n = 0; n < row.repeat; ++n)
    for (int k = 0; k < row.count; ++k) spawnOne(w, t.birds, row.spawns[size_t(k)]);
  if (row.wave >= 0 && size_t(row.wave) < waves.size()) {
    const Wave* wave = &waves[size_t(row.wave)];
    const std::vector<PrefabRef>* birds = &t.birds;
    World* world = &w;
    // The timer outlives this call, so it captures pointers to the bird list and wave, which must
    // last as long as it does.
    host.invokeRepeating([world, birds, wave] { spawnWave(*world, *birds, *wave); }, kWaveFirst, kWavePeriod);
  }
  const size_t i = static_cast<size_t>(level);
  if (t.player && i < t.playerPos.size())
    w.instantiate(t.player, t.playerPos[i], math::euler(i < t.playerRot.size() ? t.playerRot[i] : Vec3(0)));
}

}  // namespace ws::spawn
