/*
 * Ties a ladder and its table of level rows to the shared spawn routines. CheckLevels reads the
 * stored level, picks its row and populates once, while the published Level_ operations each spawn
 * a single wave on demand.
 */
#include "level/SpawnDirector.h"

#include "platform/core/World.h"

namespace ws {

// The count after the name says how many spawns are used; the empty Spawn{} only fills the array.
// Level_18 uses both, so each wave makes two birds.
const std::array<SpawnDirector::Wave, 4> SpawnDirector::kWaves = {{
    {"Level_11", 1, {Spawn{2, 235, 255, 31, 335, 385, -200, 200}, Spawn{}}},
    {"Level_13", 1, {Spawn{2, 242, 252, 31, 335, 395, -200, 200}, Spawn{}}},
    {"Level_17", 1, {Spawn{0, 211, 270, 80.5f, 170, 210, -200, 200}, Spawn{}}},
    {"Level_18", 2, {Spawn{0, 450, 511, 50, 503, 522, -200, 200}, Spawn{1, 480, 510, 22, 475, 522, -90, 90}}},
}};

SpawnDirector::SpawnDirector(const ladder::Ladder& lad, std::span<const LevelRow> rows) : ladder_(lad), rows_(rows) {
  publish("CheckLevels", &SpawnDirector::CheckLevels);
  publish("OffAimPanel", &SpawnDirector::OffAimPanel);
  publish("Level_11", &SpawnDirector::Level_11);
  publish("Level_13", &SpawnDirector::Level_13);
  publish("Level_17", &SpawnDirector::Level_17);
  publish("Level_18", &SpawnDirector::Level_18);
}

void SpawnDirector::spawnWave(int wave) {
  if (wave >= 0 && wave < int(kWaves.size())) spawn::spawnWave(world(), BirdtoSpawn, kWaves[size_t(wave)]);
}

void SpawnDirector::CheckLevels() {
  const int L = ladder_.storedLevel();
  if (!ladder_.contains(L) || L >= int(rows_.size()) || populated_) return;
  // Set only once the level has passed the checks, so a refused call leaves a later one free to
  // populate.
  populated_ = true;
  spawn::populate(*this, {BirdtoSpawn, Player, PlayerPos, PlayerRot}, rows_[size_t(L)], kWaves, L);
}

}  // namespace ws
