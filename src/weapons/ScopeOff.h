#pragma once
// On a gun without a scope: taking it up shows the fire-mode button and hides the scope
// buttons the tallies manager lists.
#include "platform/core/Object.h"

namespace ws {

class ScopeOff : public Component {
  WS_COMPONENT(ScopeOff)
 public:
  void onEnable() override;
};

}  // namespace ws
