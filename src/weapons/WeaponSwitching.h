#pragma once
// Holder of the level's guns. So far it only knows the drag-look behaviour, which the level
// controller and the scopes switch on and off through it.
#include "platform/core/Object.h"
#include "weapons/RotateWithMouse.h"

namespace ws {

class WeaponSwitching : public Component {
  WS_COMPONENT(WeaponSwitching)
 public:
  static inline Handle<WeaponSwitching> instance;

  Handle<RotateWithMouse> MouseRotation;
  int SelectedWeapon = 0;

  void awake() override;
};

}  // namespace ws
