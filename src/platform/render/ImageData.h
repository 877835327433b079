#pragma once
// An RGBA8 image in memory: generated textures, sprites and screenshots.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ws {

struct ImageData {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // row-major, top row first, 4 bytes a pixel

  ImageData() = default;
  ImageData(std::string n, int w, int h) : name(std::move(n)), width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
  uint8_t* at(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
  const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

using ImagePtr = std::shared_ptr<const ImageData>;

}  // namespace ws
