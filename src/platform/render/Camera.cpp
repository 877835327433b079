/*
 * Builds view and projection matrices from a camera's transform and lens fields, and uses them to
 * convert between world points, screen pixels and rays. Nothing is cached: the point and ray
 * functions rebuild the matrices on each call from the current transform and the world's screen
 * size. A screen point is first made relative to the viewport rectangle, then unprojected.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"

namespace ws {

Camera* Camera::main() {
  World* w = World::currentOrNull();
  return w ? main(*w) : nullptr;
}

Camera* Camera::main(World& w) {
  for (GameObject* go : w.findGameObjectsWithTag("MainCamera"))
    for (Camera* c : go->getComponents<Camera>())
      if (c->enabled()) return c;
  return nullptr;
}

float Camera::aspect(int sw, int sh) const {
  float w = sw * viewport.z, h = sh * viewport.w;
  return h > 0 ? w / h : 1.0f;
}

float Camera::aspect() const { return aspect(world().screenWidth, world().screenHeight); }

Mat4 Camera::worldToCameraMatrix() const {
  // Scale is ignored, as it is for cameras everywhere.
  const Transform& t = transform();
  Mat4 m = glm::mat4_cast(t.rotation());
  m[3] = Vec4(t.position(), 1.0f);
  return glm::inverse(m);
}

Mat4 Camera::projectionMatrix(float a) const {
  // A near plane at zero would flatten all depths to one value, and equal planes would divide by
  // zero.
  float n = nearClip > 1e-4f ? nearClip : 1e-4f;
  float f = farClip > n + 1e-3f ? farClip : n + 1e-3f;
  return glm::perspectiveLH_NO(fieldOfView * math::kDeg2Rad, a, n, f);
}

Vec3 Camera::worldToScreenPoint(const Vec3& p) const {
  const World& w = world();
  Mat4 vp = projectionMatrix(aspect()) * worldToCameraMatrix();
  Vec4 c = vp * Vec4(p, 1.0f);
  Vec3 camSpace = Vec3(worldToCameraMatrix() * Vec4(p, 1.0f));
  // A point level with the camera has w near 0; the zero factor places it at the viewport's centre
  // instead of at infinity.
  float iw = std::abs(c.w) > 1e-6f ? 1.0f / c.w : 0.0f;
  Vec2 ndc(c.x * iw, c.y * iw);
  float x0 = viewport.x * w.screenWidth, y0 = viewport.y * w.screenHeight;
  float vw = viewport.z * w.screenWidth, vh = viewport.w * w.screenHeight;
  return Vec3(x0 + (ndc.x * 0.5f + 0.5f) * vw, y0 + (ndc.y * 0.5f + 0.5f) * vh, camSpace.z);
}

CameraRay Camera::viewportPointToRay(Vec2 vp) const {
  Mat4 inv = glm::inverse(projectionMatrix(aspect()) * worldToCameraMatrix());
  Vec2 ndc = vp * 2.0f - Vec2(1.0f);
  // Depths -1 and 1 are the near and far planes, so the ray starts on the near plane, not at the
  // camera.
  Vec4 a = inv * Vec4(ndc, -1.0f, 1.0f);
  Vec4 b = inv * Vec4(ndc, 1.0f, 1.0f);
  Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
  return {pa, math::normalizeSafe(pb - pa)};
}

CameraRay Camera::screenPointToRay(Vec2 p) const {
  const World& w = world();
  float vw = viewport.z * w.screenWidth, vh = viewport.w * w.screenHeight;
  Vec2 vp((p.x - viewport.x * w.screenWidth) / (vw > 0 ? vw : 1), (p.y - viewport.y * w.screenHeight) / (vh > 0 ? vh : 1));
  return viewportPointToRay(vp);
}

}  // namespace ws
