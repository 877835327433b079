/*
 * Runs the slide stage: start hides the main gun models, tweens the panel to the target's position
 * and, once it arrives, enables the next script, which is held by handle in case it goes
 * meanwhile.
 */
#include "frontend/BuyPanel.h"

#include "frontend/GamPlayShop.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace ws {

void BuyPanel::start() {
  if (GameObject* m = MainGunsModels.get()) m->setActive(false);
  GameObject* panel = Panel.get();
  GameObject* target = TargetPos.get();
  if (!panel || !target) return;
  Handle<GamPlayShop> next = GamePlayShop_Script;
  world()
      .tweens()
      .move(panel->transform(), target->transform().position(), kSlideSeconds)
      .setEase(Ease::InOutSine)
      .onComplete([next] {
        if (GamPlayShop* s = next.get()) s->setEnabled(true);
      });
}

}  // namespace ws
