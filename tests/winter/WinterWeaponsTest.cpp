// The winter spawn director, shot resolution and weapon cycle (the scopes are tested with the main
// ladder's, tests/weapons/ScopeTest.cpp), and the winter announcement.
#include <cmath>

#include "WinterFixture.h"
#include "app/scenes/Animals.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "weapons/GunManager.h"
#include "wildlife/BirdsMoving.h"
#include "winter/Winter_ModePopUp.h"
#include "winter/WintergenericShooter.h"

using namespace ws;
using namespace wstest;

namespace {

int birdsAt(World& w, float height) {
  int n = 0;
  for (GameObject* b : w.findGameObjectsWithTag("Bird"))
    if (std::abs(b->transform().position().y - height) < 0.01f) ++n;
  return n;
}

}  // namespace

TEST_F(WinterTest, TheSpawnPlacesTheLevelsDucksAtOnce) {
  loadLevel(22);
  EXPECT_EQ(w().findGameObjectsWithTag("Bird").size(), 28u);
  EXPECT_EQ(birdsAt(w(), 70), 28);
  EXPECT_EQ(birdsAt(w(), 22), 0);

  // Level 0 spawns no duck: the three in front of the stand belong to its level object.
  loadLevel(0);
  EXPECT_NE(w().find("Player(Clone)"), nullptr);
  EXPECT_EQ(w().findGameObjectsWithTag("Bird").size(), 3u);
  EXPECT_NE(w().find("WinterLevel 1(Clone)"), nullptr);
}

TEST_F(WinterTest, AStreamedLevelReleasesItsFirstDuckOneSecondAfterOk) {
  loadLevel(10);
  EXPECT_TRUE(w().findGameObjectsWithTag("Bird").empty());
  seconds(3);  // the objective pop-up holds the stream too
  EXPECT_TRUE(w().findGameObjectsWithTag("Bird").empty());
  play();
  seconds(0.9);
  EXPECT_EQ(w().findGameObjectsWithTag("Bird").size(), 0u);
  seconds(0.2);
  EXPECT_EQ(birdsAt(w(), 31), 1);
  seconds(2.0);
  EXPECT_EQ(w().findGameObjectsWithTag("Bird").size(), 2u);
  // Each goes 10 s after it came, shot or not: at most five at a time.
  seconds(8.0);
  EXPECT_EQ(w().findGameObjectsWithTag("Bird").size(), 5u);
}

class WinterShotTest : public WinterTest {
 protected:
  GameObject* muzzle() { return w().find("FirePosition"); }
  // A duck (or anything from a template) right in front of the muzzle.
  GameObject* inFront(const PrefabRef& p, float distance = 12.0f) {
    const Transform& m = muzzle()->transform();
    // Where the hit volume's centre sits from the root, found on a copy out of the way (a
    // body keeps the place it was made at).
    Vec3 offset(0);
    GameObject* probe = w().instantiate(p, Vec3(0, -500, 0), math::identity());
    for (Collider* c : probe->getComponentsInChildren<Collider>())
      if (c->enabled() && !c->isTrigger()) {
        offset = c->transform().transformPoint(c->center()) - Vec3(0, -500, 0);
        break;
      }
    w().destroy(probe);
    frames(1);
    GameObject* go = w().instantiate(p, m.position() + m.forward() * distance - offset, math::identity());
    frames(1);  // its body takes its place in the next physics step
    return go;
  }
};

TEST_F(WinterShotTest, EachDuckHitIsOneKillTenPointsAndTenCoins) {
  loadLevel(1);
  play();
  store().setInt(keys::kTotalCoins, 100);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    GameObject* duck = inFront(scenes::winterDuckTemplates()[0]);
    shot().fire();
    EXPECT_EQ(shot().killCounter, n);
    EXPECT_EQ(shot().totalhitPoints, 10 * n);
    EXPECT_EQ(shot().lastCoins(), 10);
    EXPECT_EQ(store().getInt(keys::kTotalCoins), 100 + 10 * n);
    EXPECT_EQ(hud().killCounterText->text, std::to_string(n));
    // The duck dies at once and its hit volume goes 3 s later.
    frames(1);
    EXPECT_FALSE(duck->getComponentInChildren<BirdsMoving>(true)->enabled());
    seconds(3.1);
  }
}

TEST_F(WinterShotTest, AHitOnAnythingButABirdEarnsNothingAndLeavesItsSurfacesMark) {
  loadLevel(1);
  play();
  PrefabRef post = makePrefab("Post", [](GameObject& root) {
    root.tag = "wood";
    root.addComponent<BoxCollider>(Vec3(4.0f));
  });
  GameObject* target = inFront(post);
  const size_t before = target->transform().children().size();
  shot().fire();
  EXPECT_EQ(shot().killCounter, 0);
  EXPECT_EQ(shot().totalhitPoints, 0);
  EXPECT_EQ(target->transform().children().size(), before + 1);  // the wood mark, attached
}

TEST_F(WinterTest, HoldingFireThroughManyMagazinesNeverRunsDryNorFailsTheLevel) {
  loadLevel(20);
  play();
  WintergenericShooter& gun = *WintergenericShooter::instance;
  const int magazine = gun.clipSize;
  w().input().setButton("Fire1", true);
  int reloads = 0;
  bool wasReloading = false;
  for (int i = 0; i < 60 * 90 && !shown(gm().GameOver_Menu); ++i) {
    frames(1);
    if (gun.isReloading() && !wasReloading) ++reloads;
    wasReloading = gun.isReloading();
  }
  w().input().setButton("Fire1", false);
  EXPECT_GE(reloads, 3);
  EXPECT_GT(gun.ammo, WintergenericShooter::kReserve - magazine * (reloads + 1) - 1);
  EXPECT_FALSE(shown(gm().GameOver_Menu));
}

TEST_F(WinterTest, TheWinterAnnouncementShowsOnceAtMainLevel9) {
  struct Case {
    int mainLevel;
    bool shown;
  };
  const Case cases[] = {{8, false}, {9, true}, {9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mainLevel);
    store().setInt(keys::kLevelNumber, c.mainLevel);
    w().loadScene("RenderDemo");
    frames(1);
    GameObject* panel = w().createObject("WINTERModePopUp_Panel");
    w().createObject("PopUp")->addComponent<Winter_ModePopUp>()->WINTERModePopUp_Panel = panel;
    frames(1);
    EXPECT_EQ(panel->activeSelf(), c.shown);
  }
  EXPECT_EQ(store().getInt(keys::kPopUpisFirst1), 1);
}
