#pragma once
// On a gun without a scope: taking it up hides every scope button of the HUD and shows the
// fire-mode button where the ladder has one.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class ScopeOff : public Component {
  WS_COMPONENT(ScopeOff)
 public:
  std::vector<Handle<GameObject>> ScopeBtn;  // the HUD's scope buttons (the tallies manager's list)
  Handle<GameObject> burstButton;
  void onEnable() override;
};

}  // namespace ws
