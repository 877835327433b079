/*
 * Casts rays into the scene and turns a hit into its effects. probe only looks, while cast also
 * pushes the body and sends the damage. impactMark works from a ray result and the object hit, the
 * two things cast leaves in its Hit.
 */
#include "weapons/ShotRay.h"

#include <string>

#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace ws::shot {

GameObject* probe(World& w, const Vec3& from, LayerMask layers) {
  Camera* cam = Camera::main(w);
  if (!cam) return nullptr;
  RaycastHit hit;
  if (!Physics::raycast(from, cam->transform().forward(), hit, kProbeLength, layers)) return nullptr;
  return hit.gameObject();
}

// out.ray may already be filled when this returns false, so the result has to be tested before out
// is used.
bool cast(World& w, float force, float damage, LayerMask mask, Hit& out) {
  GameObject* from = w.find("FirePosition");
  if (!from) return false;
  const Vec3 dir = from->transform().forward();
  if (!Physics::raycast(from->transform().position(), dir, out.ray, kShotLength, mask)) return false;
  GameObject* colliderObj = out.ray.gameObject();
  Transform* ht = out.ray.transform();
  if (!colliderObj || !ht) return false;
  // Stored before the message goes out, so the handle can show at the end whether a receiver
  // removed the object.
  out.object = ht->gameObject();
  if (Rigidbody* rb = out.ray.rigidbody.get()) rb->addForceAtPosition(dir * force, out.ray.point);
  colliderObj->sendMessageUpwards("Damage", {double(damage)});
  return bool(out.object);
}

void impactMark(World& w, const RaycastHit& hit, GameObject& hitObject, const ImpactTemplates& marks) {
  const std::string& tag = hitObject.tag;
  auto place = [&](const PrefabRef& p, Transform* parent) {
    if (!p) return;
    const Quat onSurface = math::fromToRotation(math::kUp, hit.normal);
    GameObject* m = w.instantiate(p, hit.point, onSurface);
    if (!m) return;
    m->transform().rotate(math::kUp, float(w.random().range(-90, 90)));
    // Parented last, once position and turn are set, so the mark then follows whatever was hit.
    if (parent) m->transform().setParent(parent, true);
  };
  const struct {
    const char* tag;
    const PrefabRef& prefab;
  } kByTag[] = {{"Untagged", marks.normal}, {"concrete", marks.concrete}, {"nodecal", marks.nodecal}, {"metal", marks.metal},
                {"wood", marks.wood},       {"water", marks.water},       {"glass", marks.glass}};
  for (const auto& mk : kByTag)
    if (tag == mk.tag) {
      place(mk.prefab, &hitObject.transform());
      return;
    }
  if (tag == "flesh") {
    // The blood is placed without a parent, so it does not hang on the object that receives this
    // message.
    hitObject.sendMessageUpwards("hitvector", {hit.point});
    place(marks.blood, nullptr);
  }
}

}  // namespace ws::shot
