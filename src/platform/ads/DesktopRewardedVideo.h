#pragma once
// The rewarded-video SDK on desktop: a full-screen advert of a few seconds,
// drawn with our own UI on a canvas above everything else, with a close
// button. Headless runs get the same UI objects, so scenarios click
// "AdClose" like a player would.
//
// Objects of the advert (while one shows):
//   "AdvertCanvas"                      the canvas (sorting order kSortingOrder)
//   "AdvertCanvas/Advert"               full-screen panel; clicking it is the ad's click
//   "AdvertCanvas/Advert/AdTitle"       "广告 Advert"
//   "AdvertCanvas/Advert/AdCountdown"   seconds left, then "奖励已获得 Reward earned"
//   "AdvertCanvas/AdClose"              closes the advert ("跳过 Skip" before the end)
#include <memory>
#include <string>

#include "platform/ads/RewardedVideo.h"
#include "platform/core/Handle.h"

namespace ws {
class GameObject;
class Text;
class Image;
}  // namespace ws

namespace ws::ads {

struct DesktopAdConfig {
  // false: every load ends in "no fill".
  bool fill = true;
  // Loads fail with a network error.
  bool loadFailure = false;
  // show() fails to play.
  bool playFailure = false;
  // The advert closes by itself halfway, before its reward.
  bool earlyClose = false;
  // Real seconds a load takes and the advert runs.
  float loadSeconds = 0.5f;
  float advertSeconds = 5.0f;
};

class DesktopRewardedVideo final : public RewardedVideoService {
 public:
  static constexpr int kSortingOrder = 1000;
  static constexpr int kNoFillCode = 3001;
  static constexpr int kNetworkErrorCode = 1001;
  static constexpr int kPlayErrorCode = 2002;

  explicit DesktopRewardedVideo(DesktopAdConfig config = {}) : config_(config) {}
  ~DesktopRewardedVideo() override;

  void setConfig(const DesktopAdConfig& c) { config_ = c; }
  const DesktopAdConfig& config() const { return config_; }

  void setDebugLog(bool on) override { debugLog_ = on; }
  void init(const std::string& appId, const std::string& appKey) override;
  void load(const std::string& placementId, const std::map<std::string, std::string>& extras) override;
  bool isReady(const std::string& placementId) const override;
  void show(const std::string& placementId) override;
  void update(float realDelta) override;

  // For tests and the log: what happened so far.
  bool initialised() const { return initialised_; }
  int loadRequests() const { return loadRequests_; }
  int shows() const { return shows_; }
  bool showing() const { return showing_; }

  // The close button and the advert itself, as a tap would.
  void close();
  void clickAdvert();

 private:
  enum class LoadState { Idle, Loading, Ready };
  AdEvent event(AdEventKind kind) const;
  void buildOverlay();
  void destroyOverlay();
  void finishVideo();

  DesktopAdConfig config_;
  bool debugLog_ = false;
  bool initialised_ = false;
  std::string placement_;
  LoadState load_ = LoadState::Idle;
  float loadLeft_ = 0;
  bool showing_ = false;
  bool rewarded_ = false;
  float playLeft_ = 0;
  float earlyCloseAt_ = -1;
  int loadRequests_ = 0;
  int shows_ = 0;
  Handle<GameObject> overlay_;
  Handle<Text> countdown_;
  Handle<Text> closeLabel_;
  Handle<Image> progress_;
  // Read by the advert's buttons, which may outlive this service.
  std::shared_ptr<DesktopRewardedVideo*> self_ = std::make_shared<DesktopRewardedVideo*>(this);
};

}  // namespace ws::ads
