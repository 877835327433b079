/*
 * Names the game's layers and builds the masks that cameras and shots filter by. Masks made from
 * indices need no setup, but the one made from names calls define() first so that its names are
 * registered.
 */
#include "content/prefabs/LayerTable.h"

namespace ws::content::layers {

void define() {
  // A static local is initialised once, even when threads race here, and later calls skip the
  // lambda.
  static const bool done = [] {
    Layers::define(kBird, "Bird");
    Layers::define(kFlyBirds, "FlyBirds");
    Layers::define(kGun, "Gun");
    Layers::define(kWall, "Wall");
    Layers::define(kCharacters, "Characters");
    Layers::define(kPlayer, "Player");
    Layers::define(kShells, "Shells");
    Layers::define(kProjectiles, "Projectiles");
    Layers::define(kScope, "Scope");
    Layers::define(17, "Other");
    Layers::define(18, "feet");
    Layers::define(19, "enemy");
    Layers::define(20, "Ladder");
    return true;
  }();
  (void)done;
}

LayerMask mainCameraMask() { return Layers::kEverything & ~Layers::bit(kGun); }
LayerMask gunCameraMask() { return Layers::bit(kGun); }
LayerMask carbineScopeMask() {
  define();
  return Layers::mask({"UI", "Other", "Default", "TransparentFX", "Ignore Raycast", "Water", "Characters", "Player", "Shells",
                       "Projectiles", "feet", "enemy", "Ladder", "Bird", "FlyBirds", "Scope"});
}
// Starts from everything and clears bits, so layers not listed, such as Water, can still stop a
// shot.
LayerMask shotMask() {
  return Layers::kEverything & ~(Layers::bit(Layers::kIgnoreRaycast) | Layers::bit(kWall) | Layers::bit(kGun) |
                                 Layers::bit(kShells) | Layers::bit(kProjectiles) | Layers::bit(Layers::kUi));
}

}  // namespace ws::content::layers
