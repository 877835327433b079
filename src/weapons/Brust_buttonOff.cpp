/*
 * Deactivates the button's whole object on each enable, doing nothing if the controller or button
 * is absent; disabling this component does not show it again.
 */
#include "weapons/Brust_buttonOff.h"

#include "level/GamePlayController.h"
#include "platform/ui/Ui.h"

namespace ws {

void Brust_buttonOff::onEnable() {
  if (GamePlayController* hud = GamePlayController::instance.get())
    if (Button* b = hud->Single_Brust_Btn.get()) b->gameObject()->setActive(false);
}

}  // namespace ws
