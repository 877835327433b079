/*
 * Publishes the two scope handlers by name and gives the base slot 1.
 */
#include "weapons/Pistal2_ScopeOnOff.h"

namespace ws {

Pistal2_ScopeOnOff::Pistal2_ScopeOnOff() : ScopeMember(1) {
  publish("Scope_ON", &Pistal2_ScopeOnOff::Scope_ON);
  publish("Scope_Off", &Pistal2_ScopeOnOff::Scope_Off);
}

}  // namespace ws
