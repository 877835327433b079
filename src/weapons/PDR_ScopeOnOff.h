#pragma once
// The PDR's scope switch, roster slot 2. Its row of ScopeSwitch::kScopes says the rest.
#include "weapons/ScopeSwitch.h"

namespace ws {

class PDR_ScopeOnOff : public ScopeMember<PDR_ScopeOnOff> {
  WS_COMPONENT(PDR_ScopeOnOff)
 public:
  PDR_ScopeOnOff();
  void Scope_ON() { scopeOn(); }
  void Scope_Off() { scopeOff(); }
};

}  // namespace ws
