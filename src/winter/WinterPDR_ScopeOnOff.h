#pragma once
// The winter scope switch of the PDR: its main sibling, published as the winter one. The
// winter HUD gives it no fire-mode button and no tutorial, so those steps pass it by.
#include "weapons/PDR_ScopeOnOff.h"

namespace ws {

class WinterPDR_ScopeOnOff : public ScopeMember<WinterPDR_ScopeOnOff, PDR_ScopeOnOff> {
  WS_COMPONENT(WinterPDR_ScopeOnOff)
};

}  // namespace ws
