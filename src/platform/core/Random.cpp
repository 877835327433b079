/*
 * Produces repeatable pseudo-random numbers from four 64-bit state words. Each draw goes through
 * next(), so the same seed and the same order of calls give the same results.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace ws {

static uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

void Random::setSeed(uint64_t seed) {
  // splitmix advances the local seed each time, so even seed 0 fills the state with differing
  // words; an all-zero state would yield only zeros.
  for (auto& v : s_) v = splitmix(seed);
}

// xoshiro256**: small, fast and the same on every platform.
uint64_t Random::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int a, int b) {
  if (a == b) return a;
  int lo = a < b ? a : b;
  int hi = a < b ? b : a;
  // Widened to 64 bits because hi - lo can exceed int. range(5, 2) has lo 2 and span 3, giving 2
  // to 4.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<int64_t>(next() % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
  return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

Vec3 Random::insideUnitSphere() {
  for (;;) {
    Vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    // Points outside the sphere are redrawn, which keeps the spread uniform but makes the number
    // of draws vary.
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    Vec2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace ws
