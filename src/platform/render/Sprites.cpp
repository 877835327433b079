/*
 * Keeps a process-wide table of images and their slice borders by name, and can draw a few plain
 * shapes into it. Both add overloads end in the same map write, so adding a name again replaces
 * its entry. Lookups go through find, whose pointer is valid until that entry is removed or the
 * table cleared.
 */
#include "platform/render/Sprites.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ws {

static std::map<std::string, Sprite>& table() {
  // Never freed, so the table can still be used while other statics are destroyed at exit.
  static auto* t = new std::map<std::string, Sprite>();
  return *t;
}

void Sprites::add(ImageData image, Vec4 border) { add(std::make_shared<const ImageData>(std::move(image)), border); }

void Sprites::add(ImagePtr image, Vec4 border) {
  if (!image || image->name.empty()) return;
  table()[image->name] = Sprite{image, border};
}

ImagePtr Sprites::get(const std::string& name) {
  const Sprite* s = find(name);
  return s ? s->image : nullptr;
}

const Sprite* Sprites::find(const std::string& name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

void Sprites::remove(const std::string& name) { table().erase(name); }
void Sprites::clear() { table().clear(); }

std::vector<std::string> Sprites::names() {
  std::vector<std::string> r;
  for (auto& [n, s] : table()) r.push_back(n);
  return r;
}

// A white rounded rectangle with an optional darker rim, antialiased by coverage.
static ImageData roundedRect(const std::string& name, int size, float radius, float rim, float rimShade) {
  ImageData img(name, size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // In a corner this gives the centre of the arc. The radius must not exceed half the size, or
      // the clamp's bounds cross; at 32 of 64 they meet and the shape is a circle.
      float cx = std::clamp(px, radius, size - radius), cy = std::clamp(py, radius, size - radius);
      float d = std::hypot(px - cx, py - cy) - radius;  // < 0 inside
      float a = std::clamp(0.5f - d, 0.0f, 1.0f);
      float shade = d > -rim ? rimShade : 1.0f;
      uint8_t* p = img.at(x, y);
      p[0] = p[1] = p[2] = static_cast<uint8_t>(255 * shade);
      p[3] = static_cast<uint8_t>(255 * a);
    }
  return img;
}

void Sprites::addDefaults() {
  if (!has("white")) {
    ImageData w("white", 4, 4);
    std::fill(w.rgba.begin(), w.rgba.end(), 255);
    add(std::move(w));
  }
  // The border of 24 exceeds the radius of 18, so the curved corners stay inside the unstretched
  // slices.
  if (!has("button")) add(roundedRect("button", 64, 18, 0, 1), Vec4(24));
  if (!has("field")) add(roundedRect("field", 64, 10, 3, 0.75f), Vec4(16));
  if (!has("round")) add(roundedRect("round", 64, 32, 0, 1));
}

}  // namespace ws
