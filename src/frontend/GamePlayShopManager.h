#pragma once
// The in-level gun selection shown when a level after the first opens. So far it offers the
// Select button that starts play; browsing and buying come with the shop.
#include "platform/core/Object.h"

namespace ws {

class GamePlayShopManager : public Component {
  WS_COMPONENT(GamePlayShopManager)
 public:
  static inline Handle<GamePlayShopManager> instance;

  int gunIndex = 0;
  Handle<GameObject> GunSelectionPanel;
  Handle<Component> camAnim;     // the intro camera flight
  Handle<Component> AnimCamera;  // the camera that films the intro
  Handle<GameObject> FaderCanvas;

  GamePlayShopManager();
  void awake() override { instance = this; }
  void start() override;
  void Select();
};

}  // namespace ws
