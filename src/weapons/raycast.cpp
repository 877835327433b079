/*
 * Sets the active gun's canShoot each frame from the tag of what lies along the main camera's
 * forward, cast from this object's own position.
 */
#include "weapons/raycast.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "weapons/genericShooter.h"

namespace ws {

void raycast::update() {
  Camera* cam = Camera::main(world());
  genericShooter* gun = genericShooter::instance.get();
  if (!cam || !gun) return;
  RaycastHit hit;
  if (!Physics::raycast(transform().position(), cam->transform().forward(), hit, kLength)) return;
  GameObject* go = hit.gameObject();
  // Overwrites whatever BlockShooting or AllowShooting set before.
  if (go) gun->canShoot = go->compareTag("HitCollider");
}

}  // namespace ws
