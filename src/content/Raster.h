#pragma once
// A small antialiased 2D rasteriser for the skin, sprites and textures:
// shapes are signed distance functions in pixels (negative inside), painted
// with "over" compositing in linear float RGBA and turned into RGBA8.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/ImageData.h"

namespace ws::content {

using Sdf = std::function<float(glm::vec2)>;        // pixel position -> signed distance in pixels
using Paint = std::function<glm::vec4(glm::vec2)>;  // pixel position -> straight RGBA

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }
  // Paints where the shape covers, with 1-pixel antialiased edges (`soft`
  // widens the edge for glows and shadows).
  void fill(const Sdf& shape, const Paint& paint, float soft = 1.0f);
  void fill(const Sdf& shape, const glm::vec4& color, float soft = 1.0f);
  // Drop shadow: the shape offset and blurred, in translucent black.
  void shadow(const Sdf& shape, glm::vec2 offset, float blur, float alpha);
  // Writes every pixel from a function (textures).
  void generate(const std::function<glm::vec4(int x, int y)>& f);
  glm::vec4 pixel(int x, int y) const { return px_[size_t(y) * w_ + x]; }
  ImageData toImage(std::string name) const;

 private:
  int w_, h_;
  std::vector<glm::vec4> px_;
};

// Shapes (pixel units).
Sdf circle(glm::vec2 c, float r);
Sdf ring(glm::vec2 c, float r, float thickness);
Sdf roundedBox(glm::vec2 c, glm::vec2 halfSize, float radius);
Sdf segment(glm::vec2 a, glm::vec2 b, float halfWidth);
Sdf polygon(std::vector<glm::vec2> points);  // any simple polygon
Sdf star(glm::vec2 c, float outer, float inner, int points, float rotationDeg = 0);
// Part of a ring between two angles (degrees, 0 = +x, counter-clockwise on screen).
Sdf arc(glm::vec2 c, float r, float thickness, float fromDeg, float toDeg);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);  // a without b
Sdf intersect(Sdf a, Sdf b);
Sdf outline(Sdf a, float halfWidth);  // a band along a's edge
Sdf offset(Sdf a, float grow);

// Paints.
Paint solid(glm::vec4 c);
Paint vertical(float y0, glm::vec4 top, float y1, glm::vec4 bottom);
Paint radial(glm::vec2 c, float r, glm::vec4 inner, glm::vec4 outer);

glm::vec4 hexColor(uint32_t rgb, float alpha = 1.0f);

}  // namespace ws::content
