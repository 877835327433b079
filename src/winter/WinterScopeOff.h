#pragma once
// On a winter gun without a scope: its main sibling, which hides the scope buttons.
#include "weapons/ScopeOff.h"

namespace ws {

class WinterScopeOff : public ScopeOff {
  WS_COMPONENT(WinterScopeOff)
};

}  // namespace ws
