/*
 * Moves RGBA8 images and raw bytes between memory, PNG and zlib streams through stb, and measures
 * how far two images differ. Buffers that stb allocates are copied into a string or an ImageData
 * and released before returning. Failures come back as false or an empty result, so callers check
 * the return value or the width.
 */
#include "platform/render/ImageIo.h"

#include <algorithm>
#include <cstdint>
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
  // Widening to size_t before multiplying keeps large dimensions from overflowing int. A 2x3 image
  // needs 24 bytes; a longer buffer passes and its tail is ignored.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * image.height * 4) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

ImageData readPng(const std::string& path) {
  int w = 0, h = 0, n = 0;
  // The final 4 makes stb expand grey or RGB files to RGBA, while n merely receives the file's own
  // channel count.
  unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!px) return {};
  ImageData img(path, w, h);
  std::copy(px, px + size_t(w) * h * 4, img.rgba.begin());
  stbi_image_free(px);
  return img;
}

std::string encodePng(const ImageData& image) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * image.height * 4) return {};
  int len = 0;
  unsigned char* png = stbi_write_png_to_mem(image.rgba.data(), image.width * 4, image.width, image.height, 4, &len);
  if (!png) return {};
  std::string out(reinterpret_cast<const char*>(png), size_t(len));
  STBIW_FREE(png);
  return out;
}

ImageData decodePng(const void* bytes, size_t size) {
  if (size > size_t(INT32_MAX)) return {};
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load_from_memory(static_cast<const stbi_uc*>(bytes), int(size), &w, &h, &n, 4);
  if (!px) return {};
  ImageData img;
  img.width = w, img.height = h;
  img.rgba.assign(px, px + size_t(w) * h * 4);
  stbi_image_free(px);
  return img;
}

std::string deflateBytes(const void* bytes, size_t size) {
  if (size > size_t(INT32_MAX)) return {};
  int len = 0;
  unsigned char* z = stbi_zlib_compress(static_cast<unsigned char*>(const_cast<void*>(bytes)), int(size), &len, 8);
  if (!z) return {};
  std::string out(reinterpret_cast<const char*>(z), size_t(len));
  STBIW_FREE(z);
  return out;
}

bool inflateBytes(const void* bytes, size_t deflated, void* out, size_t size) {
  if (deflated > size_t(INT32_MAX) || size > size_t(INT32_MAX)) return false;
  // stb returns the byte count written, or -1 on failure, so a stream that inflates short fails
  // too. `out` may already be partly written then.
  return stbi_zlib_decode_buffer(static_cast<char*>(out), int(size), static_cast<const char*>(bytes), int(deflated)) == int(size);
}

ImageDiff compareImages(const ImageData& a, const ImageData& b, int tolerance) {
  ImageDiff d;
  // Requiring a positive width keeps two failed reads from counting as a match.
  d.sameSize = a.width == b.width && a.height == b.height && a.width > 0;
  if (!d.sameSize) return d;
  for (size_t i = 0; i < size_t(a.width) * a.height; ++i) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])));
    d.maxDelta = std::max(d.maxDelta, worst);
    // With tolerance 2, channel differences of 1, 3 and 0 give worst 3 and count the pixel once;
    // maxDelta also records differences within the tolerance.
    if (worst > tolerance) ++d.differing;
  }
  return d;
}

}  // namespace ws
