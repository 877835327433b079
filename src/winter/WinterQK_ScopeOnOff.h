#pragma once
// The winter scope switch of the QK rifle: its main sibling, published as the winter one. The
// winter HUD gives it no fire-mode button and no tutorial, so those steps pass it by.
#include "weapons/QK_ScopeOnOff.h"

namespace ws {

class WinterQK_ScopeOnOff : public ScopeMember<WinterQK_ScopeOnOff, QK_ScopeOnOff> {
  WS_COMPONENT(WinterQK_ScopeOnOff)
};

}  // namespace ws
