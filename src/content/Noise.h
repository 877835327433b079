#pragma once
// Lattice value noise and fractal sums for terrain, textures and sounds.
#include <cstdint>

namespace ws::content {

// Value noise in [0, 1] at (x, y), lattice spacing 1. A period above 0 makes
// the noise tile in that axis (used for seamless textures and the sky band).
float valueNoise(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0);

// Sum of octaves, each twice the frequency and `gain` the amplitude of the
// last; normalised to [0, 1]. Periods double with the frequency.
float fbm(float x, float y, uint32_t seed, int octaves, float gain = 0.5f, int periodX = 0, int periodY = 0);

// 1 - |2n - 1| folded octaves: sharp crests for ridges and dunes, in [0, 1].
float ridged(float x, float y, uint32_t seed, int octaves, float gain = 0.5f);

}  // namespace ws::content
