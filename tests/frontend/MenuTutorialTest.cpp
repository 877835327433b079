#include <string>
#include <vector>

#include "MenuFixture.h"
#include "frontend/TutorialLevel.h"
#include "level/GameManager.h"
#include "platform/app/SceneLoading.h"
#include "platform/input/Input.h"
#include "weapons/raycastfire.h"

using namespace ws;
using namespace wstest;

namespace {

class TutorialTest : public MenuTest {
 protected:
  // Names of the visible tutorial hints.
  std::vector<std::string> hints() {
    std::vector<std::string> r;
    if (GameObject* c = w().find("TutorialCanvas"))
      for (Transform* t : c->transform().children())
        if (t->gameObject()->activeSelf()) r.push_back(t->gameObject()->name);
    return r;
  }
  std::vector<int> clickableGuns() {
    std::vector<int> r;
    for (int i = 0; i < 9; ++i)
      if (Button* b = find<Button>("ShopPanel/GunTile" + std::to_string(i)); b && b->interactable) r.push_back(i);
    return r;
  }
  Button* levelSelect() {
    // The modes panel is shut in the main panel; look under it whatever its state.
    Transform* t = MenuManager::Instance->UiPanels[9]->transform().find("JungleMode/LevelSlectButton");
    return t ? t->gameObject()->getComponent<Button>() : nullptr;
  }
  // Real time passes by the frame step in the headless world.
  void realSeconds(double s) { seconds(s); }
};

}  // namespace

TEST_F(TutorialTest, FirstVisitWalksFromTheGunListToTheLevelSelection) {
  store().setInt(keys::kIsFirstTime, 0);  // a fresh install
  menu();
  EXPECT_EQ(hints(), std::vector<std::string>{"TutorailPanel0"});
  EXPECT_TRUE(levelSelect()->interactable);

  click("ShopButton");
  EXPECT_EQ(hints(), std::vector<std::string>{"TutorailPanel1"});
  EXPECT_EQ(clickableGuns(), std::vector<int>{0});
  click("ShopPanel/GunTile0");
  EXPECT_EQ(hints(), std::vector<std::string>{"TutorailPanel2"});
  click("CloseShop");
  EXPECT_EQ(hints(), (std::vector<std::string>{"TutorailPanel3", "TutorailPanel4"}));
  click("ModeButton");
  seconds(0.6);
  EXPECT_EQ(hints(), std::vector<std::string>{"TutorailPanel5"});
  click("JungleMode");
  EXPECT_EQ(hints(), std::vector<std::string>{"TutorailPanel6"});
  click("LevelSlectButton");
  EXPECT_TRUE(hints().empty());
  EXPECT_EQ(store().getInt(keys::kIsFirstTime), 1);

  // Never again: no hint, every gun and the level selection open.
  menu();
  EXPECT_TRUE(hints().empty());
  EXPECT_TRUE(levelSelect()->interactable);
  click("ShopButton");
  EXPECT_EQ(clickableGuns(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(hints().empty());
}

// The shop's hints point at the gun tiles without covering the stats card, the buy or play
// button or the tiles themselves, on a 16:9 screen and on a wide phone (a shorter canvas),
// even at the top of their pulse.
TEST_F(TutorialTest, TheShopsHintsLeaveTheStatsCardButtonsAndTilesClear) {
  const struct {
    int width, height;
  } screens[] = {{1280, 720}, {2340, 1080}};
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (const auto& sc : screens) {
    SCOPED_TRACE(std::to_string(sc.width) + "x" + std::to_string(sc.height));
    ws::setStore(nullptr);
    store().setInt(keys::kIsFirstTime, 0);
    w().screenWidth = sc.width, w().screenHeight = sc.height;
    menu();
    click("ShopButton");
    for (const char* hint : {"TutorailPanel1", "TutorailPanel2"}) {
      SCOPED_TRACE(hint);
      if (std::string(hint) == "TutorailPanel2") click("ShopPanel/GunTile0");
      ASSERT_EQ(hints(), std::vector<std::string>{hint});
      Rect h = find<RectTransform>(std::string("TutorialCanvas/") + hint)->screenRect();
      // The pulse grows the card by 4% about its centre.
      const Vec2 c = (h.min + h.max) * 0.5f, half = (h.max - h.min) * 0.5f * 1.05f;
      h = Rect{c - half, c + half};
      // The buy controls count even while hidden: another gun shows them in the same place.
      std::vector<std::string> clear = {"StatsCard", "NextBtn", "gunPriceImage", "GunVideoBuy"};
      for (int i = 0; i < 9; ++i) clear.push_back("GunTile" + std::to_string(i));
      for (const std::string& other : clear) {
        Transform* t = w().find("ShopCanvas")->transform().find("ShopPanel/" + other);
        ASSERT_NE(t, nullptr) << other;
        RectTransform* r = t->gameObject()->getComponent<RectTransform>();
        EXPECT_FALSE(overlap(h, r->screenRect())) << other;
      }
      // Still on the screen.
      EXPECT_GE(h.min.x, 0);
      EXPECT_GE(h.min.y, 0);
      EXPECT_LE(h.max.x, float(sc.width));
      EXPECT_LE(h.max.y, float(sc.height));
    }
  }
}

TEST_F(TutorialTest, QuittingHalfwayStartsAgainAndAStepOutOfTurnLeavesNoHintBehind) {
  store().setInt(keys::kIsFirstTime, 0);
  menu();
  click("ShopButton");
  click("ShopPanel/GunTile0");
  menu();  // left and came back
  EXPECT_EQ(hints(), std::vector<std::string>{"TutorailPanel0"});
  EXPECT_EQ(store().getInt(keys::kIsFirstTime), 0);
  // Into the shop and out without a gun, then to the modes: one hint at a time.
  click("ShopButton");
  click("CloseShop");
  EXPECT_EQ(hints(), (std::vector<std::string>{"TutorailPanel3", "TutorailPanel4"}));  // not the shop's hint
  click("ModeButton");
  seconds(0.6);
  EXPECT_EQ(hints(), std::vector<std::string>{"TutorailPanel5"});
  click("JungleMode");
  click("LevelSlectButton");
  EXPECT_TRUE(hints().empty());
  EXPECT_EQ(store().getInt(keys::kIsFirstTime), 1);
}

// The green LEVELS button on the jungle card works as soon as it shows, card tapped or not.
TEST_F(TutorialTest, OnAFirstVisitTheLevelsButtonOpensTheGridWithoutTheCardsTap) {
  store().setInt(keys::kIsFirstTime, 0);
  menu();
  click("ShopButton");
  click("ShopPanel/GunTile0");
  click("CloseShop");
  click("ModeButton");
  seconds(0.6);
  EXPECT_EQ(hints(), std::vector<std::string>{"TutorailPanel5"});
  click("LevelSlectButton");
  EXPECT_TRUE(active("LevelSelectionPanel"));
  EXPECT_TRUE(hints().empty());
  EXPECT_EQ(store().getInt(keys::kIsFirstTime), 1);
}

TEST_F(TutorialTest, NewGunWalkRunsOnlyWhileItsFlagHoldsOne) {
  store().setInt(keys::kBuynewGun, 1);
  store().setInt(keys::gunOwnedKey(1), 1);
  menu();
  EXPECT_EQ(hints(), std::vector<std::string>{"NewGunPanel0"});
  click("ShopButton");
  EXPECT_EQ(hints(), std::vector<std::string>{"NewGunPanel1"});
  EXPECT_EQ(clickableGuns(), std::vector<int>{1});
  click("ShopPanel/GunTile1");
  EXPECT_EQ(hints(), std::vector<std::string>{"NewGunPanel2"});
  click("CloseShop");
  EXPECT_TRUE(hints().empty());
  EXPECT_EQ(store().getInt(keys::kBuynewGun), 0);
  click("ShopButton");
  EXPECT_EQ(clickableGuns().size(), 9u);
  EXPECT_TRUE(hints().empty());
}

// A flag left by an older game for a gun the player turned down: the walk would end on a
// locked tile, so it waits, with every gun open, until the gun is the player's.
TEST_F(TutorialTest, NewGunWalkWaitsWhileItsGunIsLocked) {
  store().setInt(keys::kBuynewGun, 1);
  menu();
  EXPECT_TRUE(hints().empty());
  click("ShopButton");
  EXPECT_TRUE(hints().empty());
  EXPECT_EQ(clickableGuns().size(), 9u);
  click("ShopPanel/GunTile1");
  click("CloseShop");
  EXPECT_TRUE(hints().empty());
  EXPECT_EQ(store().getInt(keys::kBuynewGun), 1);

  store().setInt(keys::gunOwnedKey(1), 1);
  menu();
  EXPECT_EQ(hints(), std::vector<std::string>{"NewGunPanel0"});
  click("ShopButton");
  EXPECT_EQ(clickableGuns(), std::vector<int>{1});
}

TEST_F(TutorialTest, TheTutorialLevelIsReachedFromSettings) {
  menu();
  click("SettingsButton");
  frames(2);
  click("TutorialButton");
  EXPECT_EQ(MenuManager::Instance->operation->sceneName, "Level1");
  seconds(5.1);
  EXPECT_EQ(w().activeSceneName(), "Level1");
  ASSERT_TRUE(TutorialLevel::instance);
}

TEST_F(TutorialTest, LevelPanelsMoveOnByThemselvesThenWait) {
  w().loadScene("Level1");
  frames(1);  // the first panel shows as the scene starts
  TutorialLevel& t = *TutorialLevel::instance;
  struct Expect {
    double at;  // real seconds since the first panel
    int panel;  // -1: none
    float scale;
  };
  // Panel 0 for 1 s at double speed, 1.5 s at normal speed, panel 1 for 1 s, 1.5 s again,
  // then panel 2 stays up at double speed.
  const Expect table[] = {{0.5, 0, 2.0f},  {1.3, -1, 1.0f}, {2.3, -1, 1.0f}, {2.8, 1, 2.0f},
                          {3.8, -1, 1.0f}, {5.3, 2, 2.0f},  {9.0, 2, 2.0f}};
  double now = 0;
  for (const Expect& e : table) {
    seconds(e.at - now);
    now = e.at;
    EXPECT_EQ(t.shownPanel(), e.panel) << e.at;
    EXPECT_EQ(w().time().timeScale, e.scale) << e.at;
  }
  // Seven or more: the sequence is over; nothing changes.
  for (int p : {7, 12}) {
    t.PanelSelect(p, true);
    frames(1);
    EXPECT_EQ(t.shownPanel(), 2) << p;
    EXPECT_EQ(w().time().timeScale, 2.0f) << p;
  }
}

TEST_F(TutorialTest, FirstReloadBringsTheNextPanelAndThreeDucksEndIt) {
  w().loadScene("Level1");
  seconds(6);  // panel 2 is up: fire, then reload
  TutorialLevel& t = *TutorialLevel::instance;
  ASSERT_EQ(t.shownPanel(), 2);
  EXPECT_TRUE(active("FireControls/ReloadButton"));
  w().input().setButton("Reload", true);
  frames(2);
  w().input().setButton("Reload", false);
  EXPECT_EQ(w().time().timeScale, 1.0f);
  seconds(1.6);
  EXPECT_EQ(t.shownPanel(), 3);
  EXPECT_EQ(w().time().timeScale, 2.0f);
  click("TutPanel3/OkButton");
  seconds(1.6);
  EXPECT_EQ(t.shownPanel(), 4);

  ASSERT_TRUE(raycastfire::instance);
  for (int i = 0; i < 3; ++i) KillTally::countKill(Species::Duck);  // as three shots would
  frames(2);
  EXPECT_EQ(t.shownPanel(), 6);

  // On into the ladder through the scene-loading service's own screen.
  const std::string next = "Level" + std::to_string(w().activeScene()->buildIndex() + 1);
  click("TutPanel6/Card/NextButton");
  EXPECT_TRUE(active("SceneLoadingScreen"));
  EXPECT_EQ(w().time().timeScale, 1.0f);
  seconds(1.2);
  EXPECT_EQ(w().activeSceneName(), next);
  frames(2);
  EXPECT_TRUE(GameManager::instance);
  EXPECT_FALSE(active("SceneLoadingScreen"));
}

TEST_F(TutorialTest, TheTutorialLevelPausesByEscapeOrItsButtonAndLeavesForHome) {
  w().loadScene("Level1");
  seconds(1);
  w().input().keyEvent("Escape");
  frames(2);
  EXPECT_TRUE(active("Pause_Menu/PausePanel"));
  EXPECT_EQ(w().time().timeScale, 0.0f);
  w().input().keyEvent("Escape");
  frames(1);
  EXPECT_FALSE(active("Pause_Menu/PausePanel"));
  EXPECT_EQ(w().time().timeScale, 1.0f);
  click("HUD_Canvas/PauseButton");
  click("Pause_Menu/PausePanel/Card/HomeButton");
  EXPECT_TRUE(active("LoadingPanel"));
  seconds(3.2);
  EXPECT_EQ(w().activeSceneName(), "MainMenu 1");
}

TEST_F(TutorialTest, SceneLoadingServiceRefusesUnknownScenesAndASecondLoad) {
  menu();
  EXPECT_FALSE(sceneloading::load(w(), "NoSuchScene"));
  EXPECT_EQ(sceneloading::current(w()), nullptr);
  EXPECT_TRUE(sceneloading::load(w(), "Level1"));
  EXPECT_FALSE(sceneloading::load(w(), "FowlField"));
  seconds(0.9);
  EXPECT_EQ(w().activeSceneName(), "MainMenu 1");  // the screen stays a second at least
  seconds(0.3);
  EXPECT_EQ(w().activeSceneName(), "Level1");
}
