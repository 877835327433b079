/*
 * Holds the bird tables of the main levels and fills the level from them. CheckLevels picks the
 * row of the stored level and passes it, with the bird and player handles and the wave table, to
 * spawn::populate; spawnWave releases one entry of the wave table by index. The populated_ flag
 * makes the fill happen once per spawner.
 */
#include "level/BirdSpawner.h"

#include "level/Ladder.h"
#include "platform/core/World.h"

namespace ws {

namespace {
using S = spawn::Spawn;
using Row = spawn::LevelRow;
using spawn::once;
using spawn::streamed;
}  // namespace

// The position of a row is its level number, so inserting one in the middle shifts the levels
// after it. The arguments 0 to 3 of the streamed rows follow the order of kWaves, whose names run
// one above the row: row 10 has streamed(0), and entry 0 is "Level_11".
const std::array<BirdSpawner::LevelRow, ladder::kMain.levelCount()> BirdSpawner::kLevels = {{
    /* 0 */ Row{},
    /* 1 */ once(5, S{0, 175, 54, 43, 450, 462, -90, 90}),
    /* 2 */ once(5, S{3, 180, 253, 40, 587, 630, -200, 200}, S{1, 180, 253, 22, 611, 560, -200, 200}),
    /* 3 */ once(6, S{0, 290, 320, 40, 550, 488, -200, 200}, S{1, 274, 320, 22, 545, 495, -200, 200}),
    /* 4 */ once(6, S{3, 335, 395, 40, 519, 565, -200, 200}, S{1, 335, 395, 22, 519, 555, -200, 200}),
    /* 5 */ once(6, S{1, 20, 90, 22, 532, 456, -200, 200}, S{0, 20, 80, 40, 450, 550, -200, 200}),
    /* 6 */ once(7, S{3, 20, 180, 50, 0, -60, -90, 90}, S{1, 20, 180, 22, 0, -50, -90, 90}),
    /* 7 */ once(7, S{0, 495, 540, 50, 415, 450, -200, 200}, S{1, 505, 540, 22, 380, 400, -200, 200}),
    /* 8 */ once(8, S{3, 0, 75, 50, 150, 330, -90, 90}, S{1, 0, 60, 22, 192, 330, -90, 90}),
    /* 9 */ once(8, S{0, 550, 635, 50, -40, 115, -200, 200}, S{1, 490, 590, 22, -25, 90, -200, 200}),
    /* 10 */ streamed(0),
    /* 11 */ once(9, S{3, 0, 65, 70, 315, 420, -200, 200}, S{0, 0, 65, 70, 315, 420, -200, 200}),
    /* 12 */ streamed(1),
    /* 13 */ once(10, S{0, 425, 500, 50, 550, 585, -200, 200}, S{1, 425, 500, 22, 520, 555, -200, 200}),
    /* 14 */ once(12, S{3, 30, 135, 60, 440, 535, -200, 200}, S{2, 80, 110, 32, 425, 435, -200, 200}),
    /* 15 */ once(12, S{0, 550, 690, 50, 260, 380, -200, 200}, S{1, 600, 690, 22, 230, 350, -90, 90}),
    /* 16 */ streamed(2),
    /* 17 */ streamed(3),
    /* 18 */ once(14, S{3, 330, 470, 50, 515, 670, -200, 200}, S{1, 320, 470, 22, 540, 690, -200, 200}),
    /* 19 */ once(15, S{0, 20, 180, 50, 0, -60, -90, 90}, S{1, 20, 180, 22, 0, -50, -90, 90}),
}};

// The number after the name matches the filled spawn slots: 1 where the second is an empty S{}, 2
// for "Level_18". Entries are picked by index, so their order matters.
const std::array<BirdSpawner::Wave, 4> BirdSpawner::kWaves = {{
    {"Level_11", 1, {S{2, 235, 255, 31, 335, 385, -200, 200}, S{}}},
    {"Level_13", 1, {S{2, 242, 252, 31, 335, 395, -200, 200}, S{}}},
    {"Level_17", 1, {S{0, 211, 270, 80.5f, 170, 210, -200, 200}, S{}}},
    {"Level_18", 2, {S{0, 450, 511, 50, 503, 522, -200, 200}, S{1, 480, 510, 22, 475, 522, -90, 90}}},
}};

BirdSpawner::BirdSpawner() {
  publish("CheckLevels", &BirdSpawner::CheckLevels);
  publish("OffAimPanel", &BirdSpawner::OffAimPanel);
  publish("Level_11", &BirdSpawner::Level_11);
  publish("Level_13", &BirdSpawner::Level_13);
  publish("Level_17", &BirdSpawner::Level_17);
  publish("Level_18", &BirdSpawner::Level_18);
}

void BirdSpawner::spawnWave(int wave) {
  // An index outside 0 to 3 does nothing. The test for negatives comes before the cast to size_t,
  // which would turn -1 into a huge index.
  if (wave >= 0 && wave < int(kWaves.size())) spawn::spawnWave(world(), BirdtoSpawn, kWaves[size_t(wave)]);
}

void BirdSpawner::CheckLevels() {
  int L = ladder::kMain.storedLevel();
  // kLevels has a row per main level; a number outside the ladder matches none.
  if (!ladder::kMain.contains(L) || L >= int(kLevels.size()) || populated_) return;
  // Set only after the level number has passed the check, so a rejected call leaves a later one
  // free to populate.
  populated_ = true;
  spawn::populate(*this, {BirdtoSpawn, Player, PlayerPos, PlayerRot}, kLevels[size_t(L)], kWaves, L);
}

}  // namespace ws
