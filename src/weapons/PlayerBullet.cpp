/*
 * Moves the bullet each frame along a direction that aim() fixes, with the force used directly as
 * speed. Launch aims and turns it; ResetTime aims again once the slow phase ends.
 */
#include "weapons/PlayerBullet.h"

#include "platform/core/World.h"

namespace ws {

void PlayerBullet::aim(float shootingForce, Transform* hitTransform, Vec3 hitPoint) {
  const Vec3 d = hitPoint - transform().position();
  // Normalizing a near-zero vector is undefined, so a bullet already at its target gets no
  // direction and stays put.
  direction_ = glm::length(d) < 0.00001f ? Vec3(0.0f) : glm::normalize(d);
  shootingForce_ = shootingForce;
  hitTransform_ = hitTransform;
  hitPoint_ = hitPoint;
}

void PlayerBullet::Launch(float shootingForce, Transform* hitTransform, Vec3 hitPoint) {
  aim(shootingForce, hitTransform, hitPoint);
  // Nose first, so the filmed bullet points where it goes; its camera rig turns with it.
  if (direction_ != Vec3(0.0f)) transform().setRotation(math::lookRotation(direction_));
}

Routine PlayerBullet::ResetTime(float shootingForce, Transform* hitTransform, Vec3 hitPoint) {
  // The handle stands in for the raw pointer across the wait, during which the target may be
  // destroyed.
  Handle<Transform> target(hitTransform);
  co_await WaitRealtime{kSlowSeconds};
  world().setTimeScale(1.0f);
  aim(shootingForce, target.get(), hitPoint);
}

void PlayerBullet::update() {
  transform().setPosition(transform().position() + direction_ * shootingForce_ * world().time().deltaTime);
}

}  // namespace ws
