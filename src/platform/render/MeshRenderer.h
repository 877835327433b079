#pragma once
// Draws a mesh with a material at its object's transform.
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace ws {

struct Bounds {
  Vec3 min{0}, max{0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

class MeshRenderer : public Component {
  WS_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr m, Material mat) : mesh(std::move(m)), material(std::move(mat)) {}
  MeshPtr mesh;
  Material material;
  bool castShadows = false;  // kept for scenes that set it; no shadows are drawn
  // Moving parts of one mesh, so an animated model made of a few rigid pieces is one draw:
  // vertex part k (MeshData::parts) follows parts[k] as it moves from where it stood when
  // the part was added. The mesh is written in this renderer's space at that rest pose, so
  // its bounds hold while the parts move a little. At most kMaxParts.
  static constexpr int kMaxParts = 6;
  void addPart(Transform* part);
  size_t partCount() const { return parts_.size(); }
  // Part k's movement since rest, in this renderer's space.
  Mat4 partMatrix(size_t k) const;
  // Mesh bounds in the object's own space (cached per mesh).
  const Bounds& localBounds() const;
  // A coarser mesh of the same shape (and parts), drawn instead while the mesh's bounds span
  // fewer than farBelowPixels of a camera's height: a far animal's triangles cost the
  // software renderer as much as a near one's.
  MeshPtr farMesh;
  float farBelowPixels = 0;

 private:
  struct Part {
    Handle<Transform> transform;
    Mat4 restInverse{1.0f};  // renderer-from-part at rest, inverted
  };
  std::vector<Part> parts_;
  mutable std::weak_ptr<const MeshData> boundsOf_;
  mutable bool hasBounds_ = false;
  mutable Bounds bounds_;
};

// Shorthand for scene builders: mesh data and a material on an object.
MeshRenderer* addMesh(GameObject* go, MeshData mesh, Material material);

// A highlight around an object's meshes (and its children's), switched off per object.
class Outline : public Component {
  WS_COMPONENT(Outline)
 public:
  Vec4 color{1.0f, 0.85f, 0.2f, 1.0f};
  float width = 2.0f;  // screen pixels
};

// The sun: a directional light shining along its object's +z.
class Light : public Component {
  WS_COMPONENT(Light)
 public:
  Vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  Vec3 direction() const;
};

}  // namespace ws
