/*
 * Publishes the two scope handlers by name and gives the base slot 4.
 */
#include "weapons/QK_ScopeOnOff.h"

namespace ws {

QK_ScopeOnOff::QK_ScopeOnOff() : ScopeMember(4) {
  publish("QK_Scope_ON", &QK_ScopeOnOff::QK_Scope_ON);
  publish("QK_Scope_Off", &QK_ScopeOnOff::QK_Scope_Off);
}

}  // namespace ws
