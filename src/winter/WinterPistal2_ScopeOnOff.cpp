/*
 * Sets up the second pistol's winter scope and publishes its operations.
 */
#include "winter/WinterPistal2_ScopeOnOff.h"

#include "winter/WinterGamePlayController.h"

namespace ws {

using H = WinterGamePlayController;
// Differs from the first pistol only in its slot, 1, and its two buttons.
const WinterScopeSwitch::Row WinterPistal2_ScopeOnOff::kRow{
    1, &H::Pistol2ScopeOn_Btn, &H::Pistol2ScopeOff_Btn, 30, 40, false, 50, true, false};

WinterPistal2_ScopeOnOff::WinterPistal2_ScopeOnOff() : WinterScope(kRow) {
  publish("Scope_ON", &WinterPistal2_ScopeOnOff::Scope_ON);
  publish("Scope_Off", &WinterPistal2_ScopeOnOff::Scope_Off);
}

}  // namespace ws
