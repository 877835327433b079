#pragma once
// Primitive builders for the low-poly content. Every builder keeps the
// engine's winding: triangles clockwise seen from outside, which in our
// left-handed axes means cross(b - a, c - a) points out of the surface.
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/MeshData.h"

namespace ws::content {

// Translation, rotation by Euler angles in degrees (applied z, then x, then
// y, as the engine does) and scale.
glm::mat4 trs(const glm::vec3& pos, const glm::vec3& eulerDeg = glm::vec3(0), const glm::vec3& scale = glm::vec3(1));

// Appends src transformed by m; a mirroring m (negative determinant) also
// swaps the winding so the copy still faces outwards.
void appendMesh(MeshData& dst, const MeshData& src, const glm::mat4& m = glm::mat4(1));

// One triangle / quad (a, b, c, d in clockwise order seen from the front)
// with its own vertices and face normal.
void addTriangle(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color);
void addQuad(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec4& color);
// Both sides of a thin card (leaves, grass blades, feathers).
void addDoubleQuad(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                   const glm::vec4& color);

// A six-faced solid from eight corners; corner i sits at -/+x by bit 0,
// -/+y by bit 1, -/+z by bit 2. Flat faces.
MeshData hexahedron(const glm::vec3 (&corners)[8], const glm::vec4& color);
// Axis-aligned box centred on the origin.
MeshData box(const glm::vec3& size, const glm::vec4& color);
// Box with its twelve edges chamfered by `bevel` (kept under a quarter of the smallest side),
// so light catches the edges: the guns' parts.
MeshData bevelledBox(const glm::vec3& size, float bevel, const glm::vec4& color);
// Box whose top face (+y) is scaled by `topScale` in x and z (legs, trunks, posts).
MeshData taperedBox(const glm::vec3& size, const glm::vec2& topScale, const glm::vec4& color);

// A solid swept through cross-sections: each station is a rectangle centred on `c`, across x
// and y (half sizes hw, hh), its corners chamfered by `round` (0..0.5) of its smaller half
// size. Stations run mostly along z; both ends are capped. Stocks, grips, forends, magazines.
struct LoftStation {
  glm::vec3 c;
  float hw, hh;
};
MeshData loft(const std::vector<LoftStation>& stations, float round, const glm::vec4& color);

// Surface of revolution about +y. `profile` holds (radius, y) from bottom to
// top; a radius of 0 closes that end to a point. Caps close open ends.
MeshData lathe(const std::vector<glm::vec2>& profile, int segments, const glm::vec4& color, bool capBottom = true,
               bool capTop = true);
MeshData cylinder(float radius, float height, int segments, const glm::vec4& color);  // y 0..height
MeshData cone(float radius, float height, int segments, const glm::vec4& color);      // apex at y = height
// Tube along a path: one ring of `segments` vertices per path point with the
// given radius (0 closes to a point); open ends are capped.
MeshData tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int segments, const glm::vec4& color);
// Ellipsoid centred on the origin with smooth normals.
MeshData ellipsoid(const glm::vec3& radii, int segments, int rings, const glm::vec4& color);
// Subdivided icosahedron of radius 1 with outward triangles.
MeshData icosphere(int subdivisions, const glm::vec4& color);

// A coarser copy for drawing far away: vertices of the same part and colour that fall in one
// cube of side `cell` become one (their average), and triangles left without area go.
MeshData clusterVertices(const MeshData& m, float cell);
// Rebuilds the mesh so every triangle has its own vertices and face normal.
void flatShade(MeshData& m);
void setColor(MeshData& m, const glm::vec4& color);
// Multiplies vertex colours by a brightness that falls from 1 at y1 to `low` at y0.
void shadeByHeight(MeshData& m, float y0, float y1, float low);
// Sway weight into colour alpha: 0 at y <= y0, 1 at y >= y1, shaped by `power`.
void setSwayByHeight(MeshData& m, float y0, float y1, float power = 1.0f);
void setAlpha(MeshData& m, float a);

}  // namespace ws::content
