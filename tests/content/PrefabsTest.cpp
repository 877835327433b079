// The templates carry the names, clips, tags and bodies the game's behaviours look for, and
// keep well-formed while their clips run.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ContentFixtures.h"
#include "PrefabFixture.h"
#include "app/scenes/HuntingScene.h"
#include "content/Guns.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/LayerTable.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace ws::content::test {
namespace {

// One row of expectations for a creature template. Two tests walk the same table, so a clip name
// added to a row must both exist on the template and survive being played for three seconds.
struct CreatureCase {
  const char* name;
  // A plain function pointer, so building the table makes no template. The template is requested
  // by make() inside a test, after SetUp has registered the assets. The captureless lambdas in the
  // table convert to this type and fix the duck variant.
  PrefabRef (*make)();
  const char* tag;
  std::vector<std::string> clips;
  bool animator;      // driven by the bool "Die"
  int capsules;       // CapsuleColliders on the root
  // False means the body is not checked at all, so a creature with a kinematic body or none passes
  // either way.
  bool dynamicBody;   // a non-kinematic Rigidbody with gravity off
  const char* sound;  // the kill sound, "" for none
};

// The table is a function-local static, built on the first call and kept for the whole run, so the
// references the loops take into it stay valid.
const std::vector<CreatureCase>& creatures() {
  static const std::vector<CreatureCase> cases = {
      {"Duck_Mallard", [] { return duckPrefab(DuckVariant::Mallard); }, "Duck", {"fly", "die"}, true, 1, true, "duck_quack"},
      {"Duck_Brown", [] { return duckPrefab(DuckVariant::Brown); }, "Duck", {"fly", "die"}, true, 1, true, "duck_quack"},
      {"Duck_White", [] { return duckPrefab(DuckVariant::White); }, "Duck", {"fly", "die"}, true, 1, true, "duck_quack"},
      {"Eagle", eaglePrefab, "Eagle", {"fly", "die"}, true, 1, true, "eagle_cry"},
      {"GroundDuck", groundDuckPrefab, "flesh", {"idle", "eat"}, true, 0, false, "duck_quack"},
      {"Deer", deerPrefab, "Deer", {"walk", "idle", "eat", "die"}, false, 2, false, "deer_call"},
      {"Bear", bearPrefab, "Bear", {"walk", "idle4Legs", "4LegsRoar", "4LegsDeath"}, false, 1, false, "bear_roar"},
      {"MenuBird", [] { return menuBirdPrefab(); }, "Untagged", {"fly", "die"}, false, 1, false, ""},
  };
  return cases;
}

// Every transform under the object has a finite pose within `reach` of the root.
void expectWellFormed(GameObject* root, float reach, const std::string& what) {
  const Vec3 origin = root->transform().position();
  // Depth-first walk with an explicit stack. It starts with the root itself, whose distance to the
  // origin is zero.
  std::vector<Transform*> stack{&root->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    const Vec3 p = t->position();
    // A failed ASSERT returns from this helper alone, so the calling test carries on with its next
    // clip. The distance below is measured just for finite points.
    ASSERT_TRUE(finite(p)) << what << ": " << t->gameObject()->path();
    EXPECT_LT(glm::length(p - origin), reach) << what << ": " << t->gameObject()->path();
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

// Adds nothing to the fixture and serves to name the suite. Every TEST_F gets its own fixture
// object, so each test starts with a new world.
class Prefabs : public ContentWorld {};

// Inspects each template straight after it is instantiated. No frame runs inside the loop, so what
// is checked is the state the template starts with, not what its behaviours make of it later.
TEST_F(Prefabs, CreaturesCarryTheirNamedPointsClipsTagsAndBodies) {
  loadEmpty();
  // Compares counts alone: a creature added to the clip table without a row here fails, but
  // differing names would not be noticed by this line.
  EXPECT_EQ(creatureClipTable().size(), creatures().size());
  for (const CreatureCase& c : creatures()) {
    SCOPED_TRACE(c.name);
    GameObject* go = w().instantiate(c.make(), Vec3(0, 50, 0), math::identity());
    EXPECT_EQ(go->name, std::string(c.name) + "(Clone)");
    EXPECT_EQ(go->tag, c.tag);
    for (const char* point : {"Model", "BulletTargetPos", "ParticlePos"})
      EXPECT_NE(go->transform().find(point), nullptr) << point;
    // The bullet flies to a point inside the body, well off the root for the ground game.
    const Vec3 target = go->transform().find("BulletTargetPos")->position() - go->transform().position();
    EXPECT_LT(glm::length(target), 3.0f);

    ClipPlayer* player = go->getComponent<ClipPlayer>();
    // The pointer is used right below, so the test has to stop on null. ASSERT leaves the whole
    // test, which means the creatures later in the table are not checked in that run.
    ASSERT_NE(player, nullptr);
    for (const std::string& clip : c.clips) {
      EXPECT_TRUE(player->hasClip(clip)) << clip;
      EXPECT_GT(player->length(clip), 0.05f) << clip;
      // Every track names a part that exists, or the clip moves nothing.
      for (const AnimTrack& t : player->state(clip)->clip->tracks)
        EXPECT_NE(go->transform().find(t.path), nullptr) << clip << " track " << t.path;
    }
    Animator* anim = go->getComponent<Animator>();
    // Works in both directions: a creature whose row says false must not have an Animator.
    EXPECT_EQ(anim != nullptr, c.animator);
    if (anim) {
      EXPECT_FALSE(anim->currentState().empty());
      // A state refers to its clip by name, so a renamed clip would leave the state with nothing
      // to play.
      for (const Animator::StateDef& st : anim->states) EXPECT_TRUE(player->hasClip(st.clip)) << st.name;
      // Collects whether at least one transition listens to "Die". Where that transition leads is
      // not looked at here; the test of the Die bool covers that for the mallard and the ground
      // duck.
      bool onDie = false;
      for (const Animator::Transition& t : anim->transitions) onDie |= t.parameter == "Die";
      EXPECT_TRUE(onDie);
    }
    EXPECT_EQ(int(go->getComponents<CapsuleCollider>().size()), c.capsules);
    Rigidbody* rb = go->getComponent<Rigidbody>();
    if (c.dynamicBody) {
      ASSERT_NE(rb, nullptr);
      EXPECT_FALSE(rb->isKinematic());
      EXPECT_FALSE(rb->useGravity());
    }
    // Tests the first character, so the empty string skips the audio checks. It does not demand
    // that such a creature has no AudioSource.
    if (*c.sound) {
      AudioSource* s = go->getComponent<AudioSource>();
      ASSERT_NE(s, nullptr);
      ASSERT_NE(s->clip, nullptr);
      EXPECT_EQ(s->clip->name, c.sound);
      // The cry has to wait for the kill; with playOnAwake set it would sound as soon as the
      // animal appears.
      EXPECT_FALSE(s->playOnAwake);
    }
    // The tags are turned into std::string because comparing two const char* would compare
    // addresses. The ground duck and the menu bird are exempt from the outline check.
    if (std::string(c.tag) != "Untagged" && std::string(c.tag) != "flesh")
      EXPECT_NE(go->getComponentInChildren<Outline>(), nullptr);
  }
}

// Plays each clip on a freshly made animal, so a pose left by one clip cannot hide or cause a
// failure in the next.
TEST_F(Prefabs, EveryClipRunsForSecondsAndLeavesTheAnimalWhole) {
  loadEmpty();
  for (const CreatureCase& c : creatures())
    for (const std::string& clip : c.clips) {
      GameObject* go = w().instantiate(c.make(), Vec3(10, 0, 10), math::euler(0, 30, 0));
      if (Rigidbody* rb = go->getComponent<Rigidbody>()) rb->setIsKinematic(true);  // stays put while posed
      ClipPlayer* player = go->getComponent<ClipPlayer>();
      ASSERT_TRUE(player->play(clip));
      // 180 frames of 1/60 s make three seconds. The isPlaying check below relies on this: a clip
      // that does not loop must be shorter than that, or it would still be running and fail.
      frames(60 * 3);
      // The root's position is read when the helper is called, so the 8 unit reach is measured
      // from where the animal is now, not from where it was spawned.
      expectWellFormed(go, 8.0f, std::string(c.name) + " " + clip);
      const bool loops = player->state(clip)->clip->loop;
      EXPECT_EQ(player->isPlaying(clip), loops) << c.name << " " << clip;
      w().destroy(go);
      frames(1);
    }
}

// Walking moves the leg and eating does not, so the leg shows whether a switch of clips resets
// parts the new clip leaves alone. Without that reset the leg would stay frozen in mid-swing.
TEST_F(Prefabs, SwitchingClipsPutsThePartsBackAtRest) {
  loadEmpty();
  GameObject* deer = w().instantiate(deerPrefab(), Vec3(0), math::identity());
  Transform* leg = deer->transform().find("Model/Body/LegFL");
  Transform* head = deer->transform().find("Model/Body/Head");
  // Copied before any clip is played; it is the reference for both leg checks.
  const Quat legRest = leg->localRotation;
  ClipPlayer* p = deer->getComponent<ClipPlayer>();
  p->play("walk");
  frames(6);  // a tenth of a second: the leg is near the front of its swing
  // The absolute dot product of two unit quaternions is the cosine of half the angle between them,
  // and abs is needed because q and -q are the same rotation. Below 0.9999 means the leg has
  // turned by more than about 1.6 degrees.
  EXPECT_LT(std::abs(glm::dot(leg->localRotation, legRest)), 0.9999f) << "walking swings the leg";
  p->play("eat");
  frames(20);
  // The tolerance of 1e-3 allows about 5 degrees between the leg and its rest pose.
  EXPECT_NEAR(std::abs(glm::dot(leg->localRotation, legRest)), 1.0f, 1e-3f) << "eating holds the leg still";
  EXPECT_GT(head->localEulerAngles().x, 30.0f) << "eating lowers the head";
}

// The same bool means different things to the two animators: it starts the death clip of the
// flying duck, while on the ground duck it switches between idling and eating and can be taken
// back.
TEST_F(Prefabs, TheDieBoolDropsAFlyingBirdAndMakesTheGroundDuckEat) {
  loadHunting(Look::Jungle, false);
  GameObject* duck = w().instantiate(duckPrefab(DuckVariant::Mallard), Vec3(300, 40, 300), math::identity());
  frames(30);
  // Half a second has passed. Under ordinary gravity the duck would already have dropped more than
  // a unit, far outside the 0.01 allowed.
  EXPECT_NEAR(duck->transform().position().y, 40.0f, 0.01f) << "gravity off while flying";
  duck->getComponent<Animator>()->setBool("Die", true);
  // The test sets the bool and the gravity separately: the first selects the clip, the second
  // makes the body fall.
  duck->getComponent<Rigidbody>()->setUseGravity(true);
  frames(2);
  EXPECT_TRUE(duck->getComponent<ClipPlayer>()->isPlaying("die"));
  frames(60);
  // Gravity has been on for 62 frames, about 1.03 s. At 9.8 units per second squared that is a
  // fall of roughly 5.2, from 40 to about 34.8, so the limit of 36 leaves a little room for drag.
  EXPECT_LT(duck->transform().position().y, 36.0f) << "falls once gravity is on";

  GameObject* eater = w().instantiate(groundDuckPrefab(), Vec3(320, 0, 320), math::identity());
  Animator* a = eater->getComponent<Animator>();
  frames(2);
  EXPECT_TRUE(a->isInState("Idle"));
  a->setBool("Die", true);
  frames(2);
  EXPECT_TRUE(a->isInState("Eat"));
  EXPECT_TRUE(eater->getComponent<ClipPlayer>()->isPlaying("eat"));
  // Clearing the bool has to lead back to Idle, so the animator needs a transition in each
  // direction.
  a->setBool("Die", false);
  frames(2);
  EXPECT_TRUE(a->isInState("Idle"));
}

// Records what a bird's body meets.
class ContactLog : public Component {
  WS_COMPONENT(ContactLog)
 public:
  // Triggers and collisions are kept apart because the test also checks the kind of contact: walls
  // must arrive as triggers, the terrain as a collision. Tags are stored instead of object
  // pointers, so an entry does not depend on the other object still existing.
  std::vector<std::string> triggers, collisions;
  void onTriggerEnter(Collider& other) override { triggers.push_back(other.gameObject()->tag); }
  void onCollisionEnter(const Collision& c) override {
    // A collision may come without a game object, and such a contact is not recorded.
    if (GameObject* g = c.gameObject()) collisions.push_back(g->tag);
  }
};

// Pushes each bird in a straight line for 120 frames and then looks for the expected tag in its
// log. Other contacts on the way do no harm, since the tag need only appear once.
TEST_F(Prefabs, FlyingBirdsMeetTheWallsAndTheTerrainOfTheHuntingGround) {
  loadHunting(Look::Jungle, false);
  // value() needs terrain under this point. The height places the third case 3 units above the
  // ground.
  const float groundAt = TerrainCollider::heightUnder(w(), Vec3(600, 0, 300)).value();
  struct Case {
    PrefabRef prefab;
    Vec3 from, step;
    const char* expect;
    bool trigger;
  };
  // Over 120 frames a step of 0.5 covers 60 units, so the east case goes from x 680 to 740 and
  // must meet the wall in between. The terrain case sinks 0.2 a frame and covers its 3 units in
  // about 15 frames.
  const Case cases[] = {
      {duckPrefab(DuckVariant::Brown), Vec3(680, 40, 300), Vec3(0.5f, 0, 0), "Wall", true},  // east edge
      {eaglePrefab(), Vec3(300, 60, -50), Vec3(0, 0, -0.5f), "Wall", true},                  // south edge
      {duckPrefab(DuckVariant::White), Vec3(600, groundAt + 3, 300), Vec3(0, -0.2f, 0), "Terrain", false},
      {menuBirdPrefab(), Vec3(10, 40, 300), Vec3(-0.5f, 0, 0), "Wall", true},  // west edge
  };
  for (const Case& c : cases) {
    GameObject* b = w().instantiate(c.prefab, c.from, math::identity());
    ContactLog* log = b->addComponent<ContactLog>();
    for (int i = 0; i < 120; ++i) {
      // The bird is moved by small steps with a frame after each, so that physics can notice the
      // overlap. One long jump could land beyond a wall without touching it.
      b->transform().setPosition(b->transform().position() + c.step);
      frames(1);
    }
    // A reference into the log component, which belongs to the bird, so it has to be read before
    // the bird is destroyed below.
    const auto& seen = c.trigger ? log->triggers : log->collisions;
    EXPECT_NE(std::find(seen.begin(), seen.end(), c.expect), seen.end()) << b->name << " never met " << c.expect;
    w().destroy(b);
    frames(1);
  }
}

// A far bird is drawn from a coarser hull: under two thirds of the triangles, the same size, every
// vertex still on a part of the near hull, and chosen only while the bird looks small.
TEST_F(Prefabs, FlyingBirdsHaveACoarserHullForFarAway) {
  const PrefabRef birds[] = {duckPrefab(DuckVariant::Brown), duckPrefab(DuckVariant::Mallard), duckPrefab(DuckVariant::White),
                             eaglePrefab()};
  for (const PrefabRef& prefab : birds) {
    GameObject* b = w().instantiate(prefab, Vec3(300, 40, 300), math::identity());
    const MeshRenderer* hull = nullptr;
    for (const MeshRenderer* r : b->getComponentsInChildren<MeshRenderer>())
      if (r->gameObject()->name == "Hull") hull = r;
    // Both meshes are dereferenced on the next line, so a bird without a far mesh has to end the
    // test here.
    ASSERT_TRUE(hull && hull->farMesh) << b->name;
    const MeshData &near = *hull->mesh, &far = *hull->farMesh;
    EXPECT_EQ(meshProblem(far), "") << b->name;
    // Multiplying both sides avoids the rounding of integer division. A near hull of 1000
    // triangles allows a far hull of at most 600, and the check after this one demands at least
    // 250, so the coarse bird cannot collapse to almost nothing.
    EXPECT_LE(far.triangleCount() * 10, near.triangleCount() * 6) << b->name << ": " << far.triangleCount() << " of "
                                                                    << near.triangleCount();
    EXPECT_GE(far.triangleCount() * 4, near.triangleCount()) << b->name;
    // For a side 2 units long the tolerance is 0.15 * 2 + 0.1 = 0.4. The constant part keeps the
    // limit reasonable along a thin axis.
    const Vec3 nearSize = near.boundsMax() - near.boundsMin(), farSize = far.boundsMax() - far.boundsMin();
    // Merging pulls the tips in by at most a cell (a twelfth of the middle side) each way.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(farSize[k], nearSize[k], 0.15f * nearSize[k] + 0.1f) << b->name << " axis " << k;
    // Sets drop repeats, so this compares which parts occur in the two hulls, not how many
    // vertices each part has.
    const std::set<uint8_t> nearParts(near.parts.begin(), near.parts.end()), farParts(far.parts.begin(), far.parts.end());
    EXPECT_EQ(farParts, nearParts) << b->name << ": the wings keep their own vertices";
    EXPECT_GT(hull->farBelowPixels, 40.0f) << "a duck at its usual 30-60 px is drawn coarse";
    w().destroy(b);
  }
  frames(1);
}

// Checks the rig by the paths and names under which its parts are looked up, then goes through the
// guns by index. A gun's place among the children, its object name and its catalogue entry must
// all agree on that index.
TEST_F(Prefabs, ThePlayerRigHasItsCamerasFirePositionAndNineGunsInCatalogueOrder) {
  loadEmpty();
  GameObject* player = placePlayer();
  EXPECT_EQ(player->name, "Player(Clone)");
  EXPECT_EQ(w().find("Player(Clone)"), player);
  Camera* main = Camera::main(w());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->gameObject()->path(), "Player(Clone)/ViewRig/MainCamera");
  // The main camera leaves out the gun layer and the gun camera draws nothing else, so the gun is
  // drawn by one of the two, not both.
  EXPECT_FALSE(main->drawsLayer(layers::kGun));
  EXPECT_TRUE(main->drawsLayer(layers::kBird));
  Camera* gunCam = player->transform().find("ViewRig/MainCamera/GunCamera")->gameObject()->getComponent<Camera>();
  ASSERT_NE(gunCam, nullptr);
  // The greater depth makes the gun camera draw after the main one. Clearing depth alone keeps the
  // picture already drawn, while nearby scenery can no longer cover the gun.
  EXPECT_GT(gunCam->depth, main->depth);
  EXPECT_EQ(gunCam->clearFlags, CameraClearFlags::DepthOnly);
  EXPECT_EQ(gunCam->cullingMask, Layers::bit(layers::kGun));
  for (int i = 0; i < kGunCount; ++i) {
    const std::string n = scopeCameraName(i);
    // An empty camera name stands for a gun without a scope. The list has to match the catalogue
    // order, so reordering the guns means changing it too.
    const bool scoped = i == 0 || i == 1 || i == 2 || i == 4 || i == 6;
    EXPECT_EQ(!n.empty(), scoped) << i;
    if (n.empty()) continue;
    Transform* t = player->transform().find("ViewRig/MainCamera/" + n);
    ASSERT_NE(t, nullptr) << n;
    // A scope camera has to start disabled, or it would draw alongside the main camera from the
    // first frame.
    EXPECT_FALSE(t->gameObject()->getComponent<Camera>()->enabled()) << n;
  }
  // These two are looked up through the world by bare name, not by a path below the player, so the
  // names matter here and not their place in the rig.
  EXPECT_NE(w().find("FirePosition"), nullptr);
  EXPECT_NE(w().find("BulletT"), nullptr);

  Transform* guns = player->transform().find("ViewRig/MainCamera/Guns");
  ASSERT_NE(guns, nullptr);
  // Also protects the loop below, which asks for a child at every index up to kGunCount.
  ASSERT_EQ(guns->childCount(), kGunCount);
  for (int i = 0; i < kGunCount; ++i) {
    SCOPED_TRACE(i);
    GameObject* gun = guns->child(i)->gameObject();
    EXPECT_EQ(gun->name, gunObjectName(i));
    // rfind with position 0 can match only at the start, so this is a prefix test: the name of gun
    // 3 must begin with "Gun3_".
    EXPECT_EQ(gun->name.rfind("Gun" + std::to_string(i) + "_", 0), 0u);
    EXPECT_EQ(gun->activeSelf(), i == 0) << "only the first gun is out before the roster picks one";
    EXPECT_EQ(gun->layer, layers::kGun);
    ClipPlayer* clips = gun->getComponent<ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    const GunClipLengths L = gunClipLengths(i);
    // The first entry spells out std::pair so that the element type can be deduced; the bare
    // braces after it are converted to that type.
    for (auto [name, len] : {std::pair{"fire", L.fire}, {"reload", L.reload}, {"ready", L.ready}, {"hide", L.hide}}) {
      EXPECT_TRUE(clips->hasClip(name)) << name;
      // Code that times itself by gunClipLengths stays in step with the animation only while the
      // clip has exactly that length.
      EXPECT_FLOAT_EQ(clips->length(name), len) << name;
      EXPECT_FALSE(clips->state(name)->clip->loop) << name << ": a playing clip blocks firing, so none may loop";
    }
    EXPECT_LT(L.fire, L.reload);
    for (const char* part :
         {"Model", "Model/Magazine", "Model/Muzzle", "Model/MuzzleSmoke", "Model/ShellPos", "Audio", "FireAudio"})
      EXPECT_NE(gun->transform().find(part), nullptr) << part;
    // An active muzzle object would show before any shot is fired.
    EXPECT_FALSE(gun->transform().find("Model/Muzzle")->gameObject()->activeSelf());
    EXPECT_NE(gun->transform().find("Model/MuzzleSmoke")->gameObject()->getComponent<ParticleSystem>(), nullptr);
    AudioSource* fire = gun->transform().find("FireAudio")->gameObject()->getComponent<AudioSource>();
    ASSERT_NE(fire->clip, nullptr);
    // Ties the child at this index to the catalogue entry with the same index, so guns swapped in
    // one place but not the other show up here if their shot sounds differ.
    EXPECT_EQ(fire->clip->name, gunCatalogue()[size_t(i)].shotSound);
  }
  // The automatic guns fire faster than the single-shot ones of their class.
  EXPECT_LT(gunClipLengths(6).fire, gunClipLengths(4).fire);
  EXPECT_LT(gunClipLengths(8).fire, gunClipLengths(7).fire);
}

// Each clip must return the model and the magazine to where they were, or the gun would creep out
// of place shot after shot. The "hide" clip is not among those played, so nothing is said about
// its end pose.
TEST_F(Prefabs, GunClipsEndWithTheGunBackAtItsRestPose) {
  loadEmpty();
  GameObject* player = placePlayer();
  Transform* guns = player->transform().find("ViewRig/MainCamera/Guns");
  for (int i = 0; i < kGunCount; ++i) {
    GameObject* gun = guns->child(i)->gameObject();
    // All guns but the first start inactive, so each is switched on for its own clips and off
    // again afterwards.
    gun->setActive(true);
    Transform* model = gun->transform().find("Model");
    Transform* mag = gun->transform().find("Model/Magazine");
    // Saved once before the first clip, so drift added up over the three clips would be caught as
    // well.
    const Vec3 pos = model->localPosition, magPos = mag->localPosition;
    const Quat rot = model->localRotation;
    ClipPlayer* clips = gun->getComponent<ClipPlayer>();
    for (const char* clip : {"ready", "fire", "reload"}) {
      ASSERT_TRUE(clips->play(clip));
      // The cast drops a part of a frame, and the 3 extra frames make up for it. A clip of 0.5 s
      // gets 33 frames, or 0.55 s.
      frames(int(clips->length(clip) * 60) + 3);
      // Without a name, isPlaying asks about any clip, so nothing may still be running when the
      // pose is compared.
      EXPECT_FALSE(clips->isPlaying()) << i << " " << clip;
      EXPECT_LT(glm::length(model->localPosition - pos), 1e-4f) << i << " " << clip;
      EXPECT_NEAR(std::abs(glm::dot(model->localRotation, rot)), 1.0f, 1e-4f) << i << " " << clip;
      EXPECT_LT(glm::length(mag->localPosition - magPos), 1e-4f) << i << " " << clip;
    }
    gun->setActive(false);
  }
}

// Checks the bullet's parts as they are spawned, without running a frame, and then follows a spent
// shell from its drop until it is gone.
TEST_F(Prefabs, TheBulletCarriesItsCameraRigAndTheShellFallsAndGoes) {
  loadHunting(Look::Jungle, false);
  GameObject* b = w().instantiate(bulletPrefab(), Vec3(300, 20, 300), math::identity());
  EXPECT_EQ(b->tag, "Bullet");
  for (const char* n : {"MidPos", "EndPos", "BulletCamera"}) EXPECT_NE(b->transform().find(n), nullptr) << n;
  Camera* cam = b->transform().find("BulletCamera")->gameObject()->getComponent<Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_GT(cam->depth, 1.0f) << "draws over the player's and the gun's cameras";
  ASSERT_NE(b->getComponent<Collider>(), nullptr);
  EXPECT_TRUE(b->getComponent<Collider>()->isTrigger());
  ASSERT_NE(b->getComponent<Rigidbody>(), nullptr);
  // As a kinematic trigger the bullet can report what it meets without being pushed around or
  // pulled down by physics.
  EXPECT_TRUE(b->getComponent<Rigidbody>()->isKinematic());
  // The camera and the rig's points ride behind the bullet and a little above, looking on
  // down its path with the bullet in view.
  for (const char* n : {"BulletCamera", "MidPos", "EndPos"}) {
    Transform* t = b->transform().find(n);
    const Vec3 local = t->localPosition;
    EXPECT_LT(local.z, -0.5f) << n << " rides behind";
    EXPECT_GT(local.y, 0.05f) << n << " rides above";
    EXPECT_GT(glm::dot(t->forward(), b->transform().forward()), 0.95f) << n << " looks down the path";
    const Vec3 toBullet = glm::normalize(b->transform().position() - t->position());
    // The bullet must lie within 25 degrees of the line of sight. A point 2 behind and 0.3 above
    // that looks straight ahead sees it about 8.5 degrees off and passes; at 1 above, the angle is
    // about 26.6 degrees and it fails.
    EXPECT_GT(glm::dot(t->forward(), toBullet), std::cos(glm::radians(25.0f))) << n << " has the bullet in view";
  }

  const float ground = TerrainCollider::heightUnder(w(), Vec3(300, 0, 300)).value();
  GameObject* shell = w().instantiate(shellPrefab(GunKind::Pistol), Vec3(300, ground + 2, 300), math::identity());
  // The handle can still be asked after the object is destroyed, when the raw shell pointer may no
  // longer be used.
  Handle<GameObject> h(shell);
  frames(90);
  // The shell must outlive the first 1.5 s so that its landing can be seen. Together with the last
  // check this puts its lifetime between 1.5 and 5.5 s.
  ASSERT_TRUE(h);
  EXPECT_LT(shell->transform().position().y, ground + 0.5f) << "lands on the ground";
  frames(60 * 4);
  EXPECT_FALSE(h) << "cleans itself up";
}

// Runs the one-shot effects through their whole life, then checks the coins and the victory
// effect, which have no clean-up to wait for here.
TEST_F(Prefabs, EffectsPlayWhereTheyAreSpawnedAndCleanUp) {
  loadEmpty();
  struct Case {
    PrefabRef prefab;
    bool particles;
    bool mark;
  };
  // The "nodecal" impact expects neither particles nor a mark, yet it is still instantiated and
  // must disappear like the others.
  const Case cases[] = {{featherPrefab(featherTint("Duck_Brown")), true, false},
                        {bloodPrefab(), true, false},
                        {starBurstPrefab(), true, false},
                        {impactPrefab("wood"), true, true},
                        {impactPrefab("Untagged"), true, true},
                        {impactPrefab("nodecal"), false, false}};
  for (const Case& c : cases) {
    GameObject* go = w().instantiate(c.prefab, Vec3(5, 5, 5), math::identity());
    Handle<GameObject> h(go);
    ParticleSystem* ps = go->getComponent<ParticleSystem>();
    // Read before any frame has run, so the particles must be there on spawning. An effect that
    // began to emit on its first update would count zero and fail.
    EXPECT_EQ(ps != nullptr && ps->particleCount() > 0, c.particles) << go->name;
    EXPECT_EQ(go->transform().find("Mark") != nullptr, c.mark) << go->name;
    // Nine seconds is the longest any of these effects may last. After this the go pointer may be
    // dangling, so the handle is tested and the name is taken from the prefab.
    frames(60 * 9);
    EXPECT_FALSE(h) << c.prefab->name;
  }
  EXPECT_EQ(impactPrefab("metal")->name, "Impact_metal");

  EXPECT_EQ(w().instantiate(coinPrefab(), Vec3(0), math::identity())->tag, "Coins");
  // The level's coin adds the pose keeper to the content's coin.
  GameObject* coin = w().instantiate(scenes::hunting::levelCoin(), Vec3(0), math::euler(10, 20, 30));
  EXPECT_EQ(coin->tag, "Coins");
  // The coin was spawned tilted on purpose: started upright, it would pass even if nothing
  // corrected its pose.
  frames(30);
  EXPECT_NEAR(std::abs(glm::dot(coin->transform().rotation(), math::identity())), 1.0f, 1e-4f) << "a coin holds its pose";

  GameObject* v = w().createObject("VictoryParticle");
  // Fills an object that already exists instead of being instantiated from a template.
  buildVictoryParticle(*v);
  frames(60);
  int alive = 0;
  for (ParticleSystem* ps : v->getComponentsInChildren<ParticleSystem>()) alive += ps->particleCount();
  // The particles are summed over all systems under the object after one second, so a single
  // system may be empty as long as the whole still shows more than 20.
  EXPECT_GT(alive, 20);
}

}  // namespace
}  // namespace ws::content::test
