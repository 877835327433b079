#pragma once
// The main-menu gun shop. In a level scene the level controller uses it to show a gun it
// has just handed out; so far it holds the previewed gun and stores the preview.
#include "platform/core/Object.h"

namespace ws {

class ShopManager : public Component {
  WS_COMPONENT(ShopManager)
 public:
  static inline Handle<ShopManager> instance;

  int gunIndex = 0;  // the previewed gun

  ShopManager();
  void awake() override { instance = this; }
  void GunPrewieu();
};

}  // namespace ws
