/*
 * Reduces generated meshes and images to values that a test can compare. The hash helpers all run
 * through fnv, each passing its result on as the next one's starting value, so a mesh or an image
 * becomes one 64-bit number that depends on the order of its arrays. The mesh checks return a
 * problem text or a share, and meshProblem belongs first, since the share functions index the
 * arrays without checking them.
 */
#pragma once
// Shared helpers for the content tests: byte hashes and mesh checks.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/ImageData.h"
#include "platform/render/MeshData.h"

namespace ws::content::test {

inline uint64_t fnv(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

template <typename T>
uint64_t fnvVec(const std::vector<T>& v, uint64_t h = 1469598103934665603ull) {
  // Hashes raw bytes, so 0.0f and -0.0f count as different, and an empty vector hands h back
  // unchanged.
  return fnv(v.data(), v.size() * sizeof(T), h);
}

inline uint64_t hashMesh(const MeshData& m) {
  uint64_t h = fnvVec(m.positions);
  h = fnvVec(m.normals, h);
  h = fnvVec(m.colors, h);
  h = fnvVec(m.uvs, h);
  return fnvVec(m.indices, h);
}

// The size goes in before the pixels, so a 2x3 and a 3x2 image with the same bytes hash apart. The
// name is left out.
inline uint64_t hashImage(const ImageData& i) { return fnvVec(i.rgba, fnv(&i.width, sizeof(int), fnv(&i.height, sizeof(int)))); }

inline size_t meshBytes(const MeshData& m) {
  return m.positions.size() * sizeof(glm::vec3) + m.normals.size() * sizeof(glm::vec3) + m.colors.size() * sizeof(glm::vec4) +
         m.uvs.size() * sizeof(glm::vec2) + m.indices.size() * sizeof(uint32_t);
}

// Empty string when the mesh is well formed; otherwise what is wrong.
inline std::string meshProblem(const MeshData& m) {
  const size_t n = m.positions.size();
  if (n == 0 || m.indices.empty()) return "empty";
  // The loop over the vertices indexes normals and colors by position, so the lengths have to be
  // compared before it.
  if (m.normals.size() != n || m.colors.size() != n || m.uvs.size() != n) return "attribute arrays differ in length";
  if (m.indices.size() % 3) return "index count not a multiple of 3";
  for (uint32_t i : m.indices)
    if (i >= n) return "index out of range";
  for (size_t i = 0; i < n; ++i) {
    if (!std::isfinite(m.positions[i].x) || !std::isfinite(m.positions[i].y) || !std::isfinite(m.positions[i].z))
      return "position not finite";
    if (std::fabs(glm::length(m.normals[i]) - 1.0f) > 1e-3f) return "normal not unit length";
    // Written as a negated range test so that a NaN channel fails too.
    for (int k = 0; k < 4; ++k)
      if (!(m.colors[i][k] >= 0.0f && m.colors[i][k] <= 1.0f)) return "colour outside 0..1";
  }
  return "";
}

// Share of triangles whose winding (cross(b - a, c - a), the engine's
// outward side) agrees with their vertex normals.
inline double windingAgreement(const MeshData& m) {
  size_t good = 0, all = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    const glm::vec3 f = glm::cross(b - a, c - a);
    // The length of f is twice the triangle's area, so slivers without a usable direction count
    // neither way.
    if (glm::length(f) < 1e-12f) continue;
    const glm::vec3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
    ++all;
    if (glm::dot(f, n) > 0) ++good;
  }
  return all ? double(good) / double(all) : 0.0;
}

// Share of vertices whose normal points away from the vertex centroid.
inline double outwardShare(const MeshData& m) {
  // Suits roughly convex shapes, and needs at least one vertex because the centroid divides by the
  // count.
  glm::vec3 c(0);
  for (auto& p : m.positions) c += p;
  c /= float(m.positions.size());
  size_t out = 0;
  for (size_t i = 0; i < m.positions.size(); ++i)
    if (glm::dot(m.normals[i], m.positions[i] - c) > 0) ++out;
  return double(out) / double(m.positions.size());
}

}  // namespace ws::content::test
