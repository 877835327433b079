#pragma once
// The winter scope switch of the carbine scope: its main sibling, published as the winter one. The
// winter HUD gives it no fire-mode button and no tutorial, so those steps pass it by.
#include "weapons/Carbine_ScopeOnOff.h"

namespace ws {

class WinterCarbine_ScopeOnOff : public ScopeMember<WinterCarbine_ScopeOnOff, Carbine_ScopeOnOff> {
  WS_COMPONENT(WinterCarbine_ScopeOnOff)
};

}  // namespace ws
