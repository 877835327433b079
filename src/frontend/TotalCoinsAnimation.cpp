/*
 * Turns an animator flag on and queues StopAnim to turn it off after kPulseSeconds; StopAnim is
 * also published, so it can be called by name.
 */
#include "frontend/TotalCoinsAnimation.h"

#include "platform/anim/Animation.h"

namespace ws {

TotalCoinsAnimation::TotalCoinsAnimation() {
  publish("TottalCoinAinm", &TotalCoinsAnimation::TottalCoinAinm);
  publish("StopAnim", &TotalCoinsAnimation::StopAnim);
}

void TotalCoinsAnimation::TottalCoinAinm() {
  if (Animator* a = anim.get()) a->setBool("TotalCoins", true);
  invoke([this] { StopAnim(); }, kPulseSeconds);
}

void TotalCoinsAnimation::StopAnim() {
  if (Animator* a = anim.get()) a->setBool("TotalCoins", false);
}

}  // namespace ws
