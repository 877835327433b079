#pragma once
// The winter scope switch of the second pistol.
#include "winter/WinterScopeSwitch.h"

namespace ws {

class WinterPistal2_ScopeOnOff : public WinterScope<WinterPistal2_ScopeOnOff> {
  WS_COMPONENT(WinterPistal2_ScopeOnOff)
 public:
  static const Row kRow;
  WinterPistal2_ScopeOnOff();
  void Scope_ON() { scopeOn(); }
  void Scope_Off() { scopeOff(); }
};

}  // namespace ws
