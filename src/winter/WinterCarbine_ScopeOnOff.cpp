/*
 * Builds the scope switch from kRow, which names the winter controller's two carbine scope
 * buttons, and publishes the on and off methods by name.
 */
#include "winter/WinterCarbine_ScopeOnOff.h"

#include "winter/WinterGamePlayController.h"

namespace ws {

using H = WinterGamePlayController;
const WinterScopeSwitch::Row WinterCarbine_ScopeOnOff::kRow{
    7, &H::Carbine_ScopeOn_Btn, &H::Carbine_ScopeOff_Btn, 25, 40, false, -1, true, true};

WinterCarbine_ScopeOnOff::WinterCarbine_ScopeOnOff() : WinterScope(kRow) {
  publish("Carbine_Scope_ON", &WinterCarbine_ScopeOnOff::Carbine_Scope_ON);
  publish("Carbine_Scope_Off", &WinterCarbine_ScopeOnOff::Carbine_Scope_Off);
}

}  // namespace ws
