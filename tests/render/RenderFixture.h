#pragma once
// A world with one scene built by each test, plus offscreen rendering and golden images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/render/ImageIo.h"
#include "platform/sdl/Offscreen.h"

namespace wsrender {

// Offscreen GL is what these tests check; a machine without it skips them, saying why.
#define WS_REQUIRE_GL()                                                            \
  do {                                                                             \
    std::string why_;                                                              \
    if (!ws::offscreenAvailable(&why_)) GTEST_SKIP() << "no GL context: " << why_; \
  } while (0)

class RenderWorld : public ::testing::Test {
 protected:
  ws::World world{11};
  std::function<void(ws::World&, ws::Scene&)> content;

  void load(const std::string& name = "RenderTest") {
    world.registerScene(name, [this](ws::World& w, ws::Scene& s) {
      if (content) content(w, s);
    });
    world.loadScene(name);
    world.frame(0.0);
  }
  void frames(int n, double dt = 1.0 / 30.0) {
    for (int i = 0; i < n; ++i) world.frame(dt);
  }
  ws::ImageData shot(int w = 320, int h = 180) { return ws::renderToImage(world, w, h); }
};

inline const uint8_t* px(const ws::ImageData& img, int x, int yFromTop) { return img.at(x, yFromTop); }

// Distance between a pixel and a colour (0..255 per channel, largest channel).
inline int colourDistance(const uint8_t* p, int r, int g, int b) {
  return std::max({std::abs(p[0] - r), std::abs(p[1] - g), std::abs(p[2] - b)});
}

// Compares with tests/golden/NAME.png (small per-channel tolerance, a few stray pixels allowed).
// WS_UPDATE_GOLDEN=1 writes the golden instead; a mismatch leaves NAME.actual.png beside the build.
inline void expectGolden(const ws::ImageData& img, const std::string& name) {
  ASSERT_GT(img.width, 0) << "nothing rendered for " << name;
  std::filesystem::path golden = std::filesystem::path(WS_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
  const char* update = std::getenv("WS_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    ASSERT_TRUE(ws::writePng(img, golden.string())) << "cannot write " << golden;
    return;
  }
  ws::ImageData want = ws::readPng(golden.string());
  ASSERT_GT(want.width, 0) << "no golden image " << golden << " (run with WS_UPDATE_GOLDEN=1 to make it)";
  ws::ImageDiff d = ws::compareImages(img, want, 6);
  std::filesystem::path out = std::filesystem::path(WS_BINARY_DIR) / "render-out";
  std::filesystem::create_directories(out);
  const int allowed = img.width * img.height / 500;  // 0.2%
  if (!d.sameSize || d.differing > allowed) ws::writePng(img, (out / (name + ".actual.png")).string());
  EXPECT_TRUE(d.sameSize) << name << ": " << img.width << "x" << img.height << " against " << want.width << "x" << want.height;
  EXPECT_LE(d.differing, allowed) << name << ": " << d.differing << " pixels differ (largest step " << d.maxDelta << "); see "
                                  << (out / (name + ".actual.png"));
}

}  // namespace wsrender
