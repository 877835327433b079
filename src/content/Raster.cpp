/*
 * Evaluates shape and paint functions at pixel centres and blends the results into a float canvas.
 * Shapes and paints are closures that hold copies of their parameters, so they can be nested and
 * kept after the call that built them. A combined shape calls its parts again for every pixel, so
 * cost grows with the number of parts. Layers lie in the order of the fill() calls, and values
 * stay unrounded until toImage().
 */
#include "content/Raster.h"

#include <algorithm>
#include <cmath>

namespace ws::content {
namespace {
constexpr float kPi = 3.14159265358979f;
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h, glm::vec4(0)) {}

// Coverage falls in a straight line across a band `soft` wide, centred on the edge: with soft 1, d
// = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5 gives 0. The lower limit on soft prevents a division
// by zero.
void Canvas::fill(const Sdf& shape, const Paint& paint, float soft) {
  const float s = std::max(soft, 1e-3f);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
      const float d = shape(p);
      const float cover = std::clamp(0.5f - d / s, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      glm::vec4 src = paint(p);
      src.a *= cover;
      glm::vec4& dst = px_[size_t(y) * w_ + x];
      const float a = src.a + dst.a * (1.0f - src.a);
      // Colours are stored unmultiplied, so the weighted sum is divided by the new alpha. A pixel
      // that stays almost clear is skipped because that division would blow up.
      if (a <= 1e-6f) continue;
      const glm::vec3 rgb = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / a;
      dst = glm::vec4(rgb, a);
    }
}

void Canvas::fill(const Sdf& shape, const glm::vec4& color, float soft) { fill(shape, solid(color), soft); }

void Canvas::shadow(const Sdf& shape, glm::vec2 off, float blur, float alpha) {
  // Half the blur is added so that the fade lies inside the moved outline: blur 6 is full at d =
  // -6.5 and gone at d = 0.5.
  fill([&](glm::vec2 p) { return shape(p - off) + blur * 0.5f; }, glm::vec4(0, 0, 0, alpha), blur + 1.0f);
}

void Canvas::generate(const std::function<glm::vec4(int, int)>& f) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) px_[size_t(y) * w_ + x] = f(x, y);
}

ImageData Canvas::toImage(std::string name) const {
  ImageData img(std::move(name), w_, h_);
  for (size_t i = 0; i < px_.size(); ++i) {
    const glm::vec4 c = glm::clamp(px_[i], glm::vec4(0), glm::vec4(1));
    for (int k = 0; k < 4; ++k) img.rgba[i * 4 + k] = uint8_t(std::lround(c[k] * 255.0f));
  }
  return img;
}

Sdf circle(glm::vec2 c, float r) {
  return [=](glm::vec2 p) { return glm::length(p - c) - r; };
}

Sdf ring(glm::vec2 c, float r, float t) {
  return [=](glm::vec2 p) { return std::fabs(glm::length(p - c) - r) - t * 0.5f; };
}

Sdf roundedBox(glm::vec2 c, glm::vec2 h, float r) {
  return [=](glm::vec2 p) {
    // Measures to a box shrunk by r, then takes r off again, which rounds the corners. r must not
    // exceed the smaller half size; at equality the short ends become half circles.
    const glm::vec2 q = glm::abs(p - c) - h + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
}

Sdf segment(glm::vec2 a, glm::vec2 b, float hw) {
  return [=](glm::vec2 p) {
    const glm::vec2 pa = p - a, ba = b - a;
    // The lower limit lets a equal b, which gives a disc.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - hw;
  };
}

Sdf polygon(std::vector<glm::vec2> v) {
  // Keeps the smallest squared edge distance and flips the sign for each edge crossed by a
  // horizontal ray, so either winding works. Needs at least one point, and neighbouring points
  // must differ.
  return [v = std::move(v)](glm::vec2 p) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const glm::vec2 e = v[j] - v[i], w = p - v[i];
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Sdf star(glm::vec2 c, float outer, float inner, int n, float rot) {
  std::vector<glm::vec2> pts;
  for (int i = 0; i < n * 2; ++i) {
    // Starts at -90 degrees, which is up on screen, and alternates outer and inner points; five
    // points give steps of 36 degrees.
    const float a = glm::radians(rot) - kPi * 0.5f + kPi * float(i) / float(n);
    const float r = i % 2 ? inner : outer;
    pts.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
  }
  return polygon(std::move(pts));
}

Sdf arc(glm::vec2 c, float r, float t, float from, float to) {
  const Sdf band = ring(c, r, t);
  const float a0 = glm::radians(from), a1 = glm::radians(to);
  const glm::vec2 e0 = c + glm::vec2(std::cos(a0), -std::sin(a0)) * r;
  const glm::vec2 e1 = c + glm::vec2(std::cos(a1), -std::sin(a1)) * r;
  return [=](glm::vec2 p) {
    float a = std::atan2(-(p.y - c.y), p.x - c.x);  // screen y points down
    // `to` must not be below `from`, so an arc across 0 runs past 360: for 110 to 380, a point at
    // 10 degrees has rel -100, wrapped to 260, within the span of 270.
    float span = a1 - a0;
    float rel = a - a0;
    while (rel < 0) rel += 2 * kPi;
    while (rel >= 2 * kPi) rel -= 2 * kPi;
    if (rel <= span) return band(p);
    // Beyond the span the nearer end point counts, which gives round caps.
    return std::min(glm::length(p - e0), glm::length(p - e1)) - t * 0.5f;
  };
}

Sdf unite(Sdf a, Sdf b) {
  return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}
Sdf subtract(Sdf a, Sdf b) {
  return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf intersect(Sdf a, Sdf b) {
  return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}
Sdf outline(Sdf a, float hw) {
  return [=](glm::vec2 p) { return std::fabs(a(p)) - hw; };
}
Sdf offset(Sdf a, float g) {
  return [=](glm::vec2 p) { return a(p) - g; };
}

Paint solid(glm::vec4 c) {
  return [=](glm::vec2) { return c; };
}
Paint vertical(float y0, glm::vec4 top, float y1, glm::vec4 bottom) {
  // y0 and y1 must differ; outside them the end colours continue.
  return [=](glm::vec2 p) { return glm::mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}
Paint radial(glm::vec2 c, float r, glm::vec4 inner, glm::vec4 outer) {
  return [=](glm::vec2 p) { return glm::mix(inner, outer, std::clamp(glm::length(p - c) / r, 0.0f, 1.0f)); };
}

glm::vec4 hexColor(uint32_t rgb, float a) {
  return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, a};
}

}  // namespace ws::content
