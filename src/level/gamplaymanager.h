#pragma once
// Holds the HUD's scope buttons, which the gun scopes hide for guns without a scope.
// gamplaymanager (sic, lower case) is its published class name; GamePlayController is the
// HUD's controller.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class gamplaymanager : public Component {
  WS_COMPONENT(gamplaymanager)
 public:
  static inline Handle<gamplaymanager> instance;

  std::vector<Handle<GameObject>> ScopeBtn;

  void awake() override;
};

}  // namespace ws
