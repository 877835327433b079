#include "weapons/WeaponSwitching.h"

#include "platform/core/World.h"

namespace ws {

void WeaponSwitching::awake() {
  instance = this;
  if (!MouseRotation) MouseRotation = world().findObjectOfType<RotateWithMouse>();
}

}  // namespace ws
