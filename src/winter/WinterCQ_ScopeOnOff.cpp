/*
 * Builds the scope switch from kRow, which names the winter controller's two CQ scope buttons, and
 * publishes the on and off methods by name.
 */
#include "winter/WinterCQ_ScopeOnOff.h"

#include "winter/WinterGamePlayController.h"

namespace ws {

using H = WinterGamePlayController;
const WinterScopeSwitch::Row WinterCQ_ScopeOnOff::kRow{6,    &H::CQ_ScopeOn_Btn, &H::CQ_ScopeOff_Btn, 30, 40, false, -1, true,
                                                       false};

WinterCQ_ScopeOnOff::WinterCQ_ScopeOnOff() : WinterScope(kRow) {
  publish("CQ_Scope_ON", &WinterCQ_ScopeOnOff::CQ_Scope_ON);
  publish("CQ_Scope_Off", &WinterCQ_ScopeOnOff::CQ_Scope_Off);
}

}  // namespace ws
