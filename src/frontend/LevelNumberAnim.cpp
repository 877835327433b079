/*
 * Scales the caption up, then down from the first tween's completion; the callback holds a handle
 * because the text may be destroyed in between.
 */
#include "frontend/LevelNumberAnim.h"

#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace ws {

void LevelNumberAnim::start() {
  GameObject* t = LevelText.get();
  if (!t) return;
  Handle<GameObject> h(t);
  world().tweens().scale(t->transform(), Vec3(1.0f), kInSeconds).setEase(Ease::OutBounce).onComplete([h] {
    if (GameObject* g = h.get()) g->world().tweens().scale(g->transform(), Vec3(0.0f), kOutSeconds).setEase(Ease::InSine);
  });
}

}  // namespace ws
