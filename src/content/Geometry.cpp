/*
 * Builds coloured triangle meshes from simple solids (boxes, turned profiles, tubes, lofts,
 * spheres) and reworks finished ones by merging, flat shading or recolouring. The solids end in a
 * few helpers that append vertices and indices to a MeshData, and nothing is shared between calls.
 * One rule runs through all of it: a triangle a, b, c is ordered so that cross(b - a, c - a)
 * points out of the solid. Some builders get this from a fixed order, others test each face and
 * swap two corners. The colour passes work on the vertex colours in place, so those must exist
 * first.
 */
#include "content/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <glm/gtc/matrix_transform.hpp>

namespace ws::content {
namespace {

constexpr float kPi = 3.14159265358979f;

// Gives the unit normal on the side the winding faces. A triangle with almost no area has no
// direction, so it gets straight up instead of a division by zero.
glm::vec3 faceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  glm::vec3 n = glm::cross(b - a, c - a);
  float l = glm::length(n);
  return l > 1e-12f ? n / l : glm::vec3(0, 1, 0);
}

// Appends to all four arrays at once, which keeps them the same length, and returns the new index.
// p may refer to an element of m.positions itself, as the caps in lathe and tube do. That works
// because positions is pushed first and p is not read afterwards: once the vector grows, the
// reference dangles.
uint32_t pushVertex(MeshData& m, const glm::vec3& p, const glm::vec3& n, const glm::vec4& c, const glm::vec2& uv = glm::vec2(0)) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.colors.push_back(c);
  m.uvs.push_back(uv);
  return uint32_t(m.positions.size() - 1);
}

}  // namespace

// Angles are in degrees. Read from the point's side, the steps run backwards: scale, then turn
// about z, x and y, then move. So e = (0, 90, 0) turns +z to +x, and the scale acts along the
// mesh's own axes.
glm::mat4 trs(const glm::vec3& pos, const glm::vec3& e, const glm::vec3& scale) {
  glm::mat4 m = glm::translate(glm::mat4(1), pos);
  m = glm::rotate(m, glm::radians(e.y), glm::vec3(0, 1, 0));
  m = glm::rotate(m, glm::radians(e.x), glm::vec3(1, 0, 0));
  m = glm::rotate(m, glm::radians(e.z), glm::vec3(0, 0, 1));
  return glm::scale(m, scale);
}

void appendMesh(MeshData& dst, const MeshData& src, const glm::mat4& m) {
  // Taken before the append, so that only the new triangles are flipped below and not those
  // already in dst.
  const size_t firstIndex = dst.indices.size();
  dst.append(src, m);
  // A negative determinant means the matrix mirrors, as a scale of (-1, 1, 1) does. That reverses
  // the winding, and swapping two corners of each triangle turns the faces outwards again.
  if (glm::determinant(glm::mat3(m)) < 0) {
    for (size_t t = firstIndex; t + 2 < dst.indices.size(); t += 3) std::swap(dst.indices[t + 1], dst.indices[t + 2]);
  }
}

// The three corners are new vertices sharing one normal, so neighbouring triangles keep a hard
// edge between them.
void addTriangle(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color) {
  const glm::vec3 n = faceNormal(a, b, c);
  const uint32_t i = pushVertex(m, a, n, color);
  pushVertex(m, b, n, color);
  pushVertex(m, c, n, color);
  m.indices.insert(m.indices.end(), {i, i + 1, i + 2});
}

// Corners go round the edge in order, and the quad is split along a to c. A bent quad gets the
// average of its two halves' normals, each counting the same whatever its area.
void addQuad(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
             const glm::vec4& color) {
  const glm::vec3 n = faceNormal(a, b, c) + faceNormal(a, c, d);
  const glm::vec3 nn = glm::length(n) > 1e-12f ? glm::normalize(n) : glm::vec3(0, 1, 0);
  const uint32_t i = pushVertex(m, a, nn, color, {0, 0});
  pushVertex(m, b, nn, color, {1, 0});
  pushVertex(m, c, nn, color, {1, 1});
  pushVertex(m, d, nn, color, {0, 1});
  m.indices.insert(m.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

// The second quad goes round the other way and has its own vertices, because one vertex cannot
// hold normals for both sides.
void addDoubleQuad(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                   const glm::vec4& color) {
  addQuad(m, a, b, c, d, color);
  addQuad(m, a, d, c, b, color);
}

// Bit 0 of a corner's index stands for +x, bit 1 for +y and bit 2 for +z, so corner 5 is (+x, -y,
// +z). The face table relies on this to wind outwards; corners given in a mirrored order turn the
// solid inside out.
MeshData hexahedron(const glm::vec3 (&k)[8], const glm::vec4& color) {
  MeshData m;
  static const int faces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
  for (auto& f : faces) addQuad(m, k[f[0]], k[f[1]], k[f[2]], k[f[3]], color);
  return m;
}

MeshData box(const glm::vec3& s, const glm::vec4& color) { return taperedBox(s, glm::vec2(1), color); }

MeshData bevelledBox(const glm::vec3& s, float bevel, const glm::vec4& color) {
  const glm::vec3 h = s * 0.5f;
  // The bevel is held to 45% of the smallest half-size, so opposite bevels cannot meet: a 2 x 1 x
  // 1 box allows at most 0.225. Sizes must not be negative, as the clamp needs an upper limit of
  // at least 0.
  const float b = std::clamp(bevel, 0.0f, 0.45f * std::min({h.x, h.y, h.z}) * 2.0f * 0.5f);
  if (b <= 0.0f) return box(s, color);
  MeshData m;
  // Each face outward: the winding follows the face's own normal, turned to point away from
  // the centre.
  auto quad = [&](glm::vec3 a, glm::vec3 bb, glm::vec3 c, glm::vec3 d) {
    // The sum of the corners points from the origin to the face, so it serves as the outward
    // direction. This holds only because the box is centred on the origin; any offset must be
    // applied to the finished mesh.
    if (glm::dot(glm::cross(bb - a, c - a), a + bb + c + d) < 0) std::swap(bb, d);
    addQuad(m, a, bb, c, d, color);
  };
  auto tri = [&](glm::vec3 a, glm::vec3 bb, glm::vec3 c) {
    if (glm::dot(glm::cross(bb - a, c - a), a + bb + c) < 0) std::swap(bb, c);
    addTriangle(m, a, bb, c, color);
  };
  const glm::vec3 in = h - glm::vec3(b);  // the inner box whose faces are pushed out by b
  for (int ax = 0; ax < 3; ++ax) {
    // u and v are the other two axes in cyclic order. Pairing ax only with u covers the pairs xy,
    // yz and zx once each, which gives 3 * 2 * 2 = 12 edges with no duplicates.
    const int u = (ax + 1) % 3, v = (ax + 2) % 3;
    for (float sg : {-1.0f, 1.0f}) {
      // The face.
      glm::vec3 p[4];
      const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        p[k][ax] = sg * h[ax];
        p[k][u] = us[k] * in[u];
        p[k][v] = vs[k] * in[v];
      }
      quad(p[0], p[1], p[2], p[3]);
      // The edge bevel between this face and the +/- u face (each edge once: only from the
      // lower axis of the pair, by taking u's neighbour from this face).
      for (float su : {-1.0f, 1.0f}) {
        glm::vec3 a, bb, c, d;
        // a and bb lie on the rim of this face, c and d on the rim of the neighbouring u face, so
        // the strip closes the gap between the two.
        a[ax] = sg * h[ax], a[u] = su * in[u], a[v] = -in[v];
        bb = a, bb[v] = in[v];
        c[ax] = sg * in[ax], c[u] = su * h[u], c[v] = in[v];
        d = c, d[v] = -in[v];
        quad(a, bb, c, d);
      }
    }
  }
  // Each corner is closed by a triangle that touches one face along each axis. With 6 faces and 12
  // edge strips the solid comes to 96 vertices and 44 triangles.
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 sg(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    tri(sg * glm::vec3(h.x, in.y, in.z), sg * glm::vec3(in.x, h.y, in.z), sg * glm::vec3(in.x, in.y, h.z));
  }
  return m;
}

// top scales only the upper corners, x by top.x and z by top.y, and the box stays centred on the
// origin. A size of 2 with top.x = 0.5 runs from -1 to 1 below and from -0.5 to 0.5 above.
MeshData taperedBox(const glm::vec3& s, const glm::vec2& top, const glm::vec4& color) {
  glm::vec3 k[8];
  for (int i = 0; i < 8; ++i) {
    const bool up = i & 2;
    const float sx = up ? top.x : 1.0f, sz = up ? top.y : 1.0f;
    k[i] = glm::vec3((i & 1 ? 0.5f : -0.5f) * s.x * sx, (up ? 0.5f : -0.5f) * s.y, (i & 4 ? 0.5f : -0.5f) * s.z * sz);
  }
  return hexahedron(k, color);
}

// Turns a profile of (radius, height) points about the y axis. The points must run from bottom to
// top, or the sides face inwards. Fewer than two points or three segments give an empty mesh.
MeshData lathe(const std::vector<glm::vec2>& profile, int segs, const glm::vec4& color, bool capBottom, bool capTop) {
  MeshData m;
  const int rings = int(profile.size());
  if (rings < 2 || segs < 3) return m;
  for (int k = 0; k < rings; ++k) {
    for (int j = 0; j < segs; ++j) {
      const float a = 2.0f * kPi * float(j) / float(segs);
      const glm::vec2 p = profile[k];
      // The zero normal is only a placeholder until recalculateNormals runs, after the side
      // triangles are in place.
      pushVertex(m, {p.x * std::cos(a), p.y, p.x * std::sin(a)}, glm::vec3(0), color,
                 {float(j) / float(segs), float(k) / float(rings - 1)});
    }
  }
  // The modulus joins the last column to the first, so the side closes on shared vertices.
  auto at = [&](int j, int k) { return uint32_t(k * segs + (j % segs)); };
  for (int k = 0; k + 1 < rings; ++k) {
    for (int j = 0; j < segs; ++j) {
      // Clockwise from outside: up the profile, then around.
      if (profile[k + 1].x > 0) m.indices.insert(m.indices.end(), {at(j, k), at(j, k + 1), at(j + 1, k + 1)});
      // A ring of radius 0 is a single point, so of the two triangles per segment the one with two
      // corners on it is left out. A cone therefore has one triangle per segment.
      if (profile[k].x > 0) m.indices.insert(m.indices.end(), {at(j, k), at(j + 1, k + 1), at(j + 1, k)});
    }
  }
  m.recalculateNormals();
  // Caps come after the normals are worked out and use copies of the rim, so they keep their flat
  // normal and the rim stays sharp. With both caps, a cylinder of 8 segments has 16 + 9 + 9 = 34
  // vertices.
  if (capBottom && profile.front().x > 0) {
    const uint32_t c = pushVertex(m, {0, profile.front().y, 0}, {0, -1, 0}, color, {0.5f, 0});
    const uint32_t base = uint32_t(m.positions.size());
    for (int j = 0; j < segs; ++j) pushVertex(m, m.positions[at(j, 0)], {0, -1, 0}, color);
    for (int j = 0; j < segs; ++j) m.indices.insert(m.indices.end(), {c, base + uint32_t(j), base + uint32_t((j + 1) % segs)});
  }
  if (capTop && profile.back().x > 0) {
    const uint32_t c = pushVertex(m, {0, profile.back().y, 0}, {0, 1, 0}, color, {0.5f, 1});
    const uint32_t base = uint32_t(m.positions.size());
    for (int j = 0; j < segs; ++j) pushVertex(m, m.positions[at(j, rings - 1)], {0, 1, 0}, color);
    for (int j = 0; j < segs; ++j) m.indices.insert(m.indices.end(), {c, base + uint32_t((j + 1) % segs), base + uint32_t(j)});
  }
  return m;
}

// Stands on y = 0 and is not centred like the boxes.
MeshData cylinder(float r, float h, int segs, const glm::vec4& color) { return lathe({{r, 0}, {r, h}}, segs, color); }

MeshData cone(float r, float h, int segs, const glm::vec4& color) { return lathe({{r, 0}, {0, h}}, segs, color); }

MeshData tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int segs, const glm::vec4& color) {
  MeshData m;
  // The shorter list decides the number of rings, and entries beyond it are ignored.
  const int rings = int(std::min(path.size(), radii.size()));
  if (rings < 2 || segs < 3) return m;
  // A lathe bent along the path: each ring uses the frame (n, t, b) with
  // b = n x t, which matches the lathe's (x, y, z) so the same winding holds.
  glm::vec3 prevN(1, 0, 0);
  for (int k = 0; k < rings; ++k) {
    // The end rings look along their only neighbouring piece, while inner rings take the direction
    // from the point before to the point after, which halves the bend. Points next to each other
    // must differ, or the normalize below has no direction to work with.
    glm::vec3 t = k + 1 < rings ? path[k + 1] - path[k] : path[k] - path[k - 1];
    if (k > 0 && k + 1 < rings) t = path[k + 1] - path[k - 1];
    t = glm::normalize(t);
    // Carrying the last ring's n along, less its part along t, keeps the rings from twisting
    // against each other. The first guess is +x, so a path that starts along x leaves nothing over
    // and the cross product with z steps in.
    glm::vec3 n = prevN - t * glm::dot(prevN, t);
    if (glm::length(n) < 1e-4f) n = glm::cross(t, glm::vec3(0, 0, 1));
    n = glm::normalize(n);
    prevN = n;
    const glm::vec3 b = glm::cross(n, t);
    for (int j = 0; j < segs; ++j) {
      const float a = 2.0f * kPi * float(j) / float(segs);
      pushVertex(m, path[k] + radii[k] * (std::cos(a) * n + std::sin(a) * b), glm::vec3(0), color,
                 {float(j) / float(segs), float(k) / float(rings - 1)});
    }
  }
  auto at = [&](int j, int k) { return uint32_t(k * segs + (j % segs)); };
  for (int k = 0; k + 1 < rings; ++k)
    for (int j = 0; j < segs; ++j) {
      if (radii[k + 1] > 0) m.indices.insert(m.indices.end(), {at(j, k), at(j, k + 1), at(j + 1, k + 1)});
      if (radii[k] > 0) m.indices.insert(m.indices.end(), {at(j, k), at(j + 1, k + 1), at(j + 1, k)});
    }
  m.recalculateNormals();
  auto cap = [&](int k, bool start) {
    if (radii[k] <= 0) return;
    // Both ends use the direction of their own last piece, turned to point away from the tube. The
    // fan order below is reversed between the ends for the same reason.
    glm::vec3 t = glm::normalize(start ? path[1] - path[0] : path[k] - path[k - 1]);
    if (start) t = -t;
    const uint32_t c = pushVertex(m, path[k], t, color);
    const uint32_t base = uint32_t(m.positions.size());
    for (int j = 0; j < segs; ++j) pushVertex(m, m.positions[at(j, k)], t, color);
    for (int j = 0; j < segs; ++j) {
      const uint32_t a = base + uint32_t(j), b = base + uint32_t((j + 1) % segs);
      if (start)
        m.indices.insert(m.indices.end(), {c, a, b});
      else
        m.indices.insert(m.indices.end(), {c, b, a});
    }
  };
  cap(0, true);
  cap(rings - 1, false);
  return m;
}

// Each station is an eight-cornered outline in the xy plane round its centre, so stations should
// follow one another along z. Fewer than two give an empty mesh.
MeshData loft(const std::vector<LoftStation>& st, float round, const glm::vec4& color) {
  MeshData m;
  if (st.size() < 2) return m;
  const float r = std::clamp(round, 0.0f, 0.5f);
  auto ring = [&](const LoftStation& s) {
    // The corner cut follows the smaller half-size: hw = 2, hh = 1 and round = 0.5 cut 0.5, giving
    // corners (2, 0.5) and (1.5, 1). With round 0 those pairs coincide, and the empty faces
    // between them are dropped in quad.
    const float c = r * std::min(s.hw, s.hh);
    const glm::vec2 q[8] = {{s.hw, s.hh - c},   {s.hw - c, s.hh},   {-s.hw + c, s.hh}, {-s.hw, s.hh - c},
                            {-s.hw, -s.hh + c}, {-s.hw + c, -s.hh}, {s.hw - c, -s.hh}, {s.hw, -s.hh + c}};
    std::vector<glm::vec3> out;
    for (const glm::vec2& p : q) out.push_back(s.c + glm::vec3(p, 0));
    return out;
  };
  // Every face is turned to point away from the axis between its two stations (or along the
  // axis for the caps), whichever way the stations run.
  auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec3& inside) {
    // The cross product of the diagonals still gives a direction when two corners coincide, where
    // one made from two edges could vanish.
    const glm::vec3 n = glm::cross(c - a, d - b);
    if (glm::dot(n, n) < 1e-16f) return;  // a station of no size
    if (glm::dot(glm::cross(c - a, d - b), (a + b + c + d) * 0.25f - inside) < 0) std::swap(b, d);
    // Next to a station closed to a point two corners meet: a triangle, or its normal would
    // lean on the degenerate half.
    std::vector<glm::vec3> v;
    for (const glm::vec3& p : {a, b, c, d})
      if (v.empty() || (glm::distance(p, v.back()) > 1e-7f && glm::distance(p, v.front()) > 1e-7f)) v.push_back(p);
    if (v.size() == 4)
      addQuad(m, v[0], v[1], v[2], v[3], color);
    else if (v.size() == 3)
      addTriangle(m, v[0], v[1], v[2], color);
  };
  std::vector<std::vector<glm::vec3>> rings;
  for (const LoftStation& s : st) rings.push_back(ring(s));
  for (size_t k = 0; k + 1 < rings.size(); ++k) {
    const glm::vec3 mid = (st[k].c + st[k + 1].c) * 0.5f;
    for (int j = 0; j < 8; ++j) {
      const int n = (j + 1) % 8;
      quad(rings[k][j], rings[k][n], rings[k + 1][n], rings[k + 1][j], mid);
    }
  }
  auto cap = [&](size_t k, size_t toward) {
    if (st[k].hw <= 0 || st[k].hh <= 0) return;  // closed to a point already
    const std::vector<glm::vec3>& q = rings[k];
    // The octagon as a fan of four quads about the centre.
    const glm::vec3 out = st[k].c - st[toward].c;
    for (int j = 0; j < 8; j += 2) {
      glm::vec3 a = st[k].c, b = q[j], c = q[(j + 1) % 8], d = q[(j + 2) % 8];
      if (glm::dot(glm::cross(c - a, d - b), out) < 0) std::swap(b, d);
      addQuad(m, a, b, c, d, color);
    }
  };
  cap(0, 1);
  cap(rings.size() - 1, rings.size() - 2);
  return m;
}

MeshData ellipsoid(const glm::vec3& radii, int segs, int rings, const glm::vec4& color) {
  std::vector<glm::vec2> prof;
  for (int k = 0; k <= rings; ++k) {
    const float lat = -0.5f * kPi + kPi * float(k) / float(rings);
    // The poles are set to exactly 0, since the cosine of a rounded half pi is not, and lathe
    // tests the radius against 0 to leave out empty triangles. At least two rings are needed for
    // any surface.
    prof.push_back({k == 0 || k == rings ? 0.0f : std::cos(lat), std::sin(lat)});
  }
  MeshData m = lathe(prof, segs, color, false, false);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const glm::vec3 u = m.positions[i];
    m.positions[i] = u * radii;
    // Dividing by the radii keeps normals square to the stretched surface, so no radius may be 0.
    // With radii (2, 1, 1), the direction (0.71, 0.71, 0) gets a normal twice as steep in y as in
    // x.
    m.normals[i] = glm::normalize(u / radii);
  }
  return m;
}

// Starts from the 12 corners and 20 faces of an icosahedron and splits each triangle into four per
// step: two steps give 320 triangles and 162 vertices.
MeshData icosphere(int subdivisions, const glm::vec4& color) {
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<glm::vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  std::vector<uint32_t> f = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4,  11, 10, 2,  10, 7, 6, 7, 1, 8,
                             3, 9,  4, 3, 4, 2, 3, 2, 6, 3, 6, 8,  3, 8,  9,  4, 9, 5, 2, 4,  11, 6,  2,  10, 8,  6, 7, 9, 8, 1};
  for (auto& p : v) p = glm::normalize(p);
  for (int s = 0; s < subdivisions; ++s) {
    std::vector<uint32_t> nf;
    std::vector<std::pair<uint64_t, uint32_t>> cache;
    auto mid = [&](uint32_t a, uint32_t b) {
      // With the smaller index in the high half, an edge gives the same key from both of its
      // triangles, so they share one midpoint and the surface has no cracks.
      const uint64_t key = (uint64_t(std::min(a, b)) << 32) | std::max(a, b);
      for (auto& c : cache)
        if (c.first == key) return c.second;
      v.push_back(glm::normalize(v[a] + v[b]));
      cache.push_back({key, uint32_t(v.size() - 1)});
      return uint32_t(v.size() - 1);
    };
    for (size_t i = 0; i < f.size(); i += 3) {
      const uint32_t a = f[i], b = f[i + 1], c = f[i + 2];
      const uint32_t ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
      nf.insert(nf.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    f.swap(nf);
  }
  MeshData m;
  // On a unit sphere about the origin a position is also its normal.
  for (auto& p : v) pushVertex(m, p, p, color);
  for (size_t i = 0; i < f.size(); i += 3) {
    uint32_t a = f[i], b = f[i + 1], c = f[i + 2];
    if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), v[a] + v[b] + v[c]) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
  }
  return m;
}

// Makes a coarser copy by merging the vertices that share a part, a grid cell and a colour step
// into their average. A cell that is zero, negative or NaN returns the mesh unchanged, under its
// own name.
MeshData clusterVertices(const MeshData& m, float cell) {
  MeshData out;
  out.name = m.name + "_Far";
  if (!(cell > 0.0f)) return m;
  // Colours are keyed to a 1/32 step, so a beak or a wing band keeps its own vertices.
  using Key = std::tuple<int, int, int, int, uint32_t>;
  std::map<Key, uint32_t> cluster;
  std::vector<uint32_t> remap(m.positions.size());
  std::vector<int> count;
  for (size_t i = 0; i < m.positions.size(); ++i) {
    // Floor keeps the cells on both sides of 0 apart; a plain cast to int would put -0.3 and 0.3
    // into the same one.
    const glm::vec3 q = glm::floor(m.positions[i] / cell);
    const glm::vec4 c = i < m.colors.size() ? m.colors[i] : glm::vec4(1.0f);
    uint32_t rgba = 0;
    // Packs each channel into 8 bits. Values 0.50 and 0.52 both become 16 and may merge, while
    // 0.54 becomes 17 and stays apart.
    for (int k = 0; k < 4; ++k) rgba = rgba << 8 | uint32_t(std::clamp(int(c[k] * 32.0f), 0, 255));
    const int part = i < m.parts.size() ? m.parts[i] : 0;
    // The new number is the current vertex count, so the vertex must be pushed right away when the
    // key is fresh.
    auto [it, fresh] = cluster.try_emplace(Key{part, int(q.x), int(q.y), int(q.z), rgba}, uint32_t(out.positions.size()));
    if (fresh) {
      out.positions.push_back(glm::vec3(0.0f));
      out.normals.push_back(glm::vec3(0.0f));
      if (!m.colors.empty()) out.colors.push_back(glm::vec4(0.0f));
      if (!m.uvs.empty()) out.uvs.push_back(glm::vec2(0.0f));
      if (!m.parts.empty()) out.parts.push_back(uint8_t(part));
      count.push_back(0);
    }
    const uint32_t v = it->second;
    remap[i] = v;
    out.positions[v] += m.positions[i];
    if (i < m.normals.size()) out.normals[v] += m.normals[i];
    if (!m.colors.empty()) out.colors[v] += c;
    if (!m.uvs.empty() && i < m.uvs.size()) out.uvs[v] += m.uvs[i];
    ++count[v];
  }
  // Turns the sums into averages. Every output vertex has a count of at least 1, and normals that
  // cancel out fall back to straight up.
  for (size_t v = 0; v < out.positions.size(); ++v) {
    const float n = float(count[v]);
    out.positions[v] /= n;
    const float l = glm::length(out.normals[v]);
    out.normals[v] = l > 1e-6f ? out.normals[v] / l : glm::vec3(0, 1, 0);
    if (!out.colors.empty()) out.colors[v] /= n;
    if (!out.uvs.empty()) out.uvs[v] /= n;
  }
  // One of each triangle, whichever corner it starts from.
  std::set<std::array<uint32_t, 3>> kept;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    std::array<uint32_t, 3> tri{remap[m.indices[t]], remap[m.indices[t + 1]], remap[m.indices[t + 2]]};
    // Two corners in one cluster mean the triangle has shrunk to a line or a point.
    if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) continue;
    std::array<uint32_t, 3> key = tri;
    // Rotating the smallest index to the front keeps the winding: (5, 2, 9) and (2, 9, 5) match,
    // but the reversed (9, 2, 5) becomes (2, 5, 9) and is kept, so both sides of a double quad
    // survive.
    std::rotate(key.begin(), std::min_element(key.begin(), key.end()), key.end());
    if (!kept.insert(key).second) continue;
    out.indices.insert(out.indices.end(), tri.begin(), tri.end());
  }
  return out;
}

// Gives every triangle its own three vertices with the face's normal, so the vertex count grows to
// the index count: a cube of 8 shared corners becomes 36. The result is built apart because m is
// read until the end.
void flatShade(MeshData& m) {
  MeshData out;
  out.name = m.name;
  out.positions.reserve(m.indices.size());
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const uint32_t i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
    const glm::vec3 n = faceNormal(m.positions[i0], m.positions[i1], m.positions[i2]);
    for (uint32_t i : {i0, i1, i2}) {
      const glm::vec4 c = i < m.colors.size() ? m.colors[i] : glm::vec4(1);
      const glm::vec2 uv = i < m.uvs.size() ? m.uvs[i] : glm::vec2(0);
      out.indices.push_back(pushVertex(out, m.positions[i], n, c, uv));
    }
  }
  m = std::move(out);
}

// Also creates the colours if there are none, which the height passes below rely on, as they index
// one colour per vertex.
void setColor(MeshData& m, const glm::vec4& color) { m.colors.assign(m.positions.size(), color); }

// Multiplies the colour by low at y0 and below, rising to 1 at y1. With low = 0.6, a vertex
// halfway up gets 0.8. Alpha is kept, so sway weights set earlier survive, but a second call
// darkens further.
void shadeByHeight(MeshData& m, float y0, float y1, float low) {
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const float t = std::clamp((m.positions[i].y - y0) / std::max(y1 - y0, 1e-6f), 0.0f, 1.0f);
    const float k = low + (1.0f - low) * t;
    m.colors[i] = glm::vec4(glm::vec3(m.colors[i]) * k, m.colors[i].a);
  }
}

void setSwayByHeight(MeshData& m, float y0, float y1, float power) {
  for (size_t i = 0; i < m.positions.size(); ++i) {
    // The floor on the divisor turns a span of zero or less into a hard step at y0.
    const float t = std::clamp((m.positions[i].y - y0) / std::max(y1 - y0, 1e-6f), 0.0f, 1.0f);
    // Replaces alpha with a weight that is 0 at the foot and 1 at the top; a power of 2 leaves
    // 0.25 at half height, so the bend gathers near the tip. Calling setAlpha afterwards wipes it
    // out.
    m.colors[i].a = std::pow(t, power);
  }
}

void setAlpha(MeshData& m, float a) {
  for (auto& c : m.colors) c.a = a;
}

}  // namespace ws::content
