/*
 * Merges meshes, rebuilds smooth normals and measures bounds on plain vertex arrays.
 */
#include "platform/render/MeshData.h"

#include <algorithm>
#include <limits>

namespace ws {

void MeshData::append(const MeshData& o, const glm::mat4& m) {
  // Taken before any vertex is added, because appended indices shift by the old count: with 4
  // vertices present, index 2 becomes 6.
  const auto base = static_cast<uint32_t>(positions.size());
  // The inverse transpose keeps normals perpendicular under uneven scale; m's upper 3x3 must be
  // invertible.
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  for (size_t i = 0; i < o.positions.size(); ++i) {
    positions.push_back(glm::vec3(m * glm::vec4(o.positions[i], 1.0f)));
    normals.push_back(i < o.normals.size() ? glm::normalize(nm * o.normals[i]) : glm::vec3(0, 1, 0));
    colors.push_back(i < o.colors.size() ? o.colors[i] : glm::vec4(1));
    uvs.push_back(i < o.uvs.size() ? o.uvs[i] : glm::vec2(0));
  }
  for (uint32_t idx : o.indices) indices.push_back(base + idx);
}

void MeshData::recalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0));
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const glm::vec3& a = positions[indices[t]];
    const glm::vec3& b = positions[indices[t + 1]];
    const glm::vec3& c = positions[indices[t + 2]];
    // Left-handed axes: clockwise seen from outside gives cross(b - a, c - a) pointing out.
    glm::vec3 n = glm::cross(b - a, c - a);
    // The cross product's length is twice the triangle's area, so larger triangles weigh more in a
    // shared vertex's normal.
    for (int k = 0; k < 3; ++k) normals[indices[t + k]] += n;
  }
  for (auto& n : normals) {
    float l = glm::length(n);
    // Vertices with no triangle, or whose normals cancel out, point up instead of dividing by
    // zero.
    n = l > 0 ? n / l : glm::vec3(0, 1, 0);
  }
}

glm::vec3 MeshData::boundsMin() const {
  glm::vec3 r(std::numeric_limits<float>::max());
  for (auto& p : positions) r = glm::min(r, p);
  return positions.empty() ? glm::vec3(0) : r;
}

glm::vec3 MeshData::boundsMax() const {
  // lowest() is the most negative float; min() would be a tiny positive number and spoil
  // all-negative meshes.
  glm::vec3 r(std::numeric_limits<float>::lowest());
  for (auto& p : positions) r = glm::max(r, p);
  return positions.empty() ? glm::vec3(0) : r;
}

}  // namespace ws
