// The minutes clock with its revive offer, and the plain SimpleTimer, on a small scene of
// their own. The revive's video goes through the advertising service with an SDK the test
// drives by hand.
#include <memory>
#include <string>

#include "../core/Fixture.h"
#include "../online/HandAds.h"
#include "level/Clock.h"
#include "level/SimpleTimer.h"
#include "online/AdAutoLoad.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/audio/Audio.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/raycastfire.h"

using namespace ws;

namespace {

using wstest::HandAds;

const Vec4 kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

class ClockTest : public wstest::WorldTest {
 protected:
  Clock* clock = nullptr;
  Text *sec = nullptr, *min = nullptr, *dots = nullptr, *reviveText = nullptr;
  Image* bar = nullptr;
  GameObject *popup = nullptr, *timeOver = nullptr, *shooter = nullptr;
  HandAds* sdk = nullptr;
  AudioSource* sound = nullptr;

  void SetUp() override { setStore(nullptr); }
  void TearDown() override { ads::installRewardedVideo(nullptr); }

  void build(int minutes, float seconds) {
    content = [=, this](World& w, Scene&) {
      shooter = w.createObject("FirePosition");
      shooter->addComponent<raycastfire>();
      GameObject* go = w.createObject("Clock");
      clock = go->addComponent<Clock>();
      clock->Totalmin = minutes;
      clock->totalsec = seconds;
      sec = w.createObject("Sec", &go->transform())->addComponent<Text>();
      min = w.createObject("Min", &go->transform())->addComponent<Text>();
      dots = w.createObject("Dots", &go->transform())->addComponent<Text>();
      for (Text* t : {sec, min, dots}) t->color = kWhite;
      clock->timersec = sec, clock->timermin = min, clock->DOTS = dots;
      popup = w.createObject("RevivePopup");
      reviveText = w.createObject("ReviveTime", &popup->transform())->addComponent<Text>();
      bar = w.createObject("ReviveBar", &popup->transform())->addComponent<Image>();
      popup->setActive(false);
      timeOver = w.createObject("TimeOver");
      timeOver->setActive(false);
      clock->RevivePopup = popup, clock->ReviveTime = reviveText, clock->ReviveBar = bar, clock->TimeOver = timeOver;
      sound = go->addComponent<AudioSource>();
      auto clip = std::make_shared<AudioClip>();
      clip->samples.assign(44100, 0.0f);
      sound->clip = clip;
      clock->GameOverSound = sound;
    };
    load();
    sdk = wstest::installHandAds(world);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  std::string shown() const { return min->text + ":" + sec->text; }
  // Runs out the clock of build(0, 59) and opens the revive offer.
  void runOut() {
    seconds(58.2);
    ASSERT_TRUE(clock->revive);
  }
};

TEST_F(ClockTest, FiftyNineSecondsReachTimeOverWithTheReviveOffer) {
  build(0, 59);
  EXPECT_EQ(Clock::Instance.get(), clock);
  seconds(57.9);
  EXPECT_EQ(shown(), "0:01");
  EXPECT_FALSE(popup->activeSelf());
  seconds(0.3);  // totalsec drops below 1
  EXPECT_EQ(min->text, "0");
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(clock->playfirst);
  EXPECT_TRUE(clock->revive);
  EXPECT_FALSE(timeOver->activeSelf());  // the game runs on behind the offer
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(ClockTest, OneThirtyWrapsToFiftyNineAndTurnsRedAtThirtyWithNoMinutesLeft) {
  build(1, 30);
  store().setInt(keys::kTotalCoins, 345);
  struct Step {
    double at;  // seconds since the start
    const char* shows;
    bool red;
  };
  const Step steps[] = {
      // The wrap shows 59 for one frame: the next frame writes 58.
      {1.5, "1:28", false},  {28.5, "1:01", false}, {29.5, "0:58", false},
      {56.5, "0:31", false}, {57.5, "0:30", true},  {86.5, "0:01", true},
  };
  double now = 0;
  for (const Step& s : steps) {
    seconds(s.at - now);
    now = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_EQ(shown(), s.shows);
    for (Text* t : {sec, min, dots}) EXPECT_EQ(t->color, s.red ? kRed : kWhite);
    EXPECT_TRUE(clock->playfirst);
  }
  seconds(1.0);  // about 29 s, then 58 s
  EXPECT_TRUE(clock->revive);
  EXPECT_EQ(clock->coinAmount, 345);
}

// A minute's wrap goes straight from m:01 to (m-1):59: a clock started at 1:00 used to read
// "0:00" on its first frame, as if time were over. Time over itself still reads 0:00.
TEST_F(ClockTest, AWrapNeverShowsZeroZeroBeforeTimeIsOver) {
  struct Case {
    int minutes;
    float seconds;
    const char* first;  // after the first frame
  };
  for (const Case& c : {Case{1, 0, "0:59"}, Case{1, 1.5f, "1:01"}, Case{2, 0, "1:59"}}) {
    SCOPED_TRACE(std::to_string(c.minutes) + ":" + std::to_string(c.seconds));
    build(c.minutes, c.seconds);
    EXPECT_EQ(shown(), c.first);
    while (!clock->revive) {
      ASSERT_NE(shown(), "0:00");
      frames(1);
    }
    EXPECT_EQ(shown(), "0:00");
  }
}

TEST_F(ClockTest, TheReviveBarEmptiesOverTenSecondsAndThePopUpClosesASecondLater) {
  build(0, 59);
  runOut();
  seconds(5);
  EXPECT_NEAR(bar->fillAmount(), 0.48f, 0.005f);  // 5.2 s into the offer
  EXPECT_EQ(reviveText->text, "4");
  seconds(5.1);
  EXPECT_EQ(bar->fillAmount(), 0.0f);
  EXPECT_EQ(reviveText->text, "0");
  EXPECT_TRUE(popup->activeSelf());
  seconds(0.6);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(timeOver->activeSelf());
  seconds(0.2);  // revivesec reaches -1, about 11 s after the offer opened
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(timeOver->activeSelf());
  EXPECT_FALSE(clock->revive);
  EXPECT_FALSE(shooter->activeSelf());
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_EQ(world.time().timeScale, 0.0f);
}

TEST_F(ClockTest, TheWeaponCyclePlaysTheGameOverSoundThroughTheClock) {
  build(0, 59);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_TRUE(world.invokeOperation("Clock.GameOverSound", {}));
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(clock->playfirst);  // the sound alone ends nothing
}

TEST_F(ClockTest, AWatchedVideoGivesOneFiftyNineInWhiteAndCountsOn) {
  build(0, 59);
  runOut();
  EXPECT_EQ(sec->color, kRed);
  clock->Revive();
  EXPECT_EQ(sdk->shows, 1);
  EXPECT_EQ(AdAutoLoad::instance->Position, "超时复活+时长");
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 1);
  seconds(5);  // the advert plays while the offer counts on
  sdk->finish(true);
  EXPECT_EQ(shown(), "1:59");
  for (Text* t : {sec, min, dots}) EXPECT_EQ(t->color, kWhite);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(clock->playfirst);
  EXPECT_FALSE(clock->revive);
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 0);
  // About 58 s, then another minute of about 58 s.
  seconds(115.5);
  EXPECT_FALSE(clock->revive);
  seconds(1);
  EXPECT_TRUE(clock->revive);
  EXPECT_TRUE(popup->activeSelf());
}

TEST_F(ClockTest, WithoutAPaidVideoTheLevelEndsAsTimeOver) {
  struct Case {
    const char* what;
    bool ready;
    bool shows;  // an advert shows and ends, unpaid, while the offer is open
    HandAds::End end;
  };
  const Case cases[] = {{"no advert ready", false, false, HandAds::End::Closed},
                        {"closed early", true, true, HandAds::End::Closed},
                        {"failed to play", true, true, HandAds::End::Failed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wstest::ReportCounter reports;
    build(0, 59);
    sdk->ready = c.ready;
    runOut();
    clock->Revive();
    seconds(4);
    if (c.shows) sdk->finish(c.end);
    // Counted from the end of the advert, the offer's 11 s run out.
    seconds(c.shows ? 10.5 : 6.5);
    EXPECT_FALSE(timeOver->activeSelf());
    seconds(0.8);
    EXPECT_TRUE(timeOver->activeSelf());
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_EQ(AdAutoLoad::subscriberCount(), 0) << "an unpaid advert drops its action";
    EXPECT_EQ(reports.reports(), 0);
    world.setTimeScale(1);
  }
}

// An advert longer than the offer: the offer's countdown stands while it shows, so the
// revive it pays comes in time.
TEST_F(ClockTest, TheReviveCountdownStandsWhileItsAdvertShows) {
  wstest::ReportCounter reports;
  build(0, 59);
  runOut();
  seconds(2);
  const float left = clock->revivesec;
  clock->Revive();
  seconds(15);
  EXPECT_FLOAT_EQ(clock->revivesec, left);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(timeOver->activeSelf());
  sdk->finish(true);
  EXPECT_EQ(shown(), "1:59");
  EXPECT_TRUE(clock->playfirst);
  EXPECT_EQ(reports.reports(), 1);
}

// Presses whose adverts are closed unpaid leave nothing behind: one watched advert revives once.
TEST_F(ClockTest, SkippedRevivesLeaveOneActionForTheWatchedAdvert) {
  build(0, 59);
  runOut();
  wstest::ReportCounter reports;
  for (int i = 0; i < 5; ++i) {
    clock->Revive();
    sdk->finish(false);
  }
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 0);
  clock->Revive();
  sdk->finish(true);
  EXPECT_EQ(shown(), "1:59");
  EXPECT_EQ(reports.reports(), 1);
}

// A level that ends another way while the advert shows stays over, and its advert's reward is
// not reported as granted.
TEST_F(ClockTest, AVideoPayingAfterTheLevelEndedLeavesItOverAndReportsNothing) {
  wstest::ReportCounter reports;
  build(0, 59);
  runOut();
  clock->Revive();
  clock->gameover();
  sdk->finish(true);
  EXPECT_TRUE(timeOver->activeSelf());
  EXPECT_FALSE(clock->playfirst);
  EXPECT_EQ(shown(), "0:00");
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 0);
  EXPECT_EQ(reports.reports(), 0);
}

TEST_F(ClockTest, TheClockStandsWhileTimeStandsAndSkipsMissingTexts) {
  build(0, 40);
  clock->timersec = Handle<Text>();
  clock->timermin = Handle<Text>();
  world.setTimeScale(0);
  seconds(100);
  EXPECT_NEAR(clock->totalsec, 40.0f, 1e-4f);
  world.setTimeScale(1);
  seconds(39.5);
  EXPECT_TRUE(clock->revive);
}

TEST_F(ClockTest, OnlyTheFirstClockOfTheSceneIsTheInstance) {
  build(0, 59);
  GameObject* second = world.createObject("Clock2");
  second->addComponent<Clock>();
  frames(1);
  EXPECT_EQ(Clock::Instance.get(), clock);
  load();  // the scene again: its new clock takes over from the unloaded one
  EXPECT_NE(Clock::Instance.get(), nullptr);
  EXPECT_EQ(Clock::Instance.get(), clock);
}

class TimerTest : public wstest::WorldTest {
 protected:
  SimpleTimer* timer = nullptr;
  Text* text = nullptr;
  void build() {
    content = [this](World& w, Scene&) {
      GameObject* go = w.createObject("Timer");
      text = go->addComponent<Text>();
      timer = go->addComponent<SimpleTimer>();
    };
    load();
  }
};

TEST_F(TimerTest, SixtySecondsFailAtAboutFiftyNineAndTurnRedAtEleven) {
  build();
  EXPECT_EQ(SimpleTimer::instance.get(), timer);
  struct Step {
    double at;
    const char* shows;
    bool red;
    bool running;
  };
  const Step steps[] = {
      {0.5, "59", false, true}, {48.5, "11", false, true}, {49.2, "10", true, true},
      {58.9, "1", true, true},  {59.1, "0", true, false},
  };
  double now = 0;
  for (const Step& s : steps) {
    frames(static_cast<int>((s.at - now) * 60 + 0.5));
    now = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_EQ(text->text, s.shows);
    EXPECT_EQ(text->color == kRed, s.red);
    EXPECT_EQ(timer->oneTime, s.running);
  }
  EXPECT_EQ(world.time().timeScale, 0.0f);
}

}  // namespace
