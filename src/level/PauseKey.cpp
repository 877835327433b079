/*
 * On Escape, clicks at most one button, trying resume first. The else matters: a resume click that
 * makes pause pressable cannot pause again within the same press.
 */
#include "level/PauseKey.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace ws {

namespace {
bool pressable(const Button* b) { return b && b->gameObject()->activeInHierarchy() && b->enabled() && b->isInteractable(); }
}  // namespace

void PauseKey::update() {
  if (!world().input().keyThisFrame("Escape")) return;
  if (Button* r = resumeButton.get(); pressable(r))
    r->click();
  else if (Button* p = pauseButton.get(); pressable(p))
    p->click();
}

}  // namespace ws
