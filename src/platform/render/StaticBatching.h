#pragma once
// Static mesh combining: meshes under a root that share a material (and layer) are merged
// into one mesh each, drawn by a new child of the root; the originals stop drawing but keep
// their objects (colliders, names) in place.
#include "platform/core/Object.h"

namespace ws {

class StaticBatching {
 public:
  // Returns the number of combined meshes made. Renderers on inactive objects or with no
  // mesh are left alone.
  static int combine(GameObject* root);
};

}  // namespace ws
