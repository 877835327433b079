#pragma once
// Plain triangle mesh data: what content generators produce and the renderer uploads.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace ws {

struct MeshData {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colors;  // per-vertex colour, multiplied with the material colour
  std::vector<glm::vec2> uvs;
  std::vector<uint32_t> indices;  // triangles, clockwise seen from outside (left-handed, y up)
  // Rigid parts: which of the renderer's moving parts each vertex follows (0..5); empty, or
  // all 0, is the renderer's own frame. See MeshRenderer::parts.
  std::vector<uint8_t> parts;

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  // Appends another mesh transformed by m (positions) and its normal matrix.
  void append(const MeshData& other, const glm::mat4& m);
  void recalculateNormals();
  glm::vec3 boundsMin() const;
  glm::vec3 boundsMax() const;
};

using MeshPtr = std::shared_ptr<const MeshData>;

}  // namespace ws
