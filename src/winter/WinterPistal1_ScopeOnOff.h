#pragma once
// The winter scope switch of the first pistol: its main sibling, published as the winter one. The
// winter HUD gives it no fire-mode button and no tutorial, so those steps pass it by.
#include "weapons/Pistal1_ScopeOnOff.h"

namespace ws {

class WinterPistal1_ScopeOnOff : public ScopeMember<WinterPistal1_ScopeOnOff, Pistal1_ScopeOnOff> {
  WS_COMPONENT(WinterPistal1_ScopeOnOff)
};

}  // namespace ws
