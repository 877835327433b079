#include "weapons/CamMove.h"

#include "platform/core/World.h"

namespace ws {

// After the bullet's own move, so the camera films where the bullet is this frame.
void CamMove::lateUpdate() {
  Transform& t = transform();
  if (Transform* b = Bullet.get()) t.lookAt(b->position());
  Transform* mid = MidPos.get();
  if (mid) {
    const Vec3 d = t.position() - mid->position();
    if (glm::dot(d, d) < kArrivedSq) posCheck = false;
  }
  Transform* goal = posCheck ? mid : EndPos.get();
  if (!goal) return;
  const float dt = world().time().deltaTime;
  t.setPosition(math::lerp(t.position(), goal->position(), math::clamp(dt * 1.5f, 0.0f, 1.0f)));
  t.setRotation(math::slerp(t.rotation(), goal->rotation(), dt * 1.5f));
}

}  // namespace ws
