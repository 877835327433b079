/*
 * Sets up the QK's winter scope and publishes its operations.
 */
#include "winter/WinterQK_ScopeOnOff.h"

#include "winter/WinterGamePlayController.h"

namespace ws {

using H = WinterGamePlayController;
// Here normalFOV also follows: both go to 25 scoped and 40 out.
const WinterScopeSwitch::Row WinterQK_ScopeOnOff::kRow{4, &H::QK_ScopeOn_Btn, &H::QK_ScopeOff_Btn, 25, 40, true, -1, true, false};

WinterQK_ScopeOnOff::WinterQK_ScopeOnOff() : WinterScope(kRow) {
  publish("QK_Scope_ON", &WinterQK_ScopeOnOff::QK_Scope_ON);
  publish("QK_Scope_Off", &WinterQK_ScopeOnOff::QK_Scope_Off);
}

}  // namespace ws
