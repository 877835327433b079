#pragma once
// The rewarded-video service as its callers see it. Until the advertising SDK is wired in
// no advert is ever ready, so every reward button does nothing.
#include <functional>
#include <string>

#include "platform/core/Object.h"

namespace ws {

class AdAutoLoad : public Component {
  WS_COMPONENT(AdAutoLoad)
 public:
  static inline Handle<AdAutoLoad> instance;

  // Label of the reward the advert being shown pays.
  std::string Position;

  void awake() override;

  bool hasReady() const { return false; }
  void showAutoAd();

  // OnRewardedAdCompletedEvent: actions run, in subscription order, when an advert pays.
  // An action is named by its owner and name, so unsubscribing removes one subscription of
  // that action; actions whose owner is gone never run.
  static void subscribe(Component* owner, const std::string& action, std::function<void()> fn);
  static void unsubscribe(Component* owner, const std::string& action);
  static int subscriberCount();
};

}  // namespace ws
