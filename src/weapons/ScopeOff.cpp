#include "weapons/ScopeOff.h"

#include "level/GamePlayController.h"
#include "level/gamplaymanager.h"
#include "platform/ui/Ui.h"

namespace ws {

void ScopeOff::onEnable() {
  if (GamePlayController* hud = GamePlayController::instance.get())
    if (Button* b = hud->Single_Brust_Btn.get()) b->gameObject()->setActive(true);
  if (gamplaymanager* g = gamplaymanager::instance.get())
    for (const Handle<GameObject>& h : g->ScopeBtn)
      if (GameObject* go = h.get()) go->setActive(false);
}

}  // namespace ws
