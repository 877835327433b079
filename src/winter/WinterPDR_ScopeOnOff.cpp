/*
 * Sets up the PDR's winter scope from one row and publishes its two operations.
 */
#include "winter/WinterPDR_ScopeOnOff.h"

#include "winter/WinterGamePlayController.h"

namespace ws {

using H = WinterGamePlayController;
// The -1 entries leave every field of view alone, so scoping swaps only cameras and buttons.
const WinterScopeSwitch::Row WinterPDR_ScopeOnOff::kRow{2,    &H::PDRScopeOn_Btn, &H::PDRScopeOff_Btn, -1, -1, false, -1, false,
                                                        false};

WinterPDR_ScopeOnOff::WinterPDR_ScopeOnOff() : WinterScope(kRow) {
  publish("Scope_ON", &WinterPDR_ScopeOnOff::Scope_ON);
  publish("Scope_Off", &WinterPDR_ScopeOnOff::Scope_Off);
}

}  // namespace ws
