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
    const char* after;   // two seconds into play
  };
  const Case cases[] = {
      {3, false, "60", "57"},
      {10, true, "1:00", "0:57"},
      {19, true, "1:00", "0:57"},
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
    startPlay();
    seconds(2);
    EXPECT_EQ(shows(), c.after);
  }
}

TEST_F(BoardInLevelTest, TheCountdownStartsOnlyOnceTheBoardIsOnScreen) {
  loadLevel(3);
  gm().Target_Panel->setActive(false);  // an intro flies in before it shows the board
  startPlay();
  seconds(4);
  gm().Target_Panel->setActive(true);
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/Heading/SimpleTimer"), "60");
  seconds(1.5);
  EXPECT_EQ(text("HUD_Canvas/Target_Panel/Heading/SimpleTimer"), "58");
}

TEST_F(BoardInLevelTest, ThePlainCountdownFailsTheLevelThroughTheLevelFailedScreen) {
  loadLevel(3);
  startPlay();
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
  startPlay();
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
    startPlay();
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
