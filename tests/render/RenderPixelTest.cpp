// The GL renderer's pictures: culling masks and camera order, fog, fill amounts, Chinese
// text, the turning sky, the wind globals and the gloss highlight. Goldens sit in tests/golden.
#include "RenderFixture.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sprites.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wsrender;

namespace {

Camera* addCamera(World& w, const char* name, Vec3 pos, Vec4 background = Vec4(0, 0, 0, 1)) {
  GameObject* go = w.createObject(name);
  go->tag = "MainCamera";
  go->transform().localPosition = pos;
  Camera* c = go->addComponent<Camera>();
  c->clearFlags = CameraClearFlags::SolidColor;
  c->backgroundColor = background;
  return c;
}

GameObject* addBox(World& w, const char* name, Vec3 pos, Vec3 size, Material m, int layer = 0) {
  GameObject* go = w.createObject(name);
  go->layer = layer;
  go->transform().localPosition = pos;
  addMesh(go, primitives::box(size), std::move(m));
  return go;
}

constexpr int kGunLayer = 9;

}  // namespace

TEST_F(RenderWorld, CullingMaskHidesLayersAndTheGunCameraDrawsOnTop) {
  WS_REQUIRE_GL();
  Camera *mainCam = nullptr, *gunCam = nullptr;
  content = [&](World& w, Scene&) {
    mainCam = addCamera(w, "Main Camera", Vec3(0));
    addBox(w, "Wall", Vec3(0, 0, 3), Vec3(1.5f, 1.5f, 0.1f), Material::unlit(Vec4(0, 0, 1, 1)));
    addBox(w, "Gun", Vec3(0, 0, 6), Vec3(1, 1, 1), Material::unlit(Vec4(1, 0, 0, 1)), kGunLayer);
    gunCam = addCamera(w, "Gun Camera", Vec3(0));
    gunCam->gameObject()->tag = "Untagged";
    gunCam->depth = 1;
    gunCam->clearFlags = CameraClearFlags::DepthOnly;
    gunCam->cullingMask = Layers::bit(kGunLayer);
  };
  load();
  struct Case {
    LayerMask mainMask;
    bool gunCamera;
    int r, g, b;  // the centre pixel
  } cases[] = {
      {Layers::kEverything, false, 0, 0, 255},                           // the wall hides the gun
      {Layers::kEverything & ~Layers::bit(0), false, 255, 0, 0},         // wall's layer culled: the gun shows
      {Layers::bit(5), false, 0, 0, 0},                                  // nothing drawn: background
      {Layers::kEverything & ~Layers::bit(kGunLayer), true, 255, 0, 0},  // gun over the wall
  };
  for (auto& c : cases) {
    mainCam->cullingMask = c.mainMask;
    gunCam->setEnabled(c.gunCamera);
    ImageData img = shot(160, 90);
    ASSERT_GT(img.width, 0);
    EXPECT_LE(colourDistance(px(img, 80, 45), c.r, c.g, c.b), 2)
        << "mask " << std::hex << c.mainMask << " gun camera " << c.gunCamera;
    // Corners stay the background.
    EXPECT_LE(colourDistance(px(img, 2, 2), 0, 0, 0), 2);
  }
  expectGolden(shot(160, 90), "culling");
}

TEST_F(RenderWorld, LinearFogFadesDistantThingsIntoTheFogColour) {
  WS_REQUIRE_GL();
  content = [&](World& w, Scene&) {
    addCamera(w, "Main Camera", Vec3(0, 1, 0), Vec4(0.2f, 0.2f, 0.2f, 1));
    addBox(w, "Near", Vec3(-1.2f, 1, 6), Vec3(1), Material::unlit(Vec4(1)));
    addBox(w, "Far", Vec3(6, 1, 40), Vec3(5), Material::unlit(Vec4(1)));
    auto* sun = w.createObject("Sun");
    sun->addComponent<Light>();
  };
  load();
  RenderSettings& rs = renderSettings();
  rs.fogColor = Vec4(0.4f, 0.6f, 0.8f, 1);
  rs.fogStartDistance = 5;
  rs.fogEndDistance = 45;
  // Where the boxes land: 80 + x / z * 78 pixels across (60 degrees over 90 pixels).
  auto nearPx = [](const ImageData& img) { return px(img, 64, 45); };
  auto farPx = [](const ImageData& img) { return px(img, 92, 45); };

  rs.fog = false;
  ImageData off = shot(160, 90);
  ASSERT_GT(off.width, 0);
  EXPECT_LE(colourDistance(nearPx(off), 255, 255, 255), 2);
  EXPECT_LE(colourDistance(farPx(off), 255, 255, 255), 2);

  rs.fog = true;
  ImageData on = shot(160, 90);
  // Near: barely touched; far (about 40 units, fog ends at 45): close to the fog colour.
  EXPECT_LE(colourDistance(nearPx(on), 255, 255, 255), 12);
  EXPECT_LE(colourDistance(farPx(on), 102, 153, 204), 40);
  EXPECT_GT(colourDistance(farPx(on), 255, 255, 255), 60);
  expectGolden(off, "fog_off");
  expectGolden(on, "fog_on");
}

TEST_F(RenderWorld, FillAmountsShowTheirShareOfAnImage) {
  WS_REQUIRE_GL();
  content = [&](World& w, Scene&) {
    addCamera(w, "Main Camera", Vec3(0));
    GameObject* c = uib::canvas(w, "Canvas");
    auto filled = [&](const char* name, Vec2 pos, Vec2 size, FillMethod m, int origin, float f, Vec4 col) {
      Image* img = uib::image(c, name, uib::kBottomLeft, pos, size, {}, col);
      img->type = ImageType::Filled;
      img->fillMethod = m;
      img->fillOrigin = origin;
      img->setFillAmount(f);
    };
    // 1920x1080 reference drawn at 320x180: one image pixel is six reference units; the
    // positions are the images' centres.
    filled("Horizontal", Vec2(480, 900), Vec2(720, 120), FillMethod::Horizontal, 0, 0.3f, Vec4(0, 1, 0, 1));
    filled("Vertical", Vec2(1440, 540), Vec2(120, 720), FillMethod::Vertical, 0, 0.7f, Vec4(1, 1, 0, 1));
    filled("RadialQuarter", Vec2(360, 420), Vec2(480, 480), FillMethod::Radial360, 2, 0.25f, Vec4(1, 0, 1, 1));
    filled("RadialMost", Vec2(960, 420), Vec2(480, 480), FillMethod::Radial360, 0, 0.75f, Vec4(0, 1, 1, 1));
  };
  load();
  ImageData img = shot(320, 180);
  ASSERT_GT(img.width, 0);
  // Pixels (x, y from the top) inside and outside each fill.
  struct Probe {
    int x, y;
    int r, g, b;
  } probes[] = {
      {30, 30, 0, 255, 0},
      {100, 30, 0, 0, 0},  // horizontal, x 20..140: the left 30%
      {240, 120, 255, 255, 0},
      {240, 45, 0, 0, 0},  // vertical, y 30..150: the bottom 70%
      // A quarter clockwise from the top: the upper right quadrant only.
      {80, 90, 255, 0, 255},
      {40, 90, 0, 0, 0},
      {80, 130, 0, 0, 0},
      // Three quarters clockwise from the bottom: all but the lower right quadrant.
      {180, 130, 0, 0, 0},
      {140, 130, 0, 255, 255},
      {140, 90, 0, 255, 255},
      {180, 90, 0, 255, 255},
  };
  for (auto& p : probes) EXPECT_LE(colourDistance(px(img, p.x, p.y), p.r, p.g, p.b), 3) << p.x << "," << p.y;
  expectGolden(img, "fill");
}

TEST_F(RenderWorld, ChineseTextIsDrawnWhereItsRectIs) {
  WS_REQUIRE_GL();
  content = [&](World& w, Scene&) {
    addCamera(w, "Main Camera", Vec3(0), Vec4(0.1f, 0.15f, 0.3f, 1));
    GameObject* c = uib::canvas(w, "Canvas");
    uib::text(c, {.name = "Title", .pos = {0, 200}, .size = {1700, 200}, .text = "第1关：猎杀五只野鸭", .fontSize = 120});
    uib::text(c, {.name = "Error",
                  .pos = {0, -150},
                  .size = {1700, 200},
                  .text = "哦，出错了",
                  .fontSize = 100,
                  .color = Vec4(1, 0.8f, 0.2f, 1)})
        ->outlineColor = Vec4(0, 0, 0, 1);
  };
  load();
  ImageData img = shot(320, 180);
  ASSERT_GT(img.width, 0);
  // White glyph pixels only inside the title's band (y 40..72 of 180), none elsewhere above the second line.
  int inside = 0, outside = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 320; ++x) {
      bool white = colourDistance(px(img, x, y), 255, 255, 255) < 60;
      bool band = y >= 40 && y <= 72 && x >= 30 && x <= 290;
      if (white && band) ++inside;
      if (white && !band) ++outside;
    }
  EXPECT_GT(inside, 300);
  EXPECT_EQ(outside, 0);
  expectGolden(img, "text_cjk");
}

TEST_F(RenderWorld, TheSkyTurnsWithItsRotationParameter) {
  WS_REQUIRE_GL();
  content = [&](World& w, Scene&) {
    Camera* c = addCamera(w, "Main Camera", Vec3(0));
    c->clearFlags = CameraClearFlags::Skybox;
    c->transform().setEulerAngles(Vec3(-20, 0, 0));
  };
  load();
  ImageData clouds("rt_sky", 64, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = clouds.at(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = (x / 8) % 2 ? 255 : 0;  // stripes round the sky
    }
  Sprites::add(std::move(clouds));
  renderSettings().skybox.setTexture("rt_sky");
  renderSettings().skybox.setFloat("_Rotation", 0);
  ImageData a = shot(160, 90), a2 = shot(160, 90);
  renderSettings().skybox.setFloat("_Rotation", 11.25f);  // half a stripe
  ImageData b = shot(160, 90);
  ASSERT_GT(a.width, 0);
  EXPECT_EQ(compareImages(a, a2, 0).differing, 0);
  EXPECT_GT(compareImages(a, b, 20).differing, 160 * 90 / 4);
}

TEST_F(RenderWorld, VegetationSwaysWithTheWindGlobalsOnly) {
  WS_REQUIRE_GL();
  content = [&](World& w, Scene&) {
    addCamera(w, "Main Camera", Vec3(0, 1, -4));
    Material leaves(ShaderKind::Vegetation, Vec4(0.2f, 0.8f, 0.2f, 1));
    MeshData m = primitives::sphere(1, 16, 12);
    for (auto& c : m.colors) c.a = 1;  // fully swaying
    GameObject* tree = w.createObject("Tree");
    tree->transform().localPosition = Vec3(0, 1, 0);
    addMesh(tree, std::move(m), leaves);
  };
  load();
  frames(10);
  ShaderGlobals::setGlobalVector("AGW_WindDirection", Vec4(1, 0, 0, 0));
  ShaderGlobals::setGlobalFloat("AGW_WindAmplitude", 0.8f);
  ShaderGlobals::setGlobalFloat("AGW_WindSpeed", 4);
  ShaderGlobals::setGlobalFloat("AGW_WindToggle", 0);
  ImageData calm = shot(160, 90);
  ShaderGlobals::setGlobalFloat("AGW_WindAmplitude", 0);
  ImageData noAmplitude = shot(160, 90);
  ShaderGlobals::setGlobalFloat("AGW_WindAmplitude", 0.8f);
  ShaderGlobals::setGlobalFloat("AGW_WindToggle", 1);
  ImageData windy = shot(160, 90);
  ASSERT_GT(calm.width, 0);
  EXPECT_EQ(compareImages(calm, noAmplitude, 0).differing, 0);  // the toggle off stills it
  EXPECT_GT(compareImages(calm, windy, 20).differing, 50);
  // Plain materials ignore the wind.
  world.find("Tree")->getComponent<MeshRenderer>()->material.setShader(ShaderKind::Standard);
  ImageData still = shot(160, 90);
  ShaderGlobals::setGlobalFloat("AGW_WindToggle", 0);
  EXPECT_EQ(compareImages(still, shot(160, 90), 0).differing, 0);
}

// A grey ball lit from behind the camera: the sun's highlight lands on its middle. Only a
// material with "_Glossiness" shines, each vertex by its colour alpha: a steel vertex (1) a
// bright spot that stops short of white, a wooden one (0.3) a fainter, wider sheen; without
// it the alpha changes nothing, and the ground and plants never shine. Metal also mirrors
// the sky (the ambient light): its upper half, which reflects it, brightens, and its lower
// half, which reflects the ground, does not.
TEST_F(RenderWorld, OnlyGlossyMaterialsShineAndEachVertexByItsGloss) {
  WS_REQUIRE_GL();
  MeshRenderer* ball = nullptr;
  Light* sun = nullptr;
  content = [&](World& w, Scene&) {
    addCamera(w, "Main Camera", Vec3(0), Vec4(0, 0, 0, 1));
    GameObject* go = w.createObject("Ball");
    go->transform().localPosition = Vec3(0, 0, 4);
    ball = addMesh(go, primitives::sphere(1, 48, 32, glm::vec4(0.3f, 0.3f, 0.3f, 1)), Material(ShaderKind::Standard));
    sun = w.createObject("Sun")->addComponent<Light>();
    sun->color = Vec4(1);
  };
  load();
  // The sun's lobe alone first: no sky to mirror.
  renderSettings().ambientLight = Vec4(0, 0, 0, 1);
  auto withGloss = [&](float gloss) {
    auto mesh = std::make_shared<MeshData>(*ball->mesh);
    for (auto& c : mesh->colors) c.a = gloss;
    ball->mesh = mesh;
  };
  auto lum = [](const ImageData& img, int x, int y = 45) { return int(px(img, x, y)[0]); };
  const int mid = 80, off = 86;  // the middle, and a little way out from it

  ImageData plain = shot(160, 90);
  ASSERT_GT(plain.width, 0);
  withGloss(0.3f);
  EXPECT_EQ(compareImages(plain, shot(160, 90), 0).differing, 0) << "vertex alpha alone does nothing";
  ball->material.setFloat("_Glossiness", 0.0f);
  EXPECT_EQ(compareImages(plain, shot(160, 90), 0).differing, 0) << "a zero strength skips the highlight";

  ball->material.setFloat("_Glossiness", 0.6f);
  const ImageData wood = shot(160, 90);
  withGloss(1.0f);
  const ImageData steel = shot(160, 90);
  withGloss(0.0f);
  EXPECT_EQ(compareImages(plain, shot(160, 90), 0).differing, 0) << "a part with no gloss (rubber) stays matt";

  EXPECT_GT(lum(steel, mid), lum(plain, mid) + 60) << "steel shines";
  EXPECT_LT(lum(steel, mid), 250) << "without blowing out to white";
  EXPECT_GT(lum(wood, mid), lum(plain, mid) + 10) << "wood has a sheen";
  EXPECT_LT(lum(wood, mid), lum(steel, mid) - 30) << "fainter than steel";
  // Steel's spot is tight, wood's wide: a little way out steel has lost more of its peak.
  const float steelKeeps = float(lum(steel, off) - lum(plain, off)) / float(lum(steel, mid) - lum(plain, mid));
  const float woodKeeps = float(lum(wood, off) - lum(plain, off)) / float(lum(wood, mid) - lum(plain, mid));
  EXPECT_LT(steelKeeps, woodKeeps - 0.2f);

  // The sky, with the sun gone: above the middle the ball reflects it, below it the ground.
  sun->intensity = 0;
  renderSettings().ambientLight = Vec4(0.5f, 0.5f, 0.5f, 1);
  const int above = 33, below = 57;
  ball->material.setFloat("_Glossiness", 0.0f);
  const ImageData matt = shot(160, 90);
  ball->material.setFloat("_Glossiness", 0.6f);
  withGloss(1.0f);
  const ImageData mirror = shot(160, 90);
  EXPECT_GT(lum(mirror, mid, above), lum(matt, mid, above) + 20);
  EXPECT_LE(lum(mirror, mid, below), lum(matt, mid, below) + 2);

  // The same strength on the other lit kinds changes nothing.
  for (ShaderKind k : {ShaderKind::Terrain, ShaderKind::Vegetation}) {
    Material m(k);
    const ImageData without = (ball->material = m, shot(160, 90));
    m.setFloat("_Glossiness", 0.6f);
    EXPECT_EQ(compareImages(without, shot(160, 90), 0).differing, 0) << int(k);
  }
}

// Below full size the scene draws into its own target and is stretched onto the frame; the
// HUD on top keeps every pixel. A blue wall whose left edge falls mid-frame and a green HUD
// bar ending at a pixel boundary: the wall keeps its place within a stretched pixel, the
// bar's edge stays exact, and full size again gives the same picture as before.
TEST_F(RenderWorld, SceneScaleSoftensTheSceneButNotTheHud) {
  WS_REQUIRE_GL();
  content = [&](World& w, Scene&) {
    addCamera(w, "Main Camera", Vec3(0));
    addBox(w, "Wall", Vec3(1.5f, 0, 3), Vec3(3, 3, 0.1f), Material::unlit(Vec4(0, 0, 1, 1)));
    GameObject* c = uib::canvas(w, "HUD");
    // 1920x1080 reference drawn at 320x180: six reference units a pixel; x 0..600 is 0..100.
    uib::image(c, "Bar", uib::kBottomLeft, Vec2(300, 90), Vec2(600, 180), {}, Vec4(0, 1, 0, 1));
  };
  load();
  const ImageData full = shot(320, 180);
  ASSERT_GT(full.width, 0);
  int edge = -1;  // the wall's first blue column on the middle row, at full size
  for (int x = 0; x < full.width && edge < 0; ++x)
    if (colourDistance(px(full, x, 90), 0, 0, 255) <= 2) edge = x;
  ASSERT_GT(edge, 110) << "the wall should start right of the bar";

  setOffscreenSceneScale(0.5f);
  const ImageData half = shot(320, 180);
  setOffscreenSceneScale(1.0f);
  ASSERT_GT(half.width, 0);
  // The scene is there, stretched: blue well inside the wall, black well outside it.
  EXPECT_LE(colourDistance(px(half, edge + 4, 90), 0, 0, 255), 2);
  EXPECT_LE(colourDistance(px(half, edge - 4, 90), 0, 0, 0), 2);
  EXPECT_LE(colourDistance(px(full, 250, 90), 0, 0, 255), 2);
  EXPECT_LE(colourDistance(px(half, 250, 90), 0, 0, 255), 2);
  // The HUD bar ends exactly at x 100, as at full size.
  for (const ImageData* img : {&full, &half}) {
    EXPECT_LE(colourDistance(px(*img, 99, 170), 0, 255, 0), 2);
    EXPECT_LE(colourDistance(px(*img, 100, 170), 0, 0, 0), 2);
  }
  // Stretched, the wall's edge is softer than at full size; full size again is as before.
  EXPECT_GT(compareImages(half, full, 8).differing, 0);
  EXPECT_EQ(compareImages(shot(320, 180), full, 0).differing, 0);
}
