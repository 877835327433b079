#pragma once
// PNG files for screenshots, golden images and sprites.
#include <string>

#include "platform/render/ImageData.h"

namespace ws {

bool writePng(const ImageData& image, const std::string& path);
// Empty image (width 0) when the file cannot be read.
ImageData readPng(const std::string& path);
// The same in memory: the bytes of a PNG file (empty when the image is not valid), and an
// image from them (width 0 when they are not a PNG).
std::string encodePng(const ImageData& image);
ImageData decodePng(const void* bytes, size_t size);
// Deflate streams (zlib format) for other data: empty on failure.
std::string deflateBytes(const void* bytes, size_t size);
// Inflates into `out`; false unless the stream is whole and inflates to exactly `size` bytes.
bool inflateBytes(const void* bytes, size_t deflated, void* out, size_t size);

struct ImageDiff {
  bool sameSize = false;
  int differing = 0;  // pixels where some channel differs by more than the tolerance
  int maxDelta = 0;   // largest channel difference seen
};
// Compares RGB (alpha ignored); tolerance is per channel, 0..255.
ImageDiff compareImages(const ImageData& a, const ImageData& b, int tolerance);

}  // namespace ws
