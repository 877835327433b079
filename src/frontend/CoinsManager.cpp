/*
 * Drives the coins in two tween stages on unscaled time: start pops them all to full size, and
 * each finished pop calls fly for that coin's own flight time.
 */
#include "frontend/CoinsManager.h"

#include "frontend/CountUpText.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace ws {

void CoinsManager::start() {
  Handle<CoinsManager> self(this);
  for (size_t i = 0; i < coinsImg.size(); ++i) {
    GameObject* coin = coinsImg[i].get();
    if (!coin) continue;
    world().tweens().scale(coin->transform(), Vec3(1), kPopSeconds).setIgnoreTimeScale().onComplete([self, i] {
      if (CoinsManager* m = self.get()) m->fly(i);
    });
  }
}

void CoinsManager::fly(size_t i) {
  GameObject* coin = coinsImg[i].get();
  GameObject* target = TargetPos.get();
  // Tested before the target check, so the count starts as coin 0 takes off even when there is no
  // target.
  if (i == 0)
    if (CountUpText* c = coinCount_Script.get()) c->actNow = true;
  if (!coin || !target) return;
  Tween& t = world().tweens().move(coin->transform(), target->transform().position(), kFlightSeconds[i]);
  t.setEase(Ease::InSine).setIgnoreTimeScale();
  // The last coin has the longest flight, 1.1 s, so the sound stops about 1.6 s after start.
  if (i + 1 == coinsImg.size()) {
    Handle<CoinsManager> self(this);
    t.onComplete([self] {
      if (CoinsManager* m = self.get())
        if (AudioSource* a = m->CoinSound.get()) a->stop();
    });
  }
}

}  // namespace ws
