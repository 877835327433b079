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

vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

const vec4 kBlack = rgb(0.12f, 0.12f, 0.13f);
const vec4 kDark = rgb(0.24f, 0.24f, 0.26f);
const vec4 kSteel = rgb(0.58f, 0.59f, 0.62f);
const vec4 kWood = rgb(0.48f, 0.29f, 0.15f);
const vec4 kTan = rgb(0.64f, 0.56f, 0.40f);
const vec4 kOlive = rgb(0.33f, 0.37f, 0.24f);
const vec4 kLens = rgb(0.20f, 0.42f, 0.62f);
const vec4 kBrass = rgb(0.85f, 0.66f, 0.28f);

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

// A scope: tube with bells at both ends, lenses, and two mount rings.
void scope(MeshData& m, float y, float z0, float z1, float r, float bell) {
  const float len = z1 - z0;
  latheZ(m, 0, y,
         {{r * 0.9f, z0},
          {bell * 0.85f, z0 + 0.01f},
          {bell * 0.85f, z0 + len * 0.14f},
          {r, z0 + len * 0.24f},
          {r, z1 - len * 0.3f},
          {bell, z1 - len * 0.12f},
          {bell, z1}},
         10, kBlack);
  cylZ(m, 0, y, z1 - 0.002f, z1 + 0.001f, bell * 0.8f, 10, kLens);
  cylZ(m, 0, y, z0 - 0.001f, z0 + 0.002f, bell * 0.7f, 10, kLens);
  for (float t : {0.32f, 0.62f}) {
    const float z = z0 + len * t;
    cylZ(m, 0, y, z - 0.008f, z + 0.008f, r * 1.15f, 10, kDark);
    bx(m, {0, y - r - 0.01f, z}, {r * 1.2f, 0.025f, 0.02f}, kDark);
  }
  // Turrets.
  appendMesh(m, cylinder(r * 0.55f, r * 0.7f, 8, kDark), trs({0, y + r * 0.9f, z0 + len * 0.47f}));
  appendMesh(m, cylinder(r * 0.5f, r * 0.6f, 8, kDark), trs({r * 0.9f, y, z0 + len * 0.47f}, {0, 0, -90}));
}

// Red-dot / holographic sight: a hood with a lens, on a base.
void dotSight(MeshData& m, float y, float z, float size) {
  bx(m, {0, y - size * 0.65f, z}, {size * 1.0f, size * 0.3f, size * 1.6f}, kDark);
  bx(m, {-size * 0.5f, y, z}, {size * 0.14f, size * 1.1f, size * 1.2f}, kBlack);
  bx(m, {size * 0.5f, y, z}, {size * 0.14f, size * 1.1f, size * 1.2f}, kBlack);
  bx(m, {0, y + size * 0.55f, z}, {size * 1.14f, size * 0.14f, size * 1.2f}, kBlack);
  bx(m, {0, y, z + size * 0.2f}, {size * 0.86f, size * 0.9f, size * 0.04f}, rgb(0.45f, 0.25f, 0.35f));
}

// A grip raked back, its top `top` above the bore line's base (tucked into the frame above).
void pistolGrip(MeshData& m, float z, const vec4& col, float len = 0.10f, float top = 0.01f) {
  bx(m, {0, top - len * 0.5f, z}, {0.03f, len, 0.045f}, col, {-14, 0, 0});
}

void triggerGuard(MeshData& m, float z) {
  bx(m, {0, 0.005f, z + 0.03f}, {0.008f, 0.006f, 0.06f}, kBlack);
  bx(m, {0, 0.018f, z + 0.058f}, {0.008f, 0.03f, 0.006f}, kBlack);
  bx(m, {0, 0.02f, z + 0.02f}, {0.004f, 0.022f, 0.006f}, kSteel, {12, 0, 0});
}

// Curved rifle magazine hanging below `top`, leaning forwards.
void curvedMag(GunModel& g, const vec3& top, float len, const vec4& col) {
  g.magazinePos = top;
  bx(g.magazine, {0, -len * 0.25f, 0.0f}, {0.026f, len * 0.5f, 0.06f}, col, {-8, 0, 0});
  bx(g.magazine, {0, -len * 0.7f, 0.018f}, {0.026f, len * 0.48f, 0.058f}, col, {-22, 0, 0});
  bx(g.magazine, {0, -len * 0.95f, 0.034f}, {0.03f, 0.01f, 0.064f}, kBlack, {-22, 0, 0});
}

void boxMag(GunModel& g, const vec3& top, const vec3& size, const vec4& col, float lean = 0) {
  g.magazinePos = top;
  bx(g.magazine, {0, -size.y * 0.5f, 0}, size, col, {lean, 0, 0});
  bx(g.magazine, {0, -size.y, -std::sin(glm::radians(lean)) * size.y * 0}, {size.x * 1.15f, 0.01f, size.z * 1.1f}, kBlack,
     {lean, 0, 0});
}

GunModel pistol() {
  GunModel g;
  MeshData& m = g.body;
  bx(m, {0, 0.075f, 0.06f}, {0.032f, 0.036f, 0.2f}, kBlack);
  for (int i = 0; i < 5; ++i) bx(m, {0.0165f, 0.078f, -0.02f + 0.008f * float(i)}, {0.002f, 0.022f, 0.003f}, kDark);
  bx(m, {0, 0.046f, 0.055f}, {0.03f, 0.024f, 0.17f}, kDark);
  cylZ(m, 0, 0.075f, 0.158f, 0.165f, 0.008f, 8, kSteel);
  pistolGrip(m, -0.015f, kDark, 0.10f, 0.045f);
  triggerGuard(m, 0.0f);
  bx(m, {0, 0.097f, 0.15f}, {0.006f, 0.008f, 0.01f}, kBlack);
  // A small scope on a rail.
  bx(m, {0, 0.098f, 0.05f}, {0.02f, 0.008f, 0.09f}, kDark);
  scope(m, 0.118f, 0.0f, 0.11f, 0.011f, 0.016f);
  boxMag(g, {0, -0.0f, -0.02f}, {0.024f, 0.11f, 0.036f}, kBlack, -14);
  g.muzzlePos = {0, 0.075f, 0.166f};
  g.shellPos = {0.02f, 0.088f, 0.05f};
  g.sightPos = {0, 0.118f, -0.05f};
  return g;
}

GunModel magnum() {
  GunModel g;
  MeshData& m = g.body;
  cylZ(m, 0, 0.07f, 0.05f, 0.25f, 0.012f, 10, kSteel);
  bx(m, {0, 0.085f, 0.15f}, {0.012f, 0.01f, 0.2f}, kSteel);
  bx(m, {0, 0.058f, 0.0f}, {0.03f, 0.06f, 0.1f}, kSteel);
  bx(m, {0, 0.09f, -0.055f}, {0.01f, 0.018f, 0.02f}, kDark, {-30, 0, 0});
  bx(m, {0, -0.022f, -0.03f}, {0.032f, 0.11f, 0.05f}, kWood, {-18, 0, 0});
  triggerGuard(m, -0.01f);
  scope(m, 0.122f, -0.03f, 0.17f, 0.013f, 0.019f);
  // The cylinder is the "magazine".
  g.magazinePos = {0, 0.058f, 0.01f};
  MeshData drum = lathe({{0.02f, 0}, {0.025f, 0.006f}, {0.025f, 0.04f}, {0.02f, 0.046f}}, 12, kSteel);
  for (size_t v = 0; v < drum.positions.size(); ++v)
    if (v % 2) drum.positions[v] *= vec3(0.9f, 1, 0.9f);
  appendMesh(g.magazine, drum, trs({0, 0, -0.023f}, {90, 0, 0}));
  g.muzzlePos = {0, 0.07f, 0.252f};
  g.shellPos = {0.025f, 0.06f, 0.01f};
  g.sightPos = {0, 0.122f, -0.08f};
  return g;
}

GunModel pdr() {
  GunModel g;
  MeshData& m = g.body;
  bx(m, {0, 0.05f, 0.0f}, {0.06f, 0.09f, 0.34f}, kTan);
  appendMesh(m, taperedBox({0.06f, 0.07f, 0.1f}, {0.8f, 0.7f}, kTan), trs({0, 0.045f, 0.22f}, {90, 0, 0}));
  cylZ(m, 0, 0.055f, 0.25f, 0.33f, 0.011f, 8, kBlack);
  cylZ(m, 0, 0.055f, 0.31f, 0.345f, 0.015f, 8, kBlack);
  bx(m, {0, 0.1f, 0.02f}, {0.02f, 0.012f, 0.24f}, kBlack);
  pistolGrip(m, 0.07f, kBlack);
  triggerGuard(m, 0.08f);
  bx(m, {0, 0.01f, -0.15f}, {0.058f, 0.05f, 0.05f}, kBlack);
  bx(m, {0, 0.045f, -0.175f}, {0.062f, 0.1f, 0.02f}, kBlack);
  dotSight(m, 0.13f, 0.03f, 0.035f);
  boxMag(g, {0, 0.0f, -0.08f}, {0.026f, 0.16f, 0.05f}, kBlack, -6);
  g.muzzlePos = {0, 0.055f, 0.35f};
  g.shellPos = {0.035f, 0.07f, -0.02f};
  g.sightPos = {0, 0.13f, -0.12f};
  return g;
}

void arUpper(MeshData& m, float frontZ, const vec4& body, const vec4& guard) {
  bx(m, {0, 0.062f, 0.02f}, {0.04f, 0.05f, 0.22f}, body);
  bx(m, {0, 0.026f, 0.0f}, {0.036f, 0.035f, 0.16f}, body);
  bx(m, {0, 0.093f, 0.06f}, {0.022f, 0.012f, 0.3f}, kBlack);
  latheZ(m, 0, 0.062f, {{0.026f, 0.13f}, {0.028f, 0.15f}, {0.028f, frontZ - 0.02f}, {0.024f, frontZ}}, 8, guard);
  // Buffer tube and stock.
  cylZ(m, 0, 0.055f, -0.24f, -0.08f, 0.015f, 8, kBlack);
  bx(m, {0, 0.03f, -0.22f}, {0.04f, 0.085f, 0.12f}, body, {-4, 0, 0});
  bx(m, {0, 0.03f, -0.284f}, {0.045f, 0.1f, 0.014f}, kBlack, {-4, 0, 0});
  pistolGrip(m, -0.055f, kBlack);
  triggerGuard(m, -0.045f);
}

GunModel carbine() {
  GunModel g;
  MeshData& m = g.body;
  arUpper(m, 0.38f, kBlack, kDark);
  cylZ(m, 0, 0.062f, 0.38f, 0.5f, 0.009f, 8, kBlack);
  cylZ(m, 0, 0.062f, 0.49f, 0.53f, 0.013f, 8, kBlack);
  bx(m, {0, 0.1f, 0.4f}, {0.008f, 0.05f, 0.012f}, kBlack, {10, 0, 0});
  dotSight(m, 0.125f, 0.03f, 0.03f);
  curvedMag(g, {0, 0.01f, 0.05f}, 0.16f, kBlack);
  g.muzzlePos = {0, 0.062f, 0.535f};
  g.shellPos = {0.026f, 0.07f, 0.03f};
  g.sightPos = {0, 0.125f, -0.15f};
  return g;
}

GunModel qk() {
  GunModel g;
  MeshData& m = g.body;
  bx(m, {0, 0.052f, 0.03f}, {0.04f, 0.045f, 0.22f}, kSteel);
  appendMesh(m, taperedBox({0.045f, 0.34f, 0.085f}, {1.0f, 1.35f}, kWood), trs({0, 0.0f, -0.26f}, {-90, 0, 0}));
  bx(m, {0, 0.045f, -0.25f}, {0.04f, 0.03f, 0.22f}, kWood);
  bx(m, {0, 0.0f, -0.43f}, {0.048f, 0.11f, 0.018f}, kBlack);
  bx(m, {0, 0.035f, 0.3f}, {0.044f, 0.045f, 0.34f}, kWood);
  pistolGrip(m, -0.06f, kWood, 0.09f);
  triggerGuard(m, -0.04f);
  cylZ(m, 0, 0.058f, 0.13f, 0.8f, 0.01f, 8, kBlack);
  cylZ(m, 0, 0.058f, 0.78f, 0.82f, 0.014f, 8, kBlack);
  scope(m, 0.118f, -0.07f, 0.24f, 0.017f, 0.025f);
  boxMag(g, {0, 0.03f, 0.07f}, {0.03f, 0.08f, 0.08f}, kBlack);
  g.muzzlePos = {0, 0.058f, 0.82f};
  g.shellPos = {0.026f, 0.065f, 0.05f};
  g.sightPos = {0, 0.118f, -0.18f};
  return g;
}

GunModel shotgun() {
  GunModel g;
  MeshData& m = g.body;
  bx(m, {0, 0.05f, 0.0f}, {0.045f, 0.06f, 0.2f}, kBlack);
  cylZ(m, 0, 0.07f, 0.09f, 0.64f, 0.012f, 8, kDark);
  cylZ(m, 0, 0.043f, 0.09f, 0.56f, 0.011f, 8, kBlack);
  latheZ(m, 0, 0.048f, {{0.02f, 0.22f}, {0.024f, 0.23f}, {0.024f, 0.35f}, {0.02f, 0.36f}}, 10, kWood);
  for (int i = 0; i < 5; ++i)
    cylZ(m, 0, 0.048f, 0.24f + 0.022f * float(i), 0.248f + 0.022f * float(i), 0.0245f, 10, rgb(0.38f, 0.22f, 0.11f));
  bx(m, {0, 0.08f, 0.635f}, {0.006f, 0.006f, 0.006f}, kBrass);
  appendMesh(m, taperedBox({0.042f, 0.34f, 0.075f}, {1.0f, 1.45f}, kWood), trs({0, -0.005f, -0.26f}, {-98, 0, 0}));
  bx(m, {0, -0.015f, -0.43f}, {0.046f, 0.11f, 0.02f}, kBlack, {-8, 0, 0});
  triggerGuard(m, -0.06f);
  // Side saddle of spare shells stands in for the magazine.
  g.magazinePos = {-0.028f, 0.052f, 0.0f};
  bx(g.magazine, {-0.004f, 0, 0}, {0.006f, 0.04f, 0.1f}, kBlack);
  for (int i = 0; i < 4; ++i) {
    MeshData s;
    appendMesh(s, shellMesh(GunKind::Shotgun), trs({0, 0, 0}, {-90, 0, 0}));
    appendMesh(g.magazine, s, trs({-0.013f, -0.02f, -0.036f + 0.024f * float(i)}, {0, 0, 0}, vec3(0.8f)));
  }
  g.muzzlePos = {0, 0.07f, 0.645f};
  g.shellPos = {0.026f, 0.06f, 0.02f};
  g.sightPos = {0, 0.085f, -0.2f};
  return g;
}

GunModel cq() {
  GunModel g;
  MeshData& m = g.body;
  const vec4 grey = rgb(0.40f, 0.41f, 0.40f);
  arUpper(m, 0.44f, grey, kBlack);
  cylZ(m, 0, 0.062f, 0.44f, 0.62f, 0.01f, 8, kBlack);
  latheZ(m, 0, 0.062f, {{0.012f, 0.6f}, {0.015f, 0.61f}, {0.015f, 0.66f}, {0.011f, 0.665f}}, 8, kBlack);
  bx(m, {0, 0.1f, 0.47f}, {0.008f, 0.05f, 0.012f}, kBlack, {10, 0, 0});
  scope(m, 0.128f, -0.05f, 0.16f, 0.015f, 0.02f);
  curvedMag(g, {0, 0.01f, 0.05f}, 0.18f, grey);
  g.muzzlePos = {0, 0.062f, 0.665f};
  g.shellPos = {0.026f, 0.07f, 0.03f};
  g.sightPos = {0, 0.128f, -0.18f};
  return g;
}

GunModel sniper() {
  GunModel g;
  MeshData& m = g.body;
  cylZ(m, 0, 0.062f, -0.08f, 0.16f, 0.021f, 10, kSteel);
  latheZ(m, 0, 0.062f, {{0.016f, 0.15f}, {0.014f, 0.5f}, {0.012f, 1.0f}}, 8, kBlack);
  bx(m, {0, 0.062f, 1.02f}, {0.04f, 0.03f, 0.06f}, kBlack);
  for (int i = 0; i < 3; ++i) bx(m, {0, 0.062f, 1.005f + 0.018f * float(i)}, {0.042f, 0.012f, 0.006f}, kDark);
  // Thumbhole stock and forend.
  bx(m, {0, 0.03f, 0.26f}, {0.052f, 0.055f, 0.46f}, kOlive);
  appendMesh(m, taperedBox({0.05f, 0.32f, 0.09f}, {1.0f, 1.35f}, kOlive), trs({0, 0.0f, -0.27f}, {-90, 0, 0}));
  bx(m, {0, 0.06f, -0.26f}, {0.045f, 0.03f, 0.2f}, kOlive);
  bx(m, {0, 0.0f, -0.44f}, {0.055f, 0.12f, 0.02f}, kBlack);
  pistolGrip(m, -0.06f, kOlive, 0.095f);
  triggerGuard(m, -0.04f);
  // Bolt handle on the right.
  bx(m, {0.035f, 0.06f, -0.03f}, {0.04f, 0.008f, 0.008f}, kSteel);
  appendMesh(m, icosphere(1, kSteel), trs({0.058f, 0.055f, -0.03f}, {}, vec3(0.01f)));
  // Folded bipod.
  for (int s = -1; s <= 1; s += 2) bx(m, {s * 0.014f, 0.0f, 0.38f}, {0.008f, 0.008f, 0.18f}, kBlack);
  scope(m, 0.132f, -0.1f, 0.3f, 0.02f, 0.032f);
  boxMag(g, {0, 0.01f, 0.05f}, {0.032f, 0.06f, 0.09f}, kBlack);
  g.muzzlePos = {0, 0.062f, 1.05f};
  g.shellPos = {0.03f, 0.075f, 0.02f};
  g.sightPos = {0, 0.132f, -0.22f};
  return g;
}

GunModel machineGun() {
  GunModel g;
  MeshData& m = g.body;
  bx(m, {0, 0.055f, 0.05f}, {0.07f, 0.09f, 0.34f}, kBlack);
  latheZ(m, 0, 0.06f, {{0.03f, 0.22f}, {0.032f, 0.24f}, {0.032f, 0.5f}, {0.026f, 0.52f}}, 8, kDark);
  for (int i = 0; i < 6; ++i) cylZ(m, 0, 0.06f, 0.26f + 0.04f * float(i), 0.27f + 0.04f * float(i), 0.0325f, 8, kBlack);
  cylZ(m, 0, 0.06f, 0.5f, 0.78f, 0.016f, 8, kBlack);
  cylZ(m, 0, 0.06f, 0.76f, 0.8f, 0.02f, 8, kBlack);
  bx(m, {0, 0.115f, 0.05f}, {0.012f, 0.025f, 0.012f}, kBlack);
  bx(m, {0, 0.13f, 0.05f}, {0.012f, 0.012f, 0.16f}, kBlack);
  bx(m, {0, 0.115f, 0.12f}, {0.012f, 0.025f, 0.012f}, kBlack);
  bx(m, {0, 0.1f, 0.74f}, {0.008f, 0.05f, 0.012f}, kBlack);
  // Skeleton stock.
  bx(m, {0, 0.06f, -0.2f}, {0.02f, 0.02f, 0.18f}, kBlack);
  bx(m, {0, 0.0f, -0.2f}, {0.02f, 0.02f, 0.18f}, kBlack, {-6, 0, 0});
  bx(m, {0, 0.03f, -0.3f}, {0.045f, 0.1f, 0.02f}, kBlack);
  pistolGrip(m, -0.05f, kBlack);
  triggerGuard(m, -0.04f);
  for (int s = -1; s <= 1; s += 2) bx(m, {s * 0.02f, 0.02f, 0.6f}, {0.01f, 0.01f, 0.22f}, kDark);
  // Ammunition box on the left side.
  g.magazinePos = {-0.04f, 0.02f, 0.08f};
  bx(g.magazine, {-0.02f, -0.04f, 0}, {0.07f, 0.1f, 0.11f}, kOlive);
  bx(g.magazine, {-0.02f, 0.012f, 0}, {0.074f, 0.008f, 0.114f}, rgb(0.26f, 0.29f, 0.19f));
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
  // The magazine is built relative to the gun origin in a few builders;
  // keep all parts flat-shaded and opaque.
  flatShade(g.body);
  flatShade(g.magazine);
  setAlpha(g.body, 1.0f);
  setAlpha(g.magazine, 1.0f);
  // The grain runs along the gun: u slowly down its length, v quickly across it.
  for (MeshData* part : {&g.body, &g.magazine}) {
    part->uvs.resize(part->positions.size());
    for (size_t i = 0; i < part->positions.size(); ++i) {
      const vec3& p = part->positions[i];
      part->uvs[i] = {p.z * 3.0f, (p.y + 0.6f * p.x) * 14.0f};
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
      latheZ(m, 0, 0, {{0.0098f, 0.016f}, {0.0098f, 0.065f}}, 10, rgb(0.80f, 0.12f, 0.10f));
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
