// The HUD controller's win tests of the levels with exact counts, the burst switch and the
// one-time scope tutorial.
#include <gtest/gtest.h>

#include "../level/LevelFixture.h"
#include "platform/ui/Ui.h"
#include "weapons/GameConstant.h"
#include "weapons/GunManager.h"
#include "weapons/genericShooter.h"

using namespace ws;

namespace wstest {
namespace {

struct WinCase {
  int level;  // stored number
  int ducks, eagles, deer, bears;
  bool won;
};

class WinTests : public LevelTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTests, ExactCountsWinOnlyWhenMet) {
  const WinCase& c = GetParam();
  loadLevel(c.level);
  startPlay();
  kill("Duck", c.ducks);
  kill("Eagle", c.eagles);
  kill("Deer", c.deer);
  kill("Bear", c.bears);
  frames(1);
  EXPECT_EQ(!hud().CompPanelOpen, c.won);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinTests,
                         ::testing::Values(WinCase{10, 13, 0, 0, 1, true}, WinCase{10, 13, 0, 0, 2, false},
                                           WinCase{10, 12, 0, 0, 1, false}, WinCase{15, 18, 0, 0, 0, true},
                                           WinCase{15, 19, 0, 0, 0, false}, WinCase{15, 17, 0, 0, 0, false},
                                           WinCase{19, 22, 0, 0, 0, true}, WinCase{19, 23, 0, 0, 0, false}),
                         [](const auto& i) {
                           const WinCase& c = i.param;
                           return "Level" + std::to_string(c.level) + "_" + std::to_string(c.ducks) + "ducks_" +
                                  std::to_string(c.bears) + "bears";
                         });

TEST_F(LevelTest, TheFirstLevelIsWonWithoutPlayBeginning) {
  loadLevel(0);
  hud().isStart = false;
  kill("Duck", 2);
  kill("Eagle", 2);
  frames(1);
  EXPECT_FALSE(hud().CompPanelOpen);
  EXPECT_FALSE(hud().isStart);
}

// Levels 1..19 are not won during the gun selection, however many kills stand; the kills
// that stand when play begins win on the next frame, and the test then lets go of isStart.
TEST_F(LevelTest, KillsMadeBeforePlayBeginsWinOnTheFirstFrameOfPlay) {
  for (const int level : {1, 6, 11, 15, 19}) {
    SCOPED_TRACE("level " + std::to_string(level));
    loadLevel(level);
    ASSERT_FALSE(hud().isStart);
    for (const catalogue::KillGoal& g : catalogue::entry(level)->goals)
      for (int i = 0; i < g.count; ++i) KillTally::countKill(g.species);
    seconds(1.0);
    EXPECT_TRUE(hud().CompPanelOpen) << "won during the gun selection";
    EXPECT_FALSE(shown(gm().VictoryPanel));
    hud().isStart = true;  // what the gun selection's Select sets
    frames(1);
    EXPECT_FALSE(hud().CompPanelOpen);
    EXPECT_FALSE(hud().isStart);
    KillTally::reset();
  }
}

class Burst : public LevelTest {
 protected:
  // The gun index lives for the run; later tests start with the pistol again.
  void TearDown() override {
    GameConstant::playerGunIndex = 0;
    LevelTest::TearDown();
  }
  genericShooter* gun() { return genericShooter::instance.get(); }
  void startWithGun(int index) {
    store().setInt(keys::kPlayerGunIndex, index);
    store().setInt("Gun0" + std::to_string(index), 1);
    GameConstant::playerGunIndex = index;
    loadLevel(4);
    startPlay();
    w().invokeOperation("SmoothCameraMovement.EnablePlayer", {});
    frames(30);
  }
};

TEST_F(Burst, APistolFiresNothingFromTheBurstStep) {
  startWithGun(0);
  ASSERT_TRUE(gun());
  ASSERT_EQ(GunManager::_instance->activeGun(), 0);
  const int before = gun()->currentammo;
  hud().single_Brust_Mode();
  hud().Start_Brust_Mode();
  EXPECT_TRUE(hud().isBrustMode);
  seconds(1.0);
  EXPECT_EQ(gun()->currentammo, before);
}

TEST_F(Burst, EmptyingTheMagazineGoesBackToSingleShotsUnderTheBurstIcon) {
  startWithGun(2);
  ASSERT_TRUE(gun());
  ASSERT_EQ(GunManager::_instance->activeGun(), 2);
  hud().single_Brust_Mode();
  hud().Start_Brust_Mode();
  const int before = gun()->currentammo;
  seconds(0.5);
  EXPECT_LT(gun()->currentammo, before) << "the burst fires";
  for (int i = 0; i < 600 && hud().isBrustMode; ++i) frames(1);
  EXPECT_FALSE(hud().isBrustMode);
  EXPECT_TRUE(hud().isSingleMode);
  Image* icon = hud().Single_Brust_Btn->transform().find("Icon")->gameObject()->getComponent<Image>();
  EXPECT_EQ(icon->sprite, hud().FireSwitch[1]) << "the switch still shows burst";
}

TEST_F(LevelTest, TheScopeTutorialShowsOncePerInstallation) {
  // The first level, its first duck down, the pistol in hand.
  loadLevel(0);
  for (int i = 0; i < 1800 && !w().find("FirePosition"); ++i) frames(1);
  kill("Duck", 1);
  hud().Shoot();
  seconds(1.1);
  EXPECT_EQ(store().getInt(keys::kFirstTymeScope), 1);
  EXPECT_TRUE(shown(hud().TutScopePanel));
  EXPECT_TRUE(shown(hud().Pistol1ScopeOn_Btn));
  EXPECT_FALSE(shown(hud().AimBtn));
  // A second level with its first eagle: no tutorial.
  loadLevel(4);
  startPlay();
  kill("Eagle", 1);
  hud().Shoot();
  seconds(1.1);
  EXPECT_TRUE(shown(hud().AimBtn));
  EXPECT_FALSE(shown(hud().TutScopePanel));
}

}  // namespace
}  // namespace wstest

namespace wstest {
namespace {

// Only the first pistol's scope button ends the scope tutorial, so with another gun in hand
// it does not start (and stays owed).
TEST_F(Burst, TheScopeTutorialWaitsForALevelPlayedWithThePistol) {
  startWithGun(1);
  ASSERT_EQ(GunManager::_instance->activeGun(), 1);
  kill("Eagle", 1);
  hud().Shoot();
  seconds(1.1);
  EXPECT_EQ(store().getInt(keys::kFirstTymeScope), 0);
  EXPECT_FALSE(shown(hud().TutScopePanel));
  EXPECT_TRUE(shown(hud().AimBtn));
}

}  // namespace
}  // namespace wstest
