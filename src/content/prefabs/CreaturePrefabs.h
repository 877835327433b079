#pragma once
// Templates of the animals. Each instantiates as one root object (tag, layer, colliders,
// body, clip player, animator, kill sound, outline) with these children:
//
//   Model                 the drawn animal, scaled up (birds x4.4, ground game x1.6) so it
//                         reads on a phone screen; its parts are Model/Body, Model/Body/Head,
//                         Model/Body/LegFL ... as Creatures.h names them. Flying birds are
//                         Model/Body (its mesh on Model/Body/Hull, head and tail included),
//                         Model/Body/WingL and Model/Body/WingR: three draws a bird
//   BulletTargetPos       centre of the body: where the bullet-camera bullet flies to
//   ParticlePos           where feathers or blood start
//
// Clips (ClipPlayer on the root; the Animator, where there is one, drives it by the bool
// "Die"):
//   flying ducks, eagle   "fly" (loop, wing beats), "die" (falling death: wings limp, body
//                         tumbling nose-down); Animator states "Fly" -> "Die" when "Die" is set
//   ground duck           "idle" (loop), "eat" (loop, head down pecking); Animator "Idle" <->
//                         "Eat" following "Die" (true eats, false stands)
//   deer                  "walk", "idle", "eat" (loops), "die"
//   bear                  "walk", "idle4Legs", "4LegsRoar" (loops), "4LegsDeath"
//   menu bird             "fly" (played automatically)
//
// Bodies: flying birds have a non-kinematic Rigidbody with gravity off and rotation frozen
// (so a "Terrain" collision reaches them and a shot's push moves them), and one
// CapsuleCollider along z on the root; the death switches gravity on. Deer carry two
// CapsuleColliders on the root (trunk, then neck and head), the bear one; neither has a body
// (they move by their transform; the bullet's kinematic body raises their trigger contact).
// The menu bird has a trigger capsule and a kinematic body, so "Wall" triggers reach it.
//
// The AudioSource on the root holds the kill sound ("duck_quack", "eagle_cry", "deer_call",
// "bear_roar"). The Outline highlights all of the model on the ground game (it sits on the
// root) and the body of a flying bird (on Model/Body/Hull, so the wings are not drawn twice):
// find it with getComponentInChildren<Outline>().
#include <string>
#include <vector>

#include "content/Creatures.h"
#include "platform/anim/Animation.h"
#include "platform/core/Object.h"

namespace ws::content {

inline constexpr float kBirdScale = 4.4f;
inline constexpr float kGroundGameScale = 1.6f;

// Flying duck; tag "Duck" for the hunting levels ("Bird" for the winter flocks).
PrefabRef duckPrefab(DuckVariant variant, const std::string& tag = "Duck");
PrefabRef eaglePrefab();
PrefabRef groundDuckPrefab();
PrefabRef deerPrefab();
PrefabRef bearPrefab();
PrefabRef menuBirdPrefab(DuckVariant variant = DuckVariant::Mallard);

// The spawn templates in the order the spawn director expects: ducks 0, 1, 2, eagle 3.
std::vector<PrefabRef> birdSpawnTemplates();

// Clip names per creature, for tests and the showcase.
struct CreatureClips {
  const char* creature;
  std::vector<std::string> clips;
};
const std::vector<CreatureClips>& creatureClipTable();

}  // namespace ws::content
