#include "platform/render/StaticBatching.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace ws {

namespace {

using Cell = std::pair<int, int>;

// The ground is cut into blocks of this many cells a side: its triangles are cheap, its draws not.
constexpr float kGroundCells = 2.0f;

Cell cellOf(const Vec3& p, float size) {
  if (size <= 0) return {0, 0};
  return {static_cast<int>(std::floor(p.x / size)), static_cast<int>(std::floor(p.z / size))};
}

// Cuts a mesh into one piece per cell, each triangle going to the cell of its centre in
// world space. Pieces stay in the mesh's own space.
std::vector<std::pair<Cell, MeshData>> splitByCell(const MeshData& mesh, const Mat4& toWorld, float size) {
  std::map<Cell, std::vector<size_t>> triangles;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    Vec3 c = (mesh.positions[mesh.indices[t]] + mesh.positions[mesh.indices[t + 1]] + mesh.positions[mesh.indices[t + 2]]) / 3.0f;
    triangles[cellOf(Vec3(toWorld * Vec4(c, 1.0f)), size)].push_back(t);
  }
  std::vector<std::pair<Cell, MeshData>> pieces;
  std::vector<uint32_t> remap(mesh.positions.size(), UINT32_MAX);
  std::vector<uint32_t> touched;
  for (auto& [cell, list] : triangles) {
    MeshData piece;
    piece.name = mesh.name;
    for (size_t t : list)
      for (int k = 0; k < 3; ++k) {
        uint32_t v = mesh.indices[t + k];
        if (remap[v] == UINT32_MAX) {
          remap[v] = static_cast<uint32_t>(piece.positions.size());
          touched.push_back(v);
          piece.positions.push_back(mesh.positions[v]);
          if (v < mesh.normals.size()) piece.normals.push_back(mesh.normals[v]);
          if (v < mesh.colors.size()) piece.colors.push_back(mesh.colors[v]);
          if (v < mesh.uvs.size()) piece.uvs.push_back(mesh.uvs[v]);
        }
        piece.indices.push_back(remap[v]);
      }
    for (uint32_t v : touched) remap[v] = UINT32_MAX;
    touched.clear();
    pieces.emplace_back(cell, std::move(piece));
  }
  return pieces;
}

}  // namespace

int StaticBatching::combine(GameObject* root, float cellSize) {
  if (!root) return 0;
  struct Group {
    Material material;
    int layer = 0;
    std::vector<MeshRenderer*> members;                    // whole meshes
    std::vector<std::pair<MeshRenderer*, MeshData>> cuts;  // pieces of meshes spanning cells
  };
  // Keyed by (material in first-seen order, layer, cell), so the result doesn't hang on
  // pointer values.
  std::vector<Material> materials;
  std::map<std::tuple<size_t, int, Cell>, Group> groups;
  std::vector<MeshRenderer*> split;
  for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh || !r->material) continue;
    size_t mat = 0;
    while (mat < materials.size() && !(materials[mat] == r->material)) ++mat;
    if (mat == materials.size()) materials.push_back(r->material);
    const int layer = r->gameObject()->layer;
    auto groupAt = [&](Cell cell) -> Group& {
      Group& g = groups[{mat, layer, cell}];
      if (g.members.empty() && g.cuts.empty()) g.material = r->material, g.layer = layer;
      return g;
    };
    const Mat4 toWorld = r->transform().localToWorldMatrix();
    // A mesh wider than a cell (the ground) would keep its cells' bounds as wide as itself.
    const Bounds& b = r->localBounds();
    Vec3 lo(INFINITY), hi(-INFINITY);
    for (int i = 0; i < 8; ++i) {
      Vec3 p = Vec3(toWorld * Vec4((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z, 1.0f));
      lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    if (cellSize > 0 && std::max(hi.x - lo.x, hi.z - lo.z) > cellSize) {
      auto pieces = splitByCell(*r->mesh, toWorld, kGroundCells * cellSize);
      if (pieces.size() > 1) {
        for (auto& [cell, piece] : pieces) groupAt(cell).cuts.emplace_back(r, std::move(piece));
        split.push_back(r);
        continue;
      }
    }
    groupAt(cellOf(r->transform().position(), cellSize)).members.push_back(r);
  }
  const Mat4 toRoot = root->transform().worldToLocalMatrix();
  int made = 0;
  for (auto& [key, g] : groups) {
    if (g.cuts.empty() && g.members.size() < 2) continue;
    MeshData combined;
    combined.name = "Combined Mesh";
    auto add = [&](MeshRenderer* r, const MeshData& mesh) {
      Mat4 m = toRoot * r->transform().localToWorldMatrix();
      size_t first = combined.indices.size();
      combined.append(mesh, m);
      // A mirroring transform turns triangles inside out; swap their winding back.
      if (glm::determinant(glm::mat3(m)) < 0)
        for (size_t i = first; i + 2 < combined.indices.size(); i += 3)
          std::swap(combined.indices[i + 1], combined.indices[i + 2]);
    };
    for (MeshRenderer* r : g.members) add(r, *r->mesh);
    for (auto& [r, piece] : g.cuts) add(r, piece);
    GameObject* holder = root->world().createObject("Combined Mesh (" + root->name + ")", &root->transform());
    holder->transform().localPosition = Vec3(0);
    holder->transform().localRotation = math::identity();
    holder->transform().localScale = Vec3(1);
    holder->layer = g.layer;
    addMesh(holder, std::move(combined), g.material);
    for (MeshRenderer* r : g.members) r->setEnabled(false);
    ++made;
  }
  for (MeshRenderer* r : split) r->setEnabled(false);
  return made;
}

}  // namespace ws
