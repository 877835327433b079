#pragma once
// On a winter gun without a scope: taking it up hides the other guns' scope buttons.
#include "platform/core/Object.h"

namespace ws {

class WinterScopeOff : public Component {
  WS_COMPONENT(WinterScopeOff)
 public:
  void onEnable() override;
};

}  // namespace ws
