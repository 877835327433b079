#pragma once
// The winter scope switch of the carbine: the main camera narrowed under the scope overlay.
#include "winter/WinterScopeSwitch.h"

namespace ws {

class WinterCarbine_ScopeOnOff : public WinterScope<WinterCarbine_ScopeOnOff> {
  WS_COMPONENT(WinterCarbine_ScopeOnOff)
 public:
  static const Row kRow;
  WinterCarbine_ScopeOnOff();
  void Carbine_Scope_ON() { scopeOn(); }
  void Carbine_Scope_Off() { scopeOff(); }
};

}  // namespace ws
