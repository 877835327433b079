// How a level ends, in both ladders: once, won or failed. After either nothing fires, no win
// test runs and no countdown fails it; the level-failed card shows what the hunt came to.
#include <string>

#include "../winter/WinterFixture.h"
#include "level/SimpleTimer.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "weapons/genericShooter.h"
#include "winter/WinterTimer.h"
#include "winter/WintergenericShooter.h"

using namespace ws;
using namespace wstest;

namespace {

class LevelEndTest : public WinterTest {
 protected:
  bool winter = false;

  // Level 1 of either ladder with the gun in hand and ready.
  void playLevel1() {
    if (winter) {
      WinterTest::loadLevel(1);
      play();
    } else {
      LevelTest::loadLevel(1);
      startPlay();
      for (int i = 0; i < 1800 && !w().find("FirePosition"); ++i) frames(1);
    }
    seconds(1.5);  // the gun's ready clip
    ASSERT_NE(genericShooter::instance.get(), nullptr);
  }
  LevelPanels& panels() {
    if (winter) return *WinterGameManager::instance;
    return *GameManager::instance;
  }
  void fail() {
    if (winter)
      WinterGameManager::instance->LevelFailPanel();
    else
      GameManager::instance->LevelFailPanel();
  }
  // The kills that meet level 1's win test: 4 ducks in winter, 4 ducks and a bear on the
  // main ladder.
  void landTheWinningKills() {
    if (winter) {
      killsTo(4);
    } else {
      kill("Duck", 4);
      kill("Bear", 1);
      frames(1);
    }
  }
  void runTheCountdownOut() {
    if (winter)
      WinterTimer::instance->secondsLeft = 0.2f;
    else
      SimpleTimer::instance->targetTime = 1.1f;
    seconds(0.5);
  }
  int unlock() { return store().getInt(winter ? keys::kWinterLevelUnlock : keys::kLevelUnlock); }
  // Space or left Ctrl on the desktop: "Fire1" held for a while. The rounds it spent.
  int holdFire(double s) {
    genericShooter& gun = *genericShooter::instance;
    const int before = gun.currentammo;
    w().input().setButton("Fire1", true);
    seconds(s);
    w().input().setButton("Fire1", false);
    frames(1);
    return before - gun.currentammo;
  }
  std::string failedCard(size_t i) { return panels().gameOverText[i]->getComponent<Text>()->text; }
};

TEST_F(LevelEndTest, ALevelEndsOnceWonOrFailedInBothLadders) {
  for (const bool inWinter : {false, true}) {
    for (const bool failedFirst : {true, false}) {
      SCOPED_TRACE(std::string(inWinter ? "winter" : "main") + (failedFirst ? ", failed first" : ", won first"));
      winter = inWinter;
      store().setInt(winter ? keys::kWinterLevelUnlock : keys::kLevelUnlock, 1);
      store().setInt(keys::kWinterCurrentLevel, 1);
      playLevel1();
      ASSERT_GT(holdFire(0.2), 0) << "the gun fires while the level runs";
      if (failedFirst) {
        fail();
        landTheWinningKills();
        seconds(2.5);
        EXPECT_TRUE(shown(panels().GameOver_Menu));
        EXPECT_FALSE(shown(panels().VictoryPanel));
        EXPECT_FALSE(shown(panels().Levelclear_menu));
        EXPECT_EQ(unlock(), 1);
      } else {
        landTheWinningKills();
        fail();
        runTheCountdownOut();
        seconds(2.0);
        EXPECT_TRUE(shown(panels().Levelclear_menu));
        EXPECT_FALSE(shown(panels().GameOver_Menu));
        EXPECT_EQ(unlock(), 2);
        w().setTimeScale(1);  // the level-complete screen stopped time; the gun is tried anyway
      }
      EXPECT_EQ(panels().levelEnd, failedFirst ? LevelEnd::Failed : LevelEnd::Won);
      EXPECT_EQ(holdFire(0.5), 0) << "no shot after the level ended";
      w().setTimeScale(1);
    }
  }
}

TEST_F(LevelEndTest, TheLevelFailedCardShowsWhatTheHuntCameTo) {
  struct Case {
    bool winter;
    const char* hunted;
    const char* time;  // the countdown ran out: the whole allowance
    const char* points;
  };
  // Main level 1: 60 s plain countdown, fails below 1 s; winter level 1: 45 s.
  for (const Case& c : {Case{false, "3", "0:59", "130"}, Case{true, "3", "0:45", "30"}}) {
    SCOPED_TRACE(c.winter ? "winter" : "main");
    winter = c.winter;
    playLevel1();
    if (winter) {
      WinterRaycastfire::instance->killCounter = 3;
      WinterRaycastfire::instance->totalhitPoints = 30;
    } else {
      kill("Duck", 1);  // 30 points each
      kill("Eagle", 2);  // 50: level 1 asks for none, they pay all the same
    }
    for (int i = 0; i < 60 * 70 && !shown(panels().GameOver_Menu); ++i) frames(1);
    ASSERT_TRUE(shown(panels().GameOver_Menu));
    EXPECT_EQ(failedCard(0), c.hunted);
    EXPECT_EQ(failedCard(1), c.time);
    EXPECT_EQ(failedCard(2), c.points);
    w().setTimeScale(1);
  }
}

}  // namespace
