#pragma once
// The in-level shop's purchase celebration: the panel slides in, then the bought gun and
// its sparkle grow into view (GamPlayShop). Starts disabled; the shop's Buy enables it.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class GamPlayShop;

class BuyPanel : public Component {
  WS_COMPONENT(BuyPanel)
 public:
  static constexpr float kSlideSeconds = 0.5f;

  Handle<GameObject> Panel;
  Handle<GameObject> TargetPos;
  Handle<GameObject> MainGunsModels;
  std::vector<Handle<GameObject>> BuyPanel_GunModels;  // one per gun index
  Handle<GamPlayShop> GamePlayShop_Script;

  void start() override;
};

}  // namespace ws
