#include "weapons/QK_ScopeOnOff.h"

#include "level/GamePlayController.h"

namespace ws {

QK_ScopeOnOff::QK_ScopeOnOff() : ScopeSwitch(kRow) {
  publish("QK_Scope_ON", &QK_ScopeOnOff::QK_Scope_ON);
  publish("QK_Scope_Off", &QK_ScopeOnOff::QK_Scope_Off);
}

void QK_ScopeOnOff::awake() {
  instance = this;
  ScopeSwitch::awake();
}

void QK_ScopeOnOff::QK_Scope_ON() { scopeOn(); }

void QK_ScopeOnOff::QK_Scope_Off() { scopeOff(); }

}  // namespace ws
