#pragma once
// The hunting scenes' animals: the content's creatures with their behaviours, the spawn
// templates, the 20 level objects (walls that keep each level's birds in view, its deer and
// bears with their waypoints, the birds of the first level) and where the player stands.
#include <array>
#include <vector>

#include "platform/core/Object.h"

namespace ws::scenes {

// Spawn templates 0..3: ducks (mallard, brown, white) and the eagle.
std::vector<PrefabRef> huntingBirdTemplates();
PrefabRef huntingDeer();
PrefabRef huntingBear();

// The box a level's birds fly in (inner "Wall" triggers), x and z in world units.
struct FlightBox {
  float x0, x1, z0, z1;
};
struct GroundWalker {
  bool bear;
  std::array<Vec2, 4> waypoints;  // x, z; the animal starts at the first
};
struct LevelLayout {
  Vec2 player;  // x, z of the player's spot
  FlightBox box;
  std::vector<GroundWalker> walkers;
};
const LevelLayout& levelLayout(int level);
// The flight area of the whole ground, inside its own walls.
inline constexpr FlightBox kArea{0, 690, -60, 690};

// The level object of a level (its name "Level N", N shown 1-based); empty for others.
PrefabRef levelObject(int level);

// The winter ladder's ducks, tagged "Bird": 0 high, 1 low, 2 the streamed levels'.
std::vector<PrefabRef> winterDuckTemplates();
// The main level whose pen (flight walls) and spot a winter level uses; -1 outside 0..24.
int winterPen(int level);
// Entry `entry` of the winter level objects: its pen's walls (entry 22 pens the flocks of
// both levels that place it; entry 21 is empty), and the first level's three ducks.
PrefabRef winterLevelObject(int entry);

// The player rig's root at a level's spot (standing on the ground) and its turn, facing the
// middle of the level's flight box.
Vec3 levelPlayerPosition(int level);
Vec3 levelPlayerRotation(int level);

}  // namespace ws::scenes
