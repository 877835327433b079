#pragma once
// One seeded source for the whole game, so headless runs repeat exactly.
#include <cstdint>

#include "platform/core/Math.h"

namespace ws {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }
  void setSeed(uint64_t seed);
  uint64_t next();
  // Lower bound included, upper excluded, whichever order they come in; range(a, a) is a.
  int range(int a, int b);
  // Both ends included.
  float range(float a, float b);
  float value();  // 0..1 inclusive
  Vec3 insideUnitSphere();
  Vec2 insideUnitCircle();

 private:
  uint64_t s_[4];
};

}  // namespace ws
