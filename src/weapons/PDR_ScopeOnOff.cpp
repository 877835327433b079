#include "weapons/PDR_ScopeOnOff.h"

#include "level/GamePlayController.h"

namespace ws {

PDR_ScopeOnOff::PDR_ScopeOnOff() : ScopeSwitch(kRow) {
  publish("Scope_ON", &PDR_ScopeOnOff::Scope_ON);
  publish("Scope_Off", &PDR_ScopeOnOff::Scope_Off);
}

void PDR_ScopeOnOff::awake() {
  instance = this;
  ScopeSwitch::awake();
}

void PDR_ScopeOnOff::Scope_ON() { scopeOn(); }

void PDR_ScopeOnOff::Scope_Off() { scopeOff(); }

}  // namespace ws
