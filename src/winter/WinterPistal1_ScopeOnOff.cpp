/*
 * Sets up the first pistol's winter scope and publishes its operations.
 */
#include "winter/WinterPistal1_ScopeOnOff.h"

#include "winter/WinterGamePlayController.h"

namespace ws {

using H = WinterGamePlayController;
// Gun field of view 30 scoped and 40 out; the scope camera returns to 50.
const WinterScopeSwitch::Row WinterPistal1_ScopeOnOff::kRow{
    0, &H::Pistol1ScopeOn_Btn, &H::Pistol1ScopeOff_Btn, 30, 40, false, 50, true, false};

WinterPistal1_ScopeOnOff::WinterPistal1_ScopeOnOff() : WinterScope(kRow) {
  publish("Scope_ON", &WinterPistal1_ScopeOnOff::Scope_ON);
  publish("Scope_Off", &WinterPistal1_ScopeOnOff::Scope_Off);
}

}  // namespace ws
