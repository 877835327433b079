#pragma once
// The winter scope switch of the first pistol.
#include "winter/WinterScopeSwitch.h"

namespace ws {

class WinterPistal1_ScopeOnOff : public WinterScope<WinterPistal1_ScopeOnOff> {
  WS_COMPONENT(WinterPistal1_ScopeOnOff)
 public:
  static const Row kRow;
  WinterPistal1_ScopeOnOff();
  void Scope_ON() { scopeOn(); }
  void Scope_Off() { scopeOff(); }
};

}  // namespace ws
