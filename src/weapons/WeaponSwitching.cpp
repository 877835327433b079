/*
 * Turns the stored digits into a list of guns and walks it in a circle, keeping one child of the
 * holder active. index is a position in that list, while SelectedWeapon is a child number, so the
 * two must not be mixed. The list is filled in start; until then GunSwitch returns at once.
 */
#include "weapons/WeaponSwitching.h"

#include <spdlog/spdlog.h>

#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/GameConstant.h"

namespace ws {

WeaponSwitching::WeaponSwitching() { publish("GunSwitch", &WeaponSwitching::GunSwitch); }

void WeaponSwitching::awake() {
  instance = this;
  if (!MouseRotation) MouseRotation = world().findObjectOfType<RotateWithMouse>();
}

void WeaponSwitching::start() {
  const std::string digits = store().getString(keys::kUnlockGuns);
  for (char c : digits) {
    // Only digits name guns; anything else in a damaged store is passed over.
    if (c >= '0' && c <= '9')
      unlockedGuns.push_back(c - '0');
    else
      spdlog::warn("UnlockGuns: '{}' is not a gun digit, skipped", c);
  }
  index = SelectedWeapon = GameConstant::playerGunIndex;
  SelectWeapon();
}

void WeaponSwitching::SelectWeapon() {
  Transform& holder = transform();
  for (int i = 0; i < holder.childCount(); ++i) holder.child(i)->gameObject()->setActive(i == SelectedWeapon);
}

void WeaponSwitching::GunSwitch() {
  if (unlockedGuns.empty()) return;
  const int held = SelectedWeapon;
  if (index < static_cast<int>(unlockedGuns.size()) - 1)
    index++;
  else
    index = 0;
  SelectedWeapon = unlockedGuns[static_cast<size_t>(index)];
  // Duplicates can bring up the gun already held: in {0, 2, 2}, stepping from position 1 to 2
  // changes no child.
  if (SelectedWeapon != held) SelectWeapon();
}

}  // namespace ws
