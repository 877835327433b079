#pragma once
// Named layers (up to 32) shared by physics queries and camera culling.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace ws {

using LayerMask = uint32_t;

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUi = 5;
  static constexpr LayerMask kEverything = 0xFFFFFFFFu;

  // Index of a named layer, or -1.
  static int nameToLayer(const std::string& name);
  static std::string layerToName(int layer);
  // Names a free or existing index; returns it.
  static int define(int index, const std::string& name);
  static LayerMask mask(std::initializer_list<const char*> names);
  static LayerMask bit(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }
  // What a ray cast hits when no mask is given.
  static LayerMask defaultRaycastMask() { return kEverything & ~bit(kIgnoreRaycast); }
};

}  // namespace ws
