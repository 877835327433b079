/*
 * Publishes the two scope handlers by name and gives the base slot 6.
 */
#include "weapons/CQ_ScopeOnOff.h"

namespace ws {

CQ_ScopeOnOff::CQ_ScopeOnOff() : ScopeMember(6) {
  publish("CQ_Scope_ON", &CQ_ScopeOnOff::CQ_Scope_ON);
  publish("CQ_Scope_Off", &CQ_ScopeOnOff::CQ_Scope_Off);
}

}  // namespace ws
