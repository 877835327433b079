#include "platform/render/StaticBatching.h"

#include <algorithm>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace ws {

int StaticBatching::combine(GameObject* root) {
  if (!root) return 0;
  struct Group {
    Material material;
    int layer;
    std::vector<MeshRenderer*> members;
  };
  std::vector<Group> groups;
  for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh || !r->material) continue;
    int layer = r->gameObject()->layer;
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.material == r->material && x.layer == layer; });
    if (g == groups.end()) groups.push_back({r->material, layer, {r}});
    else g->members.push_back(r);
  }
  Mat4 toRoot = root->transform().worldToLocalMatrix();
  int made = 0;
  for (auto& g : groups) {
    if (g.members.size() < 2) continue;
    MeshData combined;
    combined.name = "Combined Mesh";
    for (MeshRenderer* r : g.members) {
      Mat4 m = toRoot * r->transform().localToWorldMatrix();
      size_t first = combined.indices.size();
      combined.append(*r->mesh, m);
      // A mirroring transform turns triangles inside out; swap their winding back.
      if (glm::determinant(glm::mat3(m)) < 0)
        for (size_t i = first; i + 2 < combined.indices.size(); i += 3) std::swap(combined.indices[i + 1], combined.indices[i + 2]);
    }
    GameObject* holder = root->world().createObject("Combined Mesh (" + root->name + ")", &root->transform());
    holder->transform().localPosition = Vec3(0);
    holder->transform().localRotation = math::identity();
    holder->transform().localScale = Vec3(1);
    holder->layer = g.layer;
    addMesh(holder, std::move(combined), g.material);
    for (MeshRenderer* r : g.members) r->setEnabled(false);
    ++made;
  }
  return made;
}

}  // namespace ws
