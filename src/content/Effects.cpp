/*
 * Draws particle sprites, impact marks and scenery textures in code. A drawing function paints a
 * Canvas of its own, either by laying filled shapes over one another, where a later fill covers an
 * earlier one, or by working out each pixel from noise, and then turns it into a named image. The
 * public functions gather these images into lists. impactMarkName maps a surface tag to a name in
 * that list, so the names must agree in both places. Seeds come from constants, the mark's name or
 * the caller, and canvas y runs downwards.
 */
#include "content/Effects.h"

#include <algorithm>
#include <cmath>

#include "content/Noise.h"
#include "content/Raster.h"
#include "content/Rng.h"

namespace ws::content {
namespace {

using glm::vec2;
using glm::vec4;
constexpr float kPi = 3.14159265358979f;

// Eases from 0 at e0 to 1 at e1, flat at both ends; the clamp holds the end value outside that
// span. The edges must differ, since their difference is the divisor. For example smooth(0.3, 1,
// 0.65) has t = 0.5 and gives 0.25 * 2 = 0.5.
float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

ImageData feather() {
  Canvas c(64, 128);
  // Vane: a long leaf shape with a few notches, and the quill down the middle.
  std::vector<vec2> pts;
  // The outline runs down the right edge here and back up the left edge in the next loop, so the
  // points are in order round one closed shape.
  for (int i = 0; i <= 20; ++i) {
    const float t = float(i) / 20.0f;
    // The power moves the widest place above the middle: the sine peaks where t^0.8 = 0.5, at t of
    // about 0.42, so near y = 50. Steps 3, 8, 13 and 18 are pulled in to 80% as notches.
    const float w = 22.0f * std::sin(kPi * std::pow(t, 0.8f)) * (i % 5 == 3 ? 0.8f : 1.0f);
    pts.push_back({32 + w + 2, 8 + 100 * t});
  }
  for (int i = 20; i >= 0; --i) {
    const float t = float(i) / 20.0f;
    // A different modulus puts the left notches at steps 2, 8 and 14, so the two sides are not
    // mirror images.
    const float w = 19.0f * std::sin(kPi * std::pow(t, 0.8f)) * (i % 6 == 2 ? 0.75f : 1.0f);
    pts.push_back({32 - w - 1, 10 + 98 * t});
  }
  c.fill(polygon(pts), vertical(8, vec4(1, 1, 1, 1), 110, vec4(0.86f, 0.86f, 0.84f, 1)));
  for (int i = 1; i < 9; ++i) {
    const float y = 14.0f + 10.0f * float(i);
    c.fill(segment({33, y}, {52, y - 8}, 0.5f), vec4(0.7f, 0.7f, 0.7f, 0.5f));
    c.fill(segment({31, y}, {14, y - 7}, 0.5f), vec4(0.7f, 0.7f, 0.7f, 0.5f));
  }
  // Drawn last to cover the inner ends of the barbs. It runs on to y = 124 while the vane ends at
  // 108, which leaves a bare shaft.
  c.fill(segment({32, 6}, {32, 124}, 1.3f), vec4(0.80f, 0.78f, 0.74f, 1));
  return c.toImage("Feather");
}

ImageData blood() {
  Canvas c(64, 64);
  // The fixed seed gives the same splash on each call; adding or reordering range calls changes
  // its shape.
  Rng r(17);
  Sdf s = circle({32, 32}, 14);
  for (int i = 0; i < 9; ++i) {
    const float a = r.range(0, 2 * kPi), d = r.range(10, 24);
    // A drop reaches at most 24 + 6 = 30 from the centre, inside the 32 to the border. One at
    // distance 24 with radius 2.5 starts at 21.5, clear of the core's 14, and shows as a separate
    // spot.
    s = unite(s, circle(vec2(32, 32) + vec2(std::cos(a), std::sin(a)) * d, r.range(2.5f, 6.0f)));
  }
  c.fill(s, radial({30, 30}, 28, vec4(0.72f, 0.04f, 0.04f, 0.95f), vec4(0.45f, 0.0f, 0.0f, 0.9f)));
  c.fill(circle({26, 26}, 5), vec4(1, 0.6f, 0.6f, 0.25f), 4);
  return c.toImage("Blood");
}

ImageData smoke() {
  Canvas c(128, 128);
  c.generate([](int x, int y) {
    const vec2 p(float(x) - 63.5f, float(y) - 63.5f);
    const float d = glm::length(p) / 62.0f;
    const float n = fbm(float(x) / 24.0f, float(y) / 24.0f, 41u, 4);
    // The noise works twice: a high n pushes the distance outwards, so the edge comes in there and
    // turns ragged, and it also thickens what remains. At the centre with n = 0.5 the alpha is
    // 0.85 * 0.85, about 0.72.
    const float a = std::clamp((1.0f - smooth(0.3f, 1.0f, d + (n - 0.5f) * 0.5f)) * (0.55f + 0.6f * n), 0.0f, 1.0f);
    return vec4(0.92f + 0.08f * n, 0.92f + 0.08f * n, 0.92f + 0.08f * n, a * 0.85f);
  });
  return c.toImage("Smoke");
}

ImageData spark() {
  Canvas c(64, 64);
  // The halo's outer colour has alpha 0, so it fades out at its own rim instead of ending in a
  // visible disc.
  c.fill(circle({32, 32}, 20), radial({32, 32}, 20, vec4(1, 0.9f, 0.6f, 0.6f), vec4(1, 0.6f, 0.2f, 0)));
  c.fill(star({32, 32}, 30, 4, 4), vec4(1, 0.95f, 0.8f, 0.95f), 1.5f);
  c.fill(circle({32, 32}, 5), vec4(1, 1, 1, 1), 2);
  return c.toImage("Spark");
}

ImageData glow() {
  Canvas c(64, 64);
  c.generate([](int x, int y) {
    const float d = glm::length(vec2(float(x) - 31.5f, float(y) - 31.5f)) / 32.0f;
    // The max is needed in the corners, where d reaches about 1.39: a negative base with a
    // fractional power gives NaN. Halfway out, 0.5^2.2 leaves an alpha of about 0.22.
    const float a = std::pow(std::max(0.0f, 1.0f - d), 2.2f);
    return vec4(1, 1, 1, a);
  });
  return c.toImage("Glow");
}

ImageData confetti() {
  Canvas c(32, 32);
  c.fill(roundedBox({16, 16}, {12, 7}, 3), vec4(1));
  return c.toImage("Confetti");
}

ImageData coinSprite() {
  Canvas c(64, 64);
  c.fill(circle({32, 32}, 29), hexColor(0xC07A10));
  // The face sits one pixel higher than the rim disc, so 2 pixels of rim show at the top (3 to 5)
  // and 4 at the bottom (57 to 61), which reads as thickness.
  c.fill(circle({32, 31}, 26), vertical(5, hexColor(0xFFE27A), 58, hexColor(0xF0A420)));
  c.fill(ring({32, 31}, 19, 2), hexColor(0xC98414, 0.8f));
  c.fill(star({32, 32}, 13, 5.5f, 5), hexColor(0xFFF3B8));
  c.fill(arc({32, 31}, 22, 3.5f, 100, 160), vec4(1, 1, 1, 0.55f));
  return c.toImage("Coin");
}

ImageData starSprite() {
  Canvas c(64, 64);
  // A darker star, larger and grown by 2 more, lies under the bright one and shows round it as an
  // outline.
  c.fill(offset(star({32, 34}, 28, 13, 5), 2), hexColor(0xC26A06));
  c.fill(star({32, 34}, 26, 12, 5), vertical(6, hexColor(0xFFEC7A), 58, hexColor(0xF7A81E)));
  c.fill(star({29, 29}, 10, 4.5f, 5), vec4(1, 1, 1, 0.35f));
  return c.toImage("Star");
}

ImageData muzzleFlash() {
  Canvas c(128, 128);
  c.fill(circle({64, 64}, 60), radial({64, 64}, 60, vec4(1, 0.75f, 0.3f, 0.7f), vec4(1, 0.4f, 0.05f, 0)));
  Rng r(5);
  std::vector<vec2> pts;
  for (int i = 0; i < 14; ++i) {
    const float a = 2 * kPi * float(i) / 14.0f;
    // Even points go far out and odd ones stay near the centre, which makes seven spikes. The
    // angle only increases, so the outline cannot cross itself, and the longest spike, 58, stays
    // within the halo's 60.
    const float rr = i % 2 ? r.range(14, 22) : r.range(38, 58);
    pts.push_back(vec2(64, 64) + vec2(std::cos(a), std::sin(a)) * rr);
  }
  c.fill(polygon(pts), radial({64, 64}, 50, vec4(1, 0.95f, 0.7f, 1), vec4(1, 0.55f, 0.1f, 0.6f)), 2);
  c.fill(circle({64, 64}, 14), vec4(1, 1, 0.95f, 1), 4);
  return c.toImage("MuzzleFlash");
}

// ---- impact marks ---------------------------------------------------------------

ImageData impact(const std::string& name) {
  Canvas c(128, 128);
  const vec2 m(64, 64);
  // Each mark gets its own random sequence from its name. std::hash may give other values with
  // another standard library, so the exact scratches can differ between builds.
  Rng r(uint64_t(std::hash<std::string>{}(name)&0xFFFF) + 3);
  if (name == "Impact_wood") {
    for (int i = 0; i < 10; ++i) {
      const float a = r.range(0, 2 * kPi), l = r.range(16, 34);
      // Scaling only the sine flattens the burst, so splinters run mostly sideways like grain: a
      // vertical one of length 34 reaches just 15.3, hardly past the dark disc of radius 15.
      c.fill(segment(m, m + vec2(std::cos(a), std::sin(a) * 0.45f) * l, r.range(1.0f, 2.2f)), hexColor(0x6B4A2A, 0.8f));
    }
    c.fill(circle(m, 15), radial(m, 15, hexColor(0x3A2616, 0.9f), hexColor(0x5A3C22, 0.6f)));
    c.fill(circle(m, 7), hexColor(0x120A04, 1));
  } else if (name == "Impact_metal") {
    c.fill(circle(m, 22), radial(m, 22, hexColor(0x9A9EA4, 0.9f), hexColor(0x5C6066, 0)));
    c.fill(ring(m, 11, 3), hexColor(0xD8DCE0, 0.9f));
    c.fill(circle(m, 8), radial(m, 8, hexColor(0x2A2C30, 1), hexColor(0x6A6E74, 1)));
  } else if (name == "Impact_concrete") {
    for (int i = 0; i < 7; ++i) {
      const float a = r.range(0, 2 * kPi);
      vec2 p = m;
      for (int k = 0; k < 3; ++k) {
        // Each piece turns by up to 0.5 radians from the crack's own angle a, not from the piece
        // before, so a crack wanders but keeps heading outwards.
        const vec2 q = p + vec2(std::cos(a + r.range(-0.5f, 0.5f)), std::sin(a + r.range(-0.5f, 0.5f))) * r.range(8, 14);
        c.fill(segment(p, q, 0.9f), hexColor(0x3C3C3C, 0.75f));
        p = q;
      }
    }
    c.fill(circle(m, 17), radial(m, 17, hexColor(0x4A4A48, 0.95f), hexColor(0x8A8A86, 0.4f)));
    c.fill(circle(m, 7), hexColor(0x1A1A1A, 1));
  } else if (name == "Impact_glass") {
    for (int i = 0; i < 12; ++i) {
      // The cracks are about 0.52 radians apart and move by at most 0.2 each, so neighbours never
      // cross or swap places.
      const float a = 2 * kPi * float(i) / 12.0f + r.range(-0.2f, 0.2f);
      c.fill(segment(m, m + vec2(std::cos(a), std::sin(a)) * r.range(30, 58), 0.8f), vec4(1, 1, 1, 0.85f));
    }
    for (float rr : {16.0f, 30.0f}) c.fill(ring(m, rr + r.range(-3, 3), 0.9f), vec4(1, 1, 1, 0.6f));
    c.fill(circle(m, 5), vec4(0.8f, 0.9f, 1, 0.9f));
  } else if (name == "Impact_water") {
    // Ripples weaken as they widen: from radius 12 to 42 the ring's width value falls from 2.6 to
    // 1.6 and the alpha from about 0.58 to 0.15.
    for (float rr : {12.0f, 26.0f, 42.0f}) c.fill(ring(m, rr, 3.0f - rr / 30.0f), vec4(1, 1, 1, 0.75f - rr / 70.0f));
  } else {  // dirt
    // Any name not matched above gets this mark too, but the image still carries the name that was
    // passed in.
    Sdf s = circle(m, 16);
    for (int i = 0; i < 12; ++i) {
      const float a = r.range(0, 2 * kPi), d = r.range(12, 30);
      s = unite(s, circle(m + vec2(std::cos(a), std::sin(a)) * d, r.range(2, 6)));
    }
    c.fill(s, radial(m, 30, hexColor(0x2E2216, 0.95f), hexColor(0x4A3A28, 0.6f)));
    c.fill(circle(m, 7), hexColor(0x140E08, 1));
  }
  return c.toImage(name);
}

}  // namespace

std::vector<ImageData> makeEffectSprites() {
  std::vector<ImageData> out = {feather(),  blood(),      smoke(),      spark(),      glow(),
                                confetti(), coinSprite(), starSprite(), muzzleFlash()};
  // Every non-empty name that impactMarkName can return must be listed here.
  for (const char* n : {"Impact_wood", "Impact_metal", "Impact_concrete", "Impact_glass", "Impact_dirt", "Impact_water"})
    out.push_back(impact(n));
  return out;
}

// The match is exact and case-sensitive, so "Wood" or an empty tag falls through to dirt. Callers
// must take the empty result as no mark at all.
std::string impactMarkName(std::string_view tag) {
  if (tag == "nodecal") return "";
  for (const char* s : {"wood", "metal", "concrete", "glass", "water"})
    if (tag == s) return std::string("Impact_") + s;
  return "Impact_dirt";
}

ImageData terrainDetailTexture(Look look, uint32_t seed) {
  Canvas c(256, 256);
  c.generate([&](int x, int y) {
    const float fx = float(x) / 256.0f, fy = float(y) / 256.0f;
    // The periods 8 and 64 equal the number of noise cells across the image, which is what lets
    // opposite edges meet. Change a scale and its period together.
    const float n = fbm(fx * 8, fy * 8, seed, 4, 0.55f, 8, 8);
    const float g = valueNoise(fx * 64, fy * 64, seed + 9, 64, 64);
    float v;
    // The looks differ only in contrast around 0.5, the level that leaves the ground unchanged
    // once the shader doubles it. With noise from 0 to 1, snow stays within 0.41 to 0.59 and the
    // default spans 0.2 to 0.8.
    switch (look) {
      case Look::Desert:
        v = 0.5f + (n - 0.5f) * 0.25f + (g - 0.5f) * 0.12f;
        break;
      case Look::Snow:
        v = 0.5f + (n - 0.5f) * 0.12f + (g - 0.5f) * 0.06f;
        break;
      default:
        v = 0.5f + (n - 0.5f) * 0.35f + (g - 0.5f) * 0.25f;
        break;
    }
    return vec4(v, v, v, 1);
  });
  return c.toImage(std::string("TerrainDetail_") + lookName(look));
}

ImageData skyClouds(Look look, uint32_t seed) {
  const int w = 512, h = 256;
  Canvas c(w, h);
  // This is the noise level where cloud begins, so a higher number means a clearer sky: desert has
  // the least cloud and snow the most.
  const float cover = look == Look::Snow ? 0.36f : look == Look::Desert ? 0.56f : 0.46f;
  c.generate([&](int x, int y) {
    // v = 0 at the bottom of the dome, 1 at the top: clouds sit above the horizon.
    const float v = 1.0f - (float(y) + 0.5f) / float(h);
    // Clouds fade in just above the middle of the image and out again towards the top, so the
    // bottom half stays fully transparent.
    const float band = smooth(0.49f, 0.54f, v) * (1.0f - smooth(0.86f, 1.0f, v));
    // Eight cells with a period of 8 close the picture round the sky; upwards it need not repeat,
    // as the band hides both ends.
    const float n = fbm(float(x) / float(w) * 8.0f, v * 9.0f, seed, 5, 0.5f, 8, 0);
    // For the jungle's 0.46, noise of 0.55 is halfway up the ramp, giving 0.5 and a final alpha of
    // 0.45 inside the band.
    const float a = smooth(cover, cover + 0.18f, n) * band;
    const float shade = 0.82f + 0.18f * smooth(cover, cover + 0.35f, n);
    const float g = look == Look::Snow ? 0.9f : 1.0f;
    return vec4(shade * g, shade * g, shade * (g + 0.02f), a * 0.9f);
  });
  return c.toImage(std::string("SkyClouds_") + lookName(look));
}

// Returns eight images, all drawn from the one seed: three ground details, three skies, the tint
// noise and the water ripple.
std::vector<ImageData> makeSceneryTextures(uint32_t seed) {
  std::vector<ImageData> out;
  for (Look l : {Look::Jungle, Look::Desert, Look::Snow}) out.push_back(terrainDetailTexture(l, seed + uint32_t(l)));
  for (Look l : {Look::Jungle, Look::Desert, Look::Snow}) out.push_back(skyClouds(l, seed + 10 + uint32_t(l)));
  Canvas tint(256, 256);
  tint.generate([&](int x, int y) {
    const float n = fbm(float(x) / 32.0f, float(y) / 32.0f, seed + 20, 3, 0.5f, 8, 8);
    return vec4(n, n, n, 1);
  });
  out.push_back(tint.toImage("TintNoise"));
  Canvas water(256, 256);
  water.generate([&](int x, int y) {
    const float n = fbm(float(x) / 32.0f, float(y) / 32.0f, seed + 30, 3, 0.5f, 8, 8);
    // The y term adds exactly two whole waves over the height, so the top and bottom rows meet;
    // keep that factor a whole number. The noise bends the waves, and v stays between 0.45 and
    // 0.65.
    const float rip = 0.5f + 0.5f * std::sin((n * 6.0f + float(y) / 256.0f * 2.0f) * kPi * 2.0f);
    const float v = 0.45f + 0.2f * rip;
    return vec4(v, v, v, 1);
  });
  out.push_back(water.toImage("WaterRipple"));
  return out;
}

}  // namespace ws::content
