#pragma once
// The hunting ground: a height field generated from noise, and its meshes
// for the three sceneries.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/MeshData.h"

namespace ws::content {

enum class Look { Jungle, Desert, Snow };

// Regular grid of heights over the xz plane. Vertex (ix, iz) sits at world
// (origin.x + ix * cellSize, heights[iz * width + ix], origin.y + iz * cellSize).
struct HeightField {
  int width = 0;  // vertices along x
  int depth = 0;  // vertices along z
  float cellSize = 1.0f;
  glm::vec2 origin{0.0f};  // world (x, z) of vertex (0, 0)
  std::vector<float> heights;
  float waterLevel = 0.0f;  // surface height of the lake
  glm::vec2 lakeCentre{0};  // world (x, z)
  float lakeRadius = 0.0f;  // the water plane of waterMesh covers this circle

  float at(int ix, int iz) const;  // clamped to the grid
  // Bilinear height at world (x, z); points outside take the nearest edge.
  float heightAt(float x, float z) const;
  glm::vec3 normalAt(float x, float z) const;
  glm::vec2 extentMin() const { return origin; }
  glm::vec2 extentMax() const { return origin + glm::vec2(float(width - 1), float(depth - 1)) * cellSize; }
  float minHeight() const;
  float maxHeight() const;
};

// Where the player's stand is; the ground is flat within about 40 units.
inline constexpr glm::vec2 kPlayerSpot{345.0f, 300.0f};

// Signed distance from (x, z) to the rectangle birds fly over, x 0..690 and
// z -60..690 (negative inside).
float flightAreaDistance(float x, float z);

// Covers x -100..800, z -150..800 with 5-unit cells: flat round the player,
// rolling ground where the birds fly (x 0..690, z -60..690), a lake, and
// hills rising beyond the flight area as the horizon.
HeightField makeHuntingGround(uint32_t seed);

// Grid mesh in world units with smooth normals, uv = world xz / 10 (for a
// tiling detail texture) and vertex colours in the scenery's look (alpha 1).
MeshData terrainMesh(const HeightField& field, Look look);

// The base colour the terrain mesh uses at a point (for the map preview and
// for tinting props to their ground).
glm::vec3 groundColor(const HeightField& field, Look look, float x, float z);

const char* lookName(Look look);  // "Jungle", "Desert", "Snow"

}  // namespace ws::content
