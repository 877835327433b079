// Build step of the web version: the home-screen icons, the game's own red round button with
// the scope sign on the page's green, at the sizes a web app manifest asks for.
//   webicon OUTDIR   -> OUTDIR/icon-192.png, OUTDIR/icon-512.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/Skin.h"
#include "platform/render/ImageIo.h"

namespace {

// Bilinear sample of a straight-alpha image at (u, v) in 0..1.
void sample(const ws::ImageData& img, float u, float v, float out[4]) {
  const float x = std::clamp(u * img.width - 0.5f, 0.0f, float(img.width - 1));
  const float y = std::clamp(v * img.height - 0.5f, 0.0f, float(img.height - 1));
  const int x0 = int(x), y0 = int(y), x1 = std::min(x0 + 1, img.width - 1), y1 = std::min(y0 + 1, img.height - 1);
  const float fx = x - x0, fy = y - y0;
  for (int c = 0; c < 4; ++c) {
    const float top = img.at(x0, y0)[c] * (1 - fx) + img.at(x1, y0)[c] * fx;
    const float bottom = img.at(x0, y1)[c] * (1 - fx) + img.at(x1, y1)[c] * fx;
    out[c] = (top * (1 - fy) + bottom * fy) / 255.0f;
  }
}

ws::ImageData icon(int side, const ws::ImageData& button, const ws::ImageData& sign) {
  ws::ImageData out("icon", side, side);
  const float bg[3] = {0x12 / 255.0f, 0x20 / 255.0f, 0x0f / 255.0f};
  // The button fills the middle 80% (room for a launcher's round mask), the sign 60%.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float u = (x + 0.5f) / side, v = (y + 0.5f) / side;
      float rgb[3] = {bg[0], bg[1], bg[2]};
      auto over = [&](const ws::ImageData& img, float scale) {
        const float iu = (u - 0.5f) / scale + 0.5f, iv = (v - 0.5f) / scale + 0.5f;
        if (iu < 0 || iu > 1 || iv < 0 || iv > 1) return;
        float p[4];
        sample(img, iu, iv, p);
        for (int c = 0; c < 3; ++c) rgb[c] = rgb[c] * (1 - p[3]) + p[c] * p[3];
      };
      over(button, 0.8f);
      over(sign, 0.6f);
      uint8_t* px = out.at(x, y);
      for (int c = 0; c < 3; ++c) px[c] = uint8_t(std::lround(std::clamp(rgb[c], 0.0f, 1.0f) * 255));
      px[3] = 255;
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: webicon OUTDIR\n");
    return 2;
  }
  const ws::ImageData button = ws::content::makeSkinSprite("RoundButtonRed");
  const ws::ImageData sign = ws::content::makeSkinSprite("IconScopeOn");
  if (button.width <= 0 || sign.width <= 0) {
    std::fprintf(stderr, "webicon: the skin has no RoundButtonRed or IconScopeOn\n");
    return 1;
  }
  for (int side : {192, 512}) {
    const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(side) + ".png";
    if (!ws::writePng(icon(side, button, sign), path)) {
      std::fprintf(stderr, "webicon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
