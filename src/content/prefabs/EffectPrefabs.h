#pragma once
// Effect templates. Spawned copies remove themselves (Lifetime) unless said otherwise.
//
//   featherPrefab(tint)   "Feathers": a burst of 16 tinted feather sprites drifting down
//   impactPrefab(surface) "Impact_<surface>": a 0.35-unit decal lying in the object's xz
//                         plane (its up is the surface normal), 0.01 above it so it never
//                         fights the surface; "nodecal" gives "Impact_nodecal" with nothing
//                         drawn; other tags ("Untagged", the terrain) give the dirt mark
//   bloodPrefab()         "Blood": a red splash burst
//   starBurstPrefab()     "StarBurst": gold sparks for a star popping on the board
//   coinPrefab()          "Coin": a gold coin tagged "Coins" (kept, no Lifetime); objects
//                         only, the scenes add its pose keeper (buildCoin builds it in place)
//   buildMuzzleSmoke(go)  a smoke emitter that puffs once per emit(1), for a gun's muzzle
//   buildVictoryParticle(go)  confetti and sparkles raining round the player, looping; the
//                         level shows it by activating its object
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace ws {
class ParticleSystem;
}

namespace ws::content {

PrefabRef featherPrefab(Vec4 tint = Vec4(1.0f));
PrefabRef impactPrefab(const std::string& surface);
PrefabRef bloodPrefab();
PrefabRef starBurstPrefab();
PrefabRef coinPrefab();
void buildCoin(GameObject& root);
ParticleSystem* buildMuzzleSmoke(GameObject& go);
void buildVictoryParticle(GameObject& go);

// The feather colour that suits each flying template (duck variants, eagle).
Vec4 featherTint(const std::string& templateName);

}  // namespace ws::content
