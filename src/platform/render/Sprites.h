#pragma once
// The sprite registry: named RGBA images that UI images and materials refer to by name.
// Content fills it at start-up; replacing a name replaces what is drawn.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ImageData.h"

namespace ws {

struct Sprite {
  ImagePtr image;
  // Nine-slice borders in pixels (left, bottom, right, top); zero: no slicing.
  Vec4 border{0.0f};
};

class Sprites {
 public:
  static void add(ImageData image, Vec4 border = Vec4(0.0f));  // registered under image.name
  static void add(ImagePtr image, Vec4 border = Vec4(0.0f));
  static ImagePtr get(const std::string& name);
  static const Sprite* find(const std::string& name);
  static bool has(const std::string& name) { return find(name) != nullptr; }
  static void remove(const std::string& name);
  static void clear();
  static std::vector<std::string> names();
  // Plain white rounded sprites ("button", "field", "round", "white") for scenes that draw
  // before any skin is loaded; existing names are kept.
  static void addDefaults();
};

}  // namespace ws
