#pragma once
// Static mesh combining: meshes under a root that share a material (and layer) and stand in
// the same square cell of the ground are merged into one mesh each, drawn by a new child of
// the root; the originals stop drawing but keep their objects (colliders, names) in place.
// Cells keep each merged mesh's bounds tight, so the cameras can still cull what lies behind
// or beside them. A mesh wider than a cell (the ground) is cut along the cells first.
#include "platform/core/Object.h"

namespace ws {

class StaticBatching {
 public:
  // Side of a cell in world units, on the ground plane (x, z).
  static constexpr float kDefaultCellSize = 120.0f;

  // Returns the number of combined meshes made. Renderers on inactive objects or with no
  // mesh are left alone. Objects fall into the cell of their world position; a cellSize of 0
  // or less puts everything under the root in one cell (a single mesh per material).
  static int combine(GameObject* root, float cellSize = kDefaultCellSize);
};

}  // namespace ws
