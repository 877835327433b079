/*
 * Publishes the two scope handlers by name and gives the base slot 2.
 */
#include "weapons/PDR_ScopeOnOff.h"

namespace ws {

PDR_ScopeOnOff::PDR_ScopeOnOff() : ScopeMember(2) {
  publish("Scope_ON", &PDR_ScopeOnOff::Scope_ON);
  publish("Scope_Off", &PDR_ScopeOnOff::Scope_Off);
}

}  // namespace ws
