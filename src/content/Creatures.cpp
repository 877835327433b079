/*
 * Builds the animals as low-poly models made of named part meshes: ducks in the air and on the
 * ground, an eagle, a deer and a bear. A maker adds parts with their pivots, fills them in model
 * space, and calls finish(), which shades them and makes the vertices relative to the pivots. The
 * aim and particle points follow, ducks are then scaled, and the collider boxes are measured last
 * from the finished meshes. Body must be added first and Head second, because the boxes are taken
 * from parts 0 and 1.
 */
#include "content/Creatures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/Geometry.h"

namespace ws::content {
namespace {

using glm::vec3;
using glm::vec4;

vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// Ducks are modelled a little large and scaled to about 1.25 long.
constexpr float kDuckScale = 0.85f;

// Each part is built in model space and moved to its pivot at the end.
PartMesh& addPart(CreatureModel& c, std::string name, std::string parent, const vec3& pivot) {
  // The makers hold the returned references while adding further parts. That works up to 16 parts,
  // and the bear, the largest here, has 7; a 17th would reallocate the vector and leave those
  // references dangling.
  if (c.parts.capacity() < 16) c.parts.reserve(16);  // keeps references to earlier parts valid
  c.parts.push_back({std::move(name), std::move(parent), MeshData{}, pivot});
  return c.parts.back();
}

// Call once, after the geometry is complete and the model has its name: a second call would
// subtract the pivots again. A jaw vertex at height 1.05 with its pivot at 1.12 ends at -0.07, so
// rotating the part turns it about its joint. Mesh names join model and part, as in
// "Duck_Mallard_WingL".
void finish(CreatureModel& c) {
  for (auto& p : c.parts) {
    flatShade(p.mesh);
    for (auto& v : p.mesh.positions) v -= p.pivot;
    setAlpha(p.mesh, 1.0f);
    p.mesh.name = c.name + "_" + p.name;
  }
}

// Uniform scale of a finished model: part meshes, pivots and points.
void scaleModel(CreatureModel& c, float k) {
  // Scaling the part-relative vertices and the pivots by the same factor equals scaling the whole
  // model about its origin: a wing pivot at x 0.20 moves to 0.17 for 0.85. The collider boxes are
  // not touched, so they must be measured afterwards.
  for (auto& p : c.parts) {
    for (auto& v : p.mesh.positions) v *= k;
    p.pivot *= k;
  }
  c.bulletTargetPos *= k;
  c.particlePos *= k;
}

// The function sees positions as they are at the call, so the makers paint before finish() shifts
// them. The mesh must already have a colour for each position.
void paint(MeshData& m, const std::function<vec4(const vec3&)>& f) {
  for (size_t i = 0; i < m.positions.size(); ++i) m.colors[i] = f(m.positions[i]);
}

MeshData ellipsoidAt(const vec3& centre, const vec3& radii, const vec4& c, int segs = 10, int rings = 7,
                     const vec3& euler = vec3(0)) {
  MeshData out;
  appendMesh(out, ellipsoid(radii, segs, rings, c), trs(centre, euler));
  return out;
}

// A flat wedge from a root chord to a tip chord (x from 0 outwards), with a
// thickness at each end; the building block of wings, tails, bills and ears.
MeshData plate(float x0, float x1, float rootFront, float rootBack, float tipFront, float tipBack, float rootThick,
               float tipThick, float tipLift, const vec4& c) {
  // The corner number is three flags: 1 for tip, 2 for top, 4 for front. Corner 5 is therefore
  // tip, bottom, front: (x1, tipLift - tipThick / 2, tipFront). hexahedron() receives the corners
  // in this order, so the flags cannot be swapped freely.
  vec3 k[8];
  for (int i = 0; i < 8; ++i) {
    const bool tip = i & 1, top = i & 2, front = i & 4;
    const float x = tip ? x1 : x0;
    const float z = tip ? (front ? tipFront : tipBack) : (front ? rootFront : rootBack);
    // Half the thickness goes above the middle plane and half below; tipLift then raises the tip
    // end alone.
    const float t = (tip ? tipThick : rootThick) * 0.5f;
    k[i] = vec3(x, (tip ? tipLift : 0.0f) + (top ? t : -t), z);
  }
  return hexahedron(k, c);
}

// Paints the underside of flat parts (faces looking down) a second colour.
void undersides(MeshData& m, const vec4& under) {
  // The direction a triangle faces comes from its winding, so this needs meshes wound outwards.
  // Upright faces have y 0 and keep their colour. Colours belong to vertices, so a vertex shared
  // with an upward face would change there too.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], cc = m.positions[m.indices[i + 2]];
    if (glm::cross(b - a, cc - a).y < 0)
      for (int k = 0; k < 3; ++k) m.colors[m.indices[i + k]] = under;
  }
}

// duckColors() fills this by position, so the field order must match its lists; swapping two
// colours here would still compile and recolour the ducks. The ring flag decides whether neckRing
// is used at all.
struct DuckColors {
  vec4 head, neckRing, chest, body, back, tail, wing, wingTip, wingUnder, speculum, bill, feet;
  bool ring;
};

DuckColors duckColors(DuckVariant v) {
  switch (v) {
    case DuckVariant::Brown:
      return {rgb(0.55f, 0.42f, 0.28f),
              rgb(0.55f, 0.42f, 0.28f),
              rgb(0.58f, 0.42f, 0.26f),
              rgb(0.52f, 0.38f, 0.24f),
              rgb(0.40f, 0.29f, 0.18f),
              rgb(0.36f, 0.26f, 0.17f),
              rgb(0.45f, 0.33f, 0.21f),
              rgb(0.30f, 0.22f, 0.15f),
              rgb(0.72f, 0.62f, 0.50f),
              rgb(0.22f, 0.32f, 0.80f),
              rgb(0.85f, 0.55f, 0.22f),
              rgb(0.95f, 0.55f, 0.15f),
              false};
    case DuckVariant::White:
      return {rgb(0.97f, 0.97f, 0.95f),
              rgb(0.97f, 0.97f, 0.95f),
              rgb(0.96f, 0.95f, 0.92f),
              rgb(0.95f, 0.95f, 0.93f),
              rgb(0.90f, 0.90f, 0.88f),
              rgb(0.92f, 0.92f, 0.90f),
              rgb(0.93f, 0.93f, 0.91f),
              rgb(0.84f, 0.84f, 0.84f),
              rgb(0.96f, 0.96f, 0.95f),
              rgb(0.88f, 0.88f, 0.86f),
              rgb(0.98f, 0.62f, 0.14f),
              rgb(0.98f, 0.58f, 0.12f),
              false};
    // A value outside the enum gets these colours, matching the name duckVariantName() falls back
    // to.
    case DuckVariant::Mallard:
    default:
      return {rgb(0.08f, 0.42f, 0.22f),
              rgb(0.98f, 0.98f, 0.96f),
              rgb(0.46f, 0.26f, 0.16f),
              rgb(0.76f, 0.76f, 0.73f),
              rgb(0.50f, 0.46f, 0.40f),
              rgb(0.12f, 0.12f, 0.12f),
              rgb(0.52f, 0.48f, 0.42f),
              rgb(0.36f, 0.33f, 0.30f),
              rgb(0.82f, 0.82f, 0.80f),
              rgb(0.20f, 0.30f, 0.88f),
              rgb(0.92f, 0.80f, 0.20f),
              rgb(0.98f, 0.55f, 0.10f),
              true};
  }
}

// WingR geometry with its root at the origin, spanning +x.
MeshData duckWing(const DuckColors& dc) {
  // The inner plate ends at x 0.34 and the outer one starts at 0.33, an overlap of 0.01 that
  // leaves no gap along the span.
  MeshData w;
  MeshData inner = plate(0.0f, 0.34f, 0.15f, -0.20f, 0.13f, -0.19f, 0.06f, 0.04f, 0.03f, dc.wing);
  MeshData outer = plate(0.33f, 0.66f, 0.13f, -0.19f, -0.04f, -0.30f, 0.04f, 0.015f, 0.06f, dc.wingTip);
  appendMesh(w, inner);
  appendMesh(w, outer);
  // Done before the speculum is added, so that box keeps its own colour on its lower face.
  undersides(w, dc.wingUnder);
  appendMesh(w, box({0.17f, 0.012f, 0.07f}, dc.speculum), trs({0.2f, 0.035f, -0.13f}));
  return w;
}

// The point o is both the centre of the body and its pivot. Parts are placed relative to it, so
// the flying duck (o at the origin) and the standing one (o at height 0.34) share this code.
void duckBody(CreatureModel& c, const DuckColors& dc, const vec3& o, bool standing) {
  PartMesh& body = addPart(c, "Body", "", o);
  MeshData b = ellipsoidAt(o, {0.26f, 0.22f, 0.48f}, dc.body, 10, 8);
  // The first match wins: a point 0.3 forward and 0.11 up passes both tests and becomes chest, not
  // back. Subtracting o keeps the limits valid at either body height.
  paint(b, [&](const vec3& p) {
    const vec3 q = p - o;
    if (q.z > 0.2f && q.y < 0.12f) return dc.chest;
    if (q.y > 0.1f) return dc.back;
    return dc.body;
  });
  appendMesh(body.mesh, b);
  // Tail feathers, curled up a little.
  appendMesh(body.mesh, plate(0.0f, 0.22f, 0.09f, -0.09f, 0.05f, -0.05f, 0.07f, 0.03f, 0.08f, dc.tail),
             trs(o + vec3(0, 0.04f, -0.40f), {0, 90, 0}));
  if (standing) {
    for (int s = -1; s <= 1; s += 2) {
      appendMesh(body.mesh, box({0.035f, 0.16f, 0.035f}, dc.feet), trs(o + vec3(s * 0.09f, -0.26f, 0.02f)));
      // The foot's height is absolute, not relative to o: centred at 0.01 and 0.02 thick at its
      // root, it rests on the ground at 0. The turn of -90 degrees points the plate's +x forwards
      // along +z, while the tail's +90 points it backwards.
      appendMesh(body.mesh, plate(0.0f, 0.13f, 0.02f, -0.02f, 0.06f, -0.06f, 0.02f, 0.015f, 0.0f, dc.feet),
                 trs(vec3(o.x + s * 0.09f, 0.01f, o.z + 0.02f), {0, -90, 0}));
    }
  } else {
    for (int s = -1; s <= 1; s += 2)
      appendMesh(body.mesh, ellipsoidAt(o + vec3(s * 0.08f, -0.16f, -0.36f), {0.05f, 0.025f, 0.09f}, dc.feet, 6, 4));
  }
}

// The part holds neck, head, bill and eyes, with its pivot near the base of the neck, so turning
// it swings them together.
void duckHead(CreatureModel& c, const DuckColors& dc, const vec3& o) {
  PartMesh& head = addPart(c, "Head", "Body", o + vec3(0, 0.10f, 0.36f));
  MeshData neck =
      tube({o + vec3(0, 0.04f, 0.34f), o + vec3(0, 0.14f, 0.42f), o + vec3(0, 0.22f, 0.49f), o + vec3(0, 0.28f, 0.53f)},
           {0.11f, 0.095f, 0.09f, 0.085f}, 8, dc.head);
  // Relies on tube() laying out its vertices ring by ring, 8 to a ring: 0 to 7 are the base,
  // painted like the chest to blend into the body, and 8 to 15 the next ring, white on the
  // mallard. Changing the side count above means changing the 8 here.
  for (size_t i = 0; i < neck.positions.size(); ++i) {
    const size_t ring = i / 8;
    if (ring == 0) neck.colors[i] = dc.chest;
    if (dc.ring && ring == 1) neck.colors[i] = dc.neckRing;
  }
  appendMesh(head.mesh, neck);
  appendMesh(head.mesh, ellipsoidAt(o + vec3(0, 0.31f, 0.58f), {0.12f, 0.12f, 0.155f}, dc.head, 10, 7));
  // Bill, wider at the tip like a duck's.
  appendMesh(head.mesh, plate(0.0f, 0.17f, 0.045f, -0.045f, 0.055f, -0.055f, 0.06f, 0.03f, -0.02f, dc.bill),
             trs(o + vec3(0, 0.27f, 0.68f), {0, -90, 0}));
  for (int s = -1; s <= 1; s += 2)
    appendMesh(head.mesh,
               ellipsoidAt(o + vec3(s * 0.1f, 0.34f, 0.63f), {0.025f, 0.025f, 0.025f}, rgb(0.05f, 0.05f, 0.05f), 6, 4));
}

// Adding the pivot back turns the part's own bounds into model space, so this must run after
// finish() and any scaling. The centre stays put while the size grows: 1.1 adds 5 percent of the
// size at either side.
void setBox(CreatureModel& c, const PartMesh& p, vec3& centre, vec3& size, float grow) {
  vec3 lo = p.mesh.boundsMin() + p.pivot, hi = p.mesh.boundsMax() + p.pivot;
  centre = (lo + hi) * 0.5f;
  size = (hi - lo) * grow;
}

}  // namespace

// Gives the first part of that name, or null. The pointer goes into the parts vector, so adding
// parts can invalidate it.
const PartMesh* CreatureModel::part(std::string_view n) const {
  for (auto& p : parts)
    if (p.name == n) return &p;
  return nullptr;
}

// Pivots are stored in model space; this gives the offset from the parent's pivot, as a node
// hierarchy needs. The bear's jaw at (0, 1.12, 1.14) under the head at (0, 1.22, 0.82) gives (0,
// -0.10, 0.32). A part without a parent, or with an unknown one, gets its pivot unchanged, and an
// index past the end gives zero.
glm::vec3 CreatureModel::localPivot(size_t i) const {
  if (i >= parts.size()) return vec3(0);
  const PartMesh* parent = parts[i].parent.empty() ? nullptr : part(parts[i].parent);
  return parts[i].pivot - (parent ? parent->pivot : vec3(0));
}

size_t CreatureModel::vertexCount() const {
  size_t n = 0;
  for (auto& p : parts) n += p.mesh.vertexCount();
  return n;
}

const char* duckVariantName(DuckVariant v) {
  switch (v) {
    case DuckVariant::Mallard:
      return "Mallard";
    case DuckVariant::Brown:
      return "Brown";
    case DuckVariant::White:
      return "White";
  }
  return "Mallard";
}

CreatureModel makeDuck(DuckVariant variant) {
  CreatureModel c;
  c.name = std::string("Duck_") + duckVariantName(variant);
  const DuckColors dc = duckColors(variant);
  const vec3 o(0);
  duckBody(c, dc, o, false);
  duckHead(c, dc, o);
  // One mesh serves both sides. Its root lies at the origin, so placing it at a part's pivot puts
  // the shoulder where the wing will turn.
  const MeshData wing = duckWing(dc);
  PartMesh& wl = addPart(c, "WingL", "Body", {-0.20f, 0.10f, 0.06f});
  // The scale of -1 in x mirrors the wing to the left. The undersides were painted before
  // mirroring, so both wings carry the same colours.
  appendMesh(wl.mesh, wing, trs(wl.pivot, {}, {-1, 1, 1}));
  PartMesh& wr = addPart(c, "WingR", "Body", {0.20f, 0.10f, 0.06f});
  appendMesh(wr.mesh, wing, trs(wr.pivot));
  finish(c);
  // The points come before the scaling, which moves them too: height 0.08 becomes 0.068. The boxes
  // come after it, as they read the scaled meshes.
  c.bulletTargetPos = vec3(0);
  c.particlePos = vec3(0, 0.08f, 0);
  scaleModel(c, kDuckScale);
  setBox(c, c.parts[0], c.colliderCentre, c.colliderSize, 1.1f);
  setBox(c, c.parts[1], c.headColliderCentre, c.headColliderSize, 1.0f);
  return c;
}

CreatureModel makeGroundDuck(DuckVariant variant) {
  CreatureModel c;
  c.name = std::string("GroundDuck_") + duckVariantName(variant);
  const DuckColors dc = duckColors(variant);
  // This height puts the soles at 0. Scaling is about the origin, so they stay on the ground while
  // the body centre drops to 0.289.
  const vec3 o(0, 0.34f, 0);
  duckBody(c, dc, o, true);
  duckHead(c, dc, o);
  const MeshData wing = duckWing(dc);
  // Folded: tips along the body towards the tail, resting on the flanks.
  PartMesh& wl = addPart(c, "WingL", "Body", o + vec3(-0.19f, 0.09f, 0.16f));
  // The wing is mirrored first and then turned, so the left wing's -x swings towards the tail at
  // -86 degrees and the right wing needs the opposite signs. The factor 0.85 shortens the span
  // from 0.66 to 0.561, before the model's own scaling.
  appendMesh(wl.mesh, wing, trs(wl.pivot, {0, -86, 8}, {-0.85f, 1, 1}));
  PartMesh& wr = addPart(c, "WingR", "Body", o + vec3(0.19f, 0.09f, 0.16f));
  appendMesh(wr.mesh, wing, trs(wr.pivot, {0, 86, -8}, {0.85f, 1, 1}));
  finish(c);
  c.bulletTargetPos = o;
  c.particlePos = o + vec3(0, 0.08f, 0);
  scaleModel(c, kDuckScale);
  setBox(c, c.parts[0], c.colliderCentre, c.colliderSize, 1.1f);
  setBox(c, c.parts[1], c.headColliderCentre, c.headColliderSize, 1.0f);
  return c;
}

// Unlike the ducks, the eagle is not scaled afterwards, so the sizes here are final.
CreatureModel makeEagle() {
  CreatureModel c;
  c.name = "Eagle";
  const vec4 brown = rgb(0.33f, 0.22f, 0.13f), dark = rgb(0.17f, 0.11f, 0.07f), under = rgb(0.45f, 0.33f, 0.21f);
  const vec4 white = rgb(0.95f, 0.95f, 0.91f), yellow = rgb(0.98f, 0.78f, 0.12f);
  PartMesh& body = addPart(c, "Body", "", vec3(0));
  appendMesh(body.mesh, ellipsoidAt({0, 0, 0}, {0.21f, 0.19f, 0.55f}, brown, 10, 8));
  for (int s = -1; s <= 1; s += 2)
    appendMesh(body.mesh, ellipsoidAt({s * 0.08f, -0.16f, -0.26f}, {0.04f, 0.035f, 0.09f}, yellow, 6, 4));
  PartMesh& head = addPart(c, "Head", "Body", {0, 0.07f, 0.42f});
  appendMesh(head.mesh, tube({{0, 0.02f, 0.40f}, {0, 0.10f, 0.52f}, {0, 0.15f, 0.60f}}, {0.14f, 0.12f, 0.11f}, 8, white));
  appendMesh(head.mesh, ellipsoidAt({0, 0.17f, 0.64f}, {0.12f, 0.12f, 0.16f}, white, 10, 7));
  // Hooked beak: a wedge pointing forwards then down.
  appendMesh(head.mesh, plate(0.0f, 0.14f, 0.04f, -0.04f, 0.015f, -0.015f, 0.09f, 0.035f, -0.04f, yellow),
             trs({0, 0.16f, 0.74f}, {0, -90, 0}));
  // The hook sits at z 0.875, just inside the beak's tip at 0.74 + 0.14 = 0.88, so the two pieces
  // join.
  appendMesh(head.mesh, box({0.03f, 0.06f, 0.03f}, yellow), trs({0, 0.09f, 0.875f}, {20, 0, 0}));
  for (int s = -1; s <= 1; s += 2)
    appendMesh(head.mesh, ellipsoidAt({s * 0.095f, 0.21f, 0.69f}, {0.022f, 0.022f, 0.022f}, rgb(0.05f, 0.04f, 0.02f), 6, 4));
  MeshData wing;
  appendMesh(wing, plate(0.0f, 0.62f, 0.22f, -0.28f, 0.20f, -0.26f, 0.07f, 0.05f, 0.04f, brown));
  appendMesh(wing, plate(0.61f, 1.12f, 0.20f, -0.26f, 0.12f, -0.22f, 0.05f, 0.03f, 0.08f, brown));
  // Primary feathers spread like fingers.
  for (int f = 0; f < 5; ++f) {
    // The five feathers start from z 0.10 back to -0.20 and fan from -10 to 26 degrees, the first
    // leaning forwards and the last backwards. The second is the longest at 0.28; the last is
    // 0.19. Their roots at x 1.10 sit inside the outer plate, which ends at 1.12.
    const float z = 0.10f - 0.075f * float(f);
    const float len = 0.28f - 0.03f * float(std::abs(f - 1));
    appendMesh(wing, plate(0.0f, len, 0.03f, -0.03f, 0.02f, -0.02f, 0.02f, 0.01f, 0.0f, dark),
               trs({1.10f, 0.08f, z}, {0, float(f) * 9.0f - 10.0f, 0}));
  }
  // Runs once the feathers are in, so their lower faces get the lighter colour as well.
  undersides(wing, under);
  PartMesh& wl = addPart(c, "WingL", "Body", {-0.17f, 0.06f, 0.10f});
  appendMesh(wl.mesh, wing, trs(wl.pivot, {}, {-1, 1, 1}));
  PartMesh& wr = addPart(c, "WingR", "Body", {0.17f, 0.06f, 0.10f});
  appendMesh(wr.mesh, wing, trs(wr.pivot));
  // A part of its own with the pivot at its root, so it can turn apart from the body. The plate
  // widens from 0.14 to 0.34 towards the rear.
  PartMesh& tail = addPart(c, "Tail", "Body", {0, 0.02f, -0.48f});
  appendMesh(tail.mesh, plate(0.0f, 0.40f, 0.07f, -0.07f, 0.17f, -0.17f, 0.04f, 0.02f, 0.0f, white), trs(tail.pivot, {0, 90, 0}));
  finish(c);
  c.bulletTargetPos = vec3(0);
  c.particlePos = vec3(0, 0.08f, 0);
  setBox(c, c.parts[0], c.colliderCentre, c.colliderSize, 1.1f);
  setBox(c, c.parts[1], c.headColliderCentre, c.headColliderSize, 1.0f);
  return c;
}

CreatureModel makeDeer() {
  CreatureModel c;
  c.name = "Deer";
  const vec4 coat = rgb(0.58f, 0.39f, 0.22f), belly = rgb(0.84f, 0.74f, 0.58f), white = rgb(0.95f, 0.94f, 0.90f);
  const vec4 dark = rgb(0.20f, 0.14f, 0.10f), antler = rgb(0.84f, 0.76f, 0.60f), legc = rgb(0.50f, 0.34f, 0.20f);
  const vec3 bc(0, 1.05f, 0);
  PartMesh& body = addPart(c, "Body", "", bc);
  MeshData b = ellipsoidAt(bc, {0.27f, 0.31f, 0.70f}, coat, 12, 8);
  // These limits are in model space, not relative to the body centre, so moving bc means moving
  // them. The rump is tested first and stays white below the belly line too.
  paint(b, [&](const vec3& p) {
    if (p.z < -0.56f) return white;
    if (p.y < 0.92f) return belly;
    return coat;
  });
  appendMesh(body.mesh, b);
  appendMesh(body.mesh, ellipsoidAt({0, 1.14f, 0.42f}, {0.25f, 0.28f, 0.3f}, coat, 10, 6));
  appendMesh(body.mesh, plate(0.0f, 0.18f, 0.05f, -0.05f, 0.06f, -0.06f, 0.06f, 0.03f, 0.02f, white),
             trs({0, 1.22f, -0.66f}, {-35, 90, 0}));

  PartMesh& head = addPart(c, "Head", "Body", {0, 1.22f, 0.55f});
  appendMesh(head.mesh, tube({{0, 1.14f, 0.50f}, {0, 1.38f, 0.64f}, {0, 1.56f, 0.74f}, {0, 1.66f, 0.80f}},
                             {0.15f, 0.12f, 0.10f, 0.09f}, 8, coat));
  appendMesh(head.mesh, ellipsoidAt({0, 1.70f, 0.86f}, {0.11f, 0.12f, 0.19f}, coat, 10, 7, {18, 0, 0}));
  appendMesh(head.mesh, ellipsoidAt({0, 1.63f, 1.00f}, {0.075f, 0.075f, 0.11f}, rgb(0.46f, 0.32f, 0.20f), 8, 6, {18, 0, 0}));
  appendMesh(head.mesh, ellipsoidAt({0, 1.62f, 1.10f}, {0.04f, 0.035f, 0.03f}, dark, 6, 4));
  for (int s = -1; s <= 1; s += 2) {
    appendMesh(head.mesh, ellipsoidAt({s * 0.095f, 1.74f, 0.92f}, {0.022f, 0.022f, 0.022f}, dark, 6, 4));
    // The roll changes sign with the side, so both ears lean outwards.
    appendMesh(head.mesh, ellipsoidAt({s * 0.14f, 1.82f, 0.78f}, {0.035f, 0.11f, 0.06f}, coat, 8, 5, {0, 0, -s * 55.0f}));
    // Antlers: a beam curving up and back with two tines forwards.
    const vec3 a0(s * 0.05f, 1.80f, 0.80f), a1(s * 0.15f, 1.98f, 0.76f), a2(s * 0.24f, 2.10f, 0.68f), a3(s * 0.26f, 2.22f, 0.58f);
    // A last radius of 0 brings the beam to a point. The tines start at the beam's own points a1
    // and a2, so they stay attached if the beam is reshaped.
    appendMesh(head.mesh, tube({a0, a1, a2, a3}, {0.032f, 0.026f, 0.02f, 0.0f}, 5, antler));
    appendMesh(head.mesh, tube({a1, a1 + vec3(s * 0.02f, 0.14f, 0.08f)}, {0.02f, 0.0f}, 4, antler));
    appendMesh(head.mesh, tube({a2, a2 + vec3(s * 0.03f, 0.12f, 0.09f)}, {0.018f, 0.0f}, 4, antler));
  }

  // The back flag picks the hind leg's thicker thigh and its higher knee, set backwards instead of
  // forwards.
  struct Leg {
    const char* name;
    vec3 pivot;
    bool back;
  };
  const Leg legs[4] = {{"LegFL", {-0.14f, 0.98f, 0.48f}, false},
                       {"LegFR", {0.14f, 0.98f, 0.48f}, false},
                       {"LegBL", {-0.15f, 1.02f, -0.48f}, true},
                       {"LegBR", {0.15f, 1.02f, -0.48f}, true}};
  for (const Leg& l : legs) {
    PartMesh& p = addPart(c, l.name, "Body", l.pivot);
    const vec3 q = l.pivot;
    const float thigh = l.back ? 0.19f : 0.14f;
    const float kneeY = l.back ? 0.52f : 0.46f;
    const float kz = l.back ? -0.06f : 0.02f;
    // The upper leg runs from 0.08 above the pivot, through the midpoint, to the knee. For a front
    // leg the pivot (0.98 high, z 0.48) gives a knee at height 0.46, z 0.50; for a hind leg the
    // knee is at 0.52, z -0.54.
    appendMesh(p.mesh, tube({q + vec3(0, 0.08f, 0), vec3(q.x, (q.y + kneeY) * 0.5f, q.z + kz * 0.5f), vec3(q.x, kneeY, q.z + kz)},
                            {thigh, thigh * 0.7f, 0.06f}, 7, coat));
    appendMesh(p.mesh, tube({vec3(q.x, kneeY, q.z + kz), vec3(q.x, 0.09f, q.z + 0.02f)}, {0.05f, 0.04f}, 6, legc));
    // The hoof is 0.09 high and centred at 0.045, so it stands on the ground and meets the lower
    // leg, which ends at 0.09.
    appendMesh(p.mesh, taperedBox({0.09f, 0.09f, 0.11f}, {0.8f, 0.8f}, dark), trs(vec3(q.x, 0.045f, q.z + 0.03f)));
  }
  finish(c);
  c.bulletTargetPos = bc;
  c.particlePos = vec3(0, 1.15f, 0.35f);
  // Measured from the Body part alone, so the legs lie outside this box.
  setBox(c, c.parts[0], c.colliderCentre, c.colliderSize, 1.0f);
  // The head part includes the neck and the antlers, whose tips reach about 2.22, so the bounds
  // are tall; 0.9 trims 5 percent at either side.
  setBox(c, c.parts[1], c.headColliderCentre, c.headColliderSize, 0.9f);
  return c;
}

CreatureModel makeBear() {
  CreatureModel c;
  c.name = "Bear";
  const vec4 fur = rgb(0.36f, 0.24f, 0.15f), back = rgb(0.30f, 0.20f, 0.12f), muzzle = rgb(0.62f, 0.48f, 0.32f);
  const vec4 dark = rgb(0.12f, 0.09f, 0.07f), paw = rgb(0.22f, 0.15f, 0.10f), mouth = rgb(0.45f, 0.08f, 0.08f);
  // This is the pivot and the aim point, not the middle of the trunk, which is placed separately
  // below.
  const vec3 bc(0, 1.0f, -0.05f);
  PartMesh& body = addPart(c, "Body", "", bc);
  MeshData b = ellipsoidAt({0, 0.98f, -0.15f}, {0.52f, 0.50f, 0.92f}, fur, 12, 8);
  paint(b, [&](const vec3& p) { return p.y > 1.3f ? back : fur; });
  appendMesh(body.mesh, b);
  appendMesh(body.mesh, ellipsoidAt({0, 1.18f, 0.42f}, {0.46f, 0.44f, 0.5f}, back, 10, 7));
  appendMesh(body.mesh, ellipsoidAt({0, 1.12f, -1.02f}, {0.08f, 0.08f, 0.08f}, fur, 6, 4));

  PartMesh& head = addPart(c, "Head", "Body", {0, 1.22f, 0.82f});
  appendMesh(head.mesh, ellipsoidAt({0, 1.24f, 1.10f}, {0.29f, 0.27f, 0.31f}, fur, 10, 7));
  appendMesh(head.mesh, ellipsoidAt({0, 1.18f, 1.36f}, {0.15f, 0.12f, 0.20f}, muzzle, 10, 6));
  appendMesh(head.mesh, ellipsoidAt({0, 1.23f, 1.54f}, {0.06f, 0.045f, 0.04f}, dark, 6, 4));
  // The mouth lining belongs to the head rather than the jaw, so it stays in place when the jaw
  // turns.
  appendMesh(head.mesh, ellipsoidAt({0, 1.10f, 1.34f}, {0.11f, 0.04f, 0.15f}, mouth, 8, 4));
  for (int s = -1; s <= 1; s += 2) {
    appendMesh(head.mesh, ellipsoidAt({s * 0.21f, 1.47f, 1.00f}, {0.085f, 0.085f, 0.05f}, fur, 8, 5));
    // The inner ear sits 0.03 further forward; its front reaches z 1.06 against the ear's 1.05, so
    // it shows through by 0.01.
    appendMesh(head.mesh, ellipsoidAt({s * 0.21f, 1.47f, 1.03f}, {0.05f, 0.05f, 0.03f}, paw, 6, 4));
    appendMesh(head.mesh, ellipsoidAt({s * 0.13f, 1.33f, 1.33f}, {0.03f, 0.03f, 0.03f}, dark, 6, 4));
  }
  // A child of Head, so it follows the head's turns and adds its own. The pivot at z 1.14 lies
  // near the rear end of the jaw, which spans 1.13 to 1.51, so it opens like a hinge.
  PartMesh& jaw = addPart(c, "Jaw", "Head", {0, 1.12f, 1.14f});
  appendMesh(jaw.mesh, ellipsoidAt({0, 1.05f, 1.32f}, {0.12f, 0.055f, 0.19f}, muzzle, 8, 5));
  for (int s = -1; s <= 1; s += 2)
    appendMesh(jaw.mesh, cone(0.02f, 0.06f, 4, rgb(0.96f, 0.94f, 0.86f)), trs({s * 0.07f, 1.08f, 1.46f}));

  struct Leg {
    const char* name;
    vec3 pivot;
  };
  const Leg legs[4] = {{"LegFL", {-0.30f, 0.92f, 0.52f}},
                       {"LegFR", {0.30f, 0.92f, 0.52f}},
                       {"LegBL", {-0.30f, 0.95f, -0.68f}},
                       {"LegBR", {0.30f, 0.95f, -0.68f}}};
  for (const Leg& l : legs) {
    PartMesh& p = addPart(c, l.name, "Body", l.pivot);
    const vec3 q = l.pivot;
    // The shoulder or haunch reaches 0.58 below the pivot and the tube starts 0.45 below it, so
    // they overlap. The tube ends at height 0.08, inside the paw, which spans -0.01 to 0.13.
    appendMesh(p.mesh, ellipsoidAt(vec3(q.x, q.y - 0.22f, q.z), {0.18f, 0.36f, 0.22f}, fur, 8, 6));
    appendMesh(p.mesh, tube({vec3(q.x, q.y - 0.45f, q.z), vec3(q.x, 0.08f, q.z + 0.02f)}, {0.15f, 0.13f}, 8, fur));
    appendMesh(p.mesh, ellipsoidAt(vec3(q.x, 0.06f, q.z + 0.07f), {0.15f, 0.07f, 0.21f}, paw, 8, 5));
  }
  finish(c);
  c.bulletTargetPos = bc;
  c.particlePos = vec3(0, 1.1f, 0.55f);
  setBox(c, c.parts[0], c.colliderCentre, c.colliderSize, 1.0f);
  // The jaw is a separate part, so the head box does not include it.
  setBox(c, c.parts[1], c.headColliderCentre, c.headColliderSize, 1.0f);
  return c;
}

}  // namespace ws::content
