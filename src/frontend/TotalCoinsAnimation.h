#pragma once
// A pulse of the total-coins display: its animation's "TotalCoins" flag is raised, and
// lowered one second of game time later.
#include "platform/core/Object.h"

namespace ws {

class Animator;

class TotalCoinsAnimation : public Component {
  WS_COMPONENT(TotalCoinsAnimation)
 public:
  static constexpr float kPulseSeconds = 1.0f;
  Handle<Animator> anim;

  TotalCoinsAnimation();
  void TottalCoinAinm();
  void StopAnim();
};

}  // namespace ws
