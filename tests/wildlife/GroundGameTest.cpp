// Deer and bears on their circuits: the 3-unit rule, the order of the stages, pauses and
// clips, freezing, death and the bullet's arrival.
#include "WildlifeFixture.h"
#include "platform/anim/Animation.h"
#include "wildlife/BearController.h"
#include "wildlife/DeerController.h"

using namespace ws;

namespace wstest {
namespace {

class GroundGame : public WildlifeWorld {
 protected:
  Handle<GameObject> animal;
  // An animal at the origin on flat ground (no terrain: the height stays), circuit given.
  template <class C>
  C* place(const PrefabRef& prefab, Vec3 t1, Vec3 t2, Vec3 t3, Vec3 t4) {
    // build is a member that outlives this call, so the parameters are captured by value.
    build = [&, prefab, t1, t2, t3, t4](World& w) {
      animal = w.instantiate(prefab, Vec3(0), math::identity());
      C* c = animal->getComponent<C>();
      // The waypoints are set while the scene is being built, before any frame of the test runs,
      // so the first stage already uses them.
      c->target1 = t1;
      c->target2 = t2;
      c->target3 = t3;
      c->target4 = t4;
    };
    load();
    return animal->getComponent<C>();
  }
  std::string clip() { return animal->getComponent<ClipPlayer>()->currentClip(); }
};

TEST_F(GroundGame, ExactlyThreeUnitsFromItsWaypointItNeitherWalksNorPauses) {
  // target2 is (3, 0, 0) and the deer stands at the origin, so the distance is exactly 3: walking
  // needs more than that and pausing needs less.
  DeerController* d = place<DeerController>(scenes::huntingDeer(), Vec3(0), Vec3(3, 0, 0), Vec3(3, 0, 30), Vec3(0, 0, 30));
  // Longer than any pause: a pause started here would have moved it on to stage 2.
  seconds(6.0);
  EXPECT_EQ(animal->transform().position(), Vec3(0));
  EXPECT_EQ(d->stage(), 1);
  EXPECT_NE(clip(), "walk");
}

// The clips and pause lengths, in seconds, in which the deer's and the bear's circuits differ; the
// walking distances are the same for both.
struct Circuit {
  const char* name;
  bool bear;
  const char* arrive1;  // clip at target2
  float pause1;
  const char* arrive2;  // clip at target3
  float pause2;
};

class Stages : public GroundGame, public ::testing::WithParamInterface<Circuit> {
 protected:
  // A template, because the controller type must be known at compile time for place and stage(),
  // while the parameter picks the animal at run time.
  template <class C>
  void run() {
    const Circuit& c = GetParam();
    // target2 is 10 ahead, target3 10 further on; target1 behind the start.
    C* a = place<C>(c.bear ? scenes::huntingBear() : scenes::huntingDeer(), Vec3(0, 0, -30), Vec3(0, 0, 10), Vec3(0, 0, 22),
                    Vec3(0, 0, 50));
    frames(2);
    EXPECT_EQ(clip(), "walk");
    EXPECT_EQ(a->stage(), 1) << "walks to target2 first";
    // At 3 units per second it is within 3 of target2 after about 2.4 s.
    seconds(2.5);
    EXPECT_EQ(clip(), c.arrive1);
    const Vec3 stop = animal->transform().position();
    // The pause began a little before this point, so waiting 0.3 s less than its length ends
    // inside it. The 0.4 s that follow then carry the animal past its end.
    seconds(c.pause1 - 0.3);
    EXPECT_EQ(a->stage(), 1);
    EXPECT_EQ(animal->transform().position(), stop) << "stands still while pausing";
    seconds(0.4);
    EXPECT_EQ(a->stage(), 2);
    seconds(1.0);
    EXPECT_EQ(clip(), "walk");
    // The animal stopped near z 7 and target3 is at z 22, so it walks about 12 units before it is
    // within 3. That takes 4 s at 3 units per second, which this wait and the second before it
    // cover.
    seconds(3.0);
    EXPECT_EQ(clip(), c.arrive2);
    // The pause at target3 is already running here, so its full length plus 0.1 s is sure to pass
    // its end.
    seconds(c.pause2 + 0.1);
    EXPECT_EQ(a->stage(), 3);
  }
};

TEST_P(Stages, WalkPauseAndGoOnInOrder) {
  // Turns the run-time flag into the template argument that run needs.
  if (GetParam().bear)
    run<BearController>();
  else
    run<DeerController>();
}

INSTANTIATE_TEST_SUITE_P(GroundGame, Stages,
                         ::testing::Values(Circuit{"Deer", false, "idle", 3.8f, "eat", 4.0f},
                                           Circuit{"Bear", true, "idle4Legs", 3.8f, "4LegsRoar", 5.0f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(GroundGame, StartingAnAnimalSetsTheTimeScaleBackToOne) {
  build = [&](World& w) {
    // The scale is lowered before the bear exists, so a value of 1 afterwards can only have been
    // set once the bear was created.
    w.setTimeScale(0.6f);
    animal = w.instantiate(scenes::huntingBear(), Vec3(0), math::identity());
  };
  load();
  frames(1);
  EXPECT_FLOAT_EQ(w().time().timeScale, 1.0f);
}

TEST_F(GroundGame, AFrozenDeerKeepsItsPlaceAndClip) {
  // target2 is 40 units off, over 12 s of walking, so during these 3 s the deer stands still
  // because of isMove and not because it has arrived.
  DeerController* d = place<DeerController>(scenes::huntingDeer(), Vec3(0), Vec3(0, 0, 40), Vec3(40, 0, 40), Vec3(40, 0, 0));
  seconds(1.0);
  d->isMove = false;
  const Vec3 at = animal->transform().position();
  seconds(2.0);
  EXPECT_EQ(animal->transform().position(), at);
  EXPECT_EQ(clip(), "walk");
}

TEST_F(GroundGame, ADeadDeerCannotBeHitAgain) {
  DeerController* d = place<DeerController>(scenes::huntingDeer(), Vec3(0), Vec3(0, 0, 40), Vec3(40, 0, 40), Vec3(40, 0, 0));
  // The deer is held at the origin, since the ray below is aimed at that spot and would miss a
  // deer that had walked on.
  d->isMove = false;
  auto hits = [] {
    // Physics takes over the current transforms first, so the ray tests the deer where it stands
    // now. It runs from x -20 to x 20, across the origin.
    Physics::syncTransforms();
    RaycastHit hit;
    return Physics::raycast(Vec3(-20, 1.2f, 0.3f), Vec3(1, 0, 0), hit, 40.0f, content::layers::shotMask());
  };
  // The ray must hit the living deer first, or the miss after its death would prove nothing.
  ASSERT_TRUE(hits());
  d->DeerDie();
  EXPECT_FALSE(hits());
  EXPECT_EQ(clip(), "die");
}

struct Arrival {
  const char* name;
  bool bear;
  Species species;
  const char* deathClip;
};

class GroundBullet : public GroundGame, public ::testing::WithParamInterface<Arrival> {};

TEST_P(GroundBullet, CountsTheAnimalAndRemovesItThreeSecondsLater) {
  Text* killText = nullptr;
  build = [&](World& w) {
    killText = hudKillText();
    animal = w.instantiate(GetParam().bear ? scenes::huntingBear() : scenes::huntingDeer(), Vec3(0), math::identity());
  };
  load();
  // Two earlier kills of other species tell the counters apart: the animal's own must read 1,
  // while the HUD shows the sum, 3.
  KillTally::countKill(Species::Duck);
  KillTally::countKill(Species::Eagle);
  // Only one of the two controllers is on the animal; the other lookup gives null and is skipped.
  if (auto* d = animal->getComponent<DeerController>()) d->isMove = false;
  if (auto* b = animal->getComponent<BearController>()) b->isMove = false;
  Handle<GameObject> b = bullet(Vec3(0, 1, -10));
  frames(1);
  // The bullet is put straight onto the animal after a frame spent 10 units away, so the test does
  // not depend on its flight. The three frames after it let the contact be handled.
  b->transform().localPosition = Vec3(0, 1.0f, 0);
  frames(3);
  EXPECT_FALSE(b);
  EXPECT_EQ(KillTally::kills(GetParam().species), 1);
  EXPECT_EQ(killText->text, "3");
  EXPECT_EQ(clip(), GetParam().deathClip);
  // The 0.1 s beyond the three seconds allows for frame rounding.
  seconds(3.1);
  EXPECT_FALSE(animal);
}

INSTANTIATE_TEST_SUITE_P(GroundGame, GroundBullet,
                         ::testing::Values(Arrival{"Deer", false, Species::Deer, "die"},
                                           Arrival{"Bear", true, Species::Bear, "4LegsDeath"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace wstest
