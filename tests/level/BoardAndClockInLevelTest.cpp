// The board and the countdowns as the hunting scene wires them: which countdown a level
// carries, when it starts, how a level ends by time, and the stars a won level keeps.
#include <string>

#include "LevelFixture.h"
#include "level/Clock.h"
#include "level/SimpleTimer.h"
#include "level/TargetPanel_Enabler.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Ui.h"

using namespace ws;
using namespace wstest;

namespace {

class BoardInLevelTest : public LevelTest {
 protected:
  GameObject* find(const char* path) { return w().find(path); }
  std::string text(const char* path) {
    GameObject* g = find(path);
    Text* t = g ? g->getComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // Select, then frames until the intro has flown in and the player holds the gun: the
  // countdown runs from the next frame.
  void startAndHandOver() {
    startPlay();
    for (int i = 0; i < 900; ++i) {
      raycastfire* rf = raycastfire::instance.get();
      if (rf && rf->gameObject()->activeInHierarchy()) break;
      frames(1);
    }
    frames(1);
  }
  // Lands the level's winning kills in one go.
  void winNow(int level) {
    for (const catalogue::KillGoal& g : catalogue::entry(level)->goals)
      kill(speciesName(g.species), g.count - KillTally::kills(g.species));
  }
};

TEST_F(BoardInLevelTest, EachLevelCarriesOneCountdownThatWaitsForTheGunSelection) {
  struct Case {
    int level;
    bool clock;
    const char* before;  // what the heading shows while the gun is chosen
    const char* after;   // two and a half seconds into play
  };
  const Case cases[] = {
      {3, false, "60", "57"},
      {10, true, "1:00", "0:56"},
      {19, true, "1:00", "0:56"},
  };
  const char* kTimer = "HUD_Canvas/Target_Panel/Heading/SimpleTimer";
  const char* kMin = "HUD_Canvas/Target_Panel/Heading/timermin";
  const char* kSec = "HUD_Canvas/Target_Panel/Heading/timersec";
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    loadLevel(c.level);
    EXPECT_EQ(find(kTimer) != nullptr, !c.clock);
    EXPECT_EQ(find(kMin) != nullptr, c.clock);
    auto shows = [&] { return c.clock ? text(kMin) + ":" + text(kSec) : text(kTimer); };
    seconds(10);
    EXPECT_EQ(shows(), c.before);
    startAndHandOver();
    seconds(2.5);
    EXPECT_EQ(shows(), c.after);
  }
}

TEST_F(BoardInLevelTest, TheCountdownWaitsForTheIntroToHandOverTheGun) {
  const char* kTimer = "HUD_Canvas/Target_Panel/Heading/SimpleTimer";
  loadLevel(3);
  ws::GamePlayShopManager::instance->Select();
  seconds(2.4);  // the camera still flies in
  EXPECT_EQ(text(kTimer), "60");
  seconds(0.75);  // handed over 2.65 s after Select: the 2 s flight and the dip to black
  EXPECT_EQ(text(kTimer), "59");
  seconds(2);
  EXPECT_EQ(text(kTimer), "57");
}

TEST_F(BoardInLevelTest, ThePlainCountdownFailsTheLevelThroughTheLevelFailedScreen) {
  loadLevel(3);
  startAndHandOver();
  seconds(58.5);
  EXPECT_FALSE(shown(gm().GameOver_Menu));
  seconds(0.7);
  EXPECT_TRUE(shown(gm().GameOver_Menu));
  EXPECT_FALSE(shown(gm().UIControls));
  EXPECT_FALSE(shown(gm().Target_Panel));
  EXPECT_EQ(w().time().timeScale, 0.0f);
}

TEST_F(BoardInLevelTest, TimeOverEndsTheLevelBehindItsOwnScreenAfterTheOffer) {
  loadLevel(10);
  startAndHandOver();
  seconds(58.3);
  GameObject* offer = find("RevivePopup");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(text("RevivePopup/RevivePanel/Card/ReviveTime"), "9");
  EXPECT_EQ(w().time().timeScale, 1.0f);
  seconds(11);
  EXPECT_EQ(find("RevivePopup"), nullptr);
  EXPECT_NE(find("TimeOver"), nullptr);
  EXPECT_FALSE(shown(gm().UIControls));
  EXPECT_FALSE(shown(gm().Target_Panel));
  EXPECT_FALSE(shown(hud().AimBtn));
  EXPECT_FALSE(gm().BG_Music->isPlaying());
  EXPECT_FALSE(raycastfire::instance->gameObject()->activeSelf());
  EXPECT_FALSE(shown(gm().GameOver_Menu));  // the clock ends the level without the controller
  EXPECT_EQ(w().time().timeScale, 0.0f);
}

TEST_F(BoardInLevelTest, AWinInTheLastSecondsIsNotUndoneByTheCountdown) {
  for (int level : {3, 10}) {
    SCOPED_TRACE("level " + std::to_string(level));
    store().setInt(keys::kLevelUnlock, level);
    loadLevel(level);
    startAndHandOver();
    seconds(57.4);
    winNow(level);
    seconds(GameManager::kCompPanelDelay + 0.2);
    EXPECT_TRUE(shown(gm().Levelclear_menu));
    EXPECT_FALSE(shown(gm().GameOver_Menu));
    EXPECT_EQ(find("RevivePopup"), nullptr);
    EXPECT_EQ(find("TimeOver"), nullptr);
    EXPECT_EQ(store().getInt(keys::kLevelUnlock), level + 1);
  }
}

TEST_F(BoardInLevelTest, AWonLevelKeepsItsBestStarsEvenWhenTheFinalKillFliesUnseen) {
  store().setInt(keys::kLevelUnlock, 1);
  loadLevel(1);
  startPlay();
  // The bullet camera hides the HUD, board included, before the final kill lands.
  gm().HUD_Canvas->setActive(false);
  winNow(1);
  frames(2);
  EXPECT_EQ(TargetPanel_Enabler::instance->starsEarned(), 3);
  EXPECT_EQ(store().getInt("Level_Stars1"), 3);

  loadLevel(1);  // a replay that jumps past "Duck = 4" earns two, and the best stays
  startPlay();
  kill("Duck", 5);
  kill("Bear", 1);
  seconds(GameManager::kCompPanelDelay + 0.2);
  EXPECT_EQ(TargetPanel_Enabler::instance->starsEarned(), 2);
  EXPECT_EQ(store().getInt("Level_Stars1"), 3);

  loadLevel(2);  // a level that is not won keeps nothing
  startPlay();
  kill("Duck", 2);
  frames(2);
  EXPECT_EQ(TargetPanel_Enabler::instance->starsEarned(), 1);
  for (const auto& [key, value] : store().writtenKeys()) EXPECT_NE(key, "Level_Stars2");
}

TEST_F(BoardInLevelTest, TheBoardShowsItsRowsAndCountsKillsAsTheyLand) {
  loadLevel(11);
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/TargetName1"), "EAGLES");
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/TotalKill1"), " / 6");
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/currentText1"), "0");
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/TargetName3"), "时间 1:00");
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/currentText3"), "");
  // Kills land on the board's counts, each capped at its row's total; level 11 counts the
  // eagles in row 1.
  startPlay();
  kill("Eagle", 2);
  kill("Duck", 7);
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/currentText1"), "2");
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/currentText2"), "6");

  loadLevel(15);
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/TargetName2"), "时间 1:00");
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/currentText2"), "");
  EXPECT_EQ(find("HUD_Canvas/Target_Panel/EmptyStar3"), nullptr);  // two stars on level 15
}

}  // namespace
