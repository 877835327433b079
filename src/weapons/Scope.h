#pragma once
// A generic scope switch for the PDR's slot, kept beside PDR_ScopeOnOff but not placed on a
// gun: both on one gun would fight over the cameras. Each press of its button turns the scope
// on (while slot 2 of Guns is the active gun) or off.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Camera;

class Scope : public Component {
  WS_COMPONENT(Scope)
 public:
  static constexpr int kSlot = 2;
  Handle<Camera> mainCamera;
  Handle<Camera> ScopeCamera;
  Handle<GameObject> scopeCameraUI;
  std::vector<Handle<GameObject>> Guns;

  Scope();
  void awake() override;
  void onEnable() override;
  void ScopeBtn();
  bool scoping() const { return isScoping; }

 private:
  Handle<GameObject> aimSprite;
  bool isScoping = false;
};

}  // namespace ws
