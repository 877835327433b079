#pragma once
// The hunting ground that both hunting scenes ("FowlField", "Winter_Mode_Scripts") build
// into themselves, and the three scenery scenes loaded over it.
//
// Split: the hunting scene owns what the game's rules touch and what every scenery shares:
//   "Terrain"      TerrainCollider over the whole height field, tag "Terrain" (nothing drawn)
//   "Water"        trigger box on the lake's surface, tag "water", layer "Water"
//   "Walls/Wall_West" .. "Wall_North"   trigger boxes tagged "Wall" (layer "Wall") just
//                  outside the flight area x 0..690, z -60..690, from the ground to 220 up
//   "Sun"          the directional Light
//   "HuntingLight" SceneLighting: ambient light and the sky of the look; no fog (the level
//                  controller sets light, desert sky and snow fog over it)
// The scenery scene brings what is seen: the terrain mesh, props with their colliders
// (tagged by surface), the water surface and the scenery settings objects.
#include "content/Terrain.h"
#include "level/Ladder.h"
#include "platform/core/Math.h"

namespace ws {
class GameObject;
class World;
class Scene;
}  // namespace ws

namespace ws::scenes {

inline constexpr float kWallTop = 220.0f;

void buildHuntingGround(World& w, Scene& s, content::Look look);

// What a scenery scene holds, in two parts: the static environment (terrain mesh, props,
// bottles) under a given root, and the water surface, the scenery settings objects and the
// ambience. The winter scene places a copy of the first itself. The settings read the level
// of `levels` (the desert far clip).
void fillEnvironment(GameObject& env, content::Look look);
void buildScenerySettings(World& w, content::Look look, const ladder::Ladder& levels);

// The scenery scenes: the same builder with the look of each.
void buildScenery(World& w, Scene& s, content::Look look);
void buildJungleMode(World& w, Scene& s);
void buildDesertMode(World& w, Scene& s);
void buildWinterMode(World& w, Scene& s);

// Where the player rig's root stands: on the boards of the hunting stand at the player's spot
// (the rig's eye is 1.7 above it).
Vec3 playerStandPosition();

// The look a main-ladder level shows: its scenery's (jungle outside the ladder).
content::Look lookForLevel(int level);

}  // namespace ws::scenes
