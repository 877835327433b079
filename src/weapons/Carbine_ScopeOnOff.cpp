#include "weapons/Carbine_ScopeOnOff.h"

#include "level/GamePlayController.h"

namespace ws {

Carbine_ScopeOnOff::Carbine_ScopeOnOff() : ScopeMember(7) {
  publish("Carbine_Scope_ON", &Carbine_ScopeOnOff::Carbine_Scope_ON);
  publish("Carbine_Scope_Off", &Carbine_ScopeOnOff::Carbine_Scope_Off);
}

void Carbine_ScopeOnOff::Carbine_Scope_ON() {
  if (!scopeOn()) return;
  // Scope-off shows the fire-mode button again but leaves single shots on.
  scope::showObject(burstButton, false);
  if (GamePlayController* hud = GamePlayController::instance.get()) {
    hud->isBrustMode = false;
    hud->isSingleMode = true;
  }
}

}  // namespace ws
