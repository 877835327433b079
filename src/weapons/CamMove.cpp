#include "weapons/CamMove.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/PlayerBullet.h"

namespace ws {

namespace {

// The furthest the animal's drawn meshes reach from `point`.
float drawnReach(const Transform& animal, const Vec3& point) {
  float reach = 0.0f;
  for (const MeshRenderer* r : animal.gameObject()->getComponentsInChildren<MeshRenderer>()) {
    if (!r->mesh) continue;
    const Bounds& b = r->localBounds();
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
      reach = std::max(reach, glm::length(r->transform().transformPoint(corner) - point));
    }
  }
  return reach;
}

// The furthest any of the animal's box, sphere or capsule colliders reaches from `point`.
float colliderReach(const Transform& animal, const Vec3& point) {
  float reach = 0.0f;
  for (const Collider* c : animal.gameObject()->getComponentsInChildren<Collider>()) {
    const Transform& ct = c->transform();
    const Vec3 s = glm::abs(ct.lossyScale());
    const float k = std::max({s.x, s.y, s.z});
    float extent = 0.0f;
    if (auto* b = dynamic_cast<const BoxCollider*>(c))
      extent = 0.5f * glm::length(b->size() * s);
    else if (auto* sp = dynamic_cast<const SphereCollider*>(c))
      extent = sp->radius() * k;
    else if (auto* cap = dynamic_cast<const CapsuleCollider*>(c))
      extent = std::max(cap->radius(), 0.5f * cap->height()) * k;
    else
      continue;
    reach = std::max(reach, glm::length(ct.transformPoint(c->center()) - point) + extent);
  }
  return reach;
}

}  // namespace

// Once, at the first frame (the bullet is launched by then): what to film and where to stop.
void CamMove::aimAtAnimal(Transform& t) {
  if (standOff_ > 0.0f) return;
  const PlayerBullet* pb = Bullet ? Bullet->gameObject()->getComponent<PlayerBullet>() : nullptr;
  Transform* animal = pb ? pb->hitTransform() : nullptr;
  target_ = pb ? pb->hitPoint() : (Bullet ? Bullet->position() + Bullet->forward() * 10.0f : t.position());
  if (pb && pb->direction() != Vec3(0.0f))
    path_ = pb->direction();
  else if (Bullet)
    path_ = Bullet->forward();
  animal_ = animal;
  if (!animal) {
    standOff_ = kMinStandOff;
    return;
  }
  targetOffset_ = target_ - animal->position();
  standOff_ = std::max({kMinStandOff, kStandOffMargin + kStandOffReach * drawnReach(*animal, target_),
                        colliderReach(*animal, target_) + kColliderClearance});
}

// After the bullet's own move, so the camera films where the bullet is this frame.
void CamMove::lateUpdate() {
  Transform& t = transform();
  aimAtAnimal(t);
  Vec3 p = t.position();
  if (!stopped_) {
    if (Transform* mid = MidPos.get()) {
      const Vec3 d = p - mid->position();
      if (glm::dot(d, d) < kArrivedSq) posCheck = false;
    }
    if (Transform* goal = posCheck ? MidPos.get() : EndPos.get()) {
      const float dt = world().time().deltaTime;
      p = math::lerp(p, goal->position(), math::clamp(dt * 1.5f, 0.0f, 1.0f));
    }
    // Never nearer the target than the stand-off along the path: stop there and stay.
    const float along = glm::dot(target_ - p, path_);
    if (along < standOff_) {
      p += path_ * (along - standOff_);
      stopped_ = true;
      stopAt_ = p;
    }
  } else {
    p = stopAt_;
  }
  t.setPosition(p);
  // Look at the animal (followed as it falls once hit), or down the path without one.
  const Vec3 look = animal_ ? animal_->position() + targetOffset_ : target_;
  if (glm::length(look - p) > 1e-4f) t.lookAt(look);
}

}  // namespace ws
