#pragma once
// The winter scope switch of the CQ rifle: its main sibling, published as the winter one. The
// winter HUD gives it no fire-mode button and no tutorial, so those steps pass it by.
#include "weapons/CQ_ScopeOnOff.h"

namespace ws {

class WinterCQ_ScopeOnOff : public ScopeMember<WinterCQ_ScopeOnOff, CQ_ScopeOnOff> {
  WS_COMPONENT(WinterCQ_ScopeOnOff)
};

}  // namespace ws
