#include "platform/render/ImageIo.h"

#include <algorithm>
#include <cstdlib>

// Kept static so another program linking its own copy of stb does not clash.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace ws {

bool writePng(const ImageData& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * image.height * 4) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

ImageData readPng(const std::string& path) {
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!px) return {};
  ImageData img(path, w, h);
  std::copy(px, px + size_t(w) * h * 4, img.rgba.begin());
  stbi_image_free(px);
  return img;
}

ImageDiff compareImages(const ImageData& a, const ImageData& b, int tolerance) {
  ImageDiff d;
  d.sameSize = a.width == b.width && a.height == b.height && a.width > 0;
  if (!d.sameSize) return d;
  for (size_t i = 0; i < size_t(a.width) * a.height; ++i) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])));
    d.maxDelta = std::max(d.maxDelta, worst);
    if (worst > tolerance) ++d.differing;
  }
  return d;
}

}  // namespace ws
