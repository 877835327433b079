// The level-complete presentation on the real screen, with the game stood still behind it:
// the sequence's order and timing on real time, the coin shower, the count-up and the pulse.
#include <memory>
#include <string>

#include "../level/LevelFixture.h"
#include "frontend/CoinsManager.h"
#include "frontend/CountUpText.h"
#include "frontend/LevelComplete.h"
#include "frontend/TotalCoinsAnimation.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Ui.h"

using namespace ws;
using namespace wstest;

namespace {

class LevelCompleteTest : public LevelTest {
 protected:
  // Wins level 1 (160 points) and runs until the presentation's first frame.
  LevelComplete& shown() {
    store().setInt(keys::kIsFirst, 1);
    loadLevel(0);
    kill("Duck", 2);
    kill("Eagle", 2);
    frames(1);
    seconds(GameManager::kCompPanelDelay);
    while (!w().findObjectOfType<LevelComplete>() || !w().findObjectOfType<LevelComplete>()->hasStarted()) frames(1);
    LevelComplete& lc = *w().findObjectOfType<LevelComplete>();
    // The sound library is not loaded here; a second of silence stands in for the shower.
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(44100, 0.0f);
    lc.coinManager_Script->CoinSound->clip = clip;
    return lc;
  }
  static float sx(const Handle<GameObject>& h) { return h->transform().localScale.x; }
  static float dist(const Handle<GameObject>& a, const Handle<GameObject>& b) {
    return glm::length(a->transform().position() - b->transform().position());
  }
};

TEST_F(LevelCompleteTest, TheSequencePlaysInOrderOnRealTimeWhileTheGameStandsStill) {
  LevelComplete& lc = shown();
  ASSERT_EQ(w().time().timeScale, 0.0f);
  CoinsManager& cm = *lc.coinManager_Script;
  EXPECT_FALSE(cm.enabled());
  // Elapsed real seconds since the panel started, and what must hold by then.
  seconds(0.52);  // 0.5 box
  EXPECT_LT(dist(lc.Box, lc.BoxTarget), 1.0f);
  EXPECT_GT(dist(lc.CoinText, lc.CoinText_Target), 1.0f);
  EXPECT_FLOAT_EQ(sx(lc.Ribbon), 0.0f);
  seconds(0.5);  // 1.02: coin and its text in, the ribbon growing
  EXPECT_LT(dist(lc.Coin, lc.CoinTarget), 1.0f);
  EXPECT_LT(dist(lc.CoinText, lc.CoinText_Target), 1.0f);
  seconds(0.2);  // 1.22: ribbon popped, the box squashing
  EXPECT_FLOAT_EQ(sx(lc.Ribbon), 1.0f);
  EXPECT_LT(lc.Box->transform().localScale.y, 1.0f);
  seconds(0.7);  // 1.92: star 0 in; stars 2 and 1 waiting
  EXPECT_FLOAT_EQ(sx(lc.Stars[0]), 1.0f);
  EXPECT_LT(sx(lc.Stars[2]), 0.2f);
  EXPECT_FLOAT_EQ(sx(lc.Stars[1]), 0.0f);
  EXPECT_FLOAT_EQ(lc.Box->transform().localScale.y, 1.0f);
  EXPECT_LT(dist(lc.Ribbon, lc.RibbonTarget), 1.0f);
  seconds(0.5);  // 2.42: star 2 in before star 1
  EXPECT_FLOAT_EQ(sx(lc.Stars[2]), 1.0f);
  EXPECT_LT(sx(lc.Stars[1]), 0.2f);
  EXPECT_FALSE(cm.enabled());
  seconds(0.5);  // 2.92: star 1 in, the shower starts with its sound
  EXPECT_FLOAT_EQ(sx(lc.Stars[1]), 1.0f);
  EXPECT_TRUE(cm.enabled());
  EXPECT_TRUE(cm.CoinSound->isPlaying());
  EXPECT_EQ(w().time().timeScale, 0.0f);
}

TEST_F(LevelCompleteTest, TheCoinShowerStartsTheCountAndLandsOnTheCounter) {
  LevelComplete& lc = shown();
  CoinsManager& cm = *lc.coinManager_Script;
  CountUpText& count = *cm.coinCount_Script;
  while (!cm.hasStarted()) frames(1);
  EXPECT_FALSE(count.actNow);
  seconds(0.45);
  EXPECT_FALSE(count.actNow);  // the coins are still popping in
  seconds(0.1);
  EXPECT_TRUE(count.actNow);  // coin 0 is on its way
  seconds(0.1);               // 0.65: coin 0 (0.1 s) has landed, coin 1 (0.4 s) has not
  EXPECT_LT(dist(cm.coinsImg[0], cm.TargetPos), 1.0f);
  EXPECT_GT(dist(cm.coinsImg[1], cm.TargetPos), 1.0f);
  EXPECT_TRUE(cm.CoinSound->isPlaying());
  seconds(0.97);  // 1.62: coin 8 (1.1 s) has landed and the sound stops
  for (const Handle<GameObject>& c : cm.coinsImg) EXPECT_LT(dist(c, cm.TargetPos), 1.0f);
  EXPECT_FALSE(cm.CoinSound->isPlaying());
  EXPECT_EQ(count.text->text, "160");
  EXPECT_TRUE(count.endedAnimation);
}

TEST_F(LevelCompleteTest, AZeroPointLevelEndsTheCountAtOnceAndTheCoinsStillFly) {
  store().setInt(keys::kIsFirst, 1);
  loadLevel(0);
  kill("Duck", 2);
  kill("Eagle", 2);
  raycastfire::instance->totalhitPoints = 0;  // what the panel takes as its goal
  frames(1);
  while (!w().findObjectOfType<LevelComplete>() || !w().findObjectOfType<LevelComplete>()->hasStarted()) frames(1);
  CoinsManager& cm = *w().findObjectOfType<LevelComplete>()->coinManager_Script;
  CountUpText& count = *cm.coinCount_Script;
  EXPECT_EQ(count.text->text, "0");
  while (!count.actNow) frames(1);
  frames(1);
  EXPECT_TRUE(count.endedAnimation);
  EXPECT_EQ(count.text->text, "0");
  seconds(1.2);
  for (const Handle<GameObject>& c : cm.coinsImg) EXPECT_LT(dist(c, cm.TargetPos), 1.0f);
}

TEST_F(LevelCompleteTest, ADoublingCountsTheCoinsRowOnAndLeavesThePoints) {
  LevelComplete& lc = shown();
  CountUpText& count = *lc.coinManager_Script->coinCount_Script;
  seconds(6.0);  // the presentation and its count are done
  ASSERT_TRUE(count.endedAnimation);
  EXPECT_EQ(count.text->text, "160");
  gm().RewardDoubled();  // credits 320
  EXPECT_EQ(gm().Scorepoints->text, "160");
  seconds(1.0);
  EXPECT_EQ(count.text->text, "480");
  gm().RewardDoubled();  // credits 640
  seconds(1.0);
  EXPECT_EQ(count.text->text, "1120");
  EXPECT_EQ(gm().Scorepoints->text, "160");
}

// The counter on its own, as the shower drives it: 1300 a real second whatever the goal.
TEST_F(LevelCompleteTest, TheCountRunsAt1300ARealSecondAndAZeroGoalEndsAtOnce) {
  struct Case {
    float goal;
    double after;
    const char* shown;
    bool ended;
  } cases[] = {{0, 1.0 / 60, "0", true},
               {650, 0.25, "325", false},
               {650, 0.5, "650", true},
               {2600, 1.0, "1300", false},
               {2600, 2.0, "2600", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.goal) + " after " + std::to_string(c.after));
    GameObject* go = w().createObject("Count");
    go->addComponent<Text>();
    CountUpText* count = go->addComponent<CountUpText>();
    frames(1);
    EXPECT_EQ(count->text->text, "0");
    w().setTimeScale(0);
    count->originalValue = c.goal;
    count->actNow = true;
    seconds(c.after);
    EXPECT_EQ(count->text->text, c.shown);
    EXPECT_EQ(count->endedAnimation, c.ended);
    EXPECT_EQ(count->enabled(), !c.ended);
    w().destroy(go);
    frames(1);
  }
}

TEST_F(LevelCompleteTest, ThePulseLowersOneGameSecondLaterAndNotWhileTheGameStands) {
  GameObject* go = w().createObject("TotalCoins");
  Animator* anim = go->addComponent<Animator>();
  TotalCoinsAnimation* pulse = go->addComponent<TotalCoinsAnimation>();
  pulse->anim = anim;
  frames(1);
  pulse->TottalCoinAinm();
  EXPECT_TRUE(anim->getBool("TotalCoins"));
  seconds(0.9);
  EXPECT_TRUE(anim->getBool("TotalCoins"));
  seconds(0.2);
  EXPECT_FALSE(anim->getBool("TotalCoins"));
  w().setTimeScale(0);
  pulse->TottalCoinAinm();
  seconds(3);
  EXPECT_TRUE(anim->getBool("TotalCoins"));
}

}  // namespace
