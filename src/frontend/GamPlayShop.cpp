/*
 * Starts the reward sound and both one-second growth tweens together; a missing sound or object is
 * skipped without holding up the rest.
 */
#include "frontend/GamPlayShop.h"

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace ws {

void GamPlayShop::start() {
  if (AudioSource* a = RewardAudio.get()) a->play();
  for (const Handle<GameObject>& h : {Sparkle, Gun})
    if (GameObject* go = h.get()) world().tweens().scale(go->transform(), Vec3(1), kGrowSeconds).setEase(Ease::InSine);
}

}  // namespace ws
