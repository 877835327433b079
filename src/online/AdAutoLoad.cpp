#include "online/AdAutoLoad.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "online/AdPlatformRequest.h"
#include "online/OnlineLog.h"
#include "online/OnlineSettings.h"
#include "online/RewardJournal.h"
#include "platform/app/AppServices.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

void AdAutoLoad::awake() {
  if (instance && instance.get() != this) {
    duplicate_ = true;
    world().destroy(gameObject());
    return;
  }
  instance = this;
  world().dontDestroyOnLoad(gameObject());
  publish("InitSDK", &AdAutoLoad::InitSDK);
  publish("LoadRewardAD", &AdAutoLoad::LoadRewardAD);
  publish("showAutoAd", &AdAutoLoad::showAutoAd);
  const online::OnlineConfig c = online::OnlineConfig::fromSettings();
  domain_ = c.domain;
  key_ = c.key;
  REWARD_VIDEO_AD_PLACEMENT_ID = c.placementId;
  AD_APP_ID = c.appId;
  AD_APP_KEY = c.appKey;
  // Rewards paid before the last run stopped and not yet granted are granted now, once.
  for (const reward_journal::Entry& e : reward_journal::replay(store())) replayed_.push_back(e.label);
}

void AdAutoLoad::update() {
  // Reward actions of objects that have left with their scene must not wait
  // for the next reward to be found out.
  if (!duplicate_) OnRewardedAdCompletedEvent.dropOrphans();
}

void AdAutoLoad::onDestroy() {}

bool AdAutoLoad::showRewarded(Component* owner, std::string name, RewardOffer offer) {
  if (!owner || !hasReady()) return false;
  const std::string label = offer.label;
  showAutoAd();
  OnRewardedAdCompletedEvent.bind(showing_, owner, std::move(name), std::move(offer));
  Position = label;
  return true;
}

bool AdAutoLoad::showingFor(const Component* owner) const {
  return !showing_.empty() && OnRewardedAdCompletedEvent.showingOf(owner) == showing_;
}

int AdAutoLoad::subscriberCount() { return static_cast<int>(OnRewardedAdCompletedEvent.size()); }

// ------------------------------------------------------------------ SDK

void AdAutoLoad::InitSDK() {
  spdlog::info("InitSDK");
  ads::RewardedVideoService& sdk = ads::rewardedVideo();
  sdk.setDebugLog(true);
  sdk.init(AD_APP_ID, AD_APP_KEY);
  const std::string host = online::OnlineConfig::fromSettings().trackingHost;
  if (host.empty()) {
    spdlog::warn("tracking host not set; no start event sent");
  } else {
    const AppServices& app = appServices();
    startRoutine(SendData(adplatform::trackingUrl(host, app.deviceId(), app.packageName(), app.productName())));
  }
  invoke([this] { LoadRewardAD(); }, 2.0f);
  // Rewards granted at start are reported once the player is logged in again.
  for (const std::string& label : std::exchange(replayed_, {})) get(label);
}

void AdAutoLoad::LoadRewardAD() {
  spdlog::info("LoadReward");
  ads::RewardedVideoService& sdk = ads::rewardedVideo();
  if (attachedTo_ != sdk.serial()) {
    attachedTo_ = sdk.serial();
    using Fn = void (AdAutoLoad::*)(ads::RewardedVideoService&, const ads::AdEvent&);
    Handle<AdAutoLoad> self(this);
    auto bound = [self](Fn fn) {
      return [self, fn](ads::RewardedVideoService& s, const ads::AdEvent& e) {
        if (AdAutoLoad* a = self.get()) (a->*fn)(s, e);
      };
    };
    sdk.addHandler(ads::AdEventKind::Loaded, bound(&AdAutoLoad::onAdLoad));
    sdk.addHandler(ads::AdEventKind::LoadFailed, bound(&AdAutoLoad::onAdLoadFail));
    sdk.addHandler(ads::AdEventKind::VideoStarted, bound(&AdAutoLoad::onAdVideoStartEvent));
    sdk.addHandler(ads::AdEventKind::VideoEnded, bound(&AdAutoLoad::onAdVideoEndEvent));
    sdk.addHandler(ads::AdEventKind::VideoPlayFailed, bound(&AdAutoLoad::onAdVideoPlayFail));
    sdk.addHandler(ads::AdEventKind::Clicked, bound(&AdAutoLoad::onAdClick));
    sdk.addHandler(ads::AdEventKind::Reward, bound(&AdAutoLoad::onReward));
    sdk.addHandler(ads::AdEventKind::Closed, bound(&AdAutoLoad::onAdVideoClosedEvent));
  }
  sdk.load(REWARD_VIDEO_AD_PLACEMENT_ID, {});
}

bool AdAutoLoad::hasReady() const { return ads::rewardedVideo().isReady(REWARD_VIDEO_AD_PLACEMENT_ID); }

void AdAutoLoad::showAutoAd() {
  spdlog::info("ShowReward");
  if (hasReady()) {
    // Every showing has its own id: its reward is paid once, and only its own action.
    showing_ = reward_journal::newShowingId();
    OnRewardedAdCompletedEvent.clear();
    ads::rewardedVideo().show(REWARD_VIDEO_AD_PLACEMENT_ID);
  } else
    spdlog::info("ad not ready, check your log");
}

Routine AdAutoLoad::SendData(std::string url) {
  // The tracking interface speaks plain http only; this request alone may use it.
  HttpGetOptions plain;
  plain.plainHttpListed = true;
  std::shared_ptr<HttpRequest> req = http().get(url, {}, plain);
  // A named awaiter: GCC 12 destroys a temporary one holding captures twice.
  WaitUntil finished{[req] { return req->done(); }};
  co_await finished;
}

// ------------------------------------------------------------------ event handlers

void AdAutoLoad::onAdLoad(ads::RewardedVideoService&, const ads::AdEvent& e) {
  spdlog::info("Developer callback onAdLoad :{}", online::maskedId(e.placementId));
}

void AdAutoLoad::onAdLoadFail(ads::RewardedVideoService&, const ads::AdEvent& e) {
  spdlog::info("Developer callback onAdLoadFail :{} code {} message {}", online::maskedId(e.placementId), e.errorCode,
               online::logSafe(e.errorMessage));
}

void AdAutoLoad::onAdVideoStartEvent(ads::RewardedVideoService&, const ads::AdEvent& e) {
  spdlog::info("Developer callback onAdVideoStartEvent :{}", ads::detailsJson(e));
}

void AdAutoLoad::onAdVideoEndEvent(ads::RewardedVideoService&, const ads::AdEvent& e) {
  spdlog::info("Developer callback onAdVideoEndEvent :{}", ads::detailsJson(e));
}

void AdAutoLoad::onAdVideoPlayFail(ads::RewardedVideoService&, const ads::AdEvent& e) {
  spdlog::info("Developer callback onAdVideoPlayFail :{}", online::logSafe(e.errorMessage));
  // Nothing was paid: the action of that showing goes with it.
  OnRewardedAdCompletedEvent.drop(showing_);
  showing_.clear();
}

void AdAutoLoad::onAdClick(ads::RewardedVideoService&, const ads::AdEvent& e) {
  spdlog::info("Developer callback onAdClick :{}", online::maskedId(e.placementId));
}

void AdAutoLoad::onReward(ads::RewardedVideoService&, const ads::AdEvent& e) {
  spdlog::info("Developer callback onReward :{}", ads::detailsJson(e));
  pay(showing_);
}

void AdAutoLoad::pay(const std::string& showing) {
  // Taken off as it is paid: a second reward for the same showing finds nothing.
  std::optional<RewardEvent::Entry> waiting = OnRewardedAdCompletedEvent.take(showing);
  // No waiting action, no report: nothing was paid.
  if (!waiting) return;
  RewardOffer& offer = waiting->offer;
  Store& s = store();
  const bool journalled = !offer.grant.empty();
  // Journalled first: a game killed from here on grants it at its next start.
  if (journalled) reward_journal::record(s, {showing, offer.label, offer.grant});
  reward_journal::step("journalled");
  if (offer.accept && !offer.accept()) {
    if (journalled) reward_journal::drop(s, showing);
    spdlog::info("the reward of this advert can no longer be granted; nothing is reported");
    return;
  }
  if (journalled) reward_journal::grant(s, showing);
  reward_journal::step("granted");
  if (offer.granted) offer.granted();
  get(offer.label);
  reward_journal::step("reported");
}

void AdAutoLoad::onAdVideoClosedEvent(ads::RewardedVideoService&, const ads::AdEvent& e) {
  spdlog::info("Developer callback onAdVideoClosedEvent :{}", ads::detailsJson(e));
  // An advert closed before its reward drops its action rather than pass it to the next one.
  OnRewardedAdCompletedEvent.drop(showing_);
  showing_.clear();
  LoadRewardAD();
}

// ------------------------------------------------------------------ callback report

std::string AdAutoLoad::GetTimeStamp() const {
  std::string t = adplatform::timeStamp();
  spdlog::info("time:    {}", t);
  return t;
}

std::string AdAutoLoad::GetSign(const std::string& time) const { return adplatform::sign(time, key_); }

void AdAutoLoad::get(const std::string& pos) {
  const std::string time = GetTimeStamp();
  std::string user = store().getString(keys::kUserId);
  if (!adplatform::validUserId(user)) user.clear();
  const QueryParams params = adplatform::callbackParams(time, GetSign(time), user, pos);
  spdlog::info("Current time:     {}", adplatform::utcDateTimeText());
  JsonUrl = adplatform::requestUrl(domain_, url, params);
  spdlog::info("Full URL :    {}", online::logSafe(adplatform::logTarget(url, params), adplatform::kMaxLoggedUrl));
  getData();
}

void AdAutoLoad::getData() { startRoutine(sendReport(JsonUrl)); }

Routine AdAutoLoad::sendReport(std::string address) {
  spdlog::info("Start getting data");
  std::shared_ptr<HttpRequest> req = http().get(address, adplatform::requestHeaders());
  spdlog::info("wait for web request");
  // A named awaiter: GCC 12 destroys a temporary one holding captures twice.
  WaitUntil finished{[req] { return req->done(); }};
  co_await finished;
  spdlog::info("Error {}", online::logSafe(req->error()));
  if (!req->ok()) {
    // The reward is already paid; a lost report changes nothing for the player.
    spdlog::info("Opps Something went wrong");
    co_return;
  }
  spdlog::info("Data:    {}", online::logSafe(req->body()));
  ProcessJsonData(req->body());
}

void AdAutoLoad::ProcessJsonData(const std::string& body) {
  const auto answer = adplatform::readControllerAnswer(body);
  if (!answer) {
    spdlog::info("the answer is not JSON");
    return;
  }
  spdlog::info("error no:    {}", answer->errno_);
  spdlog::info("position:    {}", Position);
}

}  // namespace ws
