#include "weapons/CQ_ScopeOnOff.h"

#include "level/GamePlayController.h"

namespace ws {

CQ_ScopeOnOff::CQ_ScopeOnOff() : ScopeSwitch(kRow) {
  publish("CQ_Scope_ON", &CQ_ScopeOnOff::CQ_Scope_ON);
  publish("CQ_Scope_Off", &CQ_ScopeOnOff::CQ_Scope_Off);
}

void CQ_ScopeOnOff::awake() {
  instance = this;
  ScopeSwitch::awake();
}

void CQ_ScopeOnOff::CQ_Scope_ON() { scopeOn(); }

void CQ_ScopeOnOff::CQ_Scope_Off() { scopeOff(); }

}  // namespace ws
