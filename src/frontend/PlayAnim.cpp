/*
 * Starts two endless tweens. The scale runs to 1, so the button moves only if its starting size
 * differs, and the icon's turn jumps back to its start each round.
 */
#include "frontend/PlayAnim.h"

#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace ws {

void PlayAnim::start() {
  TweenSystem& t = world().tweens();
  if (GameObject* p = play.get()) t.scale(p->transform(), Vec3(1.0f), 1.0f).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
  if (GameObject* i = PlayIcon.get()) t.rotateLocal(i->transform(), Vec3(0, 180, 0), 2.0f).setLoops(-1, LoopType::Restart);
}

}  // namespace ws
