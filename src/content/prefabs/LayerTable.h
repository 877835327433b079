#pragma once
// The game's layer table: one place that names every layer the scenes, the cameras and the
// shot masks use. Indices 0..5 are the engine's own ("Default", "TransparentFX",
// "Ignore Raycast", 4 "Water", "UI").
//
//   index  name           what lives there
//   0      Default        terrain, scenery props, impact marks
//   4      Water          the lake (tag "water")
//   8      Bird           flying ducks and eagles of the hunting levels
//   9      FlyBirds       the menu birds and winter flocks
//   10     Gun            the held guns; only the gun camera draws it
//   11     Wall           the play-area edge triggers (tag "Wall")
//   12     Characters     deer, bears and the ground duck
//   13     Player         the player rig
//   14     Shells         spent cases
//   15     Projectiles    the bullet-camera bullet
//   16     Scope          scope-only objects
//   17     Other, 18 feet, 19 enemy, 20 Ladder   named for the carbine's layer list, unused
//
// The carbine scope narrows the main camera to a list of these names; everything of the
// scenery sits on "Default" so the world stays visible through it.
#include "platform/core/Layers.h"

namespace ws::content::layers {

inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;
inline constexpr int kBird = 8;
inline constexpr int kFlyBirds = 9;
inline constexpr int kGun = 10;
inline constexpr int kWall = 11;
inline constexpr int kCharacters = 12;
inline constexpr int kPlayer = 13;
inline constexpr int kShells = 14;
inline constexpr int kProjectiles = 15;
inline constexpr int kScope = 16;

// Names the layers above; idempotent, cheap, called by every builder that uses them.
void define();

// What the main camera draws: everything but the held guns.
LayerMask mainCameraMask();
// What the gun camera draws.
LayerMask gunCameraMask();
// What the main camera draws through the carbine scope (the sniper's): the sixteen scope layers.
LayerMask carbineScopeMask();
// Layers a shot may stop on: not the edge walls, the guns, spent cases, the bullet or the UI.
LayerMask shotMask();

}  // namespace ws::content::layers
