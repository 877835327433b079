#pragma once
// The winter scope switch of the QK: both camera targets go to 25 and back to 40.
#include "winter/WinterScopeSwitch.h"

namespace ws {

class WinterQK_ScopeOnOff : public WinterScope<WinterQK_ScopeOnOff> {
  WS_COMPONENT(WinterQK_ScopeOnOff)
 public:
  static const Row kRow;
  WinterQK_ScopeOnOff();
  void QK_Scope_ON() { scopeOn(); }
  void QK_Scope_Off() { scopeOff(); }
};

}  // namespace ws
