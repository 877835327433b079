#pragma once
// The second half of the purchase celebration: a reward sound while the bought gun and its
// sparkle grow from nothing to full size. Starts disabled; BuyPanel enables it.
// GamPlayShop (sic) is its published class name; the in-level shop itself is
// GamePlayShopManager.
#include "platform/core/Object.h"

namespace ws {

class AudioSource;

class GamPlayShop : public Component {
  WS_COMPONENT(GamPlayShop)
 public:
  static constexpr float kGrowSeconds = 1.0f;

  Handle<GameObject> Gun;
  Handle<GameObject> Sparkle;
  Handle<AudioSource> RewardAudio;

  void start() override;
};

}  // namespace ws
