// The scene's render scale: held where frames stay near 30 a second, fixed when set, never
// below its floor, and back to full size once the scene is cheap again.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/RenderScale.h"

using namespace ws;

namespace {

// Runs `frames` frames whose time follows the scale they were drawn at; returns the last
// frame time.
double run(RenderScale& r, int frames, const std::function<double(float)>& cost) {
  double t = 0;
  for (int i = 0; i < frames; ++i) {
    t = cost(r.value());
    r.frame(t);
  }
  return t;
}

struct Case {
  const char* name;
  std::function<double(float)> cost;  // seconds a frame takes at a scale
  float lo, hi;                       // where the scale settles
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RenderScaleAuto : public ::testing::TestWithParam<Case> {};

TEST_P(RenderScaleAuto, SettlesWhereTheFramesHold) {
  const Case& c = GetParam();
  RenderScale r;
  EXPECT_FALSE(r.fixed());
  EXPECT_FLOAT_EQ(r.value(), 1.0f);
  run(r, 2000, c.cost);
  EXPECT_GE(r.value(), c.lo);
  EXPECT_LE(r.value(), c.hi);
  EXPECT_GE(r.value(), RenderScale::kMin);
}

// A frame: 8 ms of game and HUD, plus the scene's pixels.
double scene(float scale, double fullSceneSeconds) { return 0.008 + fullSceneSeconds * scale * scale; }

INSTANTIATE_TEST_SUITE_P(
    Scenes, RenderScaleAuto,
    ::testing::Values(
        // 60 frames a second at full size: nothing to gain.
        Case{"FastSceneStaysFull", [](float s) { return scene(s, 0.008); }, 1.0f, 1.0f},
        // 100 ms at full size: at about half size the frames are near 33 ms.
        Case{"SlowSceneHoldsThirtyFrames",
             [](float s) { return scene(s, 0.092); }, 0.45f, 0.75f},
        // Slow whatever the scale (the game, not the pixels): down to the floor, not below.
        Case{"CostNotInPixelsStopsAtTheFloor", [](float) { return 0.1; }, RenderScale::kMin, RenderScale::kMin}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderScale, HeldNearThirtyFramesASecond) {
  RenderScale r;
  const double t = run(r, 2000, [](float s) { return scene(s, 0.092); });
  EXPECT_LT(t, RenderScale::kTargetSeconds * 1.2);
  EXPECT_GT(t, RenderScale::kTargetSeconds * 0.6);
}

TEST(RenderScale, BackToFullSizeWhenTheSceneGetsCheap) {
  RenderScale r;
  run(r, 400, [](float) { return 0.1; });
  ASSERT_LT(r.value(), 0.5f);
  run(r, 2000, [](float s) { return scene(s, 0.008); });
  EXPECT_FLOAT_EQ(r.value(), 1.0f);
}

TEST(RenderScale, PausesAndBadTimesChangeNothing) {
  RenderScale r;
  for (double t : {5.0, 30.0, -1.0, 0.0, 1e300 * 1e300})
    for (int i = 0; i < 100; ++i) r.frame(t);
  EXPECT_FLOAT_EQ(r.value(), 1.0f);
}

TEST(RenderScale, FixedHoldsWhateverTheFrames) {
  struct Fixed {
    float set, held;
  };
  for (Fixed f : {Fixed{0.5f, 0.5f}, Fixed{1.0f, 1.0f}, Fixed{0.1f, RenderScale::kMin}, Fixed{3.0f, 1.0f}}) {
    SCOPED_TRACE(f.set);
    RenderScale r(f.set);
    EXPECT_TRUE(r.fixed());
    run(r, 200, [](float) { return 0.2; });
    EXPECT_FLOAT_EQ(r.value(), f.held);
  }
}

}  // namespace
