/*
 * Plays whole levels through their GameManager and checks what the player sees and what the store
 * keeps: start-up, scenery, winning, failing, pausing, changing scenes, rewarded adverts, gun
 * offers and touch layout. A typical test writes stored keys, loads a level, starts play or scores
 * kills, lets frames or seconds pass, then reads panels, the time scale and the store. Order
 * matters, because a finished level stops game time, and a scene change takes effect only in a
 * later frame. The store, settings, app services and static counters outlive a scene, so a test
 * sets the values it depends on before the load.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "../online/HandAds.h"
#include "LevelFixture.h"
#include "frontend/CountUpText.h"
#include "level/BirdSpawner.h"
#include "level/LevelScenery.h"
#include "online/AdAutoLoad.h"
#include "platform/app/AppServices.h"
#include "platform/app/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Ui.h"
#include "weapons/GameConstant.h"
#include "weapons/WeaponSwitching.h"

using namespace ws;
using namespace wstest;

namespace {

// Copies the names, so the list stays valid after the scenes are unloaded. A level in play gives
// two entries, such as FowlField and Jungle_Mode.
std::vector<std::string> loadedSceneNames(World& w) {
  std::vector<std::string> r;
  for (Scene* s : w.loadedScenes()) r.push_back(s->name());
  return r;
}

// Compares whole names, which matters because Winter_Mode is the scenery and Winter_Mode_Scripts
// is the hunting scene that brings it in.
bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

}  // namespace

TEST_F(LevelTest, StartUpWritesTitleAndObjectiveAndPlacesTheLevelObject) {
  loadLevel(5);
  // Levels count from 0 in the code and from 1 on screen: level 5 reads 06 in the title, and its
  // object is Level 6(Clone).
  EXPECT_EQ(hud().LevelNum_Text->text, "水平 06");
  EXPECT_EQ(hud().DuckObjectiveText->text, "* 猎杀 8 只鸭子 KILL 8 DUCKS !\n\n* 猎杀 2 只鹿 KILL 2 DEER !");
  EXPECT_NE(w().find("Level 6(Clone)"), nullptr);
  EXPECT_FALSE(shown(hud().TutAimPanel));  // the aim hint belongs to the first level
  // Checks which object each reference ended on, since any other text in the scene would satisfy a
  // mere null check.
  EXPECT_EQ(gm().BirdsHunted->gameObject()->name, "BirdsHuntedLevelCleared");
  EXPECT_EQ(gm().Scorepoints->gameObject()->name, "ScorePointsLevelCleared");
  EXPECT_FALSE(shown(gm().RadarPanel));
}

TEST_F(LevelTest, OnlyTheFirstLevelEnablesTheSpawnerAtStart) {
  loadLevel(0);
  EXPECT_TRUE(gm().spawner->enabled());
  EXPECT_TRUE(gm().spawner->populated());
  EXPECT_TRUE(shown(hud().TutAimPanel));

  loadLevel(4);
  EXPECT_FALSE(gm().spawner->enabled());
  EXPECT_FALSE(gm().spawner->populated());
  // One frame runs between the start and the checks, so this pins the spawner being on by the
  // first frame of play, not within the call itself.
  startPlay();
  frames(1);
  EXPECT_TRUE(gm().spawner->enabled());
  EXPECT_TRUE(gm().spawner->populated());
  EXPECT_TRUE(hud().isStart);
}

TEST_F(LevelTest, SceneryLightSkyAndFogFollowTheLevel) {
  // The expected look of one level. ambientColor counts only where ambient is true, and an empty
  // sky means that the hunting scene's own skybox must stay.
  struct Case {
    int level;
    const char* scenery;
    bool ambient;
    Vec4 ambientColor;
    std::string sky;
    bool fog;
  };
  // Each scenery appears with two levels that lie apart, because the sceneries do not follow one
  // another in single blocks: level 8 is winter, while 3 and 17 on either side of it are desert.
  const Case cases[] = {
      {0, "Jungle_Mode", true, Vec4(1, 218 / 255.f, 124 / 255.f, 0), "", false},
      {11, "Jungle_Mode", true, Vec4(1, 218 / 255.f, 124 / 255.f, 0), "", false},
      {3, "Desert_Mode", true, Vec4(116 / 255.f, 115 / 255.f, 108 / 255.f, 0), "DesertSky", false},
      {17, "Desert_Mode", true, Vec4(116 / 255.f, 115 / 255.f, 108 / 255.f, 0), "DesertSky", false},
      {8, "Winter_Mode", false, Vec4(0), "", true},
      {13, "Winter_Mode", false, Vec4(0), "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    loadLevel(c.level, scenery::huntingSceneFor(c.level));
    auto scenes = loadedSceneNames(w());
    // The hunting scene and the scenery loaded on top of it. A third name would mean scenery
    // loaded twice or left over from the previous case.
    EXPECT_EQ(scenes.size(), 2u);
    EXPECT_TRUE(has(scenes, c.scenery));
    EXPECT_TRUE(gm().EnviroDone);
    const scenery::SceneryLook& look = gm().look();
    const RenderSettings& r = renderSettings(w());
    // What the hunting scene brings itself, where the level leaves a setting unchanged.
    const RenderSettings& own = w().find("HuntingLight")->getComponent<SceneLighting>()->settings;
    EXPECT_EQ(look.ambientSet, c.ambient);
    // Without an ambient colour of its own, a level must keep the scene's. Winter level 8 runs
    // straight after desert level 17, so a desert colour carried over shows up here wherever the
    // two differ.
    EXPECT_EQ(r.ambientLight, c.ambient ? c.ambientColor : own.ambientLight);
    if (c.sky.empty()) {
      EXPECT_TRUE(r.skybox == own.skybox);
    } else {
      EXPECT_EQ(r.skybox.name(), c.sky);
      // Compares the skybox itself as well as its name, so a second material that is merely called
      // DesertSky would not pass.
      EXPECT_TRUE(r.skybox == gm().DesertSkyBox);
    }
    EXPECT_EQ(look.fogSet, c.fog);
    EXPECT_EQ(r.fog, c.fog);
    if (c.fog) {
      EXPECT_EQ(r.fogMode, FogMode::Linear);
      EXPECT_FLOAT_EQ(r.fogStartDistance, 90.3f);
      EXPECT_FLOAT_EQ(r.fogEndDistance, 868.0f);
      EXPECT_FLOAT_EQ(r.haloStrength, 0.5f);
      EXPECT_EQ(r.fogColor, Vec4(183 / 255.f, 186 / 255.f, 193 / 255.f, 1));
    }
  }
}

TEST_F(LevelTest, ALevelNumberOutsideTheLadderGetsNoSceneryAndNoTexts) {
  // Levels run from 0 to 19, so 20 is the first number past the end. The hunting scene must still
  // load, alone, with no scenery beside it.
  loadLevel(20);
  EXPECT_EQ(loadedSceneNames(w()), std::vector<std::string>{"FowlField"});
  EXPECT_FALSE(gm().EnviroDone);
  EXPECT_EQ(hud().LevelNum_Text->text, "");
}

TEST_F(LevelTest, WinningOpensTheLevelCompleteScreenTwoSecondsLaterAndStopsTime) {
  loadLevel(0);
  // Two ducks and two eagles are the whole goal of level 0. These four kills also give the 4 and
  // the 160 points read from the finished screen below.
  kill("Duck", 2);
  kill("Eagle", 2);
  frames(1);
  // CompPanelOpen is true while a win can still be taken and turns false when one is. The win
  // comes in steps: this frame closes the gate and hides the controls, and the next one shows the
  // victory banner.
  EXPECT_FALSE(hud().CompPanelOpen);
  EXPECT_FALSE(shown(gm().HUD_Canvas));
  EXPECT_FALSE(shown(gm().UIControls));
  EXPECT_FALSE(shown(hud().AimBtn));
  EXPECT_FALSE(shown(raycastfire::instance->Cursor));
  EXPECT_FALSE(WeaponSwitching::instance->MouseRotation->enabled());
  frames(1);
  EXPECT_TRUE(shown(gm().VictoryPanel));
  EXPECT_FALSE(shown(gm().Levelclear_menu));
  EXPECT_EQ(w().time().timeScale, 1.0f);

  // The screen opens 2 s of game time after the win, not before.
  seconds(1.9);
  EXPECT_FALSE(shown(gm().Levelclear_menu));
  EXPECT_TRUE(shown(gm().VictoryPanel));
  // The banner's frame and 1.9 s stay just under the 2 s delay; this last 0.1 s carries the clock
  // past it.
  seconds(0.1);
  EXPECT_TRUE(shown(gm().Levelclear_menu));
  EXPECT_FALSE(shown(gm().VictoryPanel));
  EXPECT_FALSE(shown(gm().Target_Panel));
  EXPECT_EQ(gm().BirdsHunted->text, "4");
  EXPECT_EQ(gm().Scorepoints->text, "160");
  EXPECT_FLOAT_EQ(gm().coinCounterAnim->originalValue, 160.0f);
  EXPECT_TRUE(gm().LevelCompNextBTN->interactable);
  // From here game time stands still. Anything that follows a finished level has to run on clicks,
  // frames or real time, unless something restarts the clock.
  EXPECT_EQ(w().time().timeScale, 0.0f);
  EXPECT_EQ(store().getInt(keys::kLevelUnlock), 1);
}

// A game quit during the victory banner keeps the whole win: the unlock lands with the
// level's records at the win, not with the screen two seconds later.
TEST_F(LevelTest, AWinIsSavedWholeAtTheWin) {
  loadLevel(0);
  kill("Duck", 2);
  kill("Eagle", 2);
  frames(1);
  ASSERT_FALSE(hud().CompPanelOpen) << "the win is taken";
  EXPECT_EQ(store().getInt(keys::kLevelUnlock), 1);
  EXPECT_EQ(store().getInt(keys::levelBestPointsKey(0)), 160);
  EXPECT_EQ(store().getInt(keys::levelStarsKey(0)), 3);
  // Goes past the opening of the finished screen: the unlock must stay at 1, not rise to 2 through
  // a second count of the same win.
  seconds(2.1);
  EXPECT_EQ(store().getInt(keys::kLevelUnlock), 1);
  EXPECT_EQ(store().getInt(keys::levelStarsKey(0)), 3);
}

TEST_F(LevelTest, AWinIsActedOnOnce) {
  loadLevel(0);
  winLevel(0);
  // No pending call means that the delayed opening of the finished screen has already run.
  EXPECT_FALSE(w().hasInvokes(&gm()));
  // The test keeps matching every frame, and a direct report finds the gate closed.
  gm().LevelCompletePanel();
  // Time stands after the win, so a screen scheduled a second time could not come due and would
  // still be pending for hasInvokes to find.
  frames(3);
  EXPECT_FALSE(w().hasInvokes(&gm()));
  EXPECT_EQ(store().getInt(keys::kLevelUnlock), 1);
}

TEST_F(LevelTest, LaterLevelsAreWonOnlyOncePlayHasBegun) {
  loadLevel(2);
  frames(5);
  EXPECT_TRUE(hud().CompPanelOpen);
  startPlay();
  kill("Duck", 2);
  kill("Eagle", 3);
  frames(1);
  EXPECT_FALSE(hud().CompPanelOpen);
  // The win also ends play: isStart, set when play began, is false again.
  EXPECT_FALSE(hud().isStart);
}

// The counters are statics; the won level's counts must not win the restarted scene, not
// before play (level 0's test runs from the first frame) and not once Select starts it.
TEST_F(LevelTest, RestartAfterAWinStartsFromZeroCounts) {
  for (int level : {0, 2, 15}) {
    SCOPED_TRACE("level " + std::to_string(level));
    loadLevel(level);
    winLevel(level);
    ASSERT_TRUE(shown(gm().Levelclear_menu));
    gm().Restart();
    // The scene being left does not replay its level-complete sequence behind the loading screen.
    frames(3);
    EXPECT_FALSE(shown(gm().VictoryPanel));
    EXPECT_FALSE(w().hasInvokes(&gm()));
    seconds(5.2);  // past the 5 s loading screen
    // Stops the case here if the reload did not happen, because the checks below would otherwise
    // read the scene that was left.
    ASSERT_EQ(w().activeSceneName(), scenery::huntingSceneFor(level));
    EXPECT_EQ(KillTally::totalKills(), 0);
    EXPECT_TRUE(hud().CompPanelOpen);
    if (level != 0) startPlay();
    seconds(2.1);  // past the 2 s a win would take to open its screen
    EXPECT_TRUE(hud().CompPanelOpen);
    EXPECT_FALSE(shown(gm().Levelclear_menu));
    EXPECT_EQ(w().time().timeScale, 1.0f);
  }
}

TEST_F(LevelTest, WinsOfLevels6_10And14RaiseTheNewGunFlag) {
  // Level numbers count from 0. The neighbours 5, 7, 13 and 15 are there to show that the flag
  // belongs to single levels and not to a range.
  const struct {
    int level;
    bool opens;
  } cases[] = {{5, false}, {6, true}, {7, false}, {10, true}, {13, false}, {14, true}, {15, false}};
  for (const auto [level, opens] : cases) {
    SCOPED_TRACE("level " + std::to_string(level));
    loadLevel(level, scenery::huntingSceneFor(level));
    EXPECT_TRUE(gm().newGunOpen);
    // The flag is already true in a freshly loaded level. Clearing it first means that a true
    // value after the win can only have been set since then.
    gm().ContinueButton();
    EXPECT_FALSE(gm().newGunOpen);
    startPlay();
    // Kills exactly what the catalogue asks for, so the test follows the table when a level's
    // goals change.
    for (const catalogue::KillGoal& g : catalogue::entry(level)->goals) kill(speciesName(g.species), g.count);
    frames(1);
    EXPECT_EQ(gm().newGunOpen, opens);
  }
}

TEST_F(LevelTest, OnlyTheHighestOpenLevelUnlocksTheNext) {
  // unlock is the stored highest open level before the win and after is the value expected behind
  // it. Winning 3 with 3 open gives 4; winning 2 with 7 open keeps 7; winning 5 with only 4 open
  // keeps 4.
  struct Case {
    int level, unlock, after;
  };
  // Level 19 above an unlock of 3 is what DedicatedLevel leads to: no unlock either.
  for (const Case& c : {Case{3, 3, 4}, Case{2, 7, 7}, Case{19, 19, 20}, Case{19, 3, 3}, Case{5, 4, 4}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    store().setInt(keys::kLevelUnlock, c.unlock);
    loadLevel(c.level, scenery::huntingSceneFor(c.level));
    winLevel(c.level);
    EXPECT_EQ(store().getInt(keys::kLevelUnlock), c.after);
  }
}

TEST_F(LevelTest, NextAfterTheLastLevelReloadsAtOnceWithLevel0) {
  store().setInt(keys::kLevelUnlock, 19);
  loadLevel(19);
  winLevel(19);
  // The handle turns null once its object is destroyed. The new scene has the same name as the old
  // one, so this is what proves the rebuild.
  Handle<GameManager> before = GameManager::instance;
  // A value that is neither the old level nor the new one, so the 0 read below must have been
  // written by Next.
  store().setInt(keys::kMissionSelected, 7);
  gm().Next();
  EXPECT_EQ(store().getInt(keys::kLevelNumber), 0);
  EXPECT_EQ(store().getInt(keys::kMissionSelected), 0) << "the mission is chosen with the level";
  // Unlike the level number, which goes back to 0 after the last level, this key holds the plain
  // successor: 19 + 1 = 20.
  EXPECT_EQ(store().getInt(keys::kCurrentLevel), 20);
  EXPECT_EQ(w().time().timeScale, 1.0f);
  EXPECT_FALSE(shown(gm().LoadingPanel));
  frames(1);
  EXPECT_FALSE(before);  // the scene was rebuilt on the very next frame
  EXPECT_EQ(w().activeSceneName(), "FowlField");
  // The scenery needs one more frame than the hunting scene, as it is loaded on top once that
  // scene is up.
  frames(1);
  EXPECT_TRUE(has(loadedSceneNames(w()), "Jungle_Mode"));
  EXPECT_TRUE(gm().spawner->enabled());
}

TEST_F(LevelTest, NextLoadsTheHuntingSceneOfTheNextLevelBehindTheLoadingScreen) {
  struct Case {
    int level;
    const char* next;
  };
  // The hunting scene depends on the level being entered: 7 is played in Winter_Mode_Scripts, 10
  // and 16 in FowlField.
  for (const Case& c : {Case{6, "Winter_Mode_Scripts"}, Case{9, "FowlField"}, Case{15, "FowlField"}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const std::string here = scenery::huntingSceneFor(c.level);
    store().setInt(keys::kLevelUnlock, c.level);
    loadLevel(c.level, here);
    winLevel(c.level);
    gm().Next();
    EXPECT_EQ(store().getInt(keys::kLevelNumber), c.level + 1);
    EXPECT_EQ(store().getInt(keys::kMissionSelected), c.level + 1);
    EXPECT_EQ(store().getInt(keys::kCurrentLevel), c.level + 1);
    EXPECT_TRUE(shown(gm().LoadingPanel));
    EXPECT_FALSE(shown(gm().Levelclear_menu));
    // 4.9 s and then 0.2 s bracket the five seconds of the loading screen: the old scene must
    // still be active before that point and the new one after it.
    seconds(4.9);
    EXPECT_EQ(w().activeSceneName(), here);
    seconds(0.2);
    EXPECT_EQ(w().activeSceneName(), c.next);
    frames(1);
    EXPECT_TRUE(has(loadedSceneNames(w()), scenery::rowFor(c.level + 1)->scene));
  }
}

TEST_F(LevelTest, RestartLoadsTheSceneOfTheStoredLevel) {
  struct Case {
    int level;
    const char* from;
    const char* scene;
  };
  // Each level starts in the scene that is not its own, so the result shows that Restart goes by
  // the stored level and not by the scene it is called from.
  for (const Case& c : {Case{14, "FowlField", "Winter_Mode_Scripts"}, Case{16, "Winter_Mode_Scripts", "FowlField"}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    loadLevel(c.level, c.from);
    // Puts the level into the state a win leaves behind, with the gate closed and time stopped.
    // Restart has to undo both.
    hud().CompPanelOpen = false;
    w().setTimeScale(0);
    gm().Restart();
    EXPECT_TRUE(hud().CompPanelOpen);
    EXPECT_EQ(w().time().timeScale, 1.0f);
    seconds(5.1);
    EXPECT_EQ(w().activeSceneName(), c.scene);
    EXPECT_EQ(store().getInt(keys::kLevelNumber), c.level);
  }
}

TEST_F(LevelTest, TheLoadingScreenStaysFiveRealSecondsWhileTimeStands) {
  loadLevel(0);
  gm().Home();
  EXPECT_EQ(w().time().timeScale, 0.0f);
  // Home leaves the time scale at 0, so only the real clock can measure the wait. The loop below
  // gives up after 20 real seconds, so a loading screen that never ends fails the checks instead
  // of hanging the run.
  const double asked = w().time().realtimeSinceStartup;
  EXPECT_TRUE(shown(gm().LoadingPanel));
  EXPECT_FALSE(shown(gm().UIControls));
  while (w().activeSceneName() == "FowlField" && w().time().realtimeSinceStartup - asked < 20) frames(1);
  EXPECT_EQ(w().activeSceneName(), "MainMenu 1");
  EXPECT_GE(w().time().realtimeSinceStartup - asked, 5.0);
  EXPECT_LT(w().time().realtimeSinceStartup - asked, 5.1);
  EXPECT_EQ(w().time().timeScale, 1.0f);  // the menu starts time again
}

TEST_F(LevelTest, TheLevelFailedScreenStopsTimeThreeSecondsLater) {
  loadLevel(3);
  gm().LevelFailPanel();
  gm().LevelFailPanel();  // the weapon asks every frame while it has no ammunition
  EXPECT_TRUE(shown(gm().GameOver_Menu));
  EXPECT_FALSE(shown(gm().UIControls));
  EXPECT_FALSE(shown(gm().Target_Panel));
  seconds(2.9);
  EXPECT_EQ(w().time().timeScale, 1.0f);
  seconds(0.2);
  EXPECT_EQ(w().time().timeScale, 0.0f);
  // The first and third texts take the two arguments, 7 and 250. The middle one shows the time,
  // which is not passed in.
  gm().GameOverBGInfo(7, 250);
  EXPECT_EQ(gm().gameOverText[0]->getComponent<Text>()->text, "7");
  EXPECT_EQ(gm().gameOverText[1]->getComponent<Text>()->text, "0:00");
  EXPECT_EQ(gm().gameOverText[2]->getComponent<Text>()->text, "250");
}

TEST_F(LevelTest, PauseStopsTimeAndResumeRestartsIt) {
  loadLevel(1);
  startPlay();
  gm().Pause();
  EXPECT_TRUE(shown(gm().Pause_Menu));
  EXPECT_FALSE(shown(gm().UIControls));
  EXPECT_FALSE(shown(gm().Target_Panel));
  EXPECT_EQ(w().time().timeScale, 0.0f);
  const double t = w().time().time;
  seconds(1);
  // An exact comparison is right here: at time scale 0 the frames add nothing at all to game time.
  EXPECT_EQ(w().time().time, t);
  gm().Resume();
  EXPECT_FALSE(shown(gm().Pause_Menu));
  EXPECT_TRUE(shown(gm().UIControls));
  EXPECT_TRUE(shown(gm().Target_Panel));
  EXPECT_EQ(w().time().timeScale, 1.0f);
}

TEST_F(LevelTest, RewardDoublingCreditsTheDoubledTotalAtMostTwice) {
  loadLevel(0);
  HandAdsScope sdk(w());
  winLevel(0);
  // Round numbers instead of the level's own score. The first advert doubles 100 to 200 and
  // credits 200 coins; the second doubles 200 to 400 and credits 400 more, which makes 600.
  raycastfire::instance->totalhitPoints = 100;
  store().setInt(keys::kTotalCoins, 0);
  const std::string scored = gm().Scorepoints->text;
  // The counter's value before any doubling. Each credit is added on top, so it reaches goal + 200
  // and then goal + 600, while the points text must not move.
  const float goal = gm().coinCounterAnim->originalValue;
  ReportCounter reports;
  gm().reward->click();
  sdk->finish(true);
  EXPECT_EQ(raycastfire::instance->totalhitPoints, 200);
  EXPECT_EQ(store().getInt(keys::kTotalCoins), 200);
  // The coins row shows what was credited; the points row what was scored.
  EXPECT_FLOAT_EQ(gm().coinCounterAnim->originalValue, goal + 200);
  EXPECT_EQ(gm().Scorepoints->text, scored);
  EXPECT_TRUE(gm().reward->interactable);
  gm().reward->click();
  sdk->finish(true);
  EXPECT_EQ(raycastfire::instance->totalhitPoints, 400);
  EXPECT_EQ(store().getInt(keys::kTotalCoins), 600);
  EXPECT_FLOAT_EQ(gm().coinCounterAnim->originalValue, goal + 600);
  EXPECT_EQ(gm().Scorepoints->text, scored);
  EXPECT_FALSE(gm().reward->interactable);
  EXPECT_EQ(gm().isRewarded, 2);
  // Calls the operation directly, past the disabled button, to show that the limit of two does not
  // rest on the button alone.
  gm().GetReward();
  EXPECT_EQ(sdk->shows, 2) << "no third doubling is offered";
  EXPECT_EQ(reports.reports(), 2);
  EXPECT_EQ(store().getString(keys::kRewardJournal), "") << "granted rewards leave the journal";
}

// Adverts closed before their reward pay nothing, then or later: one watched advert doubles once.
TEST_F(LevelTest, SkippedDoublingAdvertsLeaveNothingForTheWatchedOne) {
  loadLevel(0);
  HandAdsScope sdk(w());
  winLevel(0);
  const int32_t coins = store().getInt(keys::kTotalCoins);
  const int32_t points = raycastfire::instance->totalhitPoints;
  ReportCounter reports;
  for (int i = 0; i < 5; ++i) {
    gm().reward->click();
    sdk->finish(false);
  }
  EXPECT_EQ(store().getInt(keys::kTotalCoins), coins);
  gm().reward->click();
  sdk->finish(true);
  // With 160 points one doubling credits 320 coins. If a skipped advert had left its action
  // behind, a second doubling would run along with it and credit 640 more.
  EXPECT_EQ(store().getInt(keys::kTotalCoins), coins + 2 * points);
  EXPECT_EQ(gm().isRewarded, 1);
  EXPECT_EQ(reports.reports(), 1);
}

TEST_F(LevelTest, TheRewardButtonDoesNothingWithoutAReadyAdvert) {
  loadLevel(0);
  winLevel(0);
  const int coins = store().getInt(keys::kTotalCoins);
  // The number of subscribers is compared with the one before the click, so the test holds
  // whatever the level itself has subscribed.
  const int subscribers = AdAutoLoad::subscriberCount();
  gm().reward->click();
  frames(2);
  EXPECT_EQ(gm().isRewarded, 0);
  EXPECT_EQ(raycastfire::instance->totalhitPoints, 160);
  EXPECT_EQ(store().getInt(keys::kTotalCoins), coins);
  EXPECT_EQ(AdAutoLoad::subscriberCount(), subscribers);
}

TEST_F(LevelTest, BuyButtonsGrantSelectAndAnnounceTheirGun) {
  // Pointers to members let one loop drive all four buttons: buy is the operation to call, gun the
  // index it grants and panel the announcement it must open.
  struct Case {
    void (GameManager::*buy)();
    int gun;
    Handle<GameObject> GameManager::*panel;
  };
  const Case cases[] = {{&GameManager::BuyButton, 1, &GameManager::UnlockedGunPanel},
                        {&GameManager::BuyButton2, 2, &GameManager::UnlockedGun2_Panel},
                        {&GameManager::BuyButton3, 3, &GameManager::UnlockedGun3_Panel},
                        {&GameManager::BuyButton4, 4, &GameManager::UnlockedGun4_Panel}};
  for (const Case& c : cases) {
    SCOPED_TRACE("gun " + std::to_string(c.gun));
    store().setInt(keys::kIsFirst, 1);  // the economy is set up; no shop adds to the list
    store().setString(keys::kUnlockGuns, "0");
    // The index is static and would otherwise still hold the gun bought in the previous pass.
    GameConstant::playerGunIndex = 0;
    loadLevel(1);
    EXPECT_FALSE(shown(gm().*c.panel));
    (gm().*c.buy)();
    EXPECT_EQ(store().getInt(keys::gunOwnedKey(c.gun)), 1);
    // The list is a string with one digit for each gun taken: buying gun 1 turns 0 into 01, and
    // taking it again gives 011.
    EXPECT_EQ(store().getString(keys::kUnlockGuns), "0" + std::to_string(c.gun));
    EXPECT_EQ(GameConstant::playerGunIndex, c.gun);
    EXPECT_EQ(store().getInt(keys::kPlayerGunIndex), c.gun);
    EXPECT_EQ(w().time().timeScale, 0.0f);
    EXPECT_EQ(shown(gm().GunSwitch_Btn), c.gun == 1);
    // The panel sits in its pop-up, which only the level-complete screen shows.
    EXPECT_TRUE((gm().*c.panel)->activeSelf());
    // A gun taken again is listed again.
    (gm().*c.buy)();
    EXPECT_EQ(store().getString(keys::kUnlockGuns), "0" + std::to_string(c.gun) + std::to_string(c.gun));
  }
}

TEST_F(LevelTest, TheLevelCompleteScreenOffersAMissingGunOrAsksForARating) {
  // Level 1 offers gun 1 while it is not owned.
  loadLevel(1);
  EXPECT_EQ(store().getInt(keys::kBuynewGun), 0);
  winLevel(1);
  EXPECT_TRUE(shown(gm().NewGun_PopUp));
  // The menu's new-gun walk leads to this gun, so an offer turned down asks for nothing and
  // leaves the once-only ask to a later take.
  EXPECT_EQ(store().getInt(keys::kBuynewGun), 0);
  gm().ContinueButton();
  frames(2);
  EXPECT_FALSE(shown(gm().NewGun_PopUp));
  EXPECT_EQ(store().getInt(keys::kBuynewGun), 0);
  EXPECT_EQ(store().getInt(keys::kNewGunOffered), 0);

  loadLevel(1);
  winLevel(1);
  ASSERT_TRUE(shown(gm().NewGun_PopUp));  // offered again, still locked
  gm().BuyButton();
  frames(1);
  // Taken: the walk is asked for; the walk's end clears it, and later offers do not ask again.
  EXPECT_EQ(store().getInt(keys::kBuynewGun), 1);
  EXPECT_EQ(store().getInt(keys::kNewGunOffered), 1);
  // Plays the end of the menu's walk by hand. The 0 read after the purchase on level 3 then proves
  // that a later gun does not ask for the walk again.
  store().setInt(keys::kBuynewGun, 0);
  EXPECT_TRUE(shown(gm().UnlockedGunPanel));
  gm().ContinueButton();
  EXPECT_FALSE(shown(gm().NewGun_PopUp));
  EXPECT_FALSE(gm().newGunOpen);

  loadLevel(1);
  winLevel(1);
  EXPECT_FALSE(shown(gm().NewGun_PopUp));  // owned now

  loadLevel(3);
  winLevel(3);
  EXPECT_TRUE(shown(gm().NewGun2_PopUp));
  gm().BuyButton2();
  frames(1);
  EXPECT_EQ(store().getInt(keys::kBuynewGun), 0);
  gm().ContinueButton2();

  // After level 4 the rating panel takes the place of the result card, and Later swaps the two.
  loadLevel(4);
  winLevel(4);
  EXPECT_TRUE(shown(gm().RateUsPanel));
  EXPECT_FALSE(shown(gm().LevelComp_Panel));
  gm().Later();
  EXPECT_FALSE(shown(gm().RateUsPanel));
  EXPECT_TRUE(shown(gm().LevelComp_Panel));
}

TEST_F(LevelTest, DedicatedLevelStoresTheLastLevelAndLoadsFowlField) {
  // Starts in the winter scene, so that arriving in FowlField shows a real change of scene.
  loadLevel(8, "Winter_Mode_Scripts");
  gm().DedicatedLevel();
  EXPECT_EQ(store().getInt(keys::kLevelNumber), 19);
  EXPECT_EQ(store().getInt(keys::kMissionSelected), 19);
  seconds(5.1);
  EXPECT_EQ(w().activeSceneName(), "FowlField");
  frames(1);
  EXPECT_TRUE(has(loadedSceneNames(w()), "Desert_Mode"));
}

TEST_F(LevelTest, EveryOperationIsInvokableByName) {
  loadLevel(0);
  // Checks that each name is registered and callable without arguments. zeroTimeScale comes last
  // because earlier operations may change the time scale, which is read after the loop.
  for (const char* op :
       {"Pause", "Resume", "ObjectiveOkBtn", "Victory_Panel", "spawnCutSceneSkipBtn", "LevelCompAds", "Skip", "Ads", "Load",
        "Later", "RateUs", "CrossPromoA", "CrossPromoB", "CrossPromoC", "ContinueButton4", "zeroTimeScale"}) {
    std::string err;
    EXPECT_TRUE(w().invokeOperation(std::string("GameManager.") + op, {}, &err)) << op << ": " << err;
  }
  EXPECT_TRUE(shown(gm().CutScene_Skip_Btn));
  EXPECT_EQ(w().time().timeScale, 0.0f);
  // Arguments arrive as doubles, yet the texts must show whole numbers without a decimal point.
  EXPECT_TRUE(w().invokeOperation("GameManager.LevelClearBGInfo", {3.0, 90.0, 2.0}));
  EXPECT_EQ(gm().BirdsHunted->text, "3");
  EXPECT_EQ(gm().Scorepoints->text, "90");
}

TEST_F(LevelTest, StoreLinksComeFromSettingsAndOpenInTheBrowser) {
  // A fresh service object starts with an empty list of opened links, so the comparison below can
  // name the whole list.
  setAppServices(std::make_unique<AppServices>());
  settings().set("links.store_page", "https://store.example/wildscope");
  settings().set("links.promo_b", "https://store.example/other-game");
  settings().set("links.promo_a", "");
  loadLevel(0);
  gm().RateUs();
  gm().CrossPromoA();  // not set: nothing opens
  gm().CrossPromoB();
  EXPECT_EQ(appServices().openedUrls(),
            (std::vector<std::string>{"https://store.example/wildscope", "https://store.example/other-game"}));
  gm().Quit();
  EXPECT_TRUE(appServices().quitRequested());
  // Replaces the services and clears the links, so neither the quit request nor the link settings
  // reach the tests that run afterwards.
  setAppServices(std::make_unique<AppServices>());
  settings().set("links.store_page", "");
  settings().set("links.promo_b", "");
}

// A tap lands on the control drawn there: nothing full-screen lies over the HUD's buttons,
// and each screen's buttons take the touches while it is up.
TEST_F(LevelTest, TouchesReachTheButtonsOfEachScreen) {
  // Asks which control a touch at the centre of the given object would reach. A control covered by
  // another one gives false, and so does a path that is not found.
  auto hits = [&](const std::string& path) {
    GameObject* go = w().find(path);
    if (!go) return false;
    Vec2 centre = go->getComponent<RectTransform>()->screenRect().center();
    return w().ui().hitTest(centre) == go->getComponent<Selectable>();
  };
  loadLevel(0);
  frames(1);
  EXPECT_TRUE(hits("HUD_Canvas/PauseButton"));
  EXPECT_TRUE(hits("HUD_Canvas/UIControls/FireButton"));
  EXPECT_TRUE(hits("HUD_Canvas/UIControls/AimBtn"));
  gm().Pause();
  frames(1);
  EXPECT_TRUE(hits("Pause_Menu/PausePanel/Card/ResumeButton"));
  EXPECT_TRUE(hits("Pause_Menu/PausePanel/Card/DedicatedLevelButton"));
  EXPECT_TRUE(hits("Pause_Menu/PausePanel/Card/QuitButton"));
  EXPECT_FALSE(hits("HUD_Canvas/PauseButton"));
  {
    // A tap on quit ends the game.
    const Vec2 at = w().find("Pause_Menu/PausePanel/Card/QuitButton")->getComponent<RectTransform>()->screenRect().center();
    // Press and release use the same finger and point but separate frames, so the interface sees
    // both halves of the tap.
    w().input().touchDown(1, at);
    frames(1);
    w().input().touchUp(1, at);
    frames(1);
    EXPECT_TRUE(appServices().quitRequested());
    appServices().clearQuit();
  }
  gm().Resume();
  winLevel(0);
  frames(1);
  EXPECT_TRUE(hits("Levelclear_menu/LevelComp_Panel/Card/NextButton"));
  EXPECT_TRUE(hits("Levelclear_menu/LevelComp_Panel/Card/RewardButton"));
  EXPECT_FALSE(w().find("Levelclear_menu/LevelComp_Panel/MoreGames")) << "no link set, no row of other games";

  loadLevel(1);  // a level that previews no gun of its own, so the owned pistol shows
  frames(1);
  EXPECT_TRUE(hits("GunSelection/GunSelectionPanel/SelectButton"));
  EXPECT_FALSE(hits("HUD_Canvas/PauseButton"));  // the gun selection comes first
}

// Left-handed: fire, scope and ammo on the left half, the radar on the right, every control
// still taking its taps; the right-handed default the other way round.
TEST_F(LevelTest, LeftHandedLayoutMirrorsTheShootingControls) {
  // The left-handed pass runs first, so the second one also shows that the mirrored layout does
  // not stick.
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "left-handed" : "right-handed");
    settings().set("hud.left_handed", left ? "true" : "false");
    loadLevel(0);
    frames(1);
    const float half = w().screenWidth / 2.0f;
    for (const char* path : {"HUD_Canvas/UIControls/FireButton", "HUD_Canvas/UIControls/AimBtn", "HUD_Canvas/UIControls/Ammo"}) {
      SCOPED_TRACE(path);
      GameObject* go = w().find(path);
      ASSERT_NE(go, nullptr);
      const Vec2 centre = go->getComponent<RectTransform>()->screenRect().center();
      // One comparison serves both passes: the centre must lie in the left half exactly when the
      // layout is left-handed.
      EXPECT_EQ(centre.x < half, left);
      // Objects without a Selectable take no taps, so for them only the position is checked.
      if (auto* sel = go->getComponent<Selectable>()) {
        EXPECT_EQ(w().ui().hitTest(centre), sel);
      }
    }
    // The radar shows later in the level: its corner is the other one.
    GameObject* radar = gm().RadarPanel.get();
    ASSERT_NE(radar, nullptr);
    // Reads the anchor and not the place on screen, as the panel is still hidden: 1 is the right
    // edge of its parent and 0 the left.
    EXPECT_FLOAT_EQ(radar->getComponent<RectTransform>()->anchorMin.x, left ? 1.0f : 0.0f);
  }
  settings().set("hud.left_handed", "");
}
