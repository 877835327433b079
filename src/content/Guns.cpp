#include "content/Guns.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/Geometry.h"
#include "content/MeshPicture.h"
#include "content/Noise.h"

namespace ws::content {
namespace {

using glm::vec3;
using glm::vec4;

// The colour's alpha is the part's gloss, which the guns' material reads as how sharp and
// bright its sun highlight is (1: polished steel; lower for finished metal, polymer and wood;
// 0: rubber, bores). The guns are opaque, so it is never opacity.
vec4 rgb(float r, float g, float b, float gloss = 1.0f) { return {r, g, b, gloss}; }

const vec4 kBlack = rgb(0.11f, 0.11f, 0.12f, 0.8f);
const vec4 kDark = rgb(0.22f, 0.22f, 0.24f, 0.6f);
const vec4 kBlued = rgb(0.16f, 0.17f, 0.20f);
const vec4 kSteel = rgb(0.47f, 0.48f, 0.51f);
// Walnut: a deep red brown, so the grain texture reads as wood and not as orange paint. Oiled
// wood has a soft, wide sheen.
const vec4 kWood = rgb(0.37f, 0.19f, 0.09f, 0.3f);
const vec4 kWoodDark = rgb(0.24f, 0.12f, 0.06f, 0.3f);
const vec4 kRubber = rgb(0.07f, 0.07f, 0.07f, 0.0f);
const vec4 kTan = rgb(0.62f, 0.54f, 0.38f, 0.2f);
const vec4 kOlive = rgb(0.31f, 0.35f, 0.22f, 0.2f);
const vec4 kLens = rgb(0.16f, 0.36f, 0.56f);
const vec4 kGlint = rgb(0.62f, 0.82f, 0.95f);
const vec4 kBrass = rgb(0.85f, 0.66f, 0.28f, 0.9f);

// A part: a box with its edges bevelled, by a fifth of its thinnest side up to 4 mm.
void bx(MeshData& m, const vec3& c, const vec3& s, const vec4& col, const vec3& euler = vec3(0)) {
  const float thin = std::min({s.x, s.y, s.z});
  appendMesh(m, bevelledBox(s, std::min(0.2f * thin, 0.004f), col), trs(c, euler));
}

// Cylinder along +z from z0 to z1 at (x, y).
void cylZ(MeshData& m, float x, float y, float z0, float z1, float r, int segs, const vec4& col) {
  appendMesh(m, cylinder(r, z1 - z0, segs, col), trs({x, y, z0}, {90, 0, 0}));
}

// Profile along +z: (radius, z) pairs.
void latheZ(MeshData& m, float x, float y, const std::vector<glm::vec2>& prof, int segs, const vec4& col) {
  appendMesh(m, lathe(prof, segs, col), trs({x, y, 0}, {90, 0, 0}));
}

// A body swept along the gun through side-on sections: at z, from y0 up to y1, hw either
// side. Stocks, receivers, forends: the sections give them taper, comb and wrist.
struct Sec {
  float z, y0, y1, hw;
};
void sweep(MeshData& m, const std::vector<Sec>& secs, float round, const vec4& col) {
  std::vector<LoftStation> st;
  for (const Sec& q : secs) st.push_back({{0, (q.y0 + q.y1) * 0.5f, q.z}, q.hw, (q.y1 - q.y0) * 0.5f});
  appendMesh(m, loft(st, round, col));
}

// A hand grip hanging from the frame at (top, z), raked back by `rake` degrees: rounded, with
// a palm swell and a flared base.
void grip(MeshData& m, float z, float top, float len, float rake, const vec4& col, float depth = 0.022f,
          float hw = 0.014f) {
  // Along the loft: z runs down the grip, y (after the turn) along the gun.
  const std::vector<LoftStation> st = {{{0, 0.000f, -0.004f}, hw * 0.9f, depth * 0.95f},
                                       {{0, 0.002f, len * 0.35f}, hw * 1.05f, depth * 1.06f},
                                       {{0, 0.000f, len * 0.8f}, hw, depth},
                                       {{0, -0.002f, len}, hw * 1.08f, depth * 1.08f}};
  appendMesh(m, loft(st, 0.48f, col), trs({0, top, z}, {90 + rake, 0, 0}));
}

// A trigger guard looping under the frame (whose underside is at y) and a curved trigger at z.
void triggerGroup(MeshData& m, float y, float z, const vec4& col = kBlack) {
  appendMesh(m, tube({{0, y + 0.002f, z + 0.036f}, {0, y - 0.016f, z + 0.03f}, {0, y - 0.025f, z + 0.014f},
                      {0, y - 0.026f, z - 0.008f}, {0, y - 0.014f, z - 0.024f}},
                     {0.0032f, 0.0032f, 0.0032f, 0.0032f, 0.0032f}, 6, col));
  appendMesh(m, tube({{0, y + 0.002f, z + 0.002f}, {0, y - 0.008f, z + 0.005f}, {0, y - 0.016f, z + 0.001f}},
                     {0.0028f, 0.0026f, 0.0022f}, 6, kSteel));
}

// A round barrel from z0 to z1 on the bore line at y: a thicker chamber end, a slight taper,
// the crowned muzzle and the dark bore.
void barrel(MeshData& m, float y, float z0, float z1, float r, const vec4& col = kBlued) {
  latheZ(m, 0, y,
         {{r * 1.25f, z0}, {r * 1.25f, z0 + 0.025f}, {r, z0 + 0.04f}, {r * 0.88f, z1 - 0.005f}, {r * 0.74f, z1}}, 12, col);
  cylZ(m, 0, y, z1 - 0.004f, z1 + 0.0008f, r * 0.42f, 8, kRubber);
}

// A muzzle brake: a fat sleeve with dark ports either side.
void muzzleBrake(MeshData& m, float y, float z0, float z1, float r) {
  latheZ(m, 0, y, {{r * 0.8f, z0}, {r, z0 + 0.004f}, {r, z1 - 0.003f}, {r * 0.8f, z1}}, 10, kBlack);
  for (int i = 0; i < 3; ++i) {
    const float z = z0 + (z1 - z0) * (0.25f + 0.22f * float(i));
    bx(m, {0, y, z}, {r * 2.08f, r * 0.9f, (z1 - z0) * 0.12f}, kRubber);
  }
  cylZ(m, 0, y, z1 - 0.003f, z1 + 0.0008f, r * 0.4f, 8, kRubber);
}

// A flash hider: a slim cage with slots.
void flashHider(MeshData& m, float y, float z0, float z1, float r) {
  latheZ(m, 0, y, {{r * 0.75f, z0}, {r, z0 + 0.006f}, {r, z1}}, 8, kBlack);
  for (int i = 0; i < 3; ++i) bx(m, {0, y + r * 0.2f, z0 + 0.012f + 0.01f * float(i)}, {r * 2.05f, r * 0.35f, 0.004f}, kRubber);
}

// A scope: tube with bells at both ends, glass with a glint, turrets and two mount rings on
// their bases down to the receiver.
void scope(MeshData& m, float y, float z0, float z1, float r, float bell) {
  const float len = z1 - z0;
  latheZ(m, 0, y,
         {{r * 0.9f, z0},
          {bell * 0.85f, z0 + 0.01f},
          {bell * 0.85f, z0 + len * 0.14f},
          {r, z0 + len * 0.24f},
          {r, z1 - len * 0.3f},
          {bell, z1 - len * 0.12f},
          {bell * 1.04f, z1 - len * 0.03f},
          {bell, z1}},
         14, kBlack);
  cylZ(m, 0, y, z1 - 0.003f, z1 + 0.0005f, bell * 0.82f, 14, kLens);
  cylZ(m, bell * 0.25f, y + bell * 0.25f, z1, z1 + 0.0012f, bell * 0.22f, 8, kGlint);
  // The eyepiece's glass stands a little proud of the tube's end cap, so the two never fight.
  cylZ(m, 0, y, z0 - 0.0015f, z0 + 0.002f, bell * 0.7f, 12, kLens);
  cylZ(m, -bell * 0.2f, y + bell * 0.22f, z0 - 0.0024f, z0 - 0.0012f, bell * 0.18f, 8, kGlint);
  for (float t : {0.32f, 0.66f}) {
    const float z = z0 + len * t;
    cylZ(m, 0, y, z - 0.007f, z + 0.007f, r * 1.18f, 12, kDark);
    bx(m, {0, y - r - 0.008f, z}, {r * 1.1f, 0.018f, 0.016f}, kDark);
  }
  // Turrets with their caps.
  appendMesh(m, cylinder(r * 0.55f, r * 0.75f, 10, kDark), trs({0, y + r * 0.85f, z0 + len * 0.47f}));
  appendMesh(m, cylinder(r * 0.6f, r * 0.2f, 10, kBlack), trs({0, y + r * 1.55f, z0 + len * 0.47f}));
  appendMesh(m, cylinder(r * 0.5f, r * 0.65f, 10, kDark), trs({r * 0.85f, y, z0 + len * 0.47f}, {0, 0, -90}));
}

// Red-dot sight: a hood with tinted glass and a red dot, on a base.
void dotSight(MeshData& m, float y, float z, float size) {
  bx(m, {0, y - size * 0.65f, z}, {size * 1.0f, size * 0.3f, size * 1.6f}, kDark);
  bx(m, {-size * 0.5f, y, z}, {size * 0.14f, size * 1.1f, size * 1.2f}, kBlack);
  bx(m, {size * 0.5f, y, z}, {size * 0.14f, size * 1.1f, size * 1.2f}, kBlack);
  bx(m, {0, y + size * 0.55f, z}, {size * 1.14f, size * 0.14f, size * 1.2f}, kBlack);
  bx(m, {0, y, z + size * 0.3f}, {size * 0.86f, size * 0.9f, size * 0.04f}, kLens);
  bx(m, {0, y, z + size * 0.33f}, {size * 0.12f, size * 0.12f, size * 0.02f}, rgb(0.95f, 0.1f, 0.1f));
}

// A picatinny rail on top: a strip with cross slots.
void rail(MeshData& m, float y, float z0, float z1, float hw = 0.011f) {
  bx(m, {0, y, (z0 + z1) * 0.5f}, {hw * 2, 0.008f, z1 - z0}, kBlack);
  for (float z = z0 + 0.008f; z < z1 - 0.004f; z += 0.012f) bx(m, {0, y + 0.0045f, z}, {hw * 2.1f, 0.003f, 0.004f}, kDark);
}

// A magazine hanging from `top`: swept down through sections, raked back by `rake` degrees
// (negative leans it forwards) and bending forwards by `curve` at its foot, with a wider floor
// plate.
void magazine(GunModel& g, const vec3& top, float len, float depth, float width, float rake, float curve, const vec4& col) {
  g.magazinePos = top;
  std::vector<LoftStation> st;
  for (int i = 0; i <= 4; ++i) {
    const float t = float(i) / 4.0f;
    st.push_back({{0, curve * t * t, len * t}, width * 0.5f, depth * 0.5f});
  }
  const float a = glm::radians(90 + rake);
  appendMesh(g.magazine, loft(st, 0.25f, col), trs({0, 0, 0}, {90 + rake, 0, 0}));
  // The turn takes the loft's z down the magazine and its y forwards.
  const vec3 down(0, -std::sin(a), std::cos(a)), fwd(0, std::cos(a), std::sin(a));
  const float footRake = rake - glm::degrees(std::atan(2.0f * curve / len));
  bx(g.magazine, down * (len + 0.003f) + fwd * curve, {width * 1.2f, 0.008f, depth * 1.12f}, kBlack, {footRake, 0, 0});
}

// A butt pad closing a stock at z, from y0 to y1.
void buttPad(MeshData& m, float z, float y0, float y1, float hw) {
  sweep(m, {{z - 0.014f, y0 + 0.002f, y1 - 0.002f, hw * 0.98f}, {z + 0.001f, y0, y1, hw}}, 0.45f, kRubber);
}

GunModel pistol() {
  GunModel g;
  MeshData& m = g.body;
  // The slide: square-shouldered, its nose bevelled down, with cocking serrations.
  sweep(m, {{-0.045f, 0.058f, 0.090f, 0.0155f}, {0.140f, 0.058f, 0.093f, 0.0160f}, {0.162f, 0.060f, 0.086f, 0.0135f}},
        0.3f, kBlack);
  for (int i = 0; i < 6; ++i) bx(m, {0, 0.076f, -0.035f + 0.007f * float(i)}, {0.0325f, 0.026f, 0.0025f}, kDark);
  bx(m, {0.0163f, 0.068f, 0.05f}, {0.002f, 0.012f, 0.03f}, kDark);  // ejection port
  // The frame with its dust cover and accessory rail.
  sweep(m, {{-0.04f, 0.036f, 0.059f, 0.0145f}, {0.15f, 0.040f, 0.059f, 0.0145f}, {0.158f, 0.046f, 0.059f, 0.013f}}, 0.35f,
        kDark);
  for (int i = 0; i < 3; ++i) bx(m, {0, 0.037f, 0.1f + 0.016f * float(i)}, {0.03f, 0.004f, 0.006f}, kBlack);
  cylZ(m, 0, 0.075f, 0.158f, 0.1645f, 0.0075f, 10, kSteel);
  cylZ(m, 0, 0.075f, 0.164f, 0.1652f, 0.0042f, 8, kRubber);
  grip(m, -0.018f, 0.046f, 0.1f, 14, kDark, 0.023f, 0.0155f);
  triggerGroup(m, 0.036f, 0.012f);
  bx(m, {0, 0.096f, 0.152f}, {0.005f, 0.008f, 0.008f}, kBlack);  // front sight
  bx(m, {0, 0.096f, -0.036f}, {0.024f, 0.008f, 0.008f}, kBlack);  // rear sight
  bx(m, {0, 0.089f, -0.052f}, {0.01f, 0.012f, 0.01f}, kBlack, {-25, 0, 0});  // hammer
  // A small scope on a rail.
  rail(m, 0.097f, 0.0f, 0.1f, 0.009f);
  scope(m, 0.118f, 0.0f, 0.11f, 0.011f, 0.016f);
  magazine(g, {0, 0.0f, -0.02f}, 0.105f, 0.034f, 0.024f, 14, 0, kBlack);
  g.muzzlePos = {0, 0.075f, 0.166f};
  g.shellPos = {0.02f, 0.088f, 0.05f};
  g.sightPos = {0, 0.118f, -0.05f};
  return g;
}

GunModel magnum() {
  GunModel g;
  MeshData& m = g.body;
  // A long round barrel with a ventilated rib on top and a full underlug.
  barrel(m, 0.07f, 0.045f, 0.25f, 0.0115f, kSteel);
  sweep(m, {{0.05f, 0.078f, 0.087f, 0.0055f}, {0.25f, 0.078f, 0.085f, 0.005f}}, 0.3f, kSteel);
  for (int i = 0; i < 5; ++i) bx(m, {0, 0.082f, 0.08f + 0.035f * float(i)}, {0.0115f, 0.0045f, 0.012f}, kDark);
  sweep(m, {{0.05f, 0.046f, 0.066f, 0.0095f}, {0.235f, 0.052f, 0.066f, 0.009f}, {0.248f, 0.058f, 0.066f, 0.008f}}, 0.45f,
        kSteel);
  bx(m, {0, 0.092f, 0.243f}, {0.004f, 0.012f, 0.012f}, kRubber);  // front sight blade
  // The frame round the cylinder window, the top strap and the hammer.
  sweep(m, {{-0.04f, 0.035f, 0.088f, 0.0155f}, {-0.025f, 0.03f, 0.092f, 0.016f}, {0.05f, 0.03f, 0.088f, 0.016f}}, 0.3f,
        kSteel);
  bx(m, {0, 0.092f, -0.052f}, {0.008f, 0.02f, 0.018f}, kDark, {-35, 0, 0});
  bx(m, {0, 0.1f, -0.062f}, {0.012f, 0.006f, 0.012f}, kDark, {-35, 0, 0});
  // A rounded wooden grip, flared at its heel.
  grip(m, -0.03f, 0.04f, 0.11f, 20, kWood, 0.026f, 0.0165f);
  triggerGroup(m, 0.03f, -0.008f, kSteel);
  scope(m, 0.122f, -0.03f, 0.17f, 0.013f, 0.019f);
  // The cylinder is the "magazine": fluted, with chamber mouths in front.
  g.magazinePos = {0, 0.058f, 0.01f};
  MeshData drum = lathe({{0.02f, 0}, {0.025f, 0.006f}, {0.025f, 0.04f}, {0.02f, 0.046f}}, 12, kSteel);
  for (size_t v = 0; v < drum.positions.size(); ++v)
    if (v % 2) drum.positions[v] *= vec3(0.9f, 1, 0.9f);
  appendMesh(g.magazine, drum, trs({0, 0, -0.023f}, {90, 0, 0}));
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * float(i) + 30.0f);
    cylZ(g.magazine, 0.015f * std::cos(a), 0.015f * std::sin(a), 0.022f, 0.0236f, 0.0045f, 8, kRubber);
  }
  g.muzzlePos = {0, 0.07f, 0.252f};
  g.shellPos = {0.025f, 0.06f, 0.01f};
  g.sightPos = {0, 0.122f, -0.08f};
  return g;
}

GunModel pdr() {
  GunModel g;
  MeshData& m = g.body;
  // A compact bullpup shell: rounded tan body sloping down at the nose, the butt under the cheek.
  sweep(m,
        {{-0.175f, 0.0f, 0.088f, 0.029f},
         {-0.16f, -0.008f, 0.095f, 0.031f},
         {0.10f, 0.012f, 0.095f, 0.031f},
         {0.21f, 0.026f, 0.088f, 0.028f},
         {0.262f, 0.036f, 0.074f, 0.02f}},
        0.4f, kTan);
  // The ejection port and the cocking slot along the right side.
  bx(m, {0.0302f, 0.06f, -0.03f}, {0.002f, 0.016f, 0.05f}, kRubber);
  bx(m, {0.0295f, 0.078f, 0.12f}, {0.002f, 0.005f, 0.12f}, kRubber);
  buttPad(m, -0.175f, -0.005f, 0.093f, 0.03f);
  barrel(m, 0.055f, 0.25f, 0.31f, 0.0095f, kBlack);
  flashHider(m, 0.055f, 0.305f, 0.345f, 0.013f);
  rail(m, 0.1f, -0.1f, 0.14f);
  grip(m, 0.07f, 0.02f, 0.09f, 12, kBlack, 0.02f, 0.014f);
  triggerGroup(m, 0.012f, 0.085f);
  dotSight(m, 0.13f, 0.03f, 0.035f);
  magazine(g, {0, 0.0f, -0.08f}, 0.16f, 0.05f, 0.026f, 6, 0, kBlack);
  g.muzzlePos = {0, 0.055f, 0.35f};
  g.shellPos = {0.035f, 0.07f, -0.02f};
  g.sightPos = {0, 0.13f, -0.12f};
  return g;
}

// The AR family's upper and lower receivers, round handguard with vents, buffer tube and
// sliding stock with a cheek rest, grip and trigger group.
void arBody(MeshData& m, float frontZ, const vec4& body, const vec4& guard) {
  // Upper receiver and its forward assist.
  sweep(m, {{-0.09f, 0.042f, 0.088f, 0.019f}, {0.12f, 0.042f, 0.088f, 0.019f}, {0.135f, 0.046f, 0.084f, 0.017f}}, 0.3f, body);
  cylZ(m, 0.016f, 0.078f, -0.07f, -0.035f, 0.006f, 8, body);
  bx(m, {0.0195f, 0.064f, 0.03f}, {0.002f, 0.016f, 0.05f}, kRubber);  // ejection port
  // Lower receiver with the magazine well.
  sweep(m, {{-0.095f, 0.012f, 0.044f, 0.018f}, {0.02f, 0.012f, 0.044f, 0.018f}, {0.09f, 0.002f, 0.044f, 0.018f},
            {0.11f, 0.026f, 0.044f, 0.016f}},
        0.3f, body);
  rail(m, 0.093f, -0.08f, 0.36f);
  // Handguard: a round sleeve with rows of vents.
  latheZ(m, 0, 0.062f, {{0.024f, 0.13f}, {0.028f, 0.142f}, {0.028f, frontZ - 0.015f}, {0.024f, frontZ}}, 12, guard);
  for (float z = 0.17f; z < frontZ - 0.03f; z += 0.035f) {
    bx(m, {0.0262f, 0.062f, z}, {0.004f, 0.008f, 0.02f}, kRubber);
    bx(m, {-0.0262f, 0.062f, z}, {0.004f, 0.008f, 0.02f}, kRubber);
  }
  // Buffer tube and the stock: a slim tube into a tapered body with a cheek rest.
  cylZ(m, 0, 0.056f, -0.25f, -0.09f, 0.0145f, 10, kBlack);
  sweep(m, {{-0.29f, -0.02f, 0.074f, 0.021f}, {-0.2f, 0.002f, 0.076f, 0.019f}, {-0.15f, 0.036f, 0.072f, 0.016f}}, 0.4f,
        body);
  buttPad(m, -0.29f, -0.024f, 0.076f, 0.022f);
  grip(m, -0.058f, 0.016f, 0.09f, 18, kBlack, 0.02f, 0.0135f);
  triggerGroup(m, 0.012f, -0.03f);
}

// The AR family's front sight: a triangle post block on the barrel.
void frontSightPost(MeshData& m, float z) {
  bx(m, {0, 0.074f, z}, {0.016f, 0.014f, 0.018f}, kBlack);
  bx(m, {0, 0.098f, z + 0.002f}, {0.01f, 0.04f, 0.01f}, kBlack, {12, 0, 0});
  bx(m, {0, 0.12f, z + 0.006f}, {0.003f, 0.012f, 0.003f}, kBlack);
}

GunModel carbine() {
  GunModel g;
  MeshData& m = g.body;
  arBody(m, 0.38f, kBlack, kDark);
  barrel(m, 0.062f, 0.38f, 0.5f, 0.0085f, kBlack);
  flashHider(m, 0.062f, 0.495f, 0.535f, 0.012f);
  frontSightPost(m, 0.4f);
  dotSight(m, 0.125f, 0.03f, 0.03f);
  magazine(g, {0, 0.01f, 0.05f}, 0.16f, 0.058f, 0.026f, -8, 0.05f, kBlack);
  g.muzzlePos = {0, 0.062f, 0.535f};
  g.shellPos = {0.026f, 0.07f, 0.03f};
  g.sightPos = {0, 0.125f, -0.15f};
  return g;
}

GunModel qk() {
  GunModel g;
  MeshData& m = g.body;
  // One walnut stock from the butt to the forend tip: a deep butt with a raised comb, a slim
  // wrist, the action's bed and a forend that tapers to a rounded tip.
  sweep(m,
        {{-0.43f, -0.052f, 0.052f, 0.0205f},
         {-0.36f, -0.034f, 0.066f, 0.021f},
         {-0.22f, -0.006f, 0.068f, 0.0195f},
         {-0.14f, 0.012f, 0.06f, 0.0165f},
         {-0.08f, 0.018f, 0.052f, 0.016f},
         {0.0f, 0.02f, 0.05f, 0.0215f},
         {0.14f, 0.026f, 0.052f, 0.02f},
         {0.40f, 0.034f, 0.054f, 0.016f},
         {0.425f, 0.038f, 0.052f, 0.013f}},
        0.45f, kWood);
  // A walnut pistol grip under the wrist with a dark cap, and a rubber butt pad.
  grip(m, -0.085f, 0.028f, 0.075f, 32, kWood, 0.02f, 0.015f);
  bx(m, {0, -0.035f, -0.121f}, {0.03f, 0.006f, 0.04f}, kWoodDark, {32, 0, 0});
  buttPad(m, -0.43f, -0.056f, 0.056f, 0.021f);
  // A chequered panel on the grip and a dark forend cap.
  sweep(m, {{0.42f, 0.038f, 0.052f, 0.0132f}, {0.438f, 0.04f, 0.05f, 0.011f}}, 0.45f, kWoodDark);
  // The round steel action with its bolt and handle.
  cylZ(m, 0, 0.058f, -0.08f, 0.14f, 0.0175f, 12, kSteel);
  cylZ(m, 0, 0.058f, -0.11f, -0.075f, 0.011f, 10, kSteel);
  bx(m, {0.028f, 0.05f, -0.035f}, {0.028f, 0.006f, 0.006f}, kSteel, {0, 0, -30});
  appendMesh(m, icosphere(1, kBlued), trs({0.043f, 0.04f, -0.035f}, {}, vec3(0.008f)));
  barrel(m, 0.058f, 0.13f, 0.82f, 0.0105f);
  triggerGroup(m, 0.02f, -0.045f, kSteel);
  scope(m, 0.118f, -0.07f, 0.24f, 0.017f, 0.025f);
  magazine(g, {0, 0.03f, 0.07f}, 0.05f, 0.075f, 0.03f, 0, 0, kBlued);
  g.muzzlePos = {0, 0.058f, 0.82f};
  g.shellPos = {0.026f, 0.065f, 0.05f};
  g.sightPos = {0, 0.118f, -0.18f};
  return g;
}

GunModel shotgun() {
  GunModel g;
  MeshData& m = g.body;
  // The receiver, rounded on top, with its loading port below.
  sweep(m, {{-0.09f, 0.022f, 0.075f, 0.02f}, {0.1f, 0.022f, 0.078f, 0.021f}, {0.11f, 0.03f, 0.075f, 0.019f}}, 0.42f, kBlack);
  bx(m, {0.021f, 0.05f, 0.02f}, {0.002f, 0.018f, 0.06f}, kRubber);
  barrel(m, 0.07f, 0.09f, 0.64f, 0.0118f);
  cylZ(m, 0, 0.043f, 0.09f, 0.56f, 0.0105f, 10, kBlack);
  cylZ(m, 0, 0.043f, 0.56f, 0.568f, 0.0115f, 10, kDark);
  bx(m, {0, 0.057f, 0.55f}, {0.008f, 0.02f, 0.012f}, kBlack);  // barrel clamp
  // The pump: a ribbed walnut forend.
  latheZ(m, 0, 0.048f, {{0.02f, 0.22f}, {0.025f, 0.232f}, {0.025f, 0.35f}, {0.021f, 0.362f}}, 12, kWood);
  for (int i = 0; i < 5; ++i)
    cylZ(m, 0, 0.048f, 0.244f + 0.022f * float(i), 0.252f + 0.022f * float(i), 0.0255f, 12, kWoodDark);
  appendMesh(m, icosphere(1, kBrass), trs({0, 0.083f, 0.632f}, {}, vec3(0.0035f)));  // bead
  // A classic walnut stock: straight wrist dropping to a deep butt.
  sweep(m,
        {{-0.09f, 0.02f, 0.072f, 0.0195f},
         {-0.18f, 0.0f, 0.066f, 0.017f},
         {-0.3f, -0.04f, 0.07f, 0.02f},
         {-0.43f, -0.075f, 0.072f, 0.022f}},
        0.45f, kWood);
  buttPad(m, -0.43f, -0.079f, 0.076f, 0.0225f);
  triggerGroup(m, 0.022f, -0.05f, kSteel);
  // Side saddle of spare shells stands in for the magazine.
  g.magazinePos = {-0.028f, 0.052f, 0.0f};
  bx(g.magazine, {-0.004f, 0, 0}, {0.006f, 0.034f, 0.092f}, kBlack);
  for (int i = 0; i < 4; ++i) {
    MeshData s;
    appendMesh(s, shellMesh(GunKind::Shotgun), trs({0, 0, 0}, {-90, 0, 0}));
    appendMesh(g.magazine, s, trs({-0.011f, -0.016f, -0.033f + 0.022f * float(i)}, {0, 0, 0}, vec3(0.68f)));
  }
  g.muzzlePos = {0, 0.07f, 0.645f};
  g.shellPos = {0.026f, 0.06f, 0.02f};
  g.sightPos = {0, 0.085f, -0.2f};
  return g;
}

GunModel cq() {
  GunModel g;
  MeshData& m = g.body;
  const vec4 grey = rgb(0.40f, 0.41f, 0.40f, 0.6f);
  arBody(m, 0.44f, grey, kBlack);
  barrel(m, 0.062f, 0.44f, 0.62f, 0.009f, kBlack);
  muzzleBrake(m, 0.062f, 0.6f, 0.665f, 0.0145f);
  frontSightPost(m, 0.46f);
  scope(m, 0.128f, -0.05f, 0.16f, 0.015f, 0.02f);
  magazine(g, {0, 0.01f, 0.05f}, 0.18f, 0.06f, 0.026f, -8, 0.06f, grey);
  g.muzzlePos = {0, 0.062f, 0.665f};
  g.shellPos = {0.026f, 0.07f, 0.03f};
  g.sightPos = {0, 0.128f, -0.18f};
  return g;
}

GunModel sniper() {
  GunModel g;
  MeshData& m = g.body;
  // The action, a heavy barrel and a big muzzle brake.
  cylZ(m, 0, 0.062f, -0.1f, 0.16f, 0.021f, 12, kSteel);
  latheZ(m, 0, 0.062f, {{0.017f, 0.15f}, {0.0145f, 0.5f}, {0.0125f, 1.0f}}, 12, kBlued);
  for (int i = 0; i < 4; ++i)  // flutes
    bx(m, {0, 0.062f, 0.25f + 0.16f * float(i)}, {0.031f, 0.004f, 0.1f}, kRubber);
  muzzleBrake(m, 0.062f, 0.99f, 1.05f, 0.021f);
  // Thumbhole stock: butt and cheek piece, the hole's top bar, the grip and a flat forend.
  sweep(m,
        {{-0.45f, -0.07f, 0.068f, 0.024f},
         {-0.38f, -0.05f, 0.082f, 0.024f},
         {-0.26f, -0.03f, 0.084f, 0.022f},
         {-0.2f, -0.012f, 0.08f, 0.02f}},
        0.4f, kOlive);
  sweep(m, {{-0.2f, 0.05f, 0.075f, 0.017f}, {-0.1f, 0.045f, 0.062f, 0.02f}}, 0.4f, kOlive);
  grip(m, -0.085f, 0.04f, 0.1f, 8, kOlive, 0.021f, 0.016f);
  sweep(m, {{-0.2f, -0.022f, 0.0f, 0.019f}, {-0.13f, -0.058f, -0.042f, 0.017f}}, 0.4f, kOlive);  // hole's lower bar
  sweep(m,
        {{-0.1f, 0.012f, 0.05f, 0.026f}, {0.1f, 0.008f, 0.05f, 0.027f}, {0.45f, 0.016f, 0.048f, 0.025f},
         {0.49f, 0.024f, 0.046f, 0.02f}},
        0.35f, kOlive);
  buttPad(m, -0.45f, -0.074f, 0.072f, 0.025f);
  triggerGroup(m, 0.012f, -0.045f);
  // Bolt handle on the right.
  bx(m, {0.035f, 0.06f, -0.03f}, {0.04f, 0.008f, 0.008f}, kSteel);
  appendMesh(m, icosphere(1, kSteel), trs({0.058f, 0.055f, -0.03f}, {}, vec3(0.01f)));
  // Folded bipod.
  bx(m, {0, 0.004f, 0.46f}, {0.03f, 0.012f, 0.03f}, kBlack);
  for (int s = -1; s <= 1; s += 2) bx(m, {s * 0.014f, -0.002f, 0.37f}, {0.008f, 0.008f, 0.18f}, kBlack);
  scope(m, 0.132f, -0.1f, 0.3f, 0.02f, 0.032f);
  magazine(g, {0, 0.015f, 0.05f}, 0.055f, 0.085f, 0.032f, 0, 0, kBlack);
  g.muzzlePos = {0, 0.062f, 1.05f};
  g.shellPos = {0.03f, 0.075f, 0.02f};
  g.sightPos = {0, 0.132f, -0.22f};
  return g;
}

GunModel machineGun() {
  GunModel g;
  MeshData& m = g.body;
  // Receiver with the feed cover, its latch and the ejection port.
  sweep(m, {{-0.12f, 0.01f, 0.1f, 0.034f}, {0.2f, 0.01f, 0.1f, 0.034f}, {0.22f, 0.02f, 0.094f, 0.03f}}, 0.25f, kBlack);
  sweep(m, {{-0.08f, 0.098f, 0.112f, 0.03f}, {0.14f, 0.098f, 0.108f, 0.03f}}, 0.4f, kDark);
  bx(m, {0.0345f, 0.05f, 0.05f}, {0.002f, 0.02f, 0.07f}, kRubber);
  // A perforated barrel shroud, the barrel and a flash hider.
  latheZ(m, 0, 0.06f, {{0.03f, 0.21f}, {0.032f, 0.23f}, {0.032f, 0.5f}, {0.026f, 0.52f}}, 12, kDark);
  for (int i = 0; i < 6; ++i) {
    const float z = 0.26f + 0.04f * float(i);
    cylZ(m, 0, 0.06f, z, z + 0.012f, 0.0325f, 12, kBlack);
    bx(m, {0, 0.06f, z + 0.022f}, {0.066f, 0.01f, 0.01f}, kRubber);
  }
  barrel(m, 0.06f, 0.5f, 0.76f, 0.015f, kBlack);
  flashHider(m, 0.06f, 0.75f, 0.8f, 0.02f);
  // Carry handle over the receiver, front sight.
  bx(m, {0, 0.118f, 0.16f}, {0.012f, 0.025f, 0.012f}, kBlack);
  bx(m, {0, 0.135f, 0.2f}, {0.014f, 0.012f, 0.09f}, kBlack);
  bx(m, {0, 0.118f, 0.24f}, {0.012f, 0.025f, 0.012f}, kBlack);
  bx(m, {0, 0.1f, 0.74f}, {0.008f, 0.05f, 0.012f}, kBlack);
  rail(m, 0.116f, -0.06f, 0.1f);
  // Skeleton stock: two tubes to a tall butt plate.
  cylZ(m, 0, 0.07f, -0.3f, -0.12f, 0.009f, 8, kBlack);
  appendMesh(m, tube({{0, 0.015f, -0.12f}, {0, 0.0f, -0.2f}, {0, -0.01f, -0.3f}}, {0.009f, 0.009f, 0.009f}, 8, kBlack));
  sweep(m, {{-0.315f, -0.03f, 0.095f, 0.022f}, {-0.3f, -0.03f, 0.095f, 0.022f}}, 0.45f, kRubber);
  grip(m, -0.05f, 0.012f, 0.095f, 16, kBlack, 0.021f, 0.0145f);
  triggerGroup(m, 0.01f, -0.03f);
  // Bipod folded under the shroud.
  bx(m, {0, 0.024f, 0.49f}, {0.05f, 0.014f, 0.02f}, kBlack);
  for (int s = -1; s <= 1; s += 2) bx(m, {s * 0.02f, 0.024f, 0.6f}, {0.01f, 0.01f, 0.22f}, kDark);
  // Ammunition box on the left side.
  g.magazinePos = {-0.04f, 0.02f, 0.08f};
  bx(g.magazine, {-0.02f, -0.04f, 0}, {0.07f, 0.1f, 0.11f}, kOlive);
  bx(g.magazine, {-0.02f, 0.012f, 0}, {0.074f, 0.008f, 0.114f}, rgb(0.26f, 0.29f, 0.19f, 0.2f));
  bx(g.magazine, {-0.056f, -0.04f, 0}, {0.004f, 0.02f, 0.06f}, kBlack);  // handle
  g.muzzlePos = {0, 0.06f, 0.8f};
  g.shellPos = {0.04f, 0.06f, 0.04f};
  g.sightPos = {0, 0.12f, -0.2f};
  return g;
}

}  // namespace

const std::array<GunInfo, kGunCount>& gunCatalogue() {
  static const std::array<GunInfo, kGunCount> cat = {{
      {0, GunKind::Pistol, "Pistol", "shot_pistol", "reload_pistol", "ready_pistol"},
      {1, GunKind::Revolver, "Revolver", "shot_magnum", "reload_pistol", "ready_pistol"},
      {2, GunKind::Smg, "Smg", "shot_pdr", "reload_rifle", "ready_rifle"},
      {3, GunKind::Carbine, "Carbine", "shot_carbine", "reload_rifle", "ready_rifle"},
      {4, GunKind::MarksmanRifle, "MarksmanRifle", "shot_qk", "reload_rifle", "ready_bolt"},
      {5, GunKind::Shotgun, "Shotgun", "shot_shotgun", "reload_shotgun", "ready_shotgun"},
      {6, GunKind::AssaultRifle, "AssaultRifle", "shot_cq", "reload_rifle", "ready_rifle"},
      {7, GunKind::SniperRifle, "SniperRifle", "shot_sniper", "reload_sniper", "ready_bolt"},
      {8, GunKind::MachineGun, "MachineGun", "shot_heavy", "reload_heavy", "ready_rifle"},
  }};
  return cat;
}

GunModel makeGun(int index) {
  if (index < 0 || index >= kGunCount) index = 0;
  GunModel g;
  switch (index) {
    case 0:
      g = pistol();
      break;
    case 1:
      g = magnum();
      break;
    case 2:
      g = pdr();
      break;
    case 3:
      g = carbine();
      break;
    case 4:
      g = qk();
      break;
    case 5:
      g = shotgun();
      break;
    case 6:
      g = cq();
      break;
    case 7:
      g = sniper();
      break;
    default:
      g = machineGun();
      break;
  }
  g.name = "Gun" + std::to_string(index) + "_" + gunCatalogue()[size_t(index)].modelName;
  // The magazine is built relative to the gun origin in a few builders; all parts are
  // flat-shaded, and their colour alpha is their gloss (see rgb).
  flatShade(g.body);
  flatShade(g.magazine);
  // The grain runs along the gun: u slowly down its length, v quickly across it. Only the
  // wood (a red brown) gets the fine streaks; on metal and polymer the texture is stretched
  // across into a soft brushed sheen, so a tan or olive body does not read as pine.
  for (MeshData* part : {&g.body, &g.magazine}) {
    part->uvs.resize(part->positions.size());
    for (size_t i = 0; i < part->positions.size(); ++i) {
      const vec3& p = part->positions[i];
      const vec4 c = i < part->colors.size() ? part->colors[i] : vec4(1);
      const bool wood = c.r > 1.6f * c.g && c.r > 2.5f * c.b;
      part->uvs[i] = {p.z * 3.0f, (p.y + 0.6f * p.x) * (wood ? 14.0f : 2.5f)};
    }
  }
  g.body.name = g.name;
  g.magazine.name = g.name + "_Magazine";
  return g;
}

MeshData shellMesh(GunKind kind) {
  MeshData m;
  switch (kind) {
    case GunKind::Shotgun:
      latheZ(m, 0, 0, {{0.0105f, 0.0f}, {0.0105f, 0.016f}}, 10, kBrass);
      latheZ(m, 0, 0, {{0.0098f, 0.016f}, {0.0098f, 0.065f}}, 10, rgb(0.80f, 0.12f, 0.10f, 0.5f));
      break;
    case GunKind::Pistol:
    case GunKind::Revolver:
    case GunKind::Smg:
      latheZ(m, 0, 0, {{0.0048f, 0.0f}, {0.0048f, 0.0015f}, {0.0042f, 0.002f}, {0.0045f, 0.02f}}, 8, kBrass);
      break;
    default:
      latheZ(m, 0, 0,
             {{0.0062f, 0.0f}, {0.0062f, 0.002f}, {0.0055f, 0.003f}, {0.006f, 0.034f}, {0.0036f, 0.039f}, {0.0034f, 0.046f}}, 8,
             kBrass);
      break;
  }
  flatShade(m);
  m.name = "Shell";
  return m;
}

namespace {
// Where the case ends and the bullet starts, as a share of the cartridge's length.
constexpr float kCaseMouth = 0.62f;
constexpr float kCartridgeLength = 0.05f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

MeshData bulletMesh() {
  const float L = kCartridgeLength;
  // (radius, z): rim, case body, shoulder, neck, then the ogive to a point (the extractor
  // groove is in the texture).
  const std::vector<glm::vec2> prof = {{0.0f, 0.0f},       {0.0062f, 0.0f},           {0.0062f, 0.0022f},
                                       {0.0059f, 0.0032f}, {0.0058f, 0.025f},         {0.0046f, 0.0285f},
                                       {0.0041f, 0.030f},  {0.0041f, L * kCaseMouth}, {0.0039f, L * kCaseMouth + 0.0004f},
                                       {0.0039f, 0.040f},  {0.0031f, 0.0445f},        {0.0017f, 0.0480f},
                                       {0.0f, L}};
  MeshData m;
  latheZ(m, 0, 0, prof, 16, rgb(1, 1, 1));
  // u round the axis, v along it, for the texture; the vertex colours stay white.
  m.uvs.resize(m.positions.size());
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const glm::vec3& p = m.positions[i];
    const float u = (std::atan2(p.y, p.x) + kPi) / (2.0f * kPi);
    m.uvs[i] = {u, std::clamp(p.z / L, 0.0f, 1.0f)};
  }
  m.name = "Bullet";
  return m;
}

ImageData cartridgeTexture() {
  ImageData img("Cartridge", 64, 128);
  for (int y = 0; y < img.height; ++y) {
    // Row 0 is the top of the image: v = 1, the tip.
    const float v = 1.0f - (y + 0.5f) / float(img.height);
    for (int x = 0; x < img.width; ++x) {
      const float u = (x + 0.5f) / float(img.width);
      glm::vec3 c;
      if (v < kCaseMouth) {
        c = glm::vec3(0.86f, 0.66f, 0.30f);                                              // brass
        c *= 0.92f + 0.08f * std::sin(u * 340.0f + std::sin(v * 60.0f) * 2.0f);          // brushed
        if (v < 0.10f) c *= 0.78f;                                                       // the head, darker
        if (v > 0.06f && v < 0.09f) c *= 0.45f;                                          // extractor groove
        if (v < 0.04f && std::fmod(u * 8.0f, 1.0f) < 0.12f) c *= 0.6f;                   // headstamp marks
        if (v > kCaseMouth - 0.04f) c *= 0.8f;                                           // crimp
        c += glm::vec3(0.10f) * std::max(0.0f, std::cos((u - 0.25f) * 6.2832f)) * 1.2f;  // sheen
      } else {
        c = glm::vec3(0.78f, 0.42f, 0.24f);  // copper jacket
        c *= 0.94f + 0.06f * std::sin(u * 200.0f);
        if (v > kCaseMouth + 0.05f && v < kCaseMouth + 0.09f) c = glm::vec3(0.95f, 0.62f, 0.40f);  // cannelure
        if (v > 0.97f) c *= 0.7f;                                                                  // the flattened tip
        c += glm::vec3(0.12f, 0.08f, 0.05f) * std::max(0.0f, std::cos((u - 0.25f) * 6.2832f));
      }
      uint8_t* px = img.at(x, y);
      for (int k = 0; k < 3; ++k) px[k] = uint8_t(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
      px[3] = 255;
    }
  }
  return img;
}

ImageData gunGrainTexture() {
  ImageData img("GunGrain", 128, 128);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      // Streaks along x (the barrel), wavering a little, tiling in both directions.
      const float fx = float(x) / 128.0f, fy = float(y) / 128.0f;
      const float wave = 0.06f * std::sin(fx * 2.0f * kPi * 2.0f + fy * 2.0f * kPi);
      const float grain = fbm(fx * 4.0f, (fy + wave) * 32.0f, 7, 3, 0.5f, 4, 32);
      const float ring = 0.5f + 0.5f * std::sin((fy + wave) * 2.0f * kPi * 6.0f);
      const float v = 0.80f + 0.12f * grain + 0.08f * ring;
      uint8_t* px = img.at(x, y);
      px[0] = px[1] = px[2] = uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
      px[3] = 255;
    }
  return img;
}

std::string gunPictureName(int index) { return "GunPicture" + std::to_string(index); }

std::vector<ImageData> makeGunPictures() {
  std::vector<ImageData> out;
  PictureView v;
  v.dir = glm::vec3(-1.0f, -0.22f, 0.12f);
  v.width = 256;
  v.height = 128;
  v.transparent = true;
  v.background = glm::vec3(0.3f, 0.33f, 0.32f);
  v.samples = 3;
  v.margin = 1.08f;
  for (int i = 0; i < kGunCount; ++i) {
    const GunModel g = makeGun(i);
    ImageData img = renderMeshes({{g.body, glm::mat4(1)}, {g.magazine, glm::translate(glm::mat4(1), g.magazinePos)}}, v);
    img.name = gunPictureName(i);
    out.push_back(std::move(img));
  }
  return out;
}

MeshData muzzleFlashMesh() {
  MeshData m;
  m.name = "MuzzleFlash";
  const vec4 c(1.0f, 0.85f, 0.5f, 1.0f);
  const float w = 0.06f, len = 0.3f;
  addDoubleQuad(m, {-w, 0, 0}, {-w, 0, len}, {w, 0, len}, {w, 0, 0}, c);
  addDoubleQuad(m, {0, -w, 0}, {0, w, 0}, {0, w, len}, {0, -w, len}, c);
  const float s = 0.09f;
  addQuad(m, {-s, -s, 0.01f}, {-s, s, 0.01f}, {s, s, 0.01f}, {s, -s, 0.01f}, c);
  return m;
}

}  // namespace ws::content
