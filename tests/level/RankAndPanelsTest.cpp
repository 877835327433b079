/*
 * Drives the rank keeper, the points and hit displays, the panels, the loading bar, the mission
 * texts and the coin counter through real frames. Some tests load a hunting scene. Others register
 * a small scene whose builder stores pointers to its components in local variables, so those
 * pointers can be used only after the scene has loaded. Much of the checking is about clocks and
 * sources: whether a wait runs in game time or real time, and whether a text comes from the store,
 * a table or the current hunt.
 */
#include <string>

#include "LevelFixture.h"
#include "frontend/CountUpText.h"
#include "level/LoadingPercentage.h"
#include "level/MissionObjectiveText.h"
#include "level/ObjectivesPanel.h"
#include "level/PanelManager.h"
#include "level/PlayerLeveler.h"
#include "level/TotalBirdHits.h"
#include "level/TotalCoins.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wstest;

TEST_F(LevelTest, OneRankKeeperLivesThroughSceneChanges) {
  loadLevel(0);
  // The handle is kept across scene loads, so it shows whether this very keeper survived, not just
  // whether some keeper exists.
  Handle<PlayerLeveler> keeper = PlayerLeveler::Instace;
  ASSERT_TRUE(keeper);
  w().loadScene("MainMenu 1");
  frames(2);
  EXPECT_TRUE(keeper);
  loadLevel(3);  // brings a second keeper, which removes itself
  frames(1);
  EXPECT_EQ(PlayerLeveler::Instace, keeper);
  EXPECT_EQ(w().findObjectsOfType<PlayerLeveler>().size(), 1u);
}

TEST_F(LevelTest, RankTitleFollowsCurrentLevelAndKeepsItPastTheLast) {
  loadLevel(0);
  PlayerLeveler& p = *PlayerLeveler::Instace;
  ASSERT_EQ(p.Levels.size(), 20u);
  // The three calls below each take the level from the store again, so the key has to be written
  // before the call.
  store().setInt(keys::kCurrentLevel, 5);
  p.LevelComplete();
  EXPECT_EQ(p.level, 5);
  EXPECT_EQ(p.currentLevel, p.Levels[5]);
  EXPECT_EQ(p.rank(), p.Levels[5]);
  store().setInt(keys::kCurrentLevel, 19);
  p.StartLevel();
  EXPECT_EQ(p.currentLevel, p.Levels[19]);
  // 20: every level won; the title stays.
  store().setInt(keys::kCurrentLevel, 20);
  p.FailLevel();
  // The level number follows the store past the end of the 20 titles, but the title is replaced
  // only when the index is valid. The same guard covers -1 below.
  EXPECT_EQ(p.level, 20);
  EXPECT_EQ(p.currentLevel, p.Levels[19]);
  store().setInt(keys::kCurrentLevel, -1);
  p.FailLevel();
  EXPECT_EQ(p.currentLevel, p.Levels[19]);
}

TEST_F(LevelTest, PointsDisplayShowsTheLevelsPointsNotTheBalance) {
  store().setInt(keys::kIsFirst, 1);  // past the first start, which would zero the balance
  store().setInt(keys::kTotalCoins, 1000);
  loadLevel(0);
  kill("Duck", 1);
  kill("Bear", 1);
  frames(1);
  Text* t = TotalCoins::instance->gameObject()->getComponent<Text>();
  // A duck pays 30 and a bear 80. The display shows just these 110, while the stored balance grows
  // from 1000 to 1110.
  EXPECT_EQ(t->text, "110");
  EXPECT_EQ(store().getInt(keys::kTotalCoins), 1110);
}

TEST_F(LevelTest, HitDisplayShowsHitsAgainstTheGoal) {
  TotalBirdHits* hits = nullptr;
  w().registerScene("Hits", [&](World& world, Scene&) {
    GameObject* c = uib::canvas(world, "Canvas");
    // The test never sets displayText: the component has to find the Text on its own object.
    hits = uib::text(c, {.name = "Hits", .size = {200, 60}})->gameObject()->addComponent<TotalBirdHits>();
    hits->birdsCondition = 10;
  });
  w().loadScene("Hits");
  frames(2);
  EXPECT_EQ(hits->displayText->text, "0/10");
  hits->UpdateBirdHitCount(3);
  frames(1);
  EXPECT_EQ(hits->displayText->text, "3/10");
}

TEST_F(LevelTest, PanelManagersLoadWaitsInGameTime) {
  PanelManager* pm = nullptr;
  w().registerScene("Panels", [&](World& world, Scene&) {
    GameObject* c = uib::canvas(world, "Canvas");
    pm = world.createObject("PanelManager")->addComponent<PanelManager>();
    pm->PausePanel = uib::panel(c, "Pause", Vec4(0, 0, 0, 1));
    pm->LoadingPanel = uib::panel(c, "Loading", Vec4(0, 0, 0, 1));
    pm->PausePanel->setActive(false);
    pm->LoadingPanel->setActive(false);
  });
  w().loadScene("Panels");
  frames(2);
  pm->Pause();
  EXPECT_TRUE(shown(pm->PausePanel));
  EXPECT_EQ(w().time().timeScale, 0.0f);
  pm->Loadbar("MainMenu 1");
  EXPECT_TRUE(shown(pm->LoadingPanel));
  // Pause set the time scale to 0, so even ten seconds of frames do not advance the load's wait.
  seconds(10);
  EXPECT_EQ(w().activeSceneName(), "Panels");
  pm->Resume();
  // The wait is 3 game seconds counted from Resume: 2.9 is too short, and the 0.2 that follows
  // makes 3.1.
  seconds(2.9);
  EXPECT_EQ(w().activeSceneName(), "Panels");
  seconds(0.2);
  EXPECT_EQ(w().activeSceneName(), "MainMenu 1");

  // Loading the scene again runs its builder again, so pm now points at a new PanelManager.
  w().loadScene("Panels");
  frames(2);
  w().setTimeScale(0);
  pm->Restart();
  // Restart has to bring the time scale back to 1 itself, or its own wait in game time would never
  // end.
  EXPECT_EQ(w().time().timeScale, 1.0f);
  seconds(3.1);
  EXPECT_EQ(w().activeSceneName(), "FowlField");
}

TEST_F(LevelTest, TheLoadingBarMovesUntilTheNextSceneIsThere) {
  loadLevel(2);
  gm().Restart();
  frames(1);
  Text* percent = nullptr;
  // Only an active Percent counts, since a hidden panel may hold a text of the same name.
  w().forEachObject([&](GameObject* go) {
    if (go->name == "Percent" && go->activeInHierarchy()) percent = go->getComponent<Text>();
  });
  ASSERT_NE(percent, nullptr);
  LoadingPercentage& bar = *w().findObjectOfType<LoadingPercentage>();
  // The new scene is built at once and held for the screen's 5 real seconds: the bar follows
  // the wait rather than standing at the built share.
  EXPECT_LT(bar.Fill_Amount, 0.05f);
  seconds(2.5);
  // 2.5 of 5 seconds is 0.5, and 4.5 of 5 is 0.9 below. The tolerance of 0.02 equals 0.1 s, or 6
  // frames, which covers the frame already run above.
  EXPECT_NEAR(bar.Fill_Amount, 0.5f, 0.02f);
  seconds(2.0);
  EXPECT_NEAR(bar.Fill_Amount, 0.9f, 0.02f);
  EXPECT_EQ(percent->text, std::to_string(static_cast<int>(bar.Fill_Amount * 100)) + "%");
  EXPECT_EQ(w().activeSceneName(), "FowlField");
}

TEST(LoadingPercentage, ShowsTheSmallerOfBuiltAndWaited) {
  struct Case {
    float progress, waited, hold, shown;
  };
  // The built share is progress / 0.9, so 0.45 gives 0.5. The waited share is waited / hold, so 1
  // of 5 seconds gives 0.2, and it stops at 1. Progress 1.0 shows a full bar whatever the wait,
  // and a hold of 0 counts as waited out instead of being divided by.
  const Case cases[] = {
      {0.45f, 5.0f, 5.0f, 0.5f},  // still building: half built
      {0.9f, 1.0f, 5.0f, 0.2f},   // built, held: a fifth of the wait
      {0.9f, 9.0f, 5.0f, 1.0f},   // built and waited
      {1.0f, 0.0f, 5.0f, 1.0f},   // active
      {0.9f, 0.0f, 0.0f, 1.0f},   // no hold
      {0.0f, 0.0f, 5.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(LoadingPercentage::shown(c.progress, c.waited, c.hold), c.shown) << c.progress << " " << c.waited;
}

TEST(MissionObjectiveText, NamesMissionsUpToTwentyNine) {
  struct Case {
    int mission;
    const char* text;
  };
  // Missions 12 and 29 share the text for twelve. From 30 on, and below 0, there is no text, and
  // the caller gets null.
  const Case cases[] = {{0, "Mission zero Objective"},
                        {3, "Mission three Objective"},
                        {11, "Mission eleven Objective"},
                        {12, "Mission twelve Objective"},
                        {29, "Mission twelve Objective"},
                        {30, nullptr},
                        {-1, nullptr}};
  for (const Case& c : cases) {
    const char* got = MissionObjectiveText::textFor(c.mission);
    if (c.text)
      EXPECT_STREQ(got, c.text) << c.mission;
    else
      EXPECT_EQ(got, nullptr) << c.mission;
  }
}

TEST_F(LevelTest, MissionTextIsLeftAloneForUnknownMissions) {
  Text* t = nullptr;
  w().registerScene("Mission", [&](World& world, Scene&) {
    GameObject* c = uib::canvas(world, "Canvas");
    t = uib::text(c, {.name = "Mission", .size = {600, 60}, .text = "before"});
    t->gameObject()->addComponent<MissionObjectiveText>();
  });
  store().setInt(keys::kMissionSelected, 30);
  w().loadScene("Mission");
  frames(2);
  EXPECT_EQ(t->text, "before");
  // The key changes while the scene is running and one frame is enough, so the component reads the
  // store each frame and not just at its start.
  store().setInt(keys::kMissionSelected, 4);
  frames(1);
  EXPECT_EQ(t->text, "Mission four Objective");
}

TEST_F(LevelTest, ObjectivesPanelFillsMissionAndEquipmentLines) {
  ObjectivesPanel* op = nullptr;
  w().registerScene("Objectives", [&](World& world, Scene&) {
    GameObject* c = uib::canvas(world, "Canvas");
    op = c->addComponent<ObjectivesPanel>();
    // Pointers to the panel's own handles let one loop build the seven lines and fill the fields
    // in order.
    Handle<GameObject>* lines[] = {&op->first,     &op->second,    &op->third,    &op->fourth,
                                   &op->equipped1, &op->equipped2, &op->equipped3};
    int i = 0;
    for (Handle<GameObject>* h : lines) {
      GameObject* holder = uib::rect(c, "Line" + std::to_string(i), uib::kCenter, Vec2(0, 60.0f * i++), Vec2(600, 50));
      uib::text(holder, {.name = "Text", .size = {600, 50}});
      *h = holder;
    }
    // The fields are birds, time, score, fetched and a bonus flag: the first row gives Hunt: 5,
    // Time: 60, Score: 300 and Fetched: 2. With the flag set the numbers are not used and fixed
    // bonus lines appear.
    op->condition = {{5, 60, 300, 2, false}, {0, 0, 0, 0, true}};
    op->gunName = {"Pistol", "Rifle"};
    op->birdName = {"Mallard"};
    op->dogName = {"Rex"};
  });
  auto line = [](const Handle<GameObject>& h) { return h->getComponentInChildren<Text>()->text; };
  // The stored name differs on purpose from gunName[0], Pistol, so the checks can tell which of
  // the two a line came from.
  store().setString(keys::kGunName, "Rifle");
  w().loadScene("Objectives");
  frames(2);
  // Each frame the equipment lines come from the stored indices (never written: 0).
  EXPECT_EQ(line(op->equipped1), "Gun: Pistol");
  EXPECT_EQ(line(op->equipped2), "Bird: Mallard");
  EXPECT_EQ(line(op->equipped3), "Dog: Rex");
  // This call writes the equipment lines from the stored names, so the gun becomes Rifle and the
  // bird, with no name stored, stays blank. No frame may run before the checks, as the next one
  // would put the indexed names back.
  op->MissionObjective(0);
  EXPECT_EQ(line(op->first), "Hunt: 5");
  EXPECT_EQ(line(op->second), "Score: 300");
  EXPECT_EQ(line(op->third), "Fetched: 2");
  EXPECT_EQ(line(op->fourth), "Time: 60");
  EXPECT_EQ(line(op->equipped1), "Gun: Rifle");
  EXPECT_EQ(line(op->equipped2), "Bird: ");
  op->MissionObjective(1);
  EXPECT_EQ(line(op->first), "Bonus Level:");
  EXPECT_EQ(line(op->second), "Kill as many ");
  EXPECT_EQ(line(op->third), " Birds");
  EXPECT_EQ(line(op->fourth), " in 200 Seconds");
  op->MissionObjective(7);  // no such mission: a caller's mistake, nothing changes
  EXPECT_EQ(line(op->first), "Bonus Level:");
}

// The count runs at 1300 a real second (650 in 0.5 s) from coin 0's flight on.
TEST_F(LevelTest, CoinCounterCountsOnRealTimeWhileTheGameStands) {
  loadLevel(0);
  kill("Duck", 2);
  kill("Eagle", 2);
  // The kills have met level 0's goal, but the win is only noticed in the next frame. Setting the
  // points before that frame makes 650 the counter's target.
  raycastfire::instance->totalhitPoints = 650;
  frames(1);
  while (!shown(gm().Levelclear_menu)) frames(1);
  CountUpText& c = *gm().coinCounterAnim;
  EXPECT_FLOAT_EQ(c.originalValue, 650.0f);
  frames(1);
  EXPECT_EQ(w().time().timeScale, 0.0f);
  // The count starts with the coin shower, at the end of the presentation.
  while (!c.actNow) frames(1);
  // A quarter second at 1300 a second is about 325, and the limits leave room for a few frames
  // either way.
  seconds(0.25);
  const int halfway = std::stoi(c.text->text);
  EXPECT_GT(halfway, 250);
  EXPECT_LT(halfway, 420);
  // That makes 0.55 s, beyond the 0.5 s the count takes. It must stop at exactly 650 and then
  // switch itself off.
  seconds(0.3);
  EXPECT_EQ(c.text->text, "650");
  EXPECT_TRUE(c.endedAnimation);
  EXPECT_FALSE(c.enabled());
}
