/*
 * Builds low-poly props, a scenery layout, a water disc and a sky dome from numbers and seeded
 * random draws. makeProp seeds an Rng from kind, look and variant, hands it to one builder and
 * names the result. A typical builder appends coloured parts into one mesh, shades it, tints it by
 * its normals and sets a collider, and that order matters because the tints read normals.
 * sceneryLayout makes no meshes: it returns kinds, variants and transforms, with fixed camp pieces
 * first and scattered props fitted around them. Nothing is kept between calls, so results depend
 * on the arguments alone.
 */
#include "content/Props.h"

#include <algorithm>
#include <cmath>

#include "content/Geometry.h"
#include "content/Noise.h"
#include "content/Rng.h"

namespace ws::content {
namespace {

constexpr float kPi = 3.14159265358979f;
using glm::vec3;
using glm::vec4;

vec4 rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }

// One random factor scales red, green and blue together, so brightness shifts while the hue mostly
// stays. Channels are capped at 1 and alpha is kept. It takes one draw from r, so adding or
// removing a call changes the rest of that prop.
vec4 jitter(Rng& r, const vec4& c, float amount) {
  const float k = 1.0f + r.range(-amount, amount);
  return vec4(glm::min(vec3(c) * k, vec3(1)), c.a);
}

// Blends all four channels, alpha included. t is clamped, so callers may pass values outside 0 to
// 1 and get an end colour.
vec4 mixc(const vec4& a, const vec4& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A lumpy ball: leaf clusters and rocks.
MeshData blob(Rng& r, float radius, int subdiv, float lump, const vec4& color) {
  MeshData m = icosphere(subdiv, color);
  // Scales every vertex along its own direction from the centre, with one draw per vertex, so a
  // higher subdiv also uses more of the random sequence. Normals are not touched here, which is
  // why the builders run flatShade after adding blobs.
  for (auto& p : m.positions) p *= radius * (1.0f + r.range(-lump, lump));
  return m;
}

// Turns up-facing faces white; call after flatShade.
void addSnow(MeshData& m, float threshold, float amount) {
  const vec3 snow(0.93f, 0.96f, 1.0f);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    // The factor 2.5 gives full cover 40% of the way from threshold to straight up. With threshold
    // 0.35 and amount 0.95, a normal y of 0.48 gives 0.13 / 0.65 * 2.5 = 0.5, then 0.475 snow;
    // from 0.61 upwards the cover stays at 0.95. The threshold must stay below 1 or the division
    // breaks down.
    const float t = std::clamp((m.normals[i].y - threshold) / (1.0f - threshold) * 2.5f, 0.0f, 1.0f) * amount;
    m.colors[i] = vec4(glm::mix(vec3(m.colors[i]), snow, t), m.colors[i].a);
  }
}

// Colours by height between two colours (grass blades, trunks).
void gradeByHeight(MeshData& m, const vec4& low, const vec4& high) {
  // The small minimum height keeps the division below from hitting zero on a flat mesh. Alpha is
  // overwritten together with the colour, so sway weights have to be written after this call.
  const float y0 = m.boundsMin().y, y1 = std::max(m.boundsMax().y, y0 + 1e-3f);
  for (size_t i = 0; i < m.positions.size(); ++i) m.colors[i] = mixc(low, high, (m.positions[i].y - y0) / (y1 - y0));
}

// Darkens the underside of leaf clusters a little: reads as depth from afar.
void leafShade(MeshData& m) {
  for (size_t i = 0; i < m.positions.size(); ++i) {
    // Runs from 0.78 for a face looking straight down, through 0.89 for a vertical one, to 1 for
    // one looking up. It needs the normals made by flatShade, and it darkens trunk faces too,
    // since the whole mesh is passed in.
    const float k = 0.78f + 0.22f * (m.normals[i].y * 0.5f + 0.5f);
    m.colors[i] = vec4(vec3(m.colors[i]) * k, m.colors[i].a);
  }
}

// Shared last step for plants: shade first, then write the sway weight, which lives in the colour
// alpha. maxSway below 1 scales that weight down for stiffer plants, such as 0.6 for bushes. Later
// tints such as leafShade and addSnow keep alpha, so they can safely follow.
void finishVegetation(Prop& p, float swayFrom, float swayTo, float power, float maxSway = 1.0f) {
  flatShade(p.mesh);
  setSwayByHeight(p.mesh, swayFrom, swayTo, power);
  if (maxSway < 1.0f)
    for (auto& c : p.mesh.colors) c.a *= maxSway;
}

void boundsCollider(Prop& p, float shrink = 1.0f) {
  const vec3 lo = p.mesh.boundsMin(), hi = p.mesh.boundsMax();
  p.colliderCentre = (lo + hi) * 0.5f;
  p.colliderSize = (hi - lo) * shrink;
}

// A box standing on y = 0 around the local y axis, twice radius wide. The leaves outside it get no
// collision.
void trunkCollider(Prop& p, float radius, float height) {
  p.colliderCentre = vec3(0, height * 0.5f, 0);
  p.colliderSize = vec3(radius * 2.0f, height, radius * 2.0f);
}

// ---- trees -----------------------------------------------------------------

Prop jungleTree(Rng& r) {
  Prop p;
  p.shader = PropShader::Tree;
  p.surface = "wood";
  const float h = r.range(9.0f, 13.5f);
  const vec4 bark = jitter(r, rgb(0.36f, 0.25f, 0.16f), 0.1f);
  // The profile is pairs of radius and height. It starts at -0.3 so the foot is buried and stays
  // hidden on uneven ground.
  appendMesh(p.mesh, lathe({{0.8f, -0.3f}, {0.5f, 0.8f}, {0.38f, h * 0.5f}, {0.24f, h * 0.8f}, {0.14f, h * 0.93f}}, 7, bark));
  const vec4 dark = rgb(0.12f, 0.36f, 0.09f), light = rgb(0.32f, 0.60f, 0.15f);
  const int layers = 3;
  for (int i = 0; i < layers; ++i) {
    // Three flattened leaf layers at 0.58, 0.73 and 0.88 of the height, with radii of 3.6, 2.85
    // and 2.1 before the random factor. They narrow and grow lighter towards the top.
    const float y = h * (0.58f + 0.15f * float(i));
    const float rad = (3.6f - 0.75f * float(i)) * r.range(0.9f, 1.12f);
    const vec4 c = jitter(r, mixc(dark, light, float(i) / float(layers - 1)), 0.08f);
    appendMesh(p.mesh, blob(r, 1.0f, 1, 0.18f, c),
               trs({r.range(-0.3f, 0.3f), y, r.range(-0.3f, 0.3f)}, {0, r.range(0, 360), 0}, {rad, rad * 0.55f, rad}));
    // Three smaller blobs round the rim break up the smooth outline. Their centres sit at 0.7 of
    // the layer radius and they are 0.45 to 0.6 of it wide, so they reach about 1.15 to 1.3 radii
    // out while still overlapping the layer.
    const int sides = 3;
    for (int k = 0; k < sides; ++k) {
      const float a = r.range(0, 2 * kPi);
      const float sr = rad * r.range(0.45f, 0.6f);
      appendMesh(p.mesh, blob(r, 1.0f, 0, 0.2f, jitter(r, c, 0.1f)),
                 trs({std::cos(a) * rad * 0.7f, y + r.range(-0.4f, 0.5f), std::sin(a) * rad * 0.7f}, {0, r.range(0, 360), 0},
                     {sr, sr * 0.7f, sr}));
    }
  }
  finishVegetation(p, 0.5f, h, 1.6f);
  leafShade(p.mesh);
  trunkCollider(p, 0.5f, h * 0.9f);
  return p;
}

Prop palmTree(Rng& r) {
  Prop p;
  p.shader = PropShader::Tree;
  p.surface = "wood";
  const float h = r.range(7.0f, 10.0f);
  const float bend = r.range(0.8f, 2.2f);
  std::vector<vec3> path;
  std::vector<float> radii;
  const int rings = 9;
  for (int k = 0; k < rings; ++k) {
    const float t = float(k) / float(rings - 1);
    // Sideways shift grows with t squared, so the trunk leaves the ground upright and leans more
    // towards the crown. The last point is (bend, h, 0), and the fronds and coconuts are placed
    // from it.
    path.push_back({bend * t * t, -0.3f + (h + 0.3f) * t, 0});
    // Tapers from 0.36 to 0.22, with every second ring 0.03 thicker to give the trunk its ridges.
    radii.push_back(0.36f - 0.14f * t + (k % 2 ? 0.03f : 0.0f));
  }
  MeshData trunk = tube(path, radii, 7, rgb(0.55f, 0.42f, 0.28f));
  // Darkens every second ring by taking vertex index / 7 as the ring number. The 7 must match the
  // side count given to tube, and this must run before the trunk is merged, while its indices
  // still start at zero.
  for (size_t i = 0; i < trunk.positions.size(); ++i)
    if ((i / 7) % 2) trunk.colors[i] = rgb(0.42f, 0.31f, 0.20f);
  appendMesh(p.mesh, trunk);
  const vec3 top = path.back();
  // Coconuts under the crown.
  for (int k = 0; k < 3; ++k) {
    const float a = 2 * kPi * float(k) / 3.0f + 0.4f;
    appendMesh(p.mesh, icosphere(1, rgb(0.40f, 0.30f, 0.12f)),
               trs(top + vec3(std::cos(a) * 0.3f, -0.35f, std::sin(a) * 0.3f), {}, vec3(0.2f)));
  }
  const int fronds = 8;
  for (int f = 0; f < fronds; ++f) {
    // Fronds are 45 degrees apart. The random shift of at most 0.2 radians either way is less than
    // half that step, so neighbours keep their order and a gap.
    const float az = 2 * kPi * float(f) / float(fronds) + r.range(-0.2f, 0.2f);
    const vec3 dir(std::cos(az), 0, std::sin(az));
    const vec3 side = glm::normalize(glm::cross(vec3(0, 1, 0), dir));
    const float len = r.range(3.6f, 4.6f), lift = r.range(0.5f, 1.1f);
    const vec4 green = jitter(r, rgb(0.22f, 0.52f, 0.14f), 0.12f);
    const int segs = 5;
    vec3 prevC, prevL, prevR;
    for (int k = 0; k <= segs; ++k) {
      const float t = float(k) / float(segs);
      // The centreline rises a little, then droops, because the squared term wins. With lift 1 and
      // len 4 it peaks about 0.26 above the crown near t = 0.26 and ends 1.8 below it.
      const vec3 c = top + dir * (len * t) + vec3(0, (lift * t - 1.9f * t * t) * len * 0.5f, 0);
      // Half width starts near 0.2, is widest at about 0.69 near t = 0.37 and falls to 0.04 from t
      // = 0.8 on. The min stops the sine from going negative past that point, which would swap the
      // left and right edges.
      const float w = 0.65f * std::sin(kPi * std::min(t * 1.15f + 0.08f, 1.0f)) + 0.04f;
      // Both edges hang below the centreline by 0.35 of the half width, so the frond is folded
      // like a roof instead of lying flat.
      const vec3 l = c - side * w - vec3(0, w * 0.35f, 0), rr = c + side * w - vec3(0, w * 0.35f, 0);
      // The first pass only records a cross-section, as prevC, prevL and prevR hold nothing yet.
      // Six cross-sections therefore make five segments, each with a quad on both sides of the
      // centreline.
      if (k > 0) {
        const vec4 col = mixc(green, rgb(0.42f, 0.66f, 0.22f), t);
        addDoubleQuad(p.mesh, prevC, c, rr, prevR, col);
        addDoubleQuad(p.mesh, prevL, l, c, prevC, col);
      }
      prevC = c, prevL = l, prevR = rr;
    }
  }
  finishVegetation(p, 0.5f, h, 1.4f);
  trunkCollider(p, 0.4f, h);
  return p;
}

Prop broadleafTree(Rng& r) {
  Prop p;
  p.shader = PropShader::Tree;
  p.surface = "wood";
  const float h = r.range(10.0f, 15.0f);
  const vec4 bark = jitter(r, rgb(0.40f, 0.31f, 0.22f), 0.1f);
  const float forkY = h * r.range(0.38f, 0.48f);
  appendMesh(p.mesh, tube({{0, -0.3f, 0}, {0, forkY * 0.5f, 0}, {0.1f, forkY, 0}}, {0.75f, 0.5f, 0.42f}, 7, bark));
  std::vector<vec3> ends;
  const int branches = 3;
  for (int b = 0; b < branches; ++b) {
    const float a = 2 * kPi * float(b) / float(branches) + r.range(-0.4f, 0.4f);
    const float reach = r.range(2.2f, 3.4f);
    const vec3 mid(std::cos(a) * reach * 0.5f, forkY + (h - forkY) * 0.4f, std::sin(a) * reach * 0.5f);
    const vec3 end(std::cos(a) * reach, h * r.range(0.72f, 0.85f), std::sin(a) * reach);
    // Branches start 0.2 below the fork, at the same 0.1 sideways shift as the trunk's end, so
    // their roots are hidden inside the trunk.
    appendMesh(p.mesh, tube({{0.1f, forkY - 0.2f, 0}, mid, end}, {0.34f, 0.24f, 0.12f}, 6, bark));
    ends.push_back(end);
  }
  // The extra point on the axis becomes the top crown. It has to be pushed last, because the loop
  // below gives the lighter leaf colour to the last entry.
  ends.push_back({0, h * 0.9f, 0});
  const vec4 leaf = jitter(r, rgb(0.30f, 0.55f, 0.16f), 0.1f);
  for (size_t e = 0; e < ends.size(); ++e) {
    const float rad = r.range(2.2f, 3.0f);
    const vec4 c = jitter(r, e + 1 == ends.size() ? mixc(leaf, rgb(0.45f, 0.68f, 0.22f), 0.5f) : leaf, 0.1f);
    appendMesh(p.mesh, blob(r, 1.0f, 1, 0.2f, c), trs(ends[e], {0, r.range(0, 360), 0}, {rad, rad * 0.75f, rad}));
    for (int k = 0; k < 2; ++k) {
      const vec3 o(r.range(-1.5f, 1.5f), r.range(-0.6f, 0.8f), r.range(-1.5f, 1.5f));
      const float sr = rad * r.range(0.5f, 0.7f);
      appendMesh(p.mesh, blob(r, 1.0f, 0, 0.2f, jitter(r, c, 0.1f)), trs(ends[e] + o, {}, {sr, sr * 0.8f, sr}));
    }
  }
  finishVegetation(p, 0.5f, h, 1.5f);
  leafShade(p.mesh);
  trunkCollider(p, 0.55f, h * 0.9f);
  return p;
}

Prop snowFir(Rng& r, bool snowy) {
  Prop p;
  p.shader = PropShader::Tree;
  p.surface = "wood";
  const float h = r.range(7.5f, 12.5f);
  appendMesh(p.mesh, cylinder(0.32f, h * 0.35f, 6, rgb(0.33f, 0.23f, 0.16f)), trs({0, -0.3f, 0}));
  const int tiers = 4 + r.below(2);
  const vec4 needles = jitter(r, rgb(0.10f, 0.28f, 0.19f), 0.1f);
  for (int i = 0; i < tiers; ++i) {
    // f stays below 1, so the top tier keeps some width. With four tiers the last f is 0.75: it
    // starts at 0.725 h and its tip ends near 0.98 h. The lowest tier reaches up to 0.48 h while
    // the next begins at 0.335 h, so the tiers overlap and no trunk shows between them.
    const float f = float(i) / float(tiers);
    const float y0 = h * (0.14f + 0.78f * f);
    const float rad = h * 0.30f * (1.0f - f * 0.8f);
    const float th = h * 0.34f * (1.0f - f * 0.35f);
    const int segs = 10;
    MeshData tier =
        lathe({{rad * 0.35f, y0 + th * 0.28f}, {rad, y0}, {0.0f, y0 + th}}, segs, mixc(needles, rgb(0.16f, 0.38f, 0.24f), f));
    // Jagged skirt: every other rim vertex pulled in and up.
    for (size_t v = 0; v < tier.positions.size(); ++v) {
      // Recovers ring and column from the vertex index, which works only while the vertices still
      // come ring by ring, so before flatShade. Ring 1 is the second profile point, the wide rim;
      // its odd columns move in by 20% and up by a tenth of the tier height.
      const int ring = int(v) / segs, j = int(v) % segs;
      if (ring == 1 && j % 2 == 1 && v < size_t(3 * segs)) {
        tier.positions[v].x *= 0.8f, tier.positions[v].z *= 0.8f;
        tier.positions[v].y += th * 0.1f;
      }
    }
    // The teeth repeat every two of ten segments, or 72 degrees. A turn of up to 36 covers half of
    // that, enough to keep the tiers from lining up.
    appendMesh(p.mesh, tier, trs({0, 0, 0}, {0, r.range(0, 36), 0}));
  }
  finishVegetation(p, 0.5f, h, 1.5f);
  if (snowy) addSnow(p.mesh, 0.35f, 0.95f);
  trunkCollider(p, 0.4f, h * 0.9f);
  return p;
}

// ---- small vegetation ------------------------------------------------------

Prop bush(Rng& r, Look look) {
  Prop p;
  p.shader = PropShader::Grass;
  p.surface = "nodecal";
  const int n = 3 + r.below(3);
  const vec4 base = look == Look::Snow ? rgb(0.14f, 0.30f, 0.18f) : rgb(0.20f, 0.46f, 0.13f);
  for (int i = 0; i < n; ++i) {
    const float rad = r.range(0.5f, 0.95f);
    appendMesh(p.mesh, blob(r, 1.0f, 0, 0.22f, jitter(r, base, 0.15f)),
               trs({r.range(-0.7f, 0.7f), rad * 0.6f, r.range(-0.7f, 0.7f)}, {0, r.range(0, 360), 0}, {rad, rad * 0.8f, rad}));
  }
  // The sway range ends at the bush's own top, so small and large bushes use the full range before
  // the cap of 0.6.
  finishVegetation(p, 0.0f, p.mesh.boundsMax().y, 1.0f, 0.6f);
  leafShade(p.mesh);
  // Snow goes on after leafShade so that the white is not darkened.
  if (look == Look::Snow) addSnow(p.mesh, 0.3f, 1.0f);
  boundsCollider(p, 0.8f);
  return p;
}

Prop grassTuft(Rng& r, Look look) {
  Prop p;
  p.shader = PropShader::Grass;
  p.surface = "nodecal";
  const int blades = look == Look::Snow ? 5 : 8;
  for (int i = 0; i < blades; ++i) {
    const float a = r.range(0, 2 * kPi);
    const vec3 dir(std::cos(a), 0, std::sin(a));
    const vec3 side = glm::normalize(glm::cross(vec3(0, 1, 0), dir));
    const vec3 base = dir * r.range(0.0f, 0.18f);
    const float h = r.range(0.45f, 0.95f), lean = r.range(0.15f, 0.45f), w = r.range(0.05f, 0.08f);
    // The middle sits at 55% of the height but only 40% of the lean, so a blade bends outwards
    // more in its upper half.
    const vec3 mid = base + dir * (lean * 0.4f) + vec3(0, h * 0.55f, 0);
    const vec3 tip = base + dir * lean + vec3(0, h, 0);
    addDoubleQuad(p.mesh, base - side * w, mid - side * w * 0.7f, mid + side * w * 0.7f, base + side * w, vec4(1));
    addTriangle(p.mesh, mid - side * w * 0.7f, tip, mid + side * w * 0.7f, vec4(1));
    // Same triangle as above with the winding reversed, so the tip shows from both sides. The
    // white used for the blades is a placeholder that gradeByHeight replaces.
    addTriangle(p.mesh, mid + side * w * 0.7f, tip, mid - side * w * 0.7f, vec4(1));
  }
  switch (look) {
    case Look::Jungle:
      gradeByHeight(p.mesh, rgb(0.16f, 0.38f, 0.09f), rgb(0.52f, 0.74f, 0.24f));
      break;
    case Look::Desert:
      gradeByHeight(p.mesh, rgb(0.55f, 0.48f, 0.26f), rgb(0.86f, 0.78f, 0.50f));
      break;
    case Look::Snow:
      gradeByHeight(p.mesh, rgb(0.40f, 0.36f, 0.28f), rgb(0.72f, 0.70f, 0.62f));
      break;
  }
  // Must follow the grading above, which resets alpha to 1 and would wipe the sway.
  setSwayByHeight(p.mesh, 0.0f, p.mesh.boundsMax().y, 1.3f);
  return p;  // no collider: shots pass through grass
}

Prop dryShrub(Rng& r) {
  Prop p;
  p.shader = PropShader::Grass;
  p.surface = "nodecal";
  const vec4 wood = jitter(r, rgb(0.52f, 0.42f, 0.30f), 0.1f);
  const int stems = 5;
  for (int s = 0; s < stems; ++s) {
    const float a = r.range(0, 2 * kPi);
    const vec3 dir(std::cos(a), 0, std::sin(a));
    const float h = r.range(0.7f, 1.3f);
    // Stems share a root just under the ground and lean outwards through m to the tip e. The side
    // twig below starts at m, so it stays attached whatever the random height.
    const vec3 b(0, -0.05f, 0), m = dir * (h * 0.35f) + vec3(0, h * 0.55f, 0), e = dir * (h * 0.6f) + vec3(0, h, 0);
    appendMesh(p.mesh, tube({b, m, e}, {0.05f, 0.035f, 0.0f}, 3, wood));
    for (int t = 0; t < 1; ++t) {
      const float ta = a + r.range(-1.0f, 1.0f);
      const vec3 td(std::cos(ta), 0, std::sin(ta));
      const vec3 te = m + td * r.range(0.25f, 0.45f) + vec3(0, r.range(0.2f, 0.4f), 0);
      appendMesh(p.mesh, tube({m, te}, {0.025f, 0.0f}, 3, wood));
    }
    // A few dry leaves at the tips.
    appendMesh(p.mesh, icosphere(0, jitter(r, rgb(0.62f, 0.58f, 0.32f), 0.1f)), trs(e, {}, vec3(0.14f)));
  }
  finishVegetation(p, 0.0f, 1.2f, 1.2f, 0.8f);
  boundsCollider(p, 0.6f);
  return p;
}

// ---- desert ---------------------------------------------------------------

// Ribs: every other ring vertex pushed out. Lathe vertices come ring by ring.
void ribs(MeshData& m, int segs, size_t ringVerts, float depth) {
  // Needs an even segs, or the first and last columns would both be pushed out and sit side by
  // side. ringVerts is profile points times segs, for example 6 * 16 = 96 for the cactus, and
  // vertices after that are left alone. Points on the axis do not move, since scaling zero gives
  // zero.
  for (size_t v = 0; v < ringVerts && v < m.positions.size(); ++v)
    if ((v % segs) % 2 == 0) {
      m.positions[v].x *= 1.0f + depth;
      m.positions[v].z *= 1.0f + depth;
    }
}

Prop cactus(Rng& r) {
  Prop p;
  p.shader = PropShader::Prop;
  p.surface = "Untagged";
  const float h = r.range(3.0f, 5.0f);
  const vec4 green = jitter(r, rgb(0.30f, 0.52f, 0.26f), 0.08f);
  const int segs = 16;
  std::vector<glm::vec2> prof = {{0.42f, -0.2f},     {0.48f, 0.4f},      {0.48f, h - 0.7f},
                                 {0.40f, h - 0.25f}, {0.22f, h - 0.04f}, {0.0f, h}};
  MeshData col = lathe(prof, segs, green, true, false);
  ribs(col, segs, prof.size() * segs, 0.12f);
  appendMesh(p.mesh, col);
  const int arms = 1 + r.below(2);
  for (int a = 0; a < arms; ++a) {
    // The second arm goes to the opposite side, so two arms do not grow through each other.
    const float side = (a == 0 ? 1.0f : -1.0f);
    const float az = r.range(-0.5f, 0.5f);
    const vec3 d(std::cos(az) * side, 0, std::sin(az));
    const float y = h * r.range(0.32f, 0.55f);
    const float up = r.range(0.9f, 1.6f);
    // The arm starts 0.2 from the axis, inside the 0.48 trunk, goes out to 1.05 and then turns
    // upwards. The six points pair with the six radii below, and the last radius of 0 closes the
    // tip.
    std::vector<vec3> path = {d * 0.2f + vec3(0, y, 0),         d * 0.75f + vec3(0, y + 0.05f, 0),
                              d * 1.0f + vec3(0, y + 0.35f, 0), d * 1.05f + vec3(0, y + up * 0.7f, 0),
                              d * 1.05f + vec3(0, y + up, 0),   d * 1.05f + vec3(0, y + up + 0.25f, 0)};
    appendMesh(p.mesh, tube(path, {0.3f, 0.3f, 0.3f, 0.29f, 0.22f, 0.0f}, 10, jitter(r, green, 0.05f)));
  }
  // A flower on top.
  appendMesh(p.mesh, icosphere(1, rgb(0.95f, 0.45f, 0.55f)), trs({0, h - 0.02f, 0}, {}, {0.16f, 0.1f, 0.16f}));
  flatShade(p.mesh);
  setAlpha(p.mesh, 1.0f);
  // Covers the column only; the arms reach past it and do not collide.
  p.colliderCentre = vec3(0, h * 0.5f, 0);
  p.colliderSize = vec3(1.0f, h, 1.0f);
  return p;
}

Prop barrelCactus(Rng& r) {
  Prop p;
  p.shader = PropShader::Prop;
  p.surface = "Untagged";
  const float s = r.range(0.8f, 1.2f);
  const int segs = 14;
  // Everything scales with s except the buried foot at -0.1, which keeps its depth for small and
  // large plants.
  std::vector<glm::vec2> prof = {
      {0.35f * s, -0.1f}, {0.48f * s, 0.25f * s}, {0.44f * s, 0.55f * s}, {0.25f * s, 0.72f * s}, {0.0f, 0.78f * s}};
  MeshData b = lathe(prof, segs, jitter(r, rgb(0.36f, 0.55f, 0.28f), 0.08f), true, false);
  ribs(b, segs, prof.size() * segs, 0.14f);
  appendMesh(p.mesh, b);
  for (int k = 0; k < 3; ++k) {
    const float a = 2 * kPi * float(k) / 3.0f;
    appendMesh(p.mesh, icosphere(0, rgb(0.98f, 0.80f, 0.25f)),
               trs({std::cos(a) * 0.12f * s, 0.76f * s, std::sin(a) * 0.12f * s}, {}, vec3(0.08f * s)));
  }
  flatShade(p.mesh);
  boundsCollider(p);
  return p;
}

// ---- rocks and man-made props -----------------------------------------------

Prop rock(Rng& r, Look look, float size) {
  Prop p;
  p.shader = PropShader::Prop;
  p.surface = "concrete";
  vec4 stone;
  switch (look) {
    case Look::Jungle:
      stone = rgb(0.47f, 0.47f, 0.44f);
      break;
    case Look::Desert:
      stone = rgb(0.70f, 0.47f, 0.33f);
      break;
    case Look::Snow:
      stone = rgb(0.48f, 0.50f, 0.55f);
      break;
  }
  // Only rocks larger than 2 get the finer sphere, which among the sizes makeProp uses means just
  // the large one.
  MeshData m = blob(r, 1.0f, size > 2.0f ? 2 : 1, 0.16f, jitter(r, stone, 0.08f));
  const float squash = r.range(0.5f, 0.75f);
  // The centre sits lower than the half height, so part of the rock is underground. For size 5 and
  // squash 0.6 the centre is at 0.96 and the half height is 1.5, which puts the bottom near -0.54
  // before lumps and tilt.
  appendMesh(p.mesh, m,
             trs({0, size * squash * 0.32f, 0}, {r.range(-8, 8), r.range(0, 360), r.range(-8, 8)},
                 vec3(size * 0.5f * r.range(0.9f, 1.2f), size * 0.5f * squash, size * 0.5f)));
  flatShade(p.mesh);
  // Banding and a little colour noise per face.
  for (size_t i = 0; i < p.mesh.positions.size(); i += 3) {
    const float k = 0.9f + 0.2f * valueNoise(p.mesh.positions[i].x * 2.0f, p.mesh.positions[i].y * 3.0f, 77u);
    for (size_t j = i; j < i + 3 && j < p.mesh.colors.size(); ++j) p.mesh.colors[j] = vec4(vec3(p.mesh.colors[j]) * k, 1.0f);
  }
  if (look == Look::Jungle) {
    const vec3 moss(0.30f, 0.44f, 0.18f);
    for (size_t i = 0; i < p.mesh.positions.size(); ++i) {
      // Moss starts at a normal y of 0.55 and reaches its cap of 0.8 at 0.87, so some stone colour
      // still shows on flat tops.
      const float t = std::clamp((p.mesh.normals[i].y - 0.55f) * 2.5f, 0.0f, 0.8f);
      p.mesh.colors[i] = vec4(glm::mix(vec3(p.mesh.colors[i]), moss, t), 1.0f);
    }
  }
  if (look == Look::Snow) addSnow(p.mesh, 0.4f, 1.0f);
  boundsCollider(p, 0.85f);
  return p;
}

MeshData plank(const vec3& size, const vec4& c) { return box(size, c); }

Prop huntingStand(Rng& r, Look look) {
  Prop p;
  p.shader = PropShader::Prop;
  p.surface = "wood";
  const vec4 wood = rgb(0.50f, 0.35f, 0.22f), light = rgb(0.62f, 0.46f, 0.30f), dark = rgb(0.38f, 0.26f, 0.16f);
  const float top = 2.8f, half = 1.3f;
  for (int i = 0; i < 4; ++i) {
    // The two low bits of i pick the corner, giving all four sign pairs of x and z.
    const float sx = i & 1 ? 1.0f : -1.0f, sz = i & 2 ? 1.0f : -1.0f;
    // Legs splay out a little towards the ground.
    glm::vec3 k[8];
    // Corner bits are 1 for x, 2 for top and 4 for z, and must agree with the corner order
    // hexahedron expects. Legs stand 1.45 from the middle at the ground and 1.25 at the top, and
    // run 1.15 past the platform so they also serve as rail posts.
    for (int c = 0; c < 8; ++c) {
      const bool up = c & 2;
      const float cx = (up ? half - 0.05f : half + 0.15f) * sx + (c & 1 ? 0.09f : -0.09f);
      const float cz = (up ? half - 0.05f : half + 0.15f) * sz + (c & 4 ? 0.09f : -0.09f);
      k[c] = vec3(cx, up ? top + 1.15f : -0.2f, cz);
    }
    appendMesh(p.mesh, hexahedron(k, dark));
  }
  // Platform boards.
  for (int b = 0; b < 6; ++b) {
    // Six boards share the 2.6 width at a step of about 0.433. Each is 0.03 narrower than the
    // step, which leaves the gaps between them.
    const float z = -half + (float(b) + 0.5f) * (2 * half / 6.0f);
    appendMesh(p.mesh, plank({2 * half + 0.3f, 0.1f, 2 * half / 6.0f - 0.03f}, jitter(r, b % 2 ? wood : light, 0.06f)),
               trs({0, top, z}));
  }
  // Frame under the boards and cross braces between the legs.
  for (int s = -1; s <= 1; s += 2) {
    appendMesh(p.mesh, plank({2 * half + 0.2f, 0.16f, 0.12f}, dark), trs({0, top - 0.13f, s * half}));
    appendMesh(p.mesh, plank({0.12f, 0.16f, 2 * half + 0.2f}, dark), trs({s * half, top - 0.13f, 0}));
    // Brace length and angle come from the triangle of platform height and leg distance: 2.8 and
    // 2.6 give about 3.82 and 47 degrees. Changing top or half keeps the braces fitted.
    const float len = std::sqrt(top * top + 4 * half * half);
    const float ang = glm::degrees(std::atan2(top, 2 * half));
    appendMesh(p.mesh, plank({len, 0.12f, 0.06f}, wood), trs({0, top * 0.5f, s * (half + 0.1f)}, {0, 0, ang}));
    appendMesh(p.mesh, plank({0.06f, 0.12f, len}, wood), trs({s * (half + 0.1f), top * 0.5f, 0}, {ang, 0, 0}));
  }
  // Rails on three sides; the back (-z) is open for the ladder.
  for (float y : {top + 0.55f, top + 1.05f}) {
    appendMesh(p.mesh, plank({2 * half + 0.2f, 0.1f, 0.07f}, light), trs({0, y, half}));
    appendMesh(p.mesh, plank({0.07f, 0.1f, 2 * half + 0.2f}, light), trs({half, y, 0}));
    appendMesh(p.mesh, plank({0.07f, 0.1f, 2 * half + 0.2f}, light), trs({-half, y, 0}));
  }
  // Ladder leaning on the back.
  const float lz = -half - 0.9f;
  // 0.81 is the square of the 0.9 the ladder runs out from the platform edge. If that distance
  // changes, it must change here, in lz, in the rails' 0.45 midpoint and in the rung positions.
  const float ll = std::sqrt(top * top + 0.81f), la = glm::degrees(std::atan2(0.9f, top));
  for (int s = -1; s <= 1; s += 2)
    appendMesh(p.mesh, plank({0.08f, ll, 0.08f}, dark), trs({s * 0.35f, top * 0.5f, lz + 0.45f}, {-la, 0, 0}));
  // Dividing by 7 with six rungs leaves the two ends of the ladder free.
  for (int k = 1; k <= 6; ++k) {
    const float t = float(k) / 7.0f;
    appendMesh(p.mesh, plank({0.7f, 0.06f, 0.08f}, light), trs({0, top * t, lz + 0.9f * t}));
  }
  flatShade(p.mesh);
  if (look == Look::Snow) addSnow(p.mesh, 0.6f, 1.0f);
  // One solid box from just under the ground to 2.85, a little above the platform boards. The
  // rails, the upper ends of the legs and the ladder lie outside it.
  p.colliderCentre = vec3(0, top * 0.5f, 0);
  p.colliderSize = vec3(2 * half + 0.4f, top + 0.1f, 2 * half + 0.4f);
  return p;
}

Prop fence(Rng& r, Look look) {
  Prop p;
  p.shader = PropShader::Prop;
  p.surface = "wood";
  const vec4 wood = jitter(r, rgb(0.52f, 0.38f, 0.24f), 0.08f);
  // Posts are 3.9 apart and the rails 4.2 long, so the rails stick out past the posts. The camp
  // sets panels 4.1 apart, which lets neighbouring rails overlap by about 0.1.
  for (int s = -1; s <= 1; s += 2)
    appendMesh(p.mesh, taperedBox({0.16f, 1.5f, 0.16f}, {0.85f, 0.85f}, jitter(r, wood, 0.1f)),
               trs({s * 1.95f, 0.55f, 0}, {0, 0, r.range(-3, 3)}));
  for (float y : {0.45f, 0.95f})
    appendMesh(p.mesh, box({4.2f, 0.12f, 0.06f}, jitter(r, wood, 0.1f)),
               trs({0, y + r.range(-0.03f, 0.03f), 0.1f}, {0, 0, r.range(-1.5f, 1.5f)}));
  flatShade(p.mesh);
  if (look == Look::Snow) addSnow(p.mesh, 0.6f, 1.0f);
  boundsCollider(p);
  return p;
}

Prop barrel(Rng& r, Look look) {
  Prop p;
  p.shader = PropShader::Prop;
  p.surface = "metal";
  const vec4 paint = r.chance(0.5f) ? rgb(0.62f, 0.20f, 0.14f) : rgb(0.20f, 0.38f, 0.58f);
  MeshData b = lathe({{0.42f, 0},
                      {0.45f, 0.06f},
                      {0.45f, 0.3f},
                      {0.47f, 0.33f},
                      {0.45f, 0.36f},
                      {0.45f, 0.84f},
                      {0.47f, 0.87f},
                      {0.45f, 0.9f},
                      {0.45f, 1.14f},
                      {0.42f, 1.2f}},
                     12, paint);
  // Rims and ribs darker.
  for (size_t v = 0; v < b.positions.size(); ++v) {
    const float rad = glm::length(glm::vec2(b.positions[v].x, b.positions[v].z));
    // The radius test picks out the two ribs at 0.47, since the plain wall is 0.45. The height
    // tests catch the end rings at 0 and 1.2. Changing the profile means checking these limits
    // too.
    if (rad > 0.46f || b.positions[v].y < 0.03f || b.positions[v].y > 1.17f) b.colors[v] = vec4(vec3(paint) * 0.6f, 1);
  }
  appendMesh(p.mesh, b);
  flatShade(p.mesh);
  if (look == Look::Snow) addSnow(p.mesh, 0.6f, 1.0f);
  p.colliderCentre = vec3(0, 0.6f, 0);
  p.colliderSize = vec3(0.9f, 1.2f, 0.9f);
  return p;
}

Prop concreteBlock(Rng& r, Look look) {
  Prop p;
  p.shader = PropShader::Prop;
  p.surface = "concrete";
  const vec4 c = jitter(r, rgb(0.64f, 0.63f, 0.60f), 0.05f);
  appendMesh(p.mesh, taperedBox({2.0f, 0.9f, 0.9f}, {0.92f, 0.85f}, c), trs({0, 0.45f, 0}));
  // The darker foot band is 0.02 wider than the block on each side, so their faces do not lie in
  // the same plane and flicker.
  appendMesh(p.mesh, box({2.04f, 0.12f, 0.94f}, vec4(vec3(c) * 0.85f, 1)), trs({0, 0.06f, 0}));
  flatShade(p.mesh);
  if (look == Look::Snow) addSnow(p.mesh, 0.6f, 1.0f);
  boundsCollider(p);
  return p;
}

}  // namespace

const char* propKindName(PropKind kind) {
  // Indexed by the enum value, so the order must follow PropKind. A new kind needs a name here as
  // well, since an entry left out would be a null pointer, and makeProp builds a string from it.
  static const char* names[kPropKindCount] = {"JungleTree", "PalmTree",     "BroadleafTree", "Bush",         "GrassTuft",
                                              "Cactus",     "BarrelCactus", "DryShrub",      "SnowFir",      "SnowBush",
                                              "RockSmall",  "RockMedium",   "RockLarge",     "HuntingStand", "Fence",
                                              "Barrel",     "ConcreteBlock"};
  const int i = int(kind);
  return i >= 0 && i < kPropKindCount ? names[i] : "Prop";
}

Prop makeProp(PropKind kind, Look look, int variant) {
  // Look is part of the seed, so even builders that ignore it give different shapes per look. The
  // cast to uint32_t makes a negative variant wrap to a large positive number before it is
  // widened.
  Rng r(0x5EED0000ull + uint64_t(kind) * 1000003ull + uint64_t(look) * 7919ull + uint64_t(uint32_t(variant)) * 104729ull);
  Prop p;
  // There is no default case: an unlisted kind leaves an empty Prop that still receives a name
  // below.
  switch (kind) {
    case PropKind::JungleTree:
      p = jungleTree(r);
      break;
    case PropKind::PalmTree:
      p = palmTree(r);
      break;
    case PropKind::BroadleafTree:
      p = broadleafTree(r);
      break;
    case PropKind::Bush:
      p = bush(r, look);
      break;
    case PropKind::GrassTuft:
      p = grassTuft(r, look);
      break;
    case PropKind::Cactus:
      p = cactus(r);
      break;
    case PropKind::BarrelCactus:
      p = barrelCactus(r);
      break;
    case PropKind::DryShrub:
      p = dryShrub(r);
      break;
    case PropKind::SnowFir:
      p = snowFir(r, look == Look::Snow);
      break;
    case PropKind::SnowBush:
      // Forces the snow look whatever the scene's look is, though the seed still uses the one
      // passed in.
      p = bush(r, Look::Snow);
      break;
    case PropKind::RockSmall:
      p = rock(r, look, 0.6f);
      break;
    case PropKind::RockMedium:
      p = rock(r, look, 1.8f);
      break;
    case PropKind::RockLarge:
      p = rock(r, look, 5.0f);
      break;
    case PropKind::HuntingStand:
      p = huntingStand(r, look);
      break;
    case PropKind::Fence:
      p = fence(r, look);
      break;
    case PropKind::Barrel:
      p = barrel(r, look);
      break;
    case PropKind::ConcreteBlock:
      p = concreteBlock(r, look);
      break;
  }
  // Set after the switch because the builders' results replace the whole Prop. A small rock of
  // variant 2 becomes RockSmall_2.
  p.name = std::string(propKindName(kind)) + "_" + std::to_string(variant);
  p.mesh.name = p.name;
  return p;
}

// ---- layout ------------------------------------------------------------------

std::vector<PropPlacement> sceneryLayout(const HeightField& f, Look look, uint32_t seed) {
  std::vector<PropPlacement> out;
  Rng r(uint64_t(seed) * 0x9E3779B1ull + uint64_t(look) + 1);
  // Keeps scattered props 15 inside the terrain's edge. In this function a vec2 holds world x and
  // z, so its y is the world z.
  const glm::vec2 lo = f.extentMin() + glm::vec2(15.0f), hi = f.extentMax() - glm::vec2(15.0f);

  // Compares with everything placed so far, whatever its kind, using only the newcomer's spacing.
  // Grass with spacing 3 can thus stand 3 from a tree that kept 14 from other trees, so the order
  // of the scatter calls shapes the result.
  auto blocked = [&](glm::vec2 q, float spacing) {
    for (auto& o : out)
      if (glm::length(glm::vec2(o.position.x, o.position.z) - q) < spacing) return true;
    return false;
  };
  auto inLake = [&](glm::vec2 q, float margin) { return glm::length(q - f.lakeCentre) < f.lakeRadius * 1.05f + margin; };

  // Places `count` props of the kinds given; `where` says whether a point is
  // wanted (region), spacing keeps them apart.
  auto scatter = [&](std::initializer_list<PropKind> kinds, int count, float spacing, float sMin, float sMax, auto where) {
    const std::vector<PropKind> ks(kinds);
    int placed = 0;
    // Gives up after 40 tries per wanted prop, so a crowded or small region ends with fewer than
    // count instead of looping forever.
    for (int tries = 0; placed < count && tries < count * 40; ++tries) {
      const glm::vec2 q(r.range(lo.x, hi.x), r.range(lo.y, hi.y));
      if (!where(q) || blocked(q, spacing)) continue;
      // A normal y below 0.72 means a slope steeper than about 44 degrees.
      if (f.normalAt(q.x, q.y).y < 0.72f) continue;  // no props on cliffs
      // Listing a kind twice doubles its chance: the jungle edge list gives two JungleTrees for
      // every BroadleafTree on average.
      const PropKind k = ks[size_t(r.below(int(ks.size())))];
      // Values inside braces are evaluated left to right, so variant, turn and scale are drawn in
      // a fixed order. Swapping them would change the layout for a given seed.
      out.push_back({k, r.below(kPropVariants), {q.x, f.heightAt(q.x, q.y), q.y}, r.range(0, 360), r.range(sMin, sMax)});
      ++placed;
    }
  };
  auto distPlayer = [](glm::vec2 q) { return glm::length(q - kPlayerSpot); };
  // This band and inner overlap where the distance lies between -50 and -30, so trees thin out
  // gradually rather than at a hard line. Only inner keeps 70 clear around the player.
  auto edgeBand = [&](glm::vec2 q) { return flightAreaDistance(q.x, q.y) > -50.0f && !inLake(q, 5); };
  auto inner = [&](glm::vec2 q) { return flightAreaDistance(q.x, q.y) < -30.0f && distPlayer(q) > 70.0f && !inLake(q, 8); };
  auto nearStand = [&](glm::vec2 q) { return distPlayer(q) > 12.0f && distPlayer(q) < 160.0f && !inLake(q, 2); };
  auto anywhere = [&](glm::vec2 q) { return distPlayer(q) > 25.0f && !inLake(q, 3); };
  auto shore = [&](glm::vec2 q) {
    const float d = glm::length(q - f.lakeCentre);
    return d > f.lakeRadius * 1.1f && d < f.lakeRadius * 1.7f;
  };

  // The stand and its small camp behind the player (-z).
  out.push_back({PropKind::HuntingStand, 0, {kPlayerSpot.x, f.heightAt(kPlayerSpot.x, kPlayerSpot.y), kPlayerSpot.y}, 0, 1});
  const glm::vec2 camp = kPlayerSpot + glm::vec2(0, -16);
  for (int i = -1; i <= 1; ++i) {
    const glm::vec2 q = camp + glm::vec2(float(i) * 4.1f, 0);
    // Adding 3 keeps the variant index from going negative when i is -1.
    out.push_back({PropKind::Fence, (i + 3) % kPropVariants, {q.x, f.heightAt(q.x, q.y), q.y}, 0, 1});
  }
  const glm::vec2 barrels[3] = {camp + glm::vec2(7.5f, 2.0f), camp + glm::vec2(8.5f, 3.2f), camp + glm::vec2(-8.0f, 2.5f)};
  for (int i = 0; i < 3; ++i)
    out.push_back(
        {PropKind::Barrel, i, {barrels[i].x, f.heightAt(barrels[i].x, barrels[i].y), barrels[i].y}, float(i) * 47.0f, 1});
  const glm::vec2 block = kPlayerSpot + glm::vec2(-12, -6);
  out.push_back({PropKind::ConcreteBlock, 0, {block.x, f.heightAt(block.x, block.y), block.y}, 30, 1});

  // Large trees are placed first while there is room, then smaller plants fill in between with
  // tighter spacing.
  switch (look) {
    case Look::Jungle:
      scatter({PropKind::JungleTree, PropKind::BroadleafTree, PropKind::JungleTree}, 110, 14, 0.85f, 1.3f, edgeBand);
      scatter({PropKind::JungleTree, PropKind::BroadleafTree, PropKind::PalmTree}, 65, 20, 0.8f, 1.15f, inner);
      scatter({PropKind::PalmTree}, 10, 9, 0.85f, 1.1f, shore);
      scatter({PropKind::Bush}, 120, 6, 0.7f, 1.4f, anywhere);
      scatter({PropKind::GrassTuft}, 300, 3.0f, 0.8f, 1.5f, nearStand);
      break;
    case Look::Desert:
      scatter({PropKind::Cactus}, 70, 12, 0.8f, 1.3f, anywhere);
      scatter({PropKind::BarrelCactus}, 50, 6, 0.8f, 1.4f, anywhere);
      scatter({PropKind::PalmTree}, 14, 8, 0.85f, 1.15f, shore);
      scatter({PropKind::DryShrub}, 110, 6, 0.7f, 1.3f, anywhere);
      scatter({PropKind::GrassTuft}, 200, 3.5f, 0.7f, 1.3f, nearStand);
      break;
    case Look::Snow:
      scatter({PropKind::SnowFir}, 130, 11, 0.85f, 1.35f, edgeBand);
      scatter({PropKind::SnowFir}, 65, 18, 0.8f, 1.2f, inner);
      scatter({PropKind::SnowBush}, 70, 6, 0.7f, 1.3f, anywhere);
      scatter({PropKind::GrassTuft}, 150, 3.5f, 0.7f, 1.2f, nearStand);
      break;
  }
  // The desert gets half as many rocks again, rounded down: 21, 45 and 67 instead of 14, 30 and
  // 45.
  const float rocks = look == Look::Desert ? 1.5f : 1.0f;
  scatter({PropKind::RockLarge}, int(14 * rocks), 25, 0.8f, 1.4f, edgeBand);
  scatter({PropKind::RockMedium}, int(30 * rocks), 12, 0.7f, 1.3f, anywhere);
  scatter({PropKind::RockSmall}, int(45 * rocks), 5, 0.7f, 1.4f, anywhere);
  // Sink everything a little so no base floats on a slope.
  for (auto& o : out)
    if (o.kind != PropKind::HuntingStand) o.position.y -= 0.05f;
  return out;
}

// ---- water and sky -------------------------------------------------------------

MeshData waterMesh(float radius, Look look) {
  MeshData m;
  m.name = "Water";
  // Alpha 1 makes the snow surface opaque like ice, while the other two let the lake bed show
  // through at 0.82.
  const vec4 c = look == Look::Snow     ? rgb(0.72f, 0.84f, 0.92f, 1.0f)
                 : look == Look::Desert ? rgb(0.18f, 0.50f, 0.56f, 0.82f)
                                        : rgb(0.16f, 0.42f, 0.46f, 0.82f);
  const int rings = 8, segs = 32;
  // The centre is vertex 0 and the rings follow, 32 vertices each, 257 in all. The index helper
  // below depends on this order.
  m.positions.push_back({0, 0, 0});
  for (int k = 1; k <= rings; ++k)
    for (int j = 0; j < segs; ++j) {
      const float a = 2 * kPi * float(j) / float(segs), rr = radius * float(k) / float(rings);
      m.positions.push_back({rr * std::cos(a), 0, rr * std::sin(a)});
    }
  for (auto& p : m.positions) {
    m.normals.push_back({0, 1, 0});
    m.colors.push_back(c);
    // Texture coordinates come from position, one repeat per 8 units, so the pattern keeps its
    // size whatever the lake radius.
    m.uvs.push_back({p.x / 8.0f, p.z / 8.0f});
  }
  // Turns ring and segment into a vertex index; j wraps, so at(1, 32) is at(1, 0), which is 1, and
  // closes the circle without a duplicate seam. For example at(2, 3) is 1 + 32 + 3 = 36.
  auto at = [&](int k, int j) { return k == 0 ? 0u : uint32_t(1 + (k - 1) * segs + (j % segs)); };
  // Clockwise from above: outward along +x then round towards +z is
  // anticlockwise, so each triangle goes centre, next angle, this angle.
  for (int j = 0; j < segs; ++j) m.indices.insert(m.indices.end(), {at(0, 0), at(1, j + 1), at(1, j)});
  for (int k = 1; k < rings; ++k)
    for (int j = 0; j < segs; ++j)
      m.indices.insert(m.indices.end(), {at(k, j), at(k, j + 1), at(k + 1, j + 1), at(k, j), at(k + 1, j + 1), at(k + 1, j)});
  return m;
}

// Colours are filled in by position, so their order must follow the fields of SkyColors. An
// unknown look falls through to the jungle set.
SkyColors skyColors(Look look) {
  switch (look) {
    case Look::Desert:
      return {{0.30f, 0.52f, 0.85f}, {0.96f, 0.86f, 0.70f}, {0.85f, 0.72f, 0.55f},
              {0.93f, 0.84f, 0.70f}, {1.0f, 0.93f, 0.80f},  {0.62f, 0.56f, 0.50f}};
    case Look::Snow:
      return {{0.50f, 0.62f, 0.78f}, {0.86f, 0.90f, 0.95f}, {0.82f, 0.86f, 0.90f},
              {0.84f, 0.88f, 0.93f}, {0.95f, 0.96f, 1.0f},  {0.60f, 0.64f, 0.72f}};
    case Look::Jungle:
    default:
      return {{0.26f, 0.52f, 0.90f}, {0.74f, 0.88f, 0.98f}, {0.60f, 0.70f, 0.62f},
              {0.72f, 0.84f, 0.90f}, {1.0f, 0.96f, 0.88f},  {0.50f, 0.56f, 0.55f}};
  }
}

MeshData skyDome(Look look, float radius) {
  const SkyColors sc = skyColors(look);
  std::vector<glm::vec2> prof;
  const int rings = 24;
  for (int k = 0; k <= rings; ++k) {
    const float lat = -0.5f * kPi + kPi * float(k) / float(rings);
    // The poles get a radius of exactly 0, because the cosine of a rounded quarter turn is
    // slightly off zero and would leave a pinhole.
    prof.push_back({k == 0 || k == rings ? 0.0f : std::cos(lat), std::sin(lat)});
  }
  MeshData m = lathe(prof, 32, vec4(1), false, false);
  m.name = std::string("Sky_") + lookName(look);
  // Swapping two corners of every triangle turns the faces inwards, since the dome is viewed from
  // inside.
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    // The profile lies on a unit sphere, so y here is the sine of the height angle. It must be
    // read before the position is scaled by radius.
    const vec3 u = m.positions[i];
    const float y = u.y;
    vec3 c;
    if (y >= 0) {
      // The power below 1 moves the colour away from the horizon quickly: at y = 0.1 it is already
      // about 28% of the way to the zenith.
      const float t = std::pow(y, 0.55f);
      c = glm::mix(sc.horizon, sc.zenith, t);
    } else {
      // Below the horizon the ground colour takes over fully by y = -0.25. Both branches give the
      // horizon colour at y = 0, so no seam shows.
      c = glm::mix(sc.horizon, sc.ground, std::min(1.0f, -y * 4.0f));
    }
    m.positions[i] = u * radius;
    m.normals[i] = -u;
    m.colors[i] = vec4(c, 1.0f);
  }
  return m;
}

}  // namespace ws::content
