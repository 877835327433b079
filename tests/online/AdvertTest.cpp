// Rewarded video: the advertising service with the desktop SDK, its reward
// callback report and the daily-active event, against the stand-in platform.
#include "OnlineFixture.h"
#include "platform/app/AppServices.h"
#include "platform/net/Http.h"
#include "platform/net/Md5.h"

namespace ws::onlinetest {
namespace {

using namespace std::chrono_literals;

// A caller that pays a reward by video the way the level screens do.
class RewardCaller : public Component {
  WS_COMPONENT(RewardCaller)
 public:
  explicit RewardCaller(std::string label) : label_(std::move(label)) {}
  int paid = 0;
  // Without a service or a loaded advert it returns false and registers nothing. The granted
  // action captures this object, so it must not run after the object is gone; the object is also
  // handed over as the owner, which lets the service drop the action with it.
  bool GetReward() {
    AdAutoLoad* ad = AdAutoLoad::instance.get();
    if (!ad || !ad->hasReady()) return false;
    return ad->showRewarded(this, "Pay", {.label = label_, .granted = [this] { Pay(); }});
  }
  void Pay() { ++paid; }

 private:
  std::string label_;
};

class AdvertTest : public OnlineTest {
 protected:
  // Each call makes a new object, so callers in one test count their payments separately.
  RewardCaller* caller(const std::string& label) { return world().createObject("Caller")->addComponent<RewardCaller>(label); }
  AdAutoLoad& ads() { return *AdAutoLoad::instance; }
  // In the menu with an advert loaded.
  void readyAdvert() {
    startGame();
    ASSERT_TRUE(agreeAndReachMenu());
    ASSERT_TRUE(until([&] { return ads().hasReady(); }));
  }
  // Gives a report that was going to arrive the time to do so.
  size_t reportsAfterAWhile() {
    until([] { return http().pending() == 0; }, 2.0);
    std::this_thread::sleep_for(50ms);
    frames(2);
    return platform->callbacks().size();
  }
};

// Covers the order after consent: the start event first, then a single advert load two seconds
// later.
TEST_F(AdvertTest, ConsentSendsOneDailyActiveEventAndTheFirstLoadTwoSecondsLater) {
  startGame();
  // Taken before the click, so the measured delay starts at the consent itself.
  const double agreedAt = world().time().time;
  click("Agree");
  double loadedAt = -1;
  size_t eventsAtLoad = 0;
  // Notes the time and the event count at the first load seen. A count read later could not show
  // which of the two came first.
  ASSERT_TRUE(until([&] {
    if (adSdk().loadRequests() > 0 && loadedAt < 0) {
      loadedAt = world().time().time;
      eventsAtLoad = platform->trackingEvents().size();
    }
    return loadedAt >= 0;
  }));
  // A load is noticed only between frames, so the delay may be off by one frame, plus a little for
  // rounding.
  EXPECT_NEAR(loadedAt - agreedAt, 2.0, kFrame + 1e-3);
  EXPECT_EQ(eventsAtLoad, 1u) << "the start event goes out before the first load";
  // Runs on well past the first load, so that a second load or a repeated event would show up in
  // the counts below.
  seconds(3);
  std::this_thread::sleep_for(50ms);
  frames(2);

  auto events = platform->trackingEvents();
  ASSERT_EQ(events.size(), 1u);
  const StandinTrackingEvent& e = events[0];
  EXPECT_EQ(e.logStore, "dau");
  EXPECT_EQ(e.order, (std::vector<std::string>{"APIVersion", "account_id", "package_name", "app_name", "event"}));
  EXPECT_EQ(e.apiVersion, "0.6.0");
  EXPECT_EQ(e.accountId, appServices().deviceId());
  EXPECT_EQ(e.packageName, appServices().packageName());
  EXPECT_EQ(e.appName, appServices().productName());
  EXPECT_EQ(e.event, "start");
  EXPECT_TRUE(adSdk().initialised());
  EXPECT_EQ(adSdk().loadRequests(), 1);
}

// Follows two paid adverts and one without an action through payment, report, closing and reload,
// then checks what the log gave away.
TEST_F(AdvertTest, WatchedAdvertsPayEachWaitingActionOnceAndReportOnce) {
  LogCapture log;
  readyAdvert();
  const std::string userId = store().getString(keys::kUserId);

  RewardCaller* revive = caller(reward_label::kMoreTime);
  ASSERT_TRUE(revive->GetReward());
  frame();
  ASSERT_TRUE(active("AdvertCanvas"));
  EXPECT_EQ(text("AdTitle"), "广告 Advert");
  EXPECT_FALSE(ads().hasReady()) << "the advert is in use";
  // The reward arrives while the advert is still open; payment and report do not wait for the
  // close button, which is clicked further down.
  seconds(5.2);
  EXPECT_EQ(revive->paid, 1);
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 0) << "the action took itself off";
  ASSERT_TRUE(until([&] { return platform->callbacks().size() == 1; }));
  StandinCallback cb = platform->callbacks()[0];
  EXPECT_EQ(cb.position, "超时复活+时长");
  EXPECT_EQ(cb.userId, userId);
  EXPECT_TRUE(cb.knownUser);
  EXPECT_NE(ads().JsonUrl.find("%2B"), std::string::npos);
  EXPECT_EQ(ads().JsonUrl.find('+'), std::string::npos) << ads().JsonUrl;
  auto reports = requestsTo(StandinEndpoint::Callback);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(names(reports[0]), (std::vector<std::string>{"package_id", "time", "sign", "user_id", "position"}));
  // Recomputes the sign from the time in the same request: the MD5 of "43", that time and the
  // platform's key, joined without separators.
  EXPECT_EQ(param(reports[0], "sign"), md5Hex("43" + param(reports[0], "time") + platform->key()));
  EXPECT_EQ(reports[0].contentType, "application/json;charset=UTF-8");

  // Closing asks for the next advert.
  const int loads = adSdk().loadRequests();
  click("AdClose");
  // The count was read before the click, so the extra load belongs to the closing and not to the
  // reward.
  EXPECT_EQ(adSdk().loadRequests(), loads + 1);
  frame();
  EXPECT_FALSE(active("AdvertCanvas"));
  ASSERT_TRUE(until([&] { return ads().hasReady(); }));

  // A second advert for another caller: only the waiting action runs.
  RewardCaller* doubler = caller(reward_label::kDoubleCoins);
  ASSERT_TRUE(doubler->GetReward());
  seconds(5.2);
  EXPECT_EQ(doubler->paid, 1);
  // The first caller still stands at 1: its action left the list when it ran, so the second reward
  // does not pay it again.
  EXPECT_EQ(revive->paid, 1);
  ASSERT_TRUE(until([&] { return platform->callbacks().size() == 2; }));
  EXPECT_EQ(platform->callbacks()[1].position, "结算视频双倍金币");
  click("AdClose");
  ASSERT_TRUE(until([&] { return ads().hasReady(); }));

  // An advert nobody waits for pays nobody and reports nothing.
  ads().showAutoAd();
  // No action was registered for this advert, so the report count must stay at the 2 reached
  // above.
  seconds(5.2);
  click("AdClose");
  EXPECT_EQ(reportsAfterAWhile(), 2u);
  // The label alone does not tell whether a report is due, since it outlives the one it was sent
  // with.
  EXPECT_EQ(ads().Position, "结算视频双倍金币") << "the label stays after a report";

  const std::string lines = log.text();
  for (const char* secret : {kAppKey, kAppId, kPlacement})
    EXPECT_EQ(lines.find(secret), std::string::npos) << "log holds an SDK value";
  EXPECT_EQ(lines.find(platform->key()), std::string::npos);
  // A time and its sign would let anyone replay the report: the sign is masked.
  EXPECT_EQ(lines.find("sign=" + param(reports[0], "sign")), std::string::npos);
  EXPECT_NE(lines.find("&sign=masked&"), std::string::npos);
  // Only the first four characters of the placement may appear; the loop above checks that the
  // whole value does not.
  EXPECT_NE(lines.find("Developer callback onAdLoad :pl01**********"), std::string::npos);
  EXPECT_NE(lines.find("position:    超时复活+时长"), std::string::npos);
}

// The level-complete and time-over screens stop game time; their adverts
// still play, pay and report.
TEST_F(AdvertTest, AdvertsRunWhileGameTimeStands) {
  readyAdvert();
  // Set to zero only after the first advert has loaded. Playing, paying, reporting and the next
  // load must then all run on a clock that the time scale does not stop.
  world().setTimeScale(0);
  RewardCaller* c = caller(reward_label::kDoubleCoins);
  ASSERT_TRUE(c->GetReward());
  seconds(5.2);
  EXPECT_EQ(c->paid, 1);
  ASSERT_TRUE(until([&] { return platform->callbacks().size() == 1; }));
  click("AdClose");
  ASSERT_TRUE(until([&] { return ads().hasReady(); }));
}

TEST_F(AdvertTest, AdvertEndingWithoutItsRewardDropsItsAction) {
  struct Case {
    const char* what;
    bool earlyCloseSetting;
  };
  // Both endings come before the reward is due: one by the player's click after a second, the
  // other by the SDK without a click.
  for (const Case& c : {Case{"player closes early", false}, Case{"advert closes itself early", true}}) {
    SCOPED_TRACE(c.what);
    set("ads.standin.early_close", c.earlyCloseSetting ? "true" : "false");
    readyAdvert();
    RewardCaller* first = caller(reward_label::kUnlockGun);
    ASSERT_TRUE(first->GetReward());
    // Read after the advert is shown, so the one extra load expected below is the one that follows
    // its end.
    const int loads = adSdk().loadRequests();
    seconds(1);
    if (!c.earlyCloseSetting) click("AdClose");
    seconds(2);
    EXPECT_FALSE(adSdk().showing());
    EXPECT_EQ(first->paid, 0);
    EXPECT_EQ(AdAutoLoad::subscriberCount(), 0);
    EXPECT_EQ(adSdk().loadRequests(), loads + 1) << "a new advert is asked for";
    EXPECT_EQ(reportsAfterAWhile(), 0u);

    // The next watched advert pays its own action only, in one report.
    auto cfg = adSdk().config();
    // Changed on the running SDK, so the next advert plays to its reward in the same game and any
    // action left over from the first would be caught.
    cfg.earlyClose = false;
    adSdk().setConfig(cfg);
    ASSERT_TRUE(until([&] { return ads().hasReady(); }));
    RewardCaller* second = caller(reward_label::kDoubleCoins);
    ASSERT_TRUE(second->GetReward());
    seconds(5.2);
    EXPECT_EQ(first->paid, 0);
    EXPECT_EQ(second->paid, 1);
    EXPECT_EQ(reportsAfterAWhile(), 1u);
    EXPECT_EQ(platform->callbacks()[0].position, "结算视频双倍金币");
    // The next case starts a new game with empty records; otherwise its counts and the callback at
    // index 0 would still hold this case's report.
    game.reset();
    platform->clearRecords();
  }
}

// A failure to play differs from an early close: the action is dropped as well, but no new advert
// is asked for, so the reward button stays without effect afterwards.
TEST_F(AdvertTest, PlayFailureDropsTheActionAndLoadsNothingNew) {
  set("ads.standin.play_failure", "true");
  readyAdvert();
  RewardCaller* c = caller(reward_label::kMoreTime);
  const int loads = adSdk().loadRequests();
  // Still true, because an advert was loaded and the show was accepted; the failure comes only
  // afterwards.
  ASSERT_TRUE(c->GetReward());
  seconds(6);
  EXPECT_FALSE(active("AdvertCanvas"));
  EXPECT_EQ(c->paid, 0);
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 0);
  EXPECT_EQ(adSdk().loadRequests(), loads);
  EXPECT_FALSE(ads().hasReady());
  EXPECT_FALSE(c->GetReward());
  EXPECT_EQ(reportsAfterAWhile(), 0u);
}

TEST_F(AdvertTest, LoadFailureLeavesEveryRewardButtonInert) {
  // The two settings fail on opposite values, "true" for load_failure and "false" for fill. Both
  // are first put back to working values, so each round tests one cause.
  for (const char* setting : {"ads.standin.load_failure", "ads.standin.fill"}) {
    SCOPED_TRACE(setting);
    set("ads.standin.load_failure", "false");
    set("ads.standin.fill", "true");
    set(setting, std::string(setting) == "ads.standin.fill" ? "false" : "true");
    startGame();
    ASSERT_TRUE(agreeAndReachMenu());
    bool everReady = false;
    for (int i = 0; i < 600; ++i) {
      frame();
      // Collected over all the frames, since an advert that was ready only for a moment would be
      // missed by one check at the end.
      everReady = everReady || ads().hasReady();
    }
    EXPECT_FALSE(everReady);
    EXPECT_EQ(adSdk().loadRequests(), 1) << "a failed load is not retried";
    for (const char* label : {reward_label::kDoubleCoins, reward_label::kMoreTime, reward_label::kUnlockGun})
      EXPECT_FALSE(caller(label)->GetReward());
    frame();
    EXPECT_FALSE(active("AdvertCanvas"));
    EXPECT_EQ(AdAutoLoad::subscriberCount(), 0);
    game.reset();
  }
}

TEST_F(AdvertTest, OneServiceForTheRunAndNoActionOfAnOwnerThatLeft) {
  readyAdvert();
  AdAutoLoad* service = AdAutoLoad::instance.get();
  // Shared with the action, so the count can still be read after the owner has gone with its
  // scene.
  auto goneRuns = std::make_shared<int>(0);
  RewardCaller* leaving = caller(reward_label::kDoubleCoins);
  ASSERT_TRUE(
      service->showRewarded(leaving, "Pay", {.label = reward_label::kDoubleCoins, .granted = [goneRuns] { ++*goneRuns; }}));
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 1);

  // The start-up scene again brings a second service, which removes itself.
  world().loadScene("Start");
  frames(2);
  EXPECT_EQ(AdAutoLoad::instance.get(), service);
  EXPECT_EQ(world().findObjectsOfType<AdAutoLoad>().size(), 1u);
  // The action went with its owner while the advert was still in use, so the reward that follows
  // finds nothing to run.
  EXPECT_EQ(AdAutoLoad::subscriberCount(), 0);
  seconds(5.2);
  click("AdClose");
  EXPECT_EQ(*goneRuns, 0);
  EXPECT_EQ(reportsAfterAWhile(), 0u) << "nothing granted, nothing reported";

  ASSERT_TRUE(until([&] { return ads().hasReady(); }));
  RewardCaller* staying = caller(reward_label::kMoreTime);
  ASSERT_TRUE(staying->GetReward());
  seconds(5.2);
  // The surviving service still pays a new owner after the scene change, and the dropped action
  // stays at 0.
  EXPECT_EQ(staying->paid, 1);
  EXPECT_EQ(*goneRuns, 0);
}

}  // namespace
}  // namespace ws::onlinetest
