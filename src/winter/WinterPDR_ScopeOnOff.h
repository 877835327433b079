#pragma once
// The winter scope switch of the PDR: the scope camera alone, crosshair and fields of view as they are.
#include "winter/WinterScopeSwitch.h"

namespace ws {

class WinterPDR_ScopeOnOff : public WinterScope<WinterPDR_ScopeOnOff> {
  WS_COMPONENT(WinterPDR_ScopeOnOff)
 public:
  static const Row kRow;
  WinterPDR_ScopeOnOff();
  void Scope_ON() { scopeOn(); }
  void Scope_Off() { scopeOff(); }
};

}  // namespace ws
