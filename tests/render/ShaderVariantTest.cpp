// Every shader variant compiles and draws, on desktop OpenGL 3.3 core and on OpenGL ES 3.0
// (which shows the shaders stay inside what phones accept).
#include "RenderFixture.h"
#include "platform/render/Primitives.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wsrender;

// Renders one small scene under each GL profile, with the box's material stepped through six
// shader kinds and four scenery groups, 24 pictures a profile. The scene is built by the content
// callback, which must be set before load() and leaves the box's renderer behind for the loop to
// alter in place. Box, HUD image, text and particle occupy separate parts of the frame, so one
// picture tells which of them failed to draw.
class ShaderVariants : public RenderWorld, public ::testing::WithParamInterface<GlProfile> {};

TEST_P(ShaderVariants, EveryMaterialKindDraws) {
  GlProfile profile = GetParam();
  std::string why;
  // A machine without this profile skips, with the reason; the renderer info below is read only
  // once a context is known to exist.
  if (!offscreenAvailable(&why, profile))
    GTEST_SKIP() << "no " << (profile == GlProfile::Es ? "ES" : "core") << " context: " << why;
  RecordProperty("gl", offscreenRendererInfo(profile));
  if (profile == GlProfile::Es) EXPECT_NE(offscreenRendererInfo(profile).find("OpenGL ES"), std::string::npos);
  MeshRenderer* box = nullptr;
  content = [&](World& w, Scene&) {
    GameObject* cam = w.createObject("Cam");
    cam->tag = "MainCamera";
    cam->transform().localPosition = Vec3(0, 0, -3);
    Camera* c = cam->addComponent<Camera>();
    c->clearFlags = CameraClearFlags::SolidColor;
    // Magenta marks undrawn pixels: the mesh and particle checks below count whatever differs from
    // it.
    c->backgroundColor = Vec4(1, 0, 1, 1);
    w.createObject("Sun")->addComponent<Light>();
    GameObject* b = w.createObject("Box");
    box = addMesh(b, primitives::box(Vec3(1.5f), Vec4(0.5f, 0.6f, 0.7f, 0.8f)), Material(ShaderKind::Standard));
    b->addComponent<Outline>();
    GameObject* fx = w.createObject("Sparks");
    fx->transform().localPosition = Vec3(-1.6f, 0.9f, 0);
    auto* ps = fx->addComponent<ParticleSystem>();
    // One motionless particle, emitted by hand after load(), with a lifetime long enough to
    // outlast all the pictures.
    ps->playOnAwake = false;
    ps->startSpeed = 0;
    ps->startSize = 0.8f;
    ps->startLifetime = 100;
    GameObject* canvas = uib::canvas(w, "Canvas");
    // At 160x90 a pixel is twelve reference units, so this covers roughly x 143..160, y 73..90
    // from the top, around the probe at (150, 82).
    uib::image(canvas, "Corner", uib::kBottomRight, Vec2(-100, 100), Vec2(200, 200), {}, Vec4(0, 1, 0, 1));
    uib::text(canvas, {.name = "Label",
                       .anchor = uib::kTopRight,
                       .pos = {-200, -60},
                       .size = {400, 120},
                       .text = "中文 Text",
                       .fontSize = 140,
                       .color = Vec4(1, 1, 0, 1)});
  };
  load();
  world.find("Sparks")->getComponent<ParticleSystem>()->emit(1);
  renderSettings().fog = true;
  renderSettings().fogEndDistance = 50;
  ShaderGlobals::setGlobalFloat("AGW_WindToggle", 1);
  ShaderGlobals::setGlobalFloat("AGT_SnowIntensity", 1);
  ShaderGlobals::setGlobalFloat("AG_TintToggle", 1);
  const ShaderKind kinds[] = {ShaderKind::Standard, ShaderKind::Unlit, ShaderKind::Vegetation,
                              ShaderKind::Terrain,  ShaderKind::Water, ShaderKind::Sky};
  const SceneryGroup groups[] = {SceneryGroup::None, SceneryGroup::Tree, SceneryGroup::Grass, SceneryGroup::Props};
  for (ShaderKind k : kinds)
    for (SceneryGroup g : groups) {
      box->material.setShader(k);
      box->material.setScenery(g);
      // Set on each pass, since the same material is reused and would otherwise stay transparent
      // for the Sky kind after Water.
      box->material.setTransparent(k == ShaderKind::Water);
      ImageData img = renderToImage(world, 160, 90, nullptr, profile);
      ASSERT_GT(img.width, 0);
      SCOPED_TRACE(testing::Message() << "kind " << int(k) << " group " << int(g));
      EXPECT_GT(colourDistance(px(img, 80, 45), 255, 0, 255), 40) << "the mesh did not draw";
      EXPECT_LE(colourDistance(px(img, 150, 82), 0, 255, 0), 2) << "the UI image did not draw";
      int yellow = 0, particle = 0;
      for (int y = 0; y < 30; ++y)
        for (int x = 100; x < 160; ++x) {
          const uint8_t* p = px(img, x, y);
          // Magenta has no green, so the background cannot pass as text.
          yellow += p[0] > 180 && p[1] > 180 && p[2] < 120;
        }
      // The particle projects near (38, 22); stopping at x 50 keeps out the box, whose front face
      // starts near x 54.
      for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 50; ++x) particle += colourDistance(px(img, x, y), 255, 0, 255) > 40;
      EXPECT_GT(yellow, 20) << "no text";
      EXPECT_GT(particle, 10) << "no particle";
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, ShaderVariants, ::testing::Values(GlProfile::Core, GlProfile::Es), [](const auto& info) {
  return info.param == GlProfile::Es ? std::string("Es30") : std::string("Core33");
});
