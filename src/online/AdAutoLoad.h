#pragma once
// The advertising service: keeps one rewarded video loaded, shows it on
// request, runs the waiting reward actions when the advert pays, and reports
// each paid reward to the ad platform. Lives for the whole run; a later copy
// destroys itself.
//
// Paying a reward by video:
//   AdAutoLoad* ads = AdAutoLoad::instance.get();
//   if (!ads || !ads->hasReady()) return;                 // no advert: nothing happens
//   ads->showRewarded(this, "RewardDoubled", {.label = reward_label::kDoubleCoins,
//                                             .grant = {.add = {{keys::kTotalCoins, points}}},
//                                             .granted = [this] { RewardDoubled(); }});
// The advert shown carries that one action. Its reward journals the grant, then writes it
// in one transaction with the journal entry's removal, runs `granted` and reports the label;
// an advert closed or failed without reward drops the action. An action whose owner has
// left the scene never runs.
#include <functional>
#include <string>
#include <vector>

#include "online/RewardEvent.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ws {

namespace reward_label {
inline constexpr const char* kDoubleCoins = "结算视频双倍金币";
inline constexpr const char* kMoreTime = "超时复活+时长";
inline constexpr const char* kUnlockGun = "解锁枪支";
}  // namespace reward_label

class AdAutoLoad : public Component {
  WS_COMPONENT(AdAutoLoad)
 public:
  static inline Handle<AdAutoLoad> instance;
  // The action the advert being shown pays; outlives scenes.
  static inline RewardEvent OnRewardedAdCompletedEvent;
  // SDK values, read from the settings when the service is created.
  static inline std::string REWARD_VIDEO_AD_PLACEMENT_ID;
  static inline std::string AD_APP_ID;
  static inline std::string AD_APP_KEY;

  // Shows the ready advert carrying the owner's named reward; false (nothing shown) when
  // no advert is ready.
  bool showRewarded(Component* owner, std::string name, RewardOffer offer);
  // An advert carrying that owner's reward is showing now.
  bool showingFor(const Component* owner) const;
  static int subscriberCount();

  // Label of the reward the advert being shown pays; kept after a report.
  std::string Position;
  // Address of the last callback report.
  std::string JsonUrl;

  void awake() override;
  void update() override;
  void onDestroy() override;

  void InitSDK();
  void LoadRewardAD();
  bool hasReady() const;
  void showAutoAd();

  void get(const std::string& pos);
  std::string GetTimeStamp() const;
  std::string GetSign(const std::string& time) const;
  void getData();
  void ProcessJsonData(const std::string& body);
  static Routine SendData(std::string url);

  void onAdLoad(ads::RewardedVideoService& sender, const ads::AdEvent& e);
  void onAdLoadFail(ads::RewardedVideoService& sender, const ads::AdEvent& e);
  void onAdVideoStartEvent(ads::RewardedVideoService& sender, const ads::AdEvent& e);
  void onAdVideoEndEvent(ads::RewardedVideoService& sender, const ads::AdEvent& e);
  void onAdVideoPlayFail(ads::RewardedVideoService& sender, const ads::AdEvent& e);
  void onAdClick(ads::RewardedVideoService& sender, const ads::AdEvent& e);
  void onReward(ads::RewardedVideoService& sender, const ads::AdEvent& e);
  void onAdVideoClosedEvent(ads::RewardedVideoService& sender, const ads::AdEvent& e);

 private:
  Routine sendReport(std::string url);
  void pay(const std::string& showing);

  // Labels of rewards granted from the journal at start, reported after InitSDK.
  std::vector<std::string> replayed_;
  // The advert showing now ("" when none).
  std::string showing_;

  const std::string url = "/v1/ad/callback";
  std::string domain_;
  std::string key_;
  bool duplicate_ = false;
  // Serial of the SDK service the handlers are attached to (once per service).
  uint64_t attachedTo_ = 0;
};

}  // namespace ws
