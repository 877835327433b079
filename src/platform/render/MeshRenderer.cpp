#include "platform/render/MeshRenderer.h"

namespace ws {

const Bounds& MeshRenderer::localBounds() const {
  if (!hasBounds_ || boundsOf_.lock() != mesh) {
    boundsOf_ = mesh;
    hasBounds_ = true;
    bounds_ = mesh ? Bounds{mesh->boundsMin(), mesh->boundsMax()} : Bounds{};
  }
  return bounds_;
}

MeshRenderer* addMesh(GameObject* go, MeshData mesh, Material material) {
  return go->addComponent<MeshRenderer>(std::make_shared<const MeshData>(std::move(mesh)), std::move(material));
}

Vec3 Light::direction() const { return transform().forward(); }

}  // namespace ws
