#pragma once
// PNG files for screenshots, golden images and sprites.
#include <string>

#include "platform/render/ImageData.h"

namespace ws {

bool writePng(const ImageData& image, const std::string& path);
// Empty image (width 0) when the file cannot be read.
ImageData readPng(const std::string& path);

struct ImageDiff {
  bool sameSize = false;
  int differing = 0;  // pixels where some channel differs by more than the tolerance
  int maxDelta = 0;   // largest channel difference seen
};
// Compares RGB (alpha ignored); tolerance is per channel, 0..255.
ImageDiff compareImages(const ImageData& a, const ImageData& b, int tolerance);

}  // namespace ws
