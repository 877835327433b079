/*
 * Casts afresh from its own transform each update and looks the Image up each time, so a missing
 * sprite or Image merely skips the tint.
 */
#include "weapons/WeaponShoot.h"

#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"

namespace ws {

void WeaponShoot::update() {
  RaycastHit hit;
  if (!Physics::raycast(transform().position(), transform().forward(), hit, RayRange)) return;
  GameObject* go = hit.gameObject();
  GameObject* aim = aimSprite.get();
  Image* img = aim ? aim->getComponent<Image>() : nullptr;
  if (!go || !img) return;
  const bool bird = go->compareTag("Bird") || go->compareTag("FlyBirds");
  img->color = bird ? Vec4(0, 1, 0, 1) : Vec4(1, 0, 0, 1);
}

}  // namespace ws
