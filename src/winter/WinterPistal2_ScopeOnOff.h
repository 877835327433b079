#pragma once
// The winter scope switch of the second pistol: its main sibling, published as the winter one. The
// winter HUD gives it no fire-mode button and no tutorial, so those steps pass it by.
#include "weapons/Pistal2_ScopeOnOff.h"

namespace ws {

class WinterPistal2_ScopeOnOff : public ScopeMember<WinterPistal2_ScopeOnOff, Pistal2_ScopeOnOff> {
  WS_COMPONENT(WinterPistal2_ScopeOnOff)
};

}  // namespace ws
