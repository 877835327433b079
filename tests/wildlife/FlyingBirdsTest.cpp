// Ducks and eagles in flight: walls, the ground, freezing, death and the bullet's arrival.
#include <cmath>

#include "WildlifeFixture.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/headless/NullRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "wildlife/BirdsMoving.h"
#include "wildlife/EaglesMoving.h"

using namespace ws;

namespace wstest {
namespace {

class FlyingBirds : public WildlifeWorld {
 protected:
  Handle<GameObject> bird;
  void place(const PrefabRef& prefab, Vec3 at, Vec3 euler, bool frozen = false) {
    build = [&, prefab, at, euler, frozen](World& w) {
      bird = w.instantiate(prefab, at, math::euler(euler));
      if (frozen) bird->getComponent<BirdsMoving>()->isCheck = false;
    };
    load();
  }
};

float angleDiff(float a, float b) { return std::fabs(math::deltaAngle(a, b)); }

struct WallCase {
  const char* name;
  bool eagle;
};

class WallTurn : public FlyingBirds, public ::testing::WithParamInterface<WallCase> {};

// Flying east with a slight bank into a wall 20 units ahead: the bird comes back west at
// the same height, banked as before.
TEST_P(WallTurn, TurnsBackKeepingHeightAndBank) {
  place(GetParam().eagle ? eagle() : duck(), Vec3(0, 30, 0), Vec3(0, 90, 8));
  box("Wall", Vec3(20, 30, 0), Vec3(4, 60, 60), true);
  const Vec3 before = bird->transform().localEulerAngles();
  seconds(4.0);
  ASSERT_TRUE(bird);
  const Transform& t = bird->transform();
  EXPECT_NEAR(t.position().y, 30.0f, 0.01f);
  EXPECT_LT(t.position().x, 18.0f);
  const Vec3 after = t.localEulerAngles();
  EXPECT_LT(angleDiff(after.y, before.y + 180.0f), 0.5f);
  EXPECT_LT(angleDiff(after.x, before.x), 0.5f);
  EXPECT_LT(angleDiff(after.z, before.z), 0.5f);
  EXPECT_LT(t.forward().x, -0.9f) << "heading back west";
}

INSTANTIATE_TEST_SUITE_P(Birds, WallTurn, ::testing::Values(WallCase{"Duck", false}, WallCase{"Eagle", true}),
                         [](const auto& i) { return std::string(i.param.name); });

struct GroundCase {
  const char* name;
  bool eagle;
  bool turns;
};

class GroundTurn : public FlyingBirds, public ::testing::WithParamInterface<GroundCase> {};

// A hill in the way: the duck turns back on touching it, the eagle keeps its heading.
TEST_P(GroundTurn, OnlyDucksTurnAtTheTerrain) {
  place(GetParam().eagle ? eagle() : duck(), Vec3(0, 5, 0), Vec3(0, 90, 0));
  box("Terrain", Vec3(12, 5, 0), Vec3(4, 20, 40), false);
  seconds(3.0);
  ASSERT_TRUE(bird);
  const float headingX = bird->transform().forward().x;
  if (GetParam().turns)
    EXPECT_LT(headingX, -0.9f);
  else
    EXPECT_GT(headingX, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Birds, GroundTurn, ::testing::Values(GroundCase{"Duck", false, true}, GroundCase{"Eagle", true, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(FlyingBirds, AFrozenBirdStaysPutButStillTurnsAtAWall) {
  place(duck(), Vec3(0, 30, 0), Vec3(0, 0, 0), true);
  seconds(1.0);
  EXPECT_NEAR(bird->transform().position().z, 0.0f, 1e-3f);
  // The wall comes to the bird.
  GameObject* wall = box("Wall", Vec3(0, 30, 40), Vec3(10, 10, 4), true);
  frames(1);
  wall->transform().localPosition = Vec3(0, 30, 0);
  seconds(0.5);
  EXPECT_NEAR(bird->transform().position().z, 0.0f, 1e-3f);
  EXPECT_LT(bird->transform().forward().z, -0.99f);
}

TEST_F(FlyingBirds, ADeadBirdFallsAndCannotBeHitAgain) {
  place(duck(), Vec3(0, 30, 10), Vec3(0, 90, 0));
  frames(1);
  auto hits = [] {
    Physics::syncTransforms();
    RaycastHit hit;
    return Physics::raycast(Vec3(0, 100, 0) + Vec3(0, 0, 10), Vec3(0, -1, 0), hit, 200.0f, content::layers::shotMask()) &&
           hit.gameObject() && hit.gameObject()->compareTag("Duck");
  };
  bird->transform().localPosition = Vec3(0, 30, 10);
  ASSERT_TRUE(hits());
  bird->getComponent<BirdsMoving>()->DieBird();
  EXPECT_FALSE(hits());
  EXPECT_TRUE(bird->getComponent<Rigidbody>()->useGravity());
  EXPECT_TRUE(bird->getComponent<Animator>()->getBool("Die"));
  EXPECT_TRUE(bird->getComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(bird->getComponentInChildren<Outline>(true)->enabled());
  EXPECT_TRUE(w().find("Feathers(Clone)"));
}

// Each bird is drawn as one mesh (plus its outline) whose wings, head and tail follow their
// own animated parts.
TEST_F(FlyingBirds, ABirdIsOneMeshWhosePartsFollowTheClip) {
  for (const PrefabRef& p : {duck(), eagle()}) {
    place(p, Vec3(0, 2, 12), Vec3(0, 180, 0));
    GameObject* cam = w().createObject("Cam");
    cam->tag = "MainCamera";
    cam->addComponent<Camera>();
    frames(1);
    std::vector<MeshRenderer*> meshes = bird->getComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(meshes.size(), 1u);
    MeshRenderer* r = meshes[0];
    EXPECT_EQ(r->mesh->parts.size(), r->mesh->positions.size());
    EXPECT_GE(r->partCount(), 3u);
    NullRenderer headless;
    EXPECT_EQ(headless.render(w(), 1280, 720).drawCalls, 2 + 1) << "mesh, outline and the sky";
    // Mid wing beat the wing parts have moved from rest; the body's own part has not.
    seconds(0.13);
    auto offRest = [](const Mat4& m) {
      float d = 0;
      for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 4; ++i) d = std::max(d, std::fabs(m[c][i] - (c == i ? 1.0f : 0.0f)));
      return d;
    };
    EXPECT_LT(offRest(r->partMatrix(0)), 1e-4f);
    bool moved = false;
    for (size_t k = 1; k < r->partCount(); ++k) moved = moved || offRest(r->partMatrix(k)) > 1e-2f;
    EXPECT_TRUE(moved);
  }
}

struct BulletCase {
  const char* name;
  bool eagle;
  Species species;
};

class BulletArrival : public FlyingBirds, public ::testing::WithParamInterface<BulletCase> {};

// The slow-motion bullet reaches a bird frozen for the shot: it is counted, the HUD shows the
// sum of all four counters, the body falls, the bullet is gone and the bird 3 s later.
TEST_P(BulletArrival, CountsTheBirdAndEndsTheShot) {
  Text* killText = nullptr;
  build = [&](World& w) {
    killText = hudKillText();
    bird = w.instantiate(GetParam().eagle ? eagle() : duck(), Vec3(0, 30, 0), math::identity());
  };
  load();
  KillTally::countKill(Species::Deer);  // an earlier kill of another kind
  if (auto* d = bird->getComponent<BirdsMoving>()) d->isCheck = false;
  if (auto* e = bird->getComponent<EaglesMoving>()) e->isCheck = false;
  bird->getComponent<Rigidbody>()->freezeAll();
  Handle<GameObject> b = bullet(Vec3(0, 30, -5));
  frames(1);
  b->transform().localPosition = bird->transform().position();
  frames(3);
  EXPECT_FALSE(b);
  EXPECT_EQ(KillTally::kills(GetParam().species), 1);
  EXPECT_EQ(killText->text, "2");
  EXPECT_EQ(bird->getComponent<Rigidbody>()->constraints(), RigidbodyConstraints::None);
  seconds(1.0);
  EXPECT_LT(bird->transform().position().y, 29.0f) << "falls under gravity";
  seconds(2.1);
  EXPECT_FALSE(bird);
}

INSTANTIATE_TEST_SUITE_P(Birds, BulletArrival,
                         ::testing::Values(BulletCase{"Duck", false, Species::Duck}, BulletCase{"Eagle", true, Species::Eagle}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace wstest
