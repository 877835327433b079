#pragma once
// The QK rifle's scope switch, roster slot 4. Its row of ScopeSwitch::kScopes says the rest.
#include "weapons/ScopeSwitch.h"

namespace ws {

class QK_ScopeOnOff : public ScopeMember<QK_ScopeOnOff> {
  WS_COMPONENT(QK_ScopeOnOff)
 public:
  QK_ScopeOnOff();
  void QK_Scope_ON() { scopeOn(); }
  void QK_Scope_Off() { scopeOff(); }
};

}  // namespace ws
