#pragma once
// The winter scope switch of the CQ.
#include "winter/WinterScopeSwitch.h"

namespace ws {

class WinterCQ_ScopeOnOff : public WinterScope<WinterCQ_ScopeOnOff> {
  WS_COMPONENT(WinterCQ_ScopeOnOff)
 public:
  static const Row kRow;
  WinterCQ_ScopeOnOff();
  void CQ_Scope_ON() { scopeOn(); }
  void CQ_Scope_Off() { scopeOff(); }
};

}  // namespace ws
