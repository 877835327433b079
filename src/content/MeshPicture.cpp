/*
 * Draws meshes into an image on the CPU with an orthographic view, so size on screen does not
 * change with distance. A first pass over the vertices finds their extent across the view, which
 * fixes the scale and centre. Triangles are then lit per vertex and rasterised into a colour and a
 * depth buffer, both enlarged by the sample count. Averaging blocks of that buffer gives the final
 * picture.
 */
#include "content/MeshPicture.h"

#include <algorithm>
#include <cmath>

namespace ws::content {

namespace {

// Grey vertex colours are the metal parts: they get a highlight.
float metalness(const glm::vec3& c) {
  // A channel spread under 0.08 counts as grey: (0.50, 0.52, 0.55) spreads 0.05 and shines, (0.8,
  // 0.6, 0.3) spreads 0.5 and stays matt.
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  return hi - lo < 0.08f ? 1.0f : 0.0f;
}

}  // namespace

ImageData renderMeshes(const std::vector<std::pair<MeshData, glm::mat4>>& meshes, const PictureView& v) {
  const int S = std::max(1, v.samples);
  const int W = std::max(1, v.width), H = v.height > 0 ? v.height : W;
  const int w = W * S, h = H * S;
  const glm::vec3 f = glm::normalize(v.dir);
  // The view direction must not be vertical: its cross product with up would be zero and could not
  // be normalised.
  const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));  // left-handed: right = up x forward
  const glm::vec3 u = glm::cross(f, r);
  const glm::vec3 sun = glm::normalize(glm::vec3(0.4f, 0.8f, -0.3f));

  // Frame the meshes by their extent across the view.
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (auto& [m, xf] : meshes)
    for (auto& p : m.positions) {
      const glm::vec3 q = glm::vec3(xf * glm::vec4(p, 1));
      const glm::vec2 s(glm::dot(q, r), glm::dot(q, u));
      lo = glm::min(lo, s), hi = glm::max(hi, s);
    }
  // The floor on the extent keeps the scale finite for a mesh seen edge-on or an empty list.
  const glm::vec2 mid = (lo + hi) * 0.5f, ext = glm::max(hi - lo, glm::vec2(1e-4f));
  // The tighter axis decides the scale, so the shape is not stretched; margin 1.05 leaves it about
  // 95% of that axis.
  const float scale = std::min(float(w) / ext.x, float(h) / ext.y) / v.margin;

  std::vector<glm::vec4> px(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const glm::vec3 bg = v.background * (1.0f - 0.3f * float(y) / float(h));
    for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = glm::vec4(bg, v.transparent ? 0.0f : 1.0f);
  }
  std::vector<float> depth(size_t(w) * h, 1e30f);
  auto project = [&](const glm::vec3& p) {
    return glm::vec3(w * 0.5f + (glm::dot(p, r) - mid.x) * scale, h * 0.5f - (glm::dot(p, u) - mid.y) * scale, glm::dot(p, f));
  };
  for (auto& [m, xf] : meshes) {
    // The inverse transpose keeps normals perpendicular to their surfaces when the transform
    // scales unevenly.
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(xf)));
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      glm::vec3 sp[3], wp[3], col[3];
      for (int k = 0; k < 3; ++k) {
        const uint32_t i = m.indices[t + k];
        wp[k] = glm::vec3(xf * glm::vec4(m.positions[i], 1));
        sp[k] = project(wp[k]);
        const glm::vec3 n = glm::normalize(nm * m.normals[i]);
        // A vertex without a colour becomes 0.8 grey, which metalness also treats as metal.
        const glm::vec3 c = i < m.colors.size() ? glm::vec3(m.colors[i]) : glm::vec3(0.8f);
        const float lit = 0.45f + 0.65f * std::max(0.0f, glm::dot(n, sun));
        // Blinn highlight towards the viewer on metal.
        const float specular = std::pow(std::max(0.0f, glm::dot(n, glm::normalize(sun - f))), 24.0f) * 0.55f * metalness(c);
        col[k] = glm::min(c * lit + glm::vec3(specular), glm::vec3(1));
      }
      // Back-face cull: clockwise from outside means the face normal points at the viewer.
      const glm::vec3 fn = glm::cross(wp[1] - wp[0], wp[2] - wp[0]);
      if (glm::dot(fn, f) >= 0) continue;
      const int x0 = std::max(0, int(std::floor(std::min({sp[0].x, sp[1].x, sp[2].x}))));
      const int x1 = std::min(w - 1, int(std::ceil(std::max({sp[0].x, sp[1].x, sp[2].x}))));
      const int y0 = std::max(0, int(std::floor(std::min({sp[0].y, sp[1].y, sp[2].y}))));
      const int y1 = std::min(h - 1, int(std::ceil(std::max({sp[0].y, sp[1].y, sp[2].y}))));
      const float area = (sp[1].x - sp[0].x) * (sp[2].y - sp[0].y) - (sp[2].x - sp[0].x) * (sp[1].y - sp[0].y);
      if (std::fabs(area) < 1e-9f) continue;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const float qx = x + 0.5f, qy = y + 0.5f;
          // Dividing by the signed area makes all three weights positive inside the triangle,
          // whichever way it winds on screen.
          const float w0 = ((sp[1].x - qx) * (sp[2].y - qy) - (sp[2].x - qx) * (sp[1].y - qy)) / area;
          const float w1 = ((sp[2].x - qx) * (sp[0].y - qy) - (sp[0].x - qx) * (sp[2].y - qy)) / area;
          const float w2 = 1.0f - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          const float z = w0 * sp[0].z + w1 * sp[1].z + w2 * sp[2].z;
          float& d = depth[size_t(y) * w + x];
          // Depth grows away from the viewer, and on a tie the triangle drawn first stays.
          if (z >= d) continue;
          d = z;
          px[size_t(y) * w + x] = glm::vec4(w0 * col[0] + w1 * col[1] + w2 * col[2], 1.0f);
        }
    }
  }

  // Down to the picture's size, averaging each block.
  ImageData img("render", W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      glm::vec4 sum(0);
      // With 2 samples per axis, one covered sample in four over a transparent background gives
      // alpha 0.25, stored as 64.
      for (int j = 0; j < S; ++j)
        for (int i = 0; i < S; ++i) sum += px[size_t(y * S + j) * w + (x * S + i)];
      sum /= float(S * S);
      uint8_t* o = img.at(x, y);
      for (int k = 0; k < 4; ++k) o[k] = uint8_t(std::clamp(sum[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  return img;
}

}  // namespace ws::content
