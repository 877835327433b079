#pragma once
// The pieces of a shot that both ladders' shot resolutions share: the crosshair probe's ray,
// the shot ray from "FirePosition" with its push and "Damage" message, and the impact mark
// left by the surface tag of what was hit.
#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"

namespace ws::shot {

inline constexpr float kProbeLength = 300.0f;
inline constexpr float kShotLength = 10000.0f;

// What the probe from `from` along the main camera's forward rests on, or nullptr (no
// camera, or nothing within the probe's length).
GameObject* probe(World& w, const Vec3& from, LayerMask layers);

struct Hit {
  RaycastHit ray;
  Handle<GameObject> object;  // the body's object where there is one, else the collider's
};
// One shot ray from "FirePosition" along its forward: pushes a hit body by `force` along the
// ray and sends "Damage" upwards. False when nothing was hit, or a receiver of the message
// took the hit object away.
bool cast(World& w, float force, float damage, LayerMask mask, Hit& out);

// `projectilecount` shot rays of a shot resolution; a ray whose hit takes the resolution away
// ends the shot.
template <class ShotResolution>
void fireAll(ShotResolution& rf) {
  Handle<ShotResolution> self(&rf);
  for (int i = 0; i < rf.projectilecount && self; ++i) rf.firebullet();
}

// The impact templates by surface tag; an empty one leaves no mark.
struct ImpactTemplates {
  const PrefabRef& normal;
  const PrefabRef& concrete;
  const PrefabRef& nodecal;
  const PrefabRef& metal;
  const PrefabRef& wood;
  const PrefabRef& water;
  const PrefabRef& glass;
  const PrefabRef& blood;
};
// The mark of the hit object's tag at the hit point, stood on the surface and turned by a
// whole number of degrees from -90 to 89; "flesh" sends "hitvector" and bleeds unattached.
// Any other tag (the animals') leaves nothing.
void impactMark(World& w, const RaycastHit& hit, GameObject& hitObject, const ImpactTemplates& marks);

}  // namespace ws::shot
