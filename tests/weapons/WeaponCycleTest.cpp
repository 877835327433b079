#include <cmath>
#include <vector>

#include "WeaponRig.h"

namespace wstest {
namespace {

using ws::genericShooter;

class WeaponCycleTest : public WeaponRigTest {
 protected:
  // Holds Fire1 for `secs` and returns the times (seconds from the start of the hold) at
  // which a cartridge left the magazine.
  std::vector<double> holdFire(double secs) {
    std::vector<double> shots;
    input().setButton("Fire1", true);
    int last = gun->currentammo;
    const int n = static_cast<int>(secs / kStep + 0.5);
    for (int i = 1; i <= n; ++i) {
      frames(1);
      for (; last > gun->currentammo; --last) shots.push_back(i * kStep);
    }
    input().setButton("Fire1", false);
    frames(1);
    return shots;
  }
};

TEST_F(WeaponCycleTest, HeldFireNeverBeatsTheFireClipNorFiresDuringReady) {
  struct Case {
    float fireLength, speed;
    double minGap;  // seconds between shots, one frame of rounding allowed below
    int atLeast;    // shots in the two seconds of holding
  };
  const Case cases[] = {
      {0.22f, 1.1f, 0.2, 6},       // 0.22 / 1.1
      {0.5f, 1.1f, 0.4545, 3},     // 0.5 / 1.1
      {0.22f, 0.0f, 0.22, 5},      // a stopped clip would jam the gun: it plays at 1
      {0.22f, -2.0f, 0.22, 5},     // so does a backwards one
      {0.0f, 1.1f, 1.0 / 60, 40},  // no clip length: at most a shot a frame, never a jam
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("fire clip " + std::to_string(c.fireLength) + " at " + std::to_string(c.speed));
    SetUp();
    build({c.fireLength, 2.0f, 0.5f}, [&](genericShooter& g) {
      g.fireAnimSpeed = c.speed;
      g.currentammo = 500;
      g.ammo = 0;
    });
    const std::vector<double> shots = holdFire(2.0);
    ASSERT_GE(static_cast<int>(shots.size()), c.atLeast);
    std::string gaps;
    for (size_t i = 1; i < shots.size(); ++i) gaps += std::to_string(int(std::lround((shots[i] - shots[i - 1]) * 60))) + " ";
    SCOPED_TRACE("gaps in frames: " + gaps + " count " + std::to_string(shots.size()));
    // The ready clip (0.5 s) plays first and blocks the trigger.
    EXPECT_GE(shots.front(), 0.5 - 1.0 / 60);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], c.minGap - 1e-6) << "shot " << i;
    TearDown();
  }
}

TEST_F(WeaponCycleTest, AReloadRefillsAtItsMidpointAndDiscardsWhatWasLeft) {
  struct Case {
    int magazine, reserve;
    int magazineAfter, reserveAfter;
  };
  // clipSize is the starting magazine (20); the half-full magazine's 10 are not returned.
  for (const Case& c : {Case{10, 50, 20, 30}, Case{10, 5, 5, 0}, Case{19, 20, 20, 0}}) {
    SCOPED_TRACE(std::to_string(c.magazine) + " + " + std::to_string(c.reserve));
    SetUp();
    build({0.2f, 2.0f, 0.1f}, [](genericShooter& g) {
      g.currentammo = 20;
      g.ammo = 0;
    });
    frames(10);
    gun->currentammo = c.magazine;
    gun->ammo = c.reserve;
    input().pressButton("Reload");
    frames(1);
    ASSERT_TRUE(gun->isReloading());
    seconds(0.95);
    EXPECT_EQ(gun->currentammo, c.magazine);
    EXPECT_EQ(gun->ammo, c.reserve);
    seconds(0.1);
    EXPECT_EQ(gun->currentammo, c.magazineAfter);
    EXPECT_EQ(gun->ammo, c.reserveAfter);
    EXPECT_TRUE(gun->isReloading());
    seconds(1.0);
    EXPECT_FALSE(gun->isReloading());
    TearDown();
  }
}

TEST_F(WeaponCycleTest, AnEmptyMagazineReloadsOnTheNextFrameAndAReloadOfZeroLengthEnds) {
  for (float reload : {1.0f, 0.0f}) {
    SCOPED_TRACE("reload clip " + std::to_string(reload));
    SetUp();
    build({0.1f, reload, 0.1f}, [](genericShooter& g) {
      g.currentammo = 2;
      g.ammo = 10;
    });
    frames(10);
    gun->fire();
    frames(8);
    gun->fire();
    EXPECT_EQ(gun->currentammo, 0);
    frames(8);  // the fire clip ends, then the empty magazine starts a reload
    EXPECT_TRUE(gun->isReloading() || gun->currentammo == 2);
    seconds(reload + 0.1);
    EXPECT_FALSE(gun->isReloading());
    EXPECT_EQ(gun->currentammo, 2);
    EXPECT_EQ(gun->ammo, 8);
    TearDown();
  }
}

TEST_F(WeaponCycleTest, RunningBlocksTheFireButtonButNotADirectShot) {
  build({0.1f, 1.0f, 0.1f}, [](genericShooter& g) {
    g.currentammo = 10;
    g.ammo = 0;
  });
  frames(10);
  input().setButton("Fire2", true);
  frames(1);
  ASSERT_TRUE(runner->running);
  EXPECT_TRUE(holdFire(0.5).empty());
  gun->fire();  // the HUD's shoot button calls fire itself
  EXPECT_EQ(gun->currentammo, 9);
  gun->canShoot = false;
  frames(10);
  gun->fire();
  EXPECT_EQ(gun->currentammo, 9);
}

TEST_F(WeaponCycleTest, AShotKicksTheViewUpAsMuchAtAnyFrameRate) {
  for (double step : {1.0 / 60, 1.0 / 10}) {
    SCOPED_TRACE("frame of " + std::to_string(step) + " s");
    SetUp();
    build({0.1f, 1.0f, 0.1f});
    for (int i = 0; i < 10; ++i) world->frame(step);
    const float before = pitch->pitch();
    gun->fire();
    // recoil 5 in the hip pose: 5 x 20 degrees a second over a 60th of a second.
    EXPECT_NEAR(pitch->pitch() - before, 5.0f * 20.0f / 60.0f, 0.01f);
    TearDown();
  }
}

TEST_F(WeaponCycleTest, WithNeitherMagazineNorReserveTheTriggerOnlyClicks) {
  build({0.1f, 1.0f, 0.1f}, [](genericShooter& g) {
    g.currentammo = 0;
    g.ammo = 0;
  });
  frames(10);
  world->audio().takeStarted();
  EXPECT_TRUE(holdFire(0.5).empty());
  const std::vector<std::string> played = world->audio().takeStarted();
  EXPECT_NE(std::find(played.begin(), played.end(), "click"), played.end());
  EXPECT_FALSE(gun->isReloading());
  EXPECT_EQ(gun->currentammo, 0);
}

}  // namespace
}  // namespace wstest
