/*
 * Caches mesh bounds and turns the poses of moving parts into matrices relative to their rest
 * pose.
 */
#include "platform/render/MeshRenderer.h"

namespace ws {

const Bounds& MeshRenderer::localBounds() const {
  // The weak pointer spots a swapped mesh without keeping the old one alive.
  if (!hasBounds_ || boundsOf_.lock() != mesh) {
    boundsOf_ = mesh;
    hasBounds_ = true;
    bounds_ = mesh ? Bounds{mesh->boundsMin(), mesh->boundsMax()} : Bounds{};
  }
  return bounds_;
}

namespace {
// The part's pose in the renderer's space.
Mat4 relative(const Transform& renderer, const Transform& part) {
  return renderer.worldToLocalMatrix() * part.localToWorldMatrix();
}
}  // namespace

void MeshRenderer::addPart(Transform* part) {
  if (!part || int(parts_.size()) >= kMaxParts) return;
  parts_.push_back({part, glm::inverse(relative(transform(), *part))});
}

Mat4 MeshRenderer::partMatrix(size_t k) const {
  if (k >= parts_.size()) return Mat4(1.0f);
  const Transform* t = parts_[k].transform.get();
  // Undoing the rest pose first makes an unmoved part yield identity. A part added at x = 2 and
  // now at x = 5 gives a shift of 3, so a vertex at 2.5 lands at 5.5.
  return t ? relative(transform(), *t) * parts_[k].restInverse : Mat4(1.0f);
}

MeshRenderer* addMesh(GameObject* go, MeshData mesh, Material material) {
  return go->addComponent<MeshRenderer>(std::make_shared<const MeshData>(std::move(mesh)), std::move(material));
}

Vec3 Light::direction() const { return transform().forward(); }

}  // namespace ws
