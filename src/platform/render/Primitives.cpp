/*
 * Builds indexed triangle meshes for simple shapes, with a position, normal, uv and colour for
 * each vertex. The builders append vertices, then join them by index through one triangle helper
 * that settles the winding from a wanted normal, so the corner order they pass doesn't matter. The
 * sphere and the sky dome share one latitude-longitude builder and differ in the side they face.
 */
#include "platform/render/Primitives.h"

#include <cmath>

namespace ws::primitives {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Adds a triangle, flipping it if needed so its winding agrees with the wanted normal.
void tri(MeshData& m, uint32_t a, uint32_t b, uint32_t c, glm::vec3 wanted) {
  // The cross product is the normal that the order a, b, c implies; a negative dot product means
  // it points away from the wanted side. A triangle with no area gives 0 and is added as it came.
  glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  if (glm::dot(n, wanted) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

uint32_t vert(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv, glm::vec4 c) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  m.colors.push_back(c);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

}  // namespace

MeshData plane(float size, int cells, glm::vec4 color) {
  MeshData m;
  m.name = "Plane";
  cells = cells < 1 ? 1 : cells;
  float h = size * 0.5f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      float u = float(x) / cells, v = float(z) / cells;
      vert(m, {-h + u * size, 0, -h + v * size}, {0, 1, 0}, {u, v}, color);
    }
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // With cells = 2 a row has 3 vertices, so the cell at x = 0, z = 1 starts at i = 3 and its
      // other corners are 4, 6 and 7.
      uint32_t i = z * (cells + 1) + x;
      tri(m, i, i + cells + 1, i + cells + 2, {0, 1, 0});
      tri(m, i, i + cells + 2, i + 1, {0, 1, 0});
    }
  return m;
}

MeshData box(glm::vec3 size, glm::vec4 color) {
  MeshData m;
  m.name = "Box";
  glm::vec3 h = size * 0.5f;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  // Faces don't share vertices, which keeps the normals flat up to the edges: 6 faces give 24
  // vertices.
  for (const glm::vec3& n : normals) {
    // Two axes spanning the face.
    glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 v = glm::cross(n, u);
    glm::vec3 c = n * h;
    glm::vec3 hu = u * h, hv = v * h;
    uint32_t a = vert(m, c - hu - hv, n, {0, 0}, color);
    uint32_t b = vert(m, c + hu - hv, n, {1, 0}, color);
    uint32_t d = vert(m, c + hu + hv, n, {1, 1}, color);
    uint32_t e = vert(m, c - hu + hv, n, {0, 1}, color);
    tri(m, a, b, d, n);
    tri(m, a, d, e, n);
  }
  return m;
}

static MeshData latLong(float radius, int segments, int rings, glm::vec4 color, bool inside) {
  MeshData m;
  segments = segments < 3 ? 3 : segments;
  rings = rings < 2 ? 2 : rings;
  for (int r = 0; r <= rings; ++r) {
    float lat = -kPi / 2 + kPi * r / rings;
    // The column at s = segments repeats the position of s = 0 so that u can run to 1 instead of
    // wrapping back.
    for (int s = 0; s <= segments; ++s) {
      float lon = 2 * kPi * s / segments;
      glm::vec3 d(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
      vert(m, d * radius, inside ? -d : d, {float(s) / segments, float(r) / rings}, color);
    }
  }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      uint32_t i0 = r * (segments + 1) + s, i1 = i0 + 1, j0 = i0 + segments + 1, j1 = j0 + 1;
      // The small offset keeps a zero sum, as with radius 0, from normalizing to NaN.
      glm::vec3 c = glm::normalize(m.positions[i0] + m.positions[i1] + m.positions[j0] + m.positions[j1] + glm::vec3(1e-6f));
      glm::vec3 want = inside ? -c : c;
      // Next to a pole one edge of the cell shrinks to a point, so the triangle on that edge has
      // no area and is left out.
      if (r > 0) tri(m, i0, j0, i1, want);
      if (r < rings - 1) tri(m, i1, j0, j1, want);
    }
  return m;
}

MeshData sphere(float radius, int segments, int rings, glm::vec4 color) {
  MeshData m = latLong(radius, segments, rings, color, false);
  m.name = "Sphere";
  return m;
}

MeshData skySphere(int segments, int rings) {
  MeshData m = latLong(1.0f, segments, rings, glm::vec4(1), true);
  m.name = "SkySphere";
  return m;
}

MeshData quad(glm::vec2 size, glm::vec4 color) {
  MeshData m;
  m.name = "Quad";
  glm::vec2 h = size * 0.5f;
  glm::vec3 n(0, 0, -1);
  uint32_t a = vert(m, {-h.x, -h.y, 0}, n, {0, 0}, color);
  uint32_t b = vert(m, {h.x, -h.y, 0}, n, {1, 0}, color);
  uint32_t c = vert(m, {h.x, h.y, 0}, n, {1, 1}, color);
  uint32_t d = vert(m, {-h.x, h.y, 0}, n, {0, 1}, color);
  tri(m, a, c, b, n);
  tri(m, a, d, c, n);
  return m;
}

}  // namespace ws::primitives
