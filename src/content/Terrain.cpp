/*
 * Generates the hunting ground as a grid of heights and turns it into a coloured mesh.
 * makeHuntingGround layers rolling noise, edge hills, a flat stand and a lake basin into a
 * HeightField, and terrainMesh walks the same grid and asks groundColor for a colour at each
 * vertex. groundColor samples the field again for height and slope, so the heights must be
 * complete before it is called.
 */
#include "content/Terrain.h"

#include <algorithm>
#include <cmath>

#include "content/Noise.h"

namespace ws::content {
namespace {

float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

glm::vec3 mix3(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

// Outside, the overshoots on x and z combine as a vector; inside, the nearer side gives the
// negative result. At (700, 700) d is (10, 10) and the result about 14.1; at the centre (345, 315)
// it is -345.
float flightAreaDistance(float x, float z) {
  const glm::vec2 c(345.0f, 315.0f), h(345.0f, 375.0f);
  const glm::vec2 d = glm::abs(glm::vec2(x, z) - c) - h;
  return glm::length(glm::max(d, glm::vec2(0))) + std::min(std::max(d.x, d.y), 0.0f);
}

float HeightField::at(int ix, int iz) const {
  ix = std::clamp(ix, 0, width - 1);
  iz = std::clamp(iz, 0, depth - 1);
  return heights[size_t(iz) * width + ix];
}

float HeightField::heightAt(float x, float z) const {
  if (width < 1 || depth < 1) return 0.0f;
  const float gx = std::clamp((x - origin.x) / cellSize, 0.0f, float(width - 1));
  const float gz = std::clamp((z - origin.y) / cellSize, 0.0f, float(depth - 1));
  // The cell index stops at width - 2 so that ix + 1 is still a vertex: at x = 800 with 181
  // vertices gx is 180, ix 179 and tx 1. With a single vertex across, ix is 0 and at() clamps the
  // neighbour.
  const int ix = std::min(int(gx), std::max(width - 2, 0)), iz = std::min(int(gz), std::max(depth - 2, 0));
  const float tx = gx - float(ix), tz = gz - float(iz);
  const float a = at(ix, iz), b = at(ix + 1, iz), c = at(ix, iz + 1), d = at(ix + 1, iz + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

glm::vec3 HeightField::normalAt(float x, float z) const {
  const float e = cellSize;
  const float dx = heightAt(x + e, z) - heightAt(x - e, z);
  const float dz = heightAt(x, z + e) - heightAt(x, z - e);
  return glm::normalize(glm::vec3(-dx, 2.0f * e, -dz));
}

float HeightField::minHeight() const { return heights.empty() ? 0.0f : *std::min_element(heights.begin(), heights.end()); }
float HeightField::maxHeight() const { return heights.empty() ? 0.0f : *std::max_element(heights.begin(), heights.end()); }

HeightField makeHuntingGround(uint32_t seed) {
  HeightField f;
  f.cellSize = 5.0f;
  f.origin = {-100.0f, -150.0f};
  f.width = int(900.0f / f.cellSize) + 1;
  f.depth = int(950.0f / f.cellSize) + 1;
  f.heights.resize(size_t(f.width) * f.depth);
  f.waterLevel = -1.2f;
  f.lakeCentre = {235.0f, 445.0f};
  f.lakeRadius = 62.0f;

  // The order of steps matters. The soft floor lifts the rolling ground above 0 (-10 becomes about
  // 0.1, 10 about 10.1), the hills are added on top, the stand flattens both, and the lake comes
  // last so nothing raises its bed again.
  for (int iz = 0; iz < f.depth; ++iz) {
    for (int ix = 0; ix < f.width; ++ix) {
      const float x = f.origin.x + float(ix) * f.cellSize, z = f.origin.y + float(iz) * f.cellSize;
      // Rolling ground inside the flight area.
      float h = (fbm(x / 170.0f, z / 170.0f, seed, 4) - 0.40f) * 18.0f;
      h += (fbm(x / 45.0f, z / 45.0f, seed + 17u, 3) - 0.5f) * 2.5f;
      // Soft floor at 0 so the only water is the lake.
      h = 0.5f * (h + std::sqrt(h * h + 4.0f));
      // The hills: grow from just inside the flight area to the grid's edge.
      const float edge = smooth(-70.0f, 110.0f, flightAreaDistance(x, z));
      const float ridge = ridged(x / 140.0f, z / 140.0f, seed + 31u, 4);
      // Squaring ridge keeps the middle low and the crests tall: 0.5 adds 13 units, 1 adds 52. On
      // the flight area's border edge is already about 0.34.
      h += edge * (18.0f + 52.0f * ridge * ridge + 10.0f * fbm(x / 60.0f, z / 60.0f, seed + 5u, 3));
      // The stand: flat within 40 units, blending out to 150.
      const float r = glm::length(glm::vec2(x, z) - kPlayerSpot);
      const float keep = smooth(40.0f, 150.0f, r);
      h = h * keep + 0.0f * (1.0f - keep);
      // The lake basin.
      const float lr = glm::length(glm::vec2(x, z) - f.lakeCentre) / f.lakeRadius;
      const float bowl = 1.0f - smooth(0.55f, 1.35f, lr);
      // bowl is 1 up to 0.55 radii (34 units), where the bed lies at -4.7, and 0 from 1.35 radii
      // (84 units). The stand is about 182 units from the lake's centre, so its flat ground stays
      // untouched.
      h = h * (1.0f - bowl) + (f.waterLevel - 3.5f) * bowl;
      f.heights[size_t(iz) * f.width + ix] = h;
    }
  }
  return f;
}

// Paints in layers, each mix covering part of the one before; the shore comes last so that it also
// covers steep banks. The noise seeds are fixed, so the patches stay in place whatever seed made
// the heights.
glm::vec3 groundColor(const HeightField& f, Look look, float x, float z) {
  const float h = f.heightAt(x, z);
  const glm::vec3 n = f.normalAt(x, z);
  // One minus the cosine of the tilt: 0.10 is about 26 degrees, 0.22 about 39 and 0.40 about 53.
  const float slope = 1.0f - n.y;  // 0 flat
  const float n1 = fbm(x / 38.0f, z / 38.0f, 901u, 3);
  const float n2 = valueNoise(x / 7.0f, z / 7.0f, 907u);
  const float lakeDist = glm::length(glm::vec2(x, z) - f.lakeCentre);
  // With a radius of 0 both limits would be 0 and smooth would divide by zero, hence the test.
  const float shore = f.lakeRadius > 0 ? 1.0f - smooth(f.lakeRadius * 0.9f, f.lakeRadius * 1.3f, lakeDist) : 0.0f;
  const float high = smooth(12.0f, 55.0f, h);
  glm::vec3 c;
  switch (look) {
    case Look::Jungle: {
      c = mix3({0.16f, 0.40f, 0.11f}, {0.40f, 0.62f, 0.18f}, n1 * 1.3f - 0.15f);
      c = mix3(c, {0.30f, 0.50f, 0.12f}, n2 * 0.35f);
      c = mix3(c, {0.36f, 0.48f, 0.20f}, high * 0.6f);
      c = mix3(c, {0.42f, 0.36f, 0.24f}, smooth(0.10f, 0.22f, slope));
      c = mix3(c, {0.46f, 0.45f, 0.42f}, smooth(0.25f, 0.40f, slope));
      c = mix3(c, {0.52f, 0.46f, 0.30f}, shore);
      break;
    }
    case Look::Desert: {
      const float dune = ridged(x / 24.0f + n1 * 2.0f, z / 60.0f, 913u, 2);
      c = mix3({0.80f, 0.62f, 0.40f}, {0.93f, 0.80f, 0.56f}, n1 * 0.8f + dune * 0.4f);
      c = mix3(c, {0.86f, 0.70f, 0.47f}, n2 * 0.3f);
      c = mix3(c, {0.70f, 0.44f, 0.30f}, smooth(0.10f, 0.26f, slope));
      c = mix3(c, {0.58f, 0.36f, 0.26f}, smooth(0.28f, 0.45f, slope));
      c = mix3(c, {0.62f, 0.52f, 0.36f}, shore);
      break;
    }
    case Look::Snow: {
      c = mix3({0.80f, 0.85f, 0.93f}, {0.97f, 0.98f, 1.0f}, n1 * 1.2f);
      c = mix3(c, {0.88f, 0.92f, 0.98f}, n2 * 0.3f);
      c = mix3(c, {0.62f, 0.66f, 0.74f}, smooth(0.18f, 0.32f, slope));
      c = mix3(c, {0.42f, 0.44f, 0.48f}, smooth(0.34f, 0.50f, slope));
      c = mix3(c, {0.70f, 0.80f, 0.88f}, shore);
      break;
    }
  }
  return c;
}

MeshData terrainMesh(const HeightField& f, Look look) {
  MeshData m;
  m.name = std::string("Terrain_") + lookName(look);
  const size_t n = size_t(f.width) * f.depth;
  m.positions.reserve(n);
  m.normals.reserve(n);
  m.colors.reserve(n);
  m.uvs.reserve(n);
  for (int iz = 0; iz < f.depth; ++iz) {
    for (int ix = 0; ix < f.width; ++ix) {
      const float x = f.origin.x + float(ix) * f.cellSize, z = f.origin.y + float(iz) * f.cellSize;
      m.positions.push_back({x, f.at(ix, iz), z});
      const float dx = f.at(ix + 1, iz) - f.at(ix - 1, iz), dz = f.at(ix, iz + 1) - f.at(ix, iz - 1);
      m.normals.push_back(glm::normalize(glm::vec3(-dx, 2.0f * f.cellSize, -dz)));
      m.colors.push_back(glm::vec4(groundColor(f, look, x, z), 1.0f));
      m.uvs.push_back({x / 10.0f, z / 10.0f});
    }
  }
  m.indices.reserve(size_t(f.width - 1) * (f.depth - 1) * 6);
  for (int iz = 0; iz + 1 < f.depth; ++iz) {
    for (int ix = 0; ix + 1 < f.width; ++ix) {
      // In the first cell of a 181-wide grid a, b, c, d are 0, 181, 182 and 1, giving triangles
      // 0-181-1 and 181-182-1.
      const uint32_t a = uint32_t(iz * f.width + ix), b = a + uint32_t(f.width), c = b + 1, d = a + 1;
      // Clockwise seen from above: +z first, then +x.
      m.indices.insert(m.indices.end(), {a, b, d, b, c, d});
    }
  }
  return m;
}

// The names also go into mesh names, material cache keys and the detail texture's name, so a
// changed string changes those too. A value outside the enum reads as Jungle.
const char* lookName(Look look) {
  switch (look) {
    case Look::Jungle:
      return "Jungle";
    case Look::Desert:
      return "Desert";
    case Look::Snow:
      return "Snow";
  }
  return "Jungle";
}

}  // namespace ws::content
