/*
 * Maps layer names to bit positions through one process-wide table, which starts with a few
 * built-in names and grows through define().
 */
#include "platform/core/Layers.h"

#include <array>

namespace ws {

static std::array<std::string, Layers::kCount>& names() {
  static auto* n = new std::array<std::string, Layers::kCount>{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return *n;
}

int Layers::nameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names()[i] == name) return i;
  return -1;
}

std::string Layers::layerToName(int layer) { return layer >= 0 && layer < kCount ? names()[layer] : std::string(); }

int Layers::define(int index, const std::string& name) {
  // A name that already has a layer keeps it, and the requested index is ignored.
  if (int existing = nameToLayer(name); existing >= 0) return existing;
  if (index < 0 || index >= kCount) return -1;
  names()[index] = name;
  return index;
}

LayerMask Layers::mask(std::initializer_list<const char*> list) {
  LayerMask m = 0;
  // An unknown name gives -1, which bit() turns into 0, so it adds nothing to the mask.
  for (const char* n : list) m |= bit(nameToLayer(n));
  return m;
}

}  // namespace ws
