/*
 * Builds smooth, repeatable noise from hashed grid points. valueNoise blends the four corners
 * round a point, while fbm and ridged sum octaves of it at doubling frequency, each with its own
 * seed offset, and divide by the total weight.
 */
#include "content/Noise.h"

#include <cmath>

#include "content/Rng.h"

namespace ws::content {
namespace {

float lattice(int x, int y, uint32_t seed, int px, int py) {
  // The second modulo brings negative cells into range: with px 4, x = -1 gives 3. A period of 0
  // turns wrapping off.
  if (px > 0) x = ((x % px) + px) % px;
  if (py > 0) y = ((y % py) + py) % py;
  return float(hash3(x, y, seed) >> 8) * (1.0f / 16777215.0f);
}

// The slope is zero at 0 and 1, so neighbouring cells join without creases.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float valueNoise(float x, float y, uint32_t seed, int px, int py) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const float tx = fade(x - fx), ty = fade(y - fy);
  const float a = lattice(ix, iy, seed, px, py), b = lattice(ix + 1, iy, seed, px, py);
  const float c = lattice(ix, iy + 1, seed, px, py), d = lattice(ix + 1, iy + 1, seed, px, py);
  const float ab = a + (b - a) * tx, cd = c + (d - c) * tx;
  return ab + (cd - ab) * ty;
}

float fbm(float x, float y, uint32_t seed, int octaves, float gain, int px, int py) {
  float sum = 0, amp = 1, norm = 0, f = 1;
  for (int o = 0; o < octaves; ++o) {
    // Periods grow with the frequency, so each octave still repeats over the base period.
    sum += amp * valueNoise(x * f, y * f, seed + uint32_t(o) * 1013u, px * int(f), py * int(f));
    norm += amp;
    amp *= gain;
    f *= 2.0f;
  }
  return norm > 0 ? sum / norm : 0.0f;
}

float ridged(float x, float y, uint32_t seed, int octaves, float gain) {
  float sum = 0, amp = 1, norm = 0, f = 1;
  for (int o = 0; o < octaves; ++o) {
    const float n = valueNoise(x * f, y * f, seed + uint32_t(o) * 7919u);
    // Folding puts crests at n = 0.5, while 0 and 1 both give 0.
    sum += amp * (1.0f - std::fabs(2.0f * n - 1.0f));
    norm += amp;
    amp *= gain;
    f *= 2.0f;
  }
  return sum / norm;
}

}  // namespace ws::content
