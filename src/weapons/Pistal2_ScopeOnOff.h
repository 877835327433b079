#pragma once
// The second pistol's (the Magnum's) scope switch, roster slot 1. Its row of ScopeSwitch::kScopes says the rest.
#include "weapons/ScopeSwitch.h"

namespace ws {

class Pistal2_ScopeOnOff : public ScopeMember<Pistal2_ScopeOnOff> {
  WS_COMPONENT(Pistal2_ScopeOnOff)
 public:
  Pistal2_ScopeOnOff();
  void Scope_ON() { scopeOn(); }
  void Scope_Off() { scopeOff(); }
};

}  // namespace ws
