/*
 * Plays the part of an advertising SDK with two countdowns, one for loading and one for the
 * running advert, both moved on by update(). A load goes from Idle through Loading to Ready, and
 * show() uses it up and builds the overlay. Outcomes are queued with post() and reach the handlers
 * only when the base class dispatches them, never inside the call that caused them. The overlay's
 * buttons find the service through the shared pointer in self_, which the destructor clears.
 */
#include "platform/ads/DesktopRewardedVideo.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/UiBuilder.h"

namespace ws::ads {

// Clearing the shared pointer first makes owner() return null in any button callback that still
// exists, so a late tap does nothing.
DesktopRewardedVideo::~DesktopRewardedVideo() {
  *self_ = nullptr;
  destroyOverlay();
}

// The placement is the one given to the latest load(), also when show() was asked for another.
AdEvent DesktopRewardedVideo::event(AdEventKind kind) const {
  AdEvent e;
  e.kind = kind;
  e.placementId = placement_;
  e.details = {{"ad_source", "desktop"}, {"ad_type", "rewarded_video"}};
  if (kind == AdEventKind::Reward) {
    e.details["reward_name"] = "reward";
    e.details["reward_amount"] = "1";
  }
  return e;
}

void DesktopRewardedVideo::init(const std::string& appId, const std::string& appKey) {
  // The id and key only identify the account at a real SDK; nothing here keeps them.
  initialised_ = true;
  if (debugLog_)
    spdlog::debug("ads: desktop SDK ready (application id {}, key {})", appId.empty() ? "not set" : "set",
                  appKey.empty() ? "not set" : "set");
}

// Calling this again while a load runs restarts its countdown, and one result follows, not two. On
// a ready advert only the placement changes, so the advert then counts as ready for the new one.
void DesktopRewardedVideo::load(const std::string& placementId, const std::map<std::string, std::string>&) {
  ++loadRequests_;
  placement_ = placementId;
  if (load_ == LoadState::Ready) {
    // Already filled: the same advert is reported again.
    post(event(AdEventKind::Loaded));
    return;
  }
  load_ = LoadState::Loading;
  loadLeft_ = config_.loadSeconds;
  if (debugLog_) spdlog::debug("ads: loading a rewarded video");
}

// A load can finish while an advert shows; it counts as ready only once that advert is over.
bool DesktopRewardedVideo::isReady(const std::string& placementId) const {
  return initialised_ && load_ == LoadState::Ready && !showing_ && placementId == placement_;
}

void DesktopRewardedVideo::show(const std::string& placementId) {
  if (!isReady(placementId) || !World::currentOrNull()) {
    AdEvent e = event(AdEventKind::VideoPlayFailed);
    e.errorCode = kPlayErrorCode;
    e.errorMessage = "no advert ready";
    post(std::move(e));
    return;
  }
  // A shown advert is used up, whether it plays or not.
  load_ = LoadState::Idle;
  if (config_.playFailure) {
    AdEvent e = event(AdEventKind::VideoPlayFailed);
    e.errorCode = kPlayErrorCode;
    e.errorMessage = "video failed to play";
    post(std::move(e));
    return;
  }
  ++shows_;
  showing_ = true;
  rewarded_ = false;
  playLeft_ = config_.advertSeconds;
  // Half the running time, so 2.5 for a 5 second advert; a negative value means no early close.
  earlyCloseAt_ = config_.earlyClose ? config_.advertSeconds * 0.5f : -1.0f;
  buildOverlay();
  post(event(AdEventKind::VideoStarted));
}

void DesktopRewardedVideo::update(float dt) {
  // This part runs before the return for no advert showing, so loads move on with or without one
  // on screen.
  if (load_ == LoadState::Loading) {
    loadLeft_ -= dt;
    if (loadLeft_ <= 0) {
      if (config_.loadFailure || !config_.fill) {
        load_ = LoadState::Idle;
        AdEvent e = event(AdEventKind::LoadFailed);
        // A network failure takes precedence over missing fill when both are configured.
        e.errorCode = config_.loadFailure ? kNetworkErrorCode : kNoFillCode;
        e.errorMessage = config_.loadFailure ? "network error" : "no fill";
        post(std::move(e));
      } else {
        load_ = LoadState::Ready;
        post(event(AdEventKind::Loaded));
      }
    }
  }
  if (!showing_) return;
  if (!overlay_) {
    // The advert's objects went away with their world: the advert is over.
    showing_ = false;
    post(event(AdEventKind::Closed));
    return;
  }
  const float before = playLeft_;
  playLeft_ -= dt;
  const float elapsed = config_.advertSeconds - playLeft_;
  // Tested before the end of the video, so even one long step past both points closes the advert
  // without a reward.
  if (earlyCloseAt_ >= 0 && elapsed >= earlyCloseAt_ && !rewarded_) {
    close();
    return;
  }
  if (!rewarded_) {
    if (playLeft_ <= 0) {
      finishVideo();
    } else if (std::ceil(before) != std::ceil(playLeft_) || before == config_.advertSeconds) {
      if (Text* t = countdown_.get()) t->text = std::to_string(static_cast<int>(std::ceil(playLeft_))) + "s";
    }
    if (Image* p = progress_.get()) p->setFillAmount(config_.advertSeconds > 0 ? elapsed / config_.advertSeconds : 1.0f);
  }
}

// The advert stays on screen until close(), which posts Closed after these two events. Setting
// rewarded_ keeps later updates from paying again and from closing early.
void DesktopRewardedVideo::finishVideo() {
  rewarded_ = true;
  if (Text* t = countdown_.get()) t->text = "奖励已获得 Reward earned";
  if (Text* t = closeLabel_.get()) t->text = "关闭 Close";
  if (Image* p = progress_.get()) p->setFillAmount(1.0f);
  post(event(AdEventKind::Reward));
  post(event(AdEventKind::VideoEnded));
}

// The guard lets one advert post Closed once, however often this is called. Closing before
// finishVideo() has run means no Reward event is posted.
void DesktopRewardedVideo::close() {
  if (!showing_) return;
  showing_ = false;
  destroyOverlay();
  post(event(AdEventKind::Closed));
}

void DesktopRewardedVideo::clickAdvert() {
  if (showing_) post(event(AdEventKind::Clicked));
}

void DesktopRewardedVideo::buildOverlay() {
  destroyOverlay();
  World& w = World::current();
  GameObject* c = uib::canvas(w, "AdvertCanvas", kSortingOrder);
  w.dontDestroyOnLoad(c);
  overlay_ = c;
  // The buttons may outlive this service (it can be replaced while an advert shows)
  // and must only act on the advert they belong to.
  Handle<GameObject> mine(c);
  std::shared_ptr<DesktopRewardedVideo*> self = self_;
  // A button acts only if the service still exists, its own canvas still exists and that canvas is
  // the one now showing. A button left from an earlier advert fails the last test and cannot close
  // the next one.
  auto owner = [self, mine]() -> DesktopRewardedVideo* {
    DesktopRewardedVideo* s = *self;
    return s && mine && s->overlay_ == mine.get() ? s : nullptr;
  };

  GameObject* advert = uib::panel(c, "Advert", Vec4(0.36f, 0.12f, 0.58f, 1));
  Button* body = advert->addComponent<Button>();
  body->targetGraphic = advert->getComponent<Image>();
  body->addListener([owner] {
    if (DesktopRewardedVideo* s = owner()) s->clickAdvert();
  });
  const Vec4 stripes[] = {{1.0f, 0.35f, 0.2f, 1}, {1.0f, 0.8f, 0.15f, 1}, {0.2f, 0.8f, 0.45f, 1}, {0.2f, 0.6f, 1.0f, 1}};
  // The centres fall at -600, -200, 200 and 600; at 360 wide, that leaves gaps of 40. Like the
  // other images here, the stripes take no raycasts, so a tap on them reaches the panel's button.
  for (int i = 0; i < 4; ++i)
    uib::image(advert, "Stripe" + std::to_string(i), uib::kCenter, Vec2(-600 + 400 * i, 330), Vec2(360, 40), {}, stripes[i])
        ->raycastTarget = false;
  uib::image(advert, "AdBadge", uib::kCenter, Vec2(0, 40), Vec2(980, 360), {}, Vec4(1.0f, 0.55f, 0.1f, 1))->raycastTarget = false;
  uib::text(advert, {.name = "AdTitle",
                     .pos = {0, 40},
                     .size = {960, 220},
                     .text = "广告 Advert",
                     .fontSize = 150,
                     .color = Vec4(1, 1, 0.85f, 1)});
  uib::text(advert, {.name = "AdSubtitle",
                     .pos = {0, -200},
                     .size = {1500, 70},
                     .text = "看完视频即可获得奖励  Watch to the end for your reward"});
  countdown_ = uib::text(advert, {.name = "AdCountdown",
                                  .pos = {0, -310},
                                  .size = {900, 90},
                                  .text = std::to_string(static_cast<int>(std::ceil(playLeft_))) + "s",
                                  .fontSize = 64,
                                  .color = Vec4(1, 0.95f, 0.4f, 1)});
  uib::image(advert, "AdTrack", uib::kBottom, Vec2(0, 80), Vec2(1600, 24), {}, Vec4(0, 0, 0, 0.35f))->raycastTarget = false;
  Image* bar = uib::image(advert, "AdProgress", uib::kBottom, Vec2(0, 80), Vec2(1600, 24), {}, Vec4(1, 0.85f, 0.2f, 1));
  bar->raycastTarget = false;
  bar->type = ImageType::Filled;
  bar->setFillAmount(0.0f);
  progress_ = bar;

  // A child of the canvas, not of the advert panel, so that closing is kept apart from the panel's
  // click.
  Button* close = uib::button(c, {.name = "AdClose",
                                  .anchor = uib::kTopRight,
                                  .pos = {-170, -80},
                                  .size = {260, 100},
                                  .label = "跳过 Skip",
                                  .color = Vec4(0.15f, 0.15f, 0.15f, 0.9f),
                                  .onClick = [owner] {
                                    if (DesktopRewardedVideo* s = owner()) s->close();
                                  }});
  // Kept so that finishVideo() can change the label from Skip to Close.
  closeLabel_ = close->gameObject()->getComponentInChildren<Text>(true);
}

void DesktopRewardedVideo::destroyOverlay() {
  // The object's own world destroys it, which need not be the current one. If the canvas is
  // already gone, only the handles are reset.
  if (GameObject* go = overlay_.get()) go->world().destroy(go);
  overlay_.reset();
  countdown_.reset();
  closeLabel_.reset();
  progress_.reset();
}

}  // namespace ws::ads
