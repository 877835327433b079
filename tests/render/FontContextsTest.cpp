// Text drawn by two GL contexts in one process: the glyph atlas is shared, the textures each
// context made of it are not. A context that was idle while another rasterised new glyphs
// (as after a lost and re-made context, or an offscreen shot beside the window) must still
// draw them.
#include "RenderFixture.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wsrender;

namespace {

int brightPixels(const ImageData& img) {
  int n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (colourDistance(img.at(x, y), 255, 255, 255) < 80) ++n;
  return n;
}

struct ContextOrder {
  const char* name;
  GlProfile first, second;
};
void PrintTo(const ContextOrder& o, std::ostream* os) { *os << o.name; }

class FontContexts : public RenderWorld, public ::testing::WithParamInterface<ContextOrder> {};

TEST_P(FontContexts, GlyphsRasterisedInOneContextShowInTheOther) {
  const ContextOrder order = GetParam();
  for (GlProfile p : {order.first, order.second}) {
    std::string why;
    if (!offscreenAvailable(&why, p)) GTEST_SKIP() << "no GL context: " << why;
  }
  Text* label = nullptr;
  content = [&](World& w, Scene&) {
    GameObject* cam = w.createObject("Main Camera");
    cam->tag = "MainCamera";
    Camera* c = cam->addComponent<Camera>();
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = Vec4(0, 0, 0, 1);
    GameObject* canvas = uib::canvas(w, "Canvas");
    // A size no other test draws at, so these glyphs are new to the atlas whatever ran before.
    label = uib::text(
        canvas,
        {.name = "Label", .size = {1800, 400}, .text = "鹬", .fontSize = order.first == GlProfile::Core ? 210.0f : 250.0f});
  };
  load();
  // Both contexts have drawn (and uploaded) the atlas as it was.
  ASSERT_GT(renderToImage(world, 320, 180, nullptr, order.first).width, 0);
  ASSERT_GT(renderToImage(world, 320, 180, nullptr, order.second).width, 0);

  // New glyphs are rasterised while the second context draws...
  label->text = "鹬蚌相争渔翁得利";
  ImageData drawer = renderToImage(world, 320, 180, nullptr, order.second);
  // ...and the first, idle meanwhile, must draw them too.
  ImageData idle = renderToImage(world, 320, 180, nullptr, order.first);
  ASSERT_GT(drawer.width, 0);
  ASSERT_GT(idle.width, 0);
  const int drawn = brightPixels(drawer);
  EXPECT_GT(drawn, 400) << "the context that rasterised the glyphs drew no text";
  EXPECT_GT(brightPixels(idle), drawn * 9 / 10) << "the idle context lost the glyphs the other one added";
}

INSTANTIATE_TEST_SUITE_P(Orders, FontContexts,
                         ::testing::Values(ContextOrder{"CoreThenEs", GlProfile::Core, GlProfile::Es},
                                           ContextOrder{"EsThenCore", GlProfile::Es, GlProfile::Core}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
