#pragma once
// The CQ rifle's scope switch, roster slot 6. Its row of ScopeSwitch::kScopes says the rest.
#include "weapons/ScopeSwitch.h"

namespace ws {

class CQ_ScopeOnOff : public ScopeMember<CQ_ScopeOnOff> {
  WS_COMPONENT(CQ_ScopeOnOff)
 public:
  CQ_ScopeOnOff();
  void CQ_Scope_ON() { scopeOn(); }
  void CQ_Scope_Off() { scopeOff(); }
};

}  // namespace ws
