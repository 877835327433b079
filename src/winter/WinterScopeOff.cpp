/*
 * Hides the rifle scope buttons when a gun without a scope is enabled.
 */
#include "winter/WinterScopeOff.h"

#include "winter/WinterGamePlayController.h"

namespace ws {

void WinterScopeOff::onEnable() {
  WinterGamePlayController* hud = WinterGamePlayController::instance.get();
  if (!hud) return;
  // The pistol buttons are not listed; WinterScopeSwitch::onDisable hides them with their gun.
  for (Handle<GameObject>* b :
       {&hud->PDRScopeOn_Btn, &hud->PDRScopeOff_Btn, &hud->QK_ScopeOn_Btn, &hud->QK_ScopeOff_Btn, &hud->CQ_ScopeOn_Btn,
        &hud->CQ_ScopeOff_Btn, &hud->Carbine_ScopeOn_Btn, &hud->Carbine_ScopeOff_Btn})
    if (GameObject* go = b->get()) go->setActive(false);
}

}  // namespace ws
