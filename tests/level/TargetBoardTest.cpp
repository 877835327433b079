// The target board on its own: names and totals, the star tests of each level, the pop and
// the best stars kept per level. The kill tally is set directly, as landed shots would.
#include <string>
#include <vector>

#include "../core/Fixture.h"
#include "level/GamePlayController.h"
#include "level/TargetPanel_Enabler.h"
#include "platform/audio/Audio.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/KillTally.h"

using namespace ws;

namespace {

class BoardTest : public wstest::WorldTest {
 protected:
  TargetPanel_Enabler* board = nullptr;
  AudioSource* popSound = nullptr;
  GamePlayController* hud = nullptr;
  std::array<GameObject*, 3> star{}, place{}, empty{};
  std::array<Text*, 3> name{}, total{};

  void SetUp() override {
    setStore(nullptr);
    KillTally::reset();
  }

  void build(int level) {
    KillTally::reset();
    store().setInt(keys::kLevelNumber, level);
    content = [this](World& w, Scene&) {
      GameObject* go = w.createObject("Target_Panel");
      board = go->addComponent<TargetPanel_Enabler>();
      popSound = go->addComponent<AudioSource>();
      auto clip = std::make_shared<AudioClip>();
      clip->samples.assign(44100, 0.0f);  // a second of silence
      popSound->clip = clip;
      board->StarPoping = popSound;
      for (size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        name[i] = w.createObject("Name" + n, &go->transform())->addComponent<Text>();
        total[i] = w.createObject("Total" + n, &go->transform())->addComponent<Text>();
        name[i]->text = total[i]->text = "unset";
        empty[i] = w.createObject("Empty" + n, &go->transform());
        place[i] = w.createObject("Place" + n, &go->transform());
        place[i]->transform().localPosition = Vec3(800 + 60.0f * i, 1000, 0);
        star[i] = w.createObject("Star" + n, &go->transform());
        star[i]->transform().localPosition = Vec3(960, 540, 0);
        star[i]->transform().localScale = Vec3(0);
        board->emptyStars[i] = empty[i];
        board->TargetPos[i] = place[i];
        board->targetStars[i] = star[i];
      }
      board->TargetName1 = name[0], board->TargetName2 = name[1], board->TargetName3 = name[2];
      board->TotalKill1 = total[0], board->TotalKill2 = total[1], board->TotalKill3 = total[2];
      hud = w.createObject("GamePlayController")->addComponent<GamePlayController>();
    };
    load();
    frames(1);
  }

  // Kills land between two frames; the board sees them in the next.
  void kill(Species s, int n = 1) {
    for (int i = 0; i < n; ++i) KillTally::countKill(s);
    frames(1);
  }
  std::string popped() const {
    std::string r;
    for (int i = 0; i < 3; ++i)
      if (!flag(i)) r += char('0' + i);
    return r;
  }
  bool flag(int i) const { return i == 0 ? board->target1 : i == 1 ? board->target2 : board->target3; }
  // Long enough for every started pop to reach its place, restarts included.
  void settle() { frames(150); }
};

constexpr Species D = Species::Duck, E = Species::Eagle, B = Species::Bear;

TEST_F(BoardTest, WritesTheLevelsNamesAndTotalsAndNothingOutsideTheLadder) {
  struct Case {
    int level;
    std::array<const char*, 3> names, totals;
  };
  const Case cases[] = {
      {0, {"DUCKS", "EAGLES", "时间 1:00"}, {" / 2", " / 2", ""}},
      {11, {"EAGLES", "DUCKS", "时间 1:00"}, {" / 6", " / 6", ""}},
      {15, {"DUCKS", "时间 1:00", ""}, {" / 18", "", ""}},
      {19, {"DUCKS", "时间 1:00", "KILL IN 30 BULLETS"}, {" / 22", "", ""}},
      {20, {"unset", "unset", "unset"}, {"unset", "unset", "unset"}},
      {-1, {"unset", "unset", "unset"}, {"unset", "unset", "unset"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    build(c.level);
    EXPECT_EQ(TargetPanel_Enabler::instance.get(), board);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(name[i]->text, c.names[i]);
      EXPECT_EQ(total[i]->text, c.totals[i]);
    }
  }
}

TEST_F(BoardTest, LevelOneStarsComeInTheSameOrderWhateverTheKillOrder) {
  // After each kill: which stars have popped (their flags cleared once settled).
  struct Case {
    std::vector<Species> kills;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {{D, D, D, D, B}, {"", "", "", "0", "012"}},
      {{B, D, D, D, D}, {"1", "1", "1", "1", "012"}},
      {{D, D, B, D, D}, {"", "", "1", "1", "012"}},
  };
  for (const Case& c : cases) {
    build(1);
    for (size_t i = 0; i < c.after.size(); ++i) {
      kill(c.kills[i]);
      settle();
      EXPECT_EQ(popped(), c.after[i]) << "after kill " << i + 1;
    }
    // Whatever comes later, the stars stay put.
    kill(D);
    EXPECT_FALSE(popSound->isPlaying());
    EXPECT_EQ(board->starsEarned(), 3);
  }
}

TEST_F(BoardTest, OneEagleOnTheTwoStarLevelsCostsStarOne) {
  build(15);
  kill(E);
  kill(D, 17);
  kill(D);  // the 18th duck
  settle();
  EXPECT_EQ(popped(), "0");
  EXPECT_FALSE(empty[2]->activeSelf());  // level 15 has two stars
  EXPECT_TRUE(empty[1]->activeSelf());

  build(16);
  kill(D, 18);
  kill(D);
  settle();
  EXPECT_EQ(popped(), "01");
  EXPECT_FALSE(empty[2]->activeSelf());
}

TEST_F(BoardTest, LevelNineteenWithAnEagleKilledPopsOnlyStarZero) {
  build(19);
  kill(D, 21);
  kill(E);
  kill(D);
  settle();
  EXPECT_EQ(popped(), "0");
  EXPECT_TRUE(empty[2]->activeSelf());

  build(19);
  kill(D, 21);
  kill(D);
  settle();
  EXPECT_EQ(popped(), "012");
}

TEST_F(BoardTest, LevelElevenCountsEaglesForStarZeroAndPopsStarOneSilently) {
  build(11);
  kill(D, 5);
  kill(D);  // the sixth duck: star 1
  EXPECT_EQ(board->starsEarned(), 1);
  EXPECT_FALSE(popSound->isPlaying());
  settle();
  EXPECT_EQ(popped(), "1");
  kill(E, 5);
  kill(E);  // the sixth eagle: star 0, then star 2 in the same frame
  EXPECT_TRUE(popSound->isPlaying());
  settle();
  EXPECT_EQ(popped(), "012");
}

TEST_F(BoardTest, ACounterJumpingPastAnExactValueLeavesItsStarUnpopped) {
  build(1);
  kill(D, 3);
  kill(D, 2);  // 3 -> 5 between two frames: "Duck = 4" is never seen
  kill(B);
  settle();
  EXPECT_EQ(popped(), "12");
  EXPECT_EQ(board->starsEarned(), 2);
}

TEST_F(BoardTest, APopBouncesUpThenFliesToItsPlaceAndStandsWhileTimeStands) {
  build(0);
  kill(D, 2);
  frames(14);  // a quarter of a second into the enlarge step
  const float mid = star[0]->transform().localScale.x;
  EXPECT_GT(mid, 2.0f);
  EXPECT_LT(mid, 7.0f);
  EXPECT_TRUE(board->target1);

  world.setTimeScale(0);
  frames(120);
  EXPECT_FLOAT_EQ(star[0]->transform().localScale.x, mid);
  EXPECT_TRUE(board->target1);
  world.setTimeScale(1);

  settle();
  EXPECT_FALSE(board->target1);
  EXPECT_NEAR(star[0]->transform().localScale.x, 1.0f, 1e-4f);
  const Vec3 at = star[0]->transform().position(), want = place[0]->transform().position();
  EXPECT_NEAR(at.x, want.x, 0.01f);
  EXPECT_NEAR(at.y, want.y, 0.01f);
  EXPECT_EQ(star[1]->transform().localScale.x, 0.0f);  // untouched
}

TEST_F(BoardTest, AFinishedStarNeverPopsAgain) {
  build(10);  // star 1 is "Bear >= 1": its test keeps holding
  kill(B);
  settle();
  ASSERT_FALSE(board->target2);
  star[1]->transform().localScale = Vec3(0.5f);
  kill(B);
  frames(30);
  EXPECT_FALSE(popSound->isPlaying());
  EXPECT_EQ(star[1]->transform().localScale.x, 0.5f);
}

TEST_F(BoardTest, TheBestStarsOfAWonLevelAreKept) {
  const std::string key = keys::levelStarsKey(1);
  EXPECT_EQ(key, "Level_Stars1");

  build(1);
  kill(D, 3);
  kill(D, 2);  // star 0 missed
  kill(B);
  settle();
  EXPECT_EQ(store().getInt(key), 0);  // not won yet: nothing kept
  hud->CompPanelOpen = false;         // the HUD controller takes the win
  frames(1);
  EXPECT_EQ(store().getInt(key), 2);

  build(1);  // a worse run later leaves the best alone
  kill(B);
  hud->CompPanelOpen = false;
  frames(2);
  EXPECT_EQ(store().getInt(key), 2);

  build(1);
  kill(D, 4);
  kill(B);
  hud->CompPanelOpen = false;
  frames(2);
  EXPECT_EQ(store().getInt(key), 3);
  EXPECT_EQ(store().getInt(keys::levelStarsKey(0)), 0);
}

}  // namespace
