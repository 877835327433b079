/*
 * Runs the demo scene for 45 frames, 1.5 s, and compares it with its golden image.
 */
#include "RenderFixture.h"
#include "platform/render/Demo.h"

using namespace ws;
using namespace wsrender;

TEST_F(RenderWorld, DemoMatchesItsGoldenImage) {
  WS_REQUIRE_GL();
  content = buildRenderDemo;
  load();
  frames(45);
  ImageData img = shot(640, 360);
  expectGolden(img, "demo");
}
