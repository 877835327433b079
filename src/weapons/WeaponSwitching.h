#pragma once
// Holder of the level's guns: cycles through the guns the player has unlocked ("UnlockGuns",
// one digit a gun, duplicates kept) with the switch button, and knows the drag-look
// behaviour, which the level controller and the scopes switch on and off through it.
#include <vector>

#include "platform/core/Object.h"
#include "weapons/RotateWithMouse.h"

namespace ws {

class WeaponSwitching : public Component {
  WS_COMPONENT(WeaponSwitching)
 public:
  static inline Handle<WeaponSwitching> instance;

  Handle<RotateWithMouse> MouseRotation;
  int SelectedWeapon = 0;  // catalogue index of the gun held

  WeaponSwitching();
  void awake() override;
  void start() override;

  void GunSwitch();
  const std::vector<int>& unlocked() const { return unlockedGuns; }

 private:
  void SelectWeapon();
  int index = 0;  // position in unlockedGuns; starts at the held gun's catalogue index
  std::vector<int> unlockedGuns;
};

}  // namespace ws
