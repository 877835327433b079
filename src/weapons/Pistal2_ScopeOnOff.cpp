#include "weapons/Pistal2_ScopeOnOff.h"

#include "level/GamePlayController.h"

namespace ws {

Pistal2_ScopeOnOff::Pistal2_ScopeOnOff() : ScopeSwitch(kRow) {
  publish("Scope_ON", &Pistal2_ScopeOnOff::Scope_ON);
  publish("Scope_Off", &Pistal2_ScopeOnOff::Scope_Off);
}

void Pistal2_ScopeOnOff::awake() {
  instance = this;
  ScopeSwitch::awake();
}

void Pistal2_ScopeOnOff::Scope_ON() { scopeOn(); }

void Pistal2_ScopeOnOff::Scope_Off() { scopeOff(); }

}  // namespace ws
