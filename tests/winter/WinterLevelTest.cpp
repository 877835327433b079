// The winter level controller and HUD controller: start-up and the objective pop-up, the win
// at the objective's total, the level-complete sequence with its new-gun pop-ups and
// unlocking, Next, and the countdown that fails the level.
#include <string>
#include <vector>

#include "WinterFixture.h"
#include "level/Ladder.h"
#include "platform/app/AppServices.h"
#include "platform/app/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "winter/WinterBirdSpawner.h"
#include "winter/WinterTimer.h"
#include "winter/Winter_PlayerLeveler.h"

using namespace ws;
using namespace wstest;

TEST_F(WinterTest, StartUpHoldsTimeOnTheObjectiveUntilOk) {
  loadLevel(3);
  EXPECT_EQ(w().time().timeScale, 0.0f);
  EXPECT_TRUE(shown(gm().ObjectivePanel));
  EXPECT_FALSE(shown(gm().HUD_Canvas));
  EXPECT_FALSE(shown(gm().UIControls));
  // The spawn has run while time stands still: the player stands, the ducks wait.
  EXPECT_TRUE(WinterBirdSpawner::instance->populated());
  EXPECT_NE(w().find("Player(Clone)"), nullptr);
  EXPECT_NE(gm().environment(), nullptr);
  EXPECT_FALSE(gm().hUD->enabled());
  EXPECT_EQ(gm().BirdsHunted->gameObject()->name, "BirdsHuntedLevelCleared");
  EXPECT_EQ(gm().Scorepoints->gameObject()->name, "ScorePointsLevelCleared");

  play();
  EXPECT_EQ(w().time().timeScale, 1.0f);
  EXPECT_FALSE(shown(gm().ObjectivePanel));
  EXPECT_TRUE(shown(gm().HUD_Canvas));
  EXPECT_TRUE(shown(gm().UIControls));
  EXPECT_TRUE(gm().hUD->enabled());
}

TEST_F(WinterTest, EachLevelWritesItsCaptionTotalAndObjectiveAndPlacesItsObject) {
  struct Case {
    int level;
    const char* caption;
    const char* total;
    const char* objective;
    const char* object;
  };
  const Case cases[] = {
      {0, "LEVEL 01", "/ 1", "KILL 1 DUCK IN TIME !", "WinterLevel 1(Clone)"},
      {5, "LEVEL 06", "/ 8", "KILL 8 DUCKS IN TIME !", "WinterLevel 6(Clone)"},
      // Levels 21 and 22 place the same object, entry 22, under their own captions.
      {21, "LEVEL 22", "/ 24", "KILL 24 DUCKS IN TIME !", "WinterLevel 23(Clone)"},
      {22, "LEVEL 23", "/ 25", "KILL 25 DUCKS IN TIME !", "WinterLevel 23(Clone)"},
      {24, "LEVEL 25", "/ 27", "KILL 27 DUCKS IN TIME !", "WinterLevel 25(Clone)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    loadLevel(c.level);
    EXPECT_EQ(hud().LevelNum_Text->text, c.caption);
    EXPECT_EQ(hud().TotalDucksText->text, c.total);
    EXPECT_EQ(hud().ObjectiveText->text, c.objective);
    EXPECT_NE(w().find(c.object), nullptr);
    EXPECT_EQ(w().find("WinterLevel 22(Clone)"), nullptr);
  }
}

TEST_F(WinterTest, ALevelOutsideTheLadderPlacesNothingAndIsNeverWon) {
  loadLevel(25);
  EXPECT_EQ(hud().LevelNum_Text->text, "");
  EXPECT_EQ(w().find("Player(Clone)"), nullptr);
  EXPECT_TRUE(w().findGameObjectsWithTag("Bird").empty());
  hud().CheckLevels();
  EXPECT_TRUE(hud().CompPanelOpen);
}

TEST_F(WinterTest, TheLevelIsWonAtTheObjectivesTotalAndOnlyOnce) {
  struct Case {
    int level, ducks;
  };
  // Level 0 at the first duck, level 5 at 8, level 24 at 27.
  for (const Case c : {Case{0, 1}, Case{5, 8}, Case{24, 27}}) {
    SCOPED_TRACE(c.level);
    loadLevel(c.level);
    play();
    killsTo(c.ducks - 1);
    EXPECT_TRUE(hud().CompPanelOpen);
    killsTo(c.ducks);
    EXPECT_FALSE(hud().CompPanelOpen);
    EXPECT_TRUE(shown(gm().VictoryPanel));
    EXPECT_FALSE(shown(gm().UIControls));
    EXPECT_FALSE(shown(gm().Levelclear_menu));
    seconds(2.1);
    EXPECT_FALSE(shown(gm().VictoryPanel));
    EXPECT_TRUE(shown(gm().Levelclear_menu));
    EXPECT_EQ(gm().BirdsHunted->text, std::to_string(c.ducks));
    EXPECT_EQ(w().time().timeScale, 0.0f);
  }
  // A second report after the win opens nothing again.
  gm().Levelclear_menu->setActive(false);
  gm().LevelCompletePanel();
  frames(1);
  seconds(2.1);
  EXPECT_FALSE(shown(gm().Levelclear_menu));
}

TEST_F(WinterTest, NewGunPopUpsAreOfferedOncePerPlayerWithTheCoinsTheyAskFor) {
  struct Case {
    int level, ducks, coins;
    bool shown;
  };
  const Case cases[] = {
      {2, 5, 2999, false},
      {2, 5, 3000, true},
      {2, 5, 3000, false},  // already offered
      {6, 9, 3500, true},   // the level's win opens the gate again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    store().setInt(keys::kTotalCoins, c.coins);
    winLevel(c.level, c.ducks);
    const Handle<GameObject>& popUp = c.level == 2 ? gm().NewGun_PopUp : gm().NewGun2_PopUp;
    EXPECT_EQ(shown(popUp), c.shown);
  }
  EXPECT_EQ(store().getInt(keys::kWinterPannelOpen4), 1);
  EXPECT_EQ(store().getInt(keys::kWinterPannelOpen5), 1);
  EXPECT_EQ(store().getInt(keys::kWinterPannelOpen6), 0);
}

TEST_F(WinterTest, ContinueClosesItsPopUpAndTheGateAndBuyGivesItsGunFree) {
  loadLevel(14);
  gm().NewGun4_PopUp->setActive(true);
  gm().ContinueButton4();
  EXPECT_FALSE(shown(gm().NewGun4_PopUp));
  EXPECT_FALSE(gm().newGunOpen);

  // The four pop-ups give and select guns 5 to 8.
  struct Case {
    void (WinterGameManager::*buy)();
    const char* key;
    const char* listed;
    int gun;
  };
  const Case cases[] = {{&WinterGameManager::BuyButton, "Gun05", "5", 5},
                        {&WinterGameManager::BuyButton2, "Gun06", "56", 6},
                        {&WinterGameManager::BuyButton3, "Gun07", "567", 7},
                        {&WinterGameManager::BuyButton4, "Gun08", "5678", 8}};
  const int coins = store().getInt(keys::kTotalCoins);
  for (const Case& c : cases) {
    w().setTimeScale(1);
    (gm().*c.buy)();
    EXPECT_EQ(store().getInt(c.key), 1);
    EXPECT_EQ(store().getString(keys::kUnlockGuns), c.listed);
    EXPECT_EQ(GameConstant::playerGunIndex, c.gun);
    EXPECT_EQ(w().time().timeScale, 0.0f);
  }
  EXPECT_TRUE(gm().UnlockedGun4_Panel->activeSelf());
  EXPECT_EQ(store().getInt(keys::kTotalCoins), coins);
}

TEST_F(WinterTest, AWinOpensTheNextLevelOnlyFromTheCopyTakenOnNext) {
  struct Case {
    int current, unlock, level, after;
  };
  const Case cases[] = {
      {0, 0, 0, 1},      // a first win
      {5, 5, 4, 5},      // a replay below the unlock value never lowers it
      {5, 5, 7, 8},      // a win above it raises it to the level after
      {4, 5, 6, 5},      // the copy lags the unlock value: nothing opens
      {24, 24, 24, 25},  // the last level: one past it, which the grid reads as 24
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    store().setInt(keys::kWinterCurrentLevel, c.current);
    store().setInt(keys::kWinterLevelUnlock, c.unlock);
    winLevel(c.level, c.level == 0 ? 1 : c.level + 3);
    EXPECT_EQ(store().getInt(keys::kWinterLevelUnlock), c.after);
  }
}

TEST_F(WinterTest, TheUnlockValueHoldsThroughNextHomeAndAReplay) {
  store().setInt(keys::kWinterCurrentLevel, 4);
  store().setInt(keys::kWinterLevelUnlock, 4);
  winLevel(4, 7);
  EXPECT_EQ(store().getInt(keys::kWinterLevelUnlock), 5);
  gm().Next();
  EXPECT_EQ(store().getInt(keys::kWinterCurrentLevel), 5);
  EXPECT_EQ(store().getInt(keys::kWinterLevelNumber), 5);
  EXPECT_TRUE(shown(gm().LoadingPanel));
  seconds(3.2);
  EXPECT_EQ(w().activeSceneName(), "Fowlfieldwinter");
  EXPECT_EQ(hud().LevelNum_Text->text, "LEVEL 06");

  gm().Home();
  seconds(3.2);
  EXPECT_EQ(w().activeSceneName(), "MainMenu 1");
  winLevel(2, 5);
  EXPECT_EQ(store().getInt(keys::kWinterLevelUnlock), 5);
}

TEST_F(WinterTest, NextAfterTheLastLevelStartsTheLadderOverAtOnce) {
  winLevel(24, 27);
  const Scene* before = w().activeScene();
  gm().Next();
  EXPECT_EQ(store().getInt(keys::kWinterLevelNumber), 0);
  EXPECT_FALSE(shown(gm().LoadingPanel));
  frames(2);
  EXPECT_NE(w().activeScene(), before);
  EXPECT_EQ(w().activeSceneName(), "Fowlfieldwinter");
  EXPECT_EQ(hud().LevelNum_Text->text, "LEVEL 01");
}

TEST_F(WinterTest, TheCountdownWaitsForOkAndFailsTheLevelWhenItRunsOut) {
  loadLevel(1);
  seconds(5);  // the objective pop-up holds time
  play();
  WinterTimer& t = *WinterTimer::instance;
  EXPECT_NEAR(t.secondsLeft, 45.0f, 0.1f);
  seconds(44.0);
  EXPECT_FALSE(shown(gm().GameOver_Menu));
  seconds(1.1);
  EXPECT_TRUE(shown(gm().GameOver_Menu));
  EXPECT_FALSE(shown(gm().UIControls));
  EXPECT_EQ(w().time().timeScale, 1.0f);
  seconds(3.1);
  EXPECT_EQ(w().time().timeScale, 0.0f);
}

TEST_F(WinterTest, AWonLevelIsNotFailedByTheCountdownBeforeItsScreen) {
  loadLevel(0);
  play();
  WinterTimer::instance->secondsLeft = 1.0f;
  killsTo(1);
  seconds(2.5);
  EXPECT_FALSE(shown(gm().GameOver_Menu));
  EXPECT_TRUE(shown(gm().Levelclear_menu));
}

TEST_F(WinterTest, TheRankFollowsTheWinterUnlockValue) {
  loadLevel(0);
  Winter_PlayerLeveler& r = *Winter_PlayerLeveler::Instace;
  store().setInt(keys::kWinterLevelUnlock, 3);
  r.Winter_StartLevel();
  const std::string third = r.rank();
  EXPECT_EQ(third, r.Levels[3]);
  store().setInt(keys::kWinterLevelUnlock, 25);  // every level won: the title stays
  r.Winter_LevelComplete();
  EXPECT_EQ(r.rank(), third);
  // One keeper for the run.
  loadLevel(1);
  EXPECT_EQ(Winter_PlayerLeveler::Instace.get(), &r);
}

// The winter scene's far clip follows the winter ladder, whatever main level was played last.
TEST_F(WinterTest, TheFarClipDoesNotFollowTheMainLadder) {
  std::vector<float> far;
  for (const int mainLevel : {0, 3, 16}) {  // jungle, then two desert levels
    SCOPED_TRACE("main level " + std::to_string(mainLevel));
    store().setInt(keys::kLevelNumber, mainLevel);
    loadLevel(3);
    frames(2);
    GameObject* cam = w().findWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    far.push_back(cam->getComponent<Camera>()->farClip);
  }
  EXPECT_EQ(far[1], far[0]);
  EXPECT_EQ(far[2], far[0]);
}

// The winter level-complete screen's other games open their store pages, by a tap; its
// counts go through LevelClearBGInfo.
TEST_F(WinterTest, TheLevelCompleteScreenOffersOtherGames) {
  settings().set("links.promo_b", "https://example.org/game-b");
  winLevel(1, 4);
  ASSERT_TRUE(shown(gm().Levelclear_menu));
  EXPECT_EQ(gm().BirdsHunted->text, "4");
  GameObject* b = w().find("Levelclear_menu/MoreGames/CrossPromoBButton");
  ASSERT_NE(b, nullptr);
  const Vec2 at = b->getComponent<RectTransform>()->screenRect().center();
  EXPECT_EQ(w().ui().hitTest(at), b->getComponent<Selectable>());
  const size_t before = appServices().openedUrls().size();
  w().input().touchDown(1, at);
  frames(1);
  w().input().touchUp(1, at);
  frames(1);
  ASSERT_EQ(appServices().openedUrls().size(), before + 1);
  EXPECT_EQ(appServices().openedUrls().back(), "https://example.org/game-b");
  settings().set("links.promo_b", "");
}

namespace {
// A finger's tap on a button, which must be on top where it is drawn.
class WinterTapTest : public WinterTest {
 protected:
  void tap(const char* path) {
    GameObject* b = w().find(path);
    ASSERT_NE(b, nullptr) << path;
    const Vec2 at = b->getComponent<RectTransform>()->screenRect().center();
    ASSERT_EQ(w().ui().hitTest(at), b->getComponent<Selectable>()) << path << " is covered";
    w().input().touchDown(1, at);
    frames(1);
    w().input().touchUp(1, at);
    frames(1);
  }
};
}  // namespace

// The victory banner's skip opens the level-complete screen at once; the banner's own timed
// call 2 s later opens nothing a second time.
TEST_F(WinterTapTest, TheVictoryBannersSkipOpensTheLevelCompleteScreenOnce) {
  loadLevel(1);
  play();
  killsTo(4);
  ASSERT_TRUE(shown(gm().VictoryPanel));
  tap("VictoryCanvas/VictoryPanel/SkipButton");
  EXPECT_FALSE(shown(gm().VictoryPanel));
  EXPECT_TRUE(shown(gm().Levelclear_menu));
  EXPECT_EQ(store().getInt("WinterLevel_Unlock"), 2);
  // With the card put away and time running again, the banner's 2 s do not bring it back.
  gm().Levelclear_menu->setActive(false);
  w().setTimeScale(1);
  seconds(2.5);
  EXPECT_FALSE(shown(gm().Levelclear_menu)) << "the card opened twice";
}

// Leaving through the loading screen puts up the platform's busy indicator (the controller's
// Load); it is down again once the next scene is in.
TEST_F(WinterTapTest, TheBusyIndicatorIsUpOnlyWhileTheLoadingScreenShows) {
  winLevel(0, 1);
  ASSERT_TRUE(shown(gm().Levelclear_menu));
  EXPECT_FALSE(appServices().busyIndicator());
  const Handle<WinterGameManager> leaving = WinterGameManager::instance;
  tap("Levelclear_menu/LevelCompletePanel/Card/NextButton");
  EXPECT_TRUE(shown(gm().LoadingPanel));
  EXPECT_TRUE(appServices().busyIndicator());
  for (int i = 0; i < 600 && WinterGameManager::instance == leaving; ++i) frames(1);
  frames(2);
  ASSERT_NE(WinterGameManager::instance.get(), leaving.get()) << "the next level is not in";
  EXPECT_EQ(ladder::kWinter.storedLevel(), 1);
  EXPECT_FALSE(appServices().busyIndicator());
}
