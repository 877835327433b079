#pragma once
// Small seeded generator for content. Same seed, same numbers on every
// platform: std distributions differ between standard libraries, so all
// mapping to ranges is done here by hand.
#include <cstdint>

namespace ws::content {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  // splitmix64
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint32_t nextU32() { return uint32_t(next() >> 32); }
  // [0, 1) with 24 bits, exact in float.
  float uniform() { return float(next() >> 40) * (1.0f / 16777216.0f); }
  float range(float a, float b) { return a + (b - a) * uniform(); }
  // [0, n)
  int below(int n) { return n <= 0 ? 0 : int((next() >> 33) % uint64_t(n)); }
  bool chance(float p) { return uniform() < p; }
  // Derives an independent stream, e.g. one per prop kind.
  Rng fork(uint64_t salt) { return Rng(next() ^ (salt * 0xD6E8FEB86659FD93ull)); }

 private:
  uint64_t state_;
};

// Stateless hash of integer coordinates, for lattice noise.
inline uint32_t hash3(int32_t x, int32_t y, uint32_t seed) {
  uint64_t h = uint64_t(uint32_t(x)) * 0x8DA6B343ull ^ uint64_t(uint32_t(y)) * 0xD8163841ull ^ uint64_t(seed) * 0xCB1AB31Full;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return uint32_t(h);
}

}  // namespace ws::content
