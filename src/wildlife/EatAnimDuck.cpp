/*
 * Uses the animator's "Die" bool for the peck: set at 2 s, cleared at 3 s, set again at 7 s, and
 * so on.
 */
#include "wildlife/EatAnimDuck.h"

#include "platform/anim/Animation.h"
#include "platform/core/World.h"

namespace ws {

void EatAnimDuck::start() {
  invokeRepeating(
      [this] {
        if (Animator* a = anim.get()) a->setBool("Die", true);
        invoke(
            [this] {
              if (Animator* a = anim.get()) a->setBool("Die", false);
            },
            1.0f);
      },
      2.0f, 5.0f);
}

}  // namespace ws
