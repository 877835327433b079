// The flock spawner, the grazing duck and the menu bird.
#include <set>

#include "WildlifeFixture.h"
#include "content/prefabs/CreaturePrefabs.h"
#include "platform/anim/Animation.h"
#include "wildlife/BirdController.h"
#include "wildlife/EatAnimDuck.h"
#include "wildlife/MainMenuBirdMove.h"

using namespace ws;

namespace wstest {
namespace {

class Flock : public WildlifeWorld {
 protected:
  BirdController* flock = nullptr;
  // Two groups of three points; group 1 at x 0..2, group 2 at x 100..102.
  void make(int birds, uint64_t seed) {
    // The seed is set before the load because the group has been drawn and the birds placed by the
    // time make returns.
    world->random().setSeed(seed);
    build = [this, birds](World& w) {
      GameObject* root = w.createObject("Flock");
      flock = root->addComponent<BirdController>();
      for (int g = 0; g < 2; ++g) {
        GameObject* group = w.createObject("Group" + std::to_string(g), &root->transform());
        for (int i = 0; i < 3; ++i)
          w.createObject("P" + std::to_string(i), &group->transform())->transform().localPosition =
              Vec3(100.0f * g + float(i), 20, 0);
        // The order of adding fixes the group numbers that flock->group() is compared with.
        flock->insMainPoints.push_back(group);
      }
      // Both templates carry the same tag, so a search finds the whole flock whichever template
      // each bird came from.
      flock->listBirds = {makePrefab("A", [](GameObject& go) { go.tag = "Bird"; }),
                          makePrefab("B", [](GameObject& go) { go.tag = "Bird"; })};
      flock->noOfBirdsOnSight = birds;
    };
    load();
    frames(1);
  }
};

TEST_F(Flock, NoBirdsOnSightSpawnsNothing) {
  make(0, 5);
  EXPECT_TRUE(w().findGameObjectsWithTag("Bird").empty());
}

TEST_F(Flock, EveryBirdOfAFlockComesFromOneGroup) {
  std::set<int> groupsSeen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    make(6, seed);
    std::vector<GameObject*> birds = w().findGameObjectsWithTag("Bird");
    ASSERT_EQ(birds.size(), 6u);
    // Group 0 ends at x 2 and group 1 starts at x 100, so 100 separates them. The first bird sets
    // the side that the others must share.
    const bool far = birds[0]->transform().position().x >= 100;
    for (GameObject* b : birds) EXPECT_EQ(b->transform().position().x >= 100, far);
    EXPECT_EQ(far ? 1 : 0, flock->group());
    groupsSeen.insert(flock->group());
  }
  EXPECT_EQ(groupsSeen.size(), 2u) << "both groups turn up over a dozen flocks";
}

TEST_F(Flock, TheGroundDuckPecksForOneSecondEveryFive) {
  Animator* anim = nullptr;
  build = [&](World& w) {
    GameObject* d = w.instantiate(content::groundDuckPrefab(), Vec3(0), math::identity());
    anim = d->getComponent<Animator>();
    d->addComponent<EatAnimDuck>()->anim = anim;
  };
  load();
  struct At {
    double t;
    bool eating;
  };
  double now = 0;
  // The times count from the load, and each step runs only the difference: 1.9 to 2.1 is 12
  // frames. The samples keep 0.1 s away from the changes at 2, 3 and 7 s, so a frame of rounding
  // cannot flip them. Pecking shows as the animator's "Die" flag.
  for (At a : {At{1.9, false}, At{2.1, true}, At{2.9, true}, At{3.1, false}, At{6.9, false}, At{7.1, true}, At{8.1, false}}) {
    seconds(a.t - now);
    now = a.t;
    EXPECT_EQ(anim->getBool("Die"), a.eating) << "at " << a.t << " s";
  }
}

TEST_F(Flock, TheMenuBirdTurnsBackAtAWall) {
  Handle<GameObject> bird;
  build = [&](World& w) {
    bird = w.instantiate(content::menuBirdPrefab(), Vec3(0, 10, 0), math::euler(0, 90, 0));
    bird->addComponent<MainMenuBirdMove>()->speed = 6;
  };
  load();
  // The wall's centre is 12 units ahead, 2 s of flight at speed 6, which leaves at least half of
  // the 4 s for the turn.
  box("Wall", Vec3(12, 10, 0), Vec3(2, 20, 20), true);
  seconds(4.0);
  EXPECT_LT(bird->transform().forward().x, -0.9f);
  EXPECT_NEAR(bird->transform().position().y, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace wstest
