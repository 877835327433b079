/*
 * Fills a winter level once: CheckLevels reads the stored level, takes the row of kLevels with
 * that index and hands it to spawn::populate with the templates, the player objects and
 * BirdSpawner's waves. Row 0 is an empty placeholder, so level numbers index the table directly.
 * Rows 10, 12, 16 and 17 are streamed and name waves 0 to 3; the others from 1 up use once. The
 * first number of an S is its template in BirdtoSpawn, so level 14 uses 0 and 2.
 */
#include "winter/WinterBirdSpawner.h"

#include "level/BirdSpawner.h"
#include "platform/core/World.h"

namespace ws {

namespace {
using S = spawn::Spawn;
using Row = spawn::LevelRow;
using spawn::once;
using spawn::streamed;
}  // namespace

// The rows the main table also has keep its coordinates; template 0 flies where the main
// ladder sends its eagles.
const std::array<spawn::LevelRow, ladder::kWinter.levelCount()> WinterBirdSpawner::kLevels = {{
    /* 0 */ Row{},
    /* 1 */ once(7, S{0, 175, 54, 43, 450, 462, -90, 90}),
    /* 2 */ once(5, S{0, 180, 253, 40, 587, 630, -200, 200}, S{1, 180, 253, 22, 611, 560, -200, 200}),
    /* 3 */ once(5, S{0, 290, 320, 40, 550, 488, -200, 200}, S{1, 274, 320, 22, 545, 495, -200, 200}),
    /* 4 */ once(6, S{0, 335, 395, 40, 519, 565, -200, 200}, S{1, 335, 395, 22, 519, 555, -200, 200}),
    /* 5 */ once(6, S{1, 20, 90, 22, 532, 456, -200, 200}, S{0, 20, 80, 40, 450, 550, -200, 200}),
    /* 6 */ once(7, S{0, 20, 180, 50, 0, -60, -90, 90}, S{1, 20, 180, 22, 0, -50, -90, 90}),
    /* 7 */ once(7, S{0, 495, 540, 50, 415, 450, -200, 200}, S{1, 505, 540, 22, 380, 400, -200, 200}),
    /* 8 */ once(8, S{0, 0, 75, 50, 150, 330, -90, 90}, S{1, 0, 60, 22, 192, 330, -90, 90}),
    /* 9 */ once(8, S{0, 550, 635, 50, -40, 115, -200, 200}, S{1, 490, 590, 22, -25, 90, -200, 200}),
    /* 10 */ streamed(0),
    /* 11 */ once(19, S{0, 0, 65, 70, 315, 420, -200, 200}),
    /* 12 */ streamed(1),
    /* 13 */ once(10, S{0, 425, 500, 50, 550, 585, -200, 200}, S{1, 425, 500, 22, 520, 555, -200, 200}),
    /* 14 */ once(11, S{0, 30, 135, 60, 440, 535, -200, 200}, S{2, 80, 110, 32, 425, 435, -200, 200}),
    /* 15 */ once(12, S{0, 550, 690, 50, 260, 380, -200, 200}, S{1, 600, 690, 22, 230, 350, -90, 90}),
    /* 16 */ streamed(2),
    /* 17 */ streamed(3),
    /* 18 */ once(13, S{0, 330, 470, 50, 515, 670, -200, 200}, S{1, 320, 470, 22, 540, 690, -200, 200}),
    /* 19 */ once(15, S{0, 20, 180, 50, 0, -60, -90, 90}, S{1, 20, 180, 22, 0, -50, -90, 90}),
    /* 20 */ once(13, S{0, 0, 75, 50, 150, 330, -90, 90}, S{1, 0, 60, 22, 192, 330, -90, 90}),
    /* 21 */ once(14, S{0, 550, 635, 50, -40, 115, -200, 200}, S{1, 490, 590, 22, -25, 90, -200, 200}),
    /* 22 */ once(28, S{0, 0, 65, 70, 315, 420, -200, 200}),
    /* 23 */ once(15, S{0, 425, 500, 50, 550, 585, -200, 200}, S{1, 425, 500, 22, 520, 555, -200, 200}),
    /* 24 */ once(15, S{0, 550, 690, 50, 260, 380, -200, 200}, S{1, 600, 690, 22, 230, 350, -90, 90}),
}};

// The numbers in the four Level_ names are one higher than the indices of the streamed rows: 11
// against 10, 18 against 17.
WinterBirdSpawner::WinterBirdSpawner() {
  publish("CheckLevels", &WinterBirdSpawner::CheckLevels);
  publish("OffAimPanel", &WinterBirdSpawner::OffAimPanel);
  publish("Level_11", &WinterBirdSpawner::Level_11);
  publish("Level_13", &WinterBirdSpawner::Level_13);
  publish("Level_17", &WinterBirdSpawner::Level_17);
  publish("Level_18", &WinterBirdSpawner::Level_18);
}

// An index outside the waves spawns nothing. The test runs on the signed value, before the cast to
// size_t would turn -1 into a huge index.
void WinterBirdSpawner::spawnWave(int wave) {
  if (wave >= 0 && wave < int(BirdSpawner::kWaves.size()))
    spawn::spawnWave(world(), BirdtoSpawn, BirdSpawner::kWaves[size_t(wave)]);
}

// The range test comes before kLevels is indexed, and a level outside the ladder leaves populated_
// clear, so a later call can still fill the scene. The flag is set ahead of populate, so a
// repeated call returns at once.
void WinterBirdSpawner::CheckLevels() {
  const int L = ladder::kWinter.storedLevel();
  if (!ladder::kWinter.contains(L) || populated_) return;
  populated_ = true;
  spawn::populate(*this, {BirdtoSpawn, Player, PlayerPos, PlayerRot}, kLevels[size_t(L)], BirdSpawner::kWaves, L);
}

}  // namespace ws
