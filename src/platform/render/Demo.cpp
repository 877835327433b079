/*
 * Builds a demonstration scene in one pass: lighting, camera, meshes, particles and a HUD, with
 * its cloud image and beep computed in code instead of loaded. A driver component on the lighting
 * object then animates the sky, the wind values, one spinning box and one dial each time it
 * updates. The driver is created early and receives pointers to the box and the dial once those
 * exist. The button and text field work through callbacks that hold handles to the widgets they
 * change.
 */
#include "platform/render/Demo.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sprites.h"
#include "platform/ui/UiBuilder.h"

namespace ws {

namespace {

// Turns the sky and keeps the wind blowing; everything on game time.
class DemoDriver : public Component {
  WS_COMPONENT(DemoDriver)
 public:
  float skyDegreesPerSecond = 6.0f;
  // Plain borrowed pointers, with no handle to check: while they are set, the spinner object and
  // the dial have to stay alive for as long as this component updates.
  Transform* spinner = nullptr;
  Image* dial = nullptr;

  void update() override {
    float t = float(world().time().time);
    // Taken by reference, so the rotation is set on the material held in the settings. It is
    // computed from total time instead of being added up per frame, so it does not drift with the
    // frame rate.
    Material& sky = renderSettings().skybox;
    if (sky) sky.setFloat("_Rotation", t * skyDegreesPerSecond);
    ShaderGlobals::setGlobalFloat("AGW_WindToggle", 1.0f);
    ShaderGlobals::setGlobalVector("AGW_WindDirection", Vec4(1, 0, 0.3f, 0));
    ShaderGlobals::setGlobalFloat("AGW_WindAmplitude", 0.35f);
    ShaderGlobals::setGlobalFloat("AGW_WindSpeed", 4.0f);
    ShaderGlobals::setGlobalFloat("AGW_WindScale", 0.5f);
    ShaderGlobals::setGlobalFloat("AGW_WindTreeStiffness", 0.5f);
    // Scaling by deltaTime makes the turn 40 per second at any frame rate.
    if (spinner) spinner->rotate(Vec3(0, 40.0f * world().time().deltaTime, 0));
    // The sine is moved from -1..1 to 0..1, the range of a fill. One full swing takes 2π / 1.5,
    // about 4.2 seconds.
    if (dial) dial->setFillAmount(0.5f + 0.5f * std::sin(t * 1.5f));
  }
};

ImageData cloudTexture() {
  // Soft bands of cloud from a few sine layers: cheap, smooth and the same every run.
  const int w = 256, h = 128;
  ImageData img("demo_sky_clouds", w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // u covers one whole turn across the width and is multiplied only by whole numbers below, so
      // the pattern's left and right edges meet without a seam.
      float u = x / float(w) * 2 * math::kPi, v = y / float(h);
      float n =
          std::sin(u * 3 + std::sin(v * 9) * 1.5f) * 0.5f + std::sin(u * 7 + v * 13) * 0.3f + std::sin(u * 13 - v * 21) * 0.2f;
      // Only above the horizon (v = 1 is the zenith row, v = 0 the nadir: the image is top row first).
      float height = 1.0f - v;
      // The band fades in from height 0.52 and is gone again at 0.9. At height 0.6 the first
      // factor is 0.08 * 6 = 0.48 and the second is capped at 1, giving 0.48.
      float band = std::clamp((height - 0.52f) * 6.0f, 0.0f, 1.0f) * std::clamp((0.9f - height) * 5.0f, 0.0f, 1.0f);
      // Noise of 0.1 or less leaves clear sky. With noise 0.5 and a full band, a is 0.4 * 1.6 =
      // 0.64, stored as alpha 140; the largest possible alpha is 220, so the byte cannot overflow.
      float a = std::clamp((n - 0.1f) * 1.6f, 0.0f, 1.0f) * band;
      uint8_t* p = img.at(x, h - 1 - y);
      p[0] = p[1] = p[2] = 250;
      p[3] = uint8_t(a * 220);
    }
  return img;
}

AudioClipRef beepClip() {
  auto c = std::make_shared<AudioClip>();
  c->name = demo::kBeep;
  c->sampleRate = 44100;
  // 0.15 seconds in whole-number arithmetic: 44100 * 15 / 100 = 6615 samples.
  const int n = c->sampleRate * 15 / 100;
  c->samples.resize(n);
  for (int i = 0; i < n; ++i) {
    float t = float(i) / c->sampleRate;
    // The volume climbs from 0 to full in the first 5 ms, which avoids a click at the start, while
    // the exponential decay brings it down to about 7% by the end of the clip.
    float env = std::min(1.0f, t * 200.0f) * std::exp(-t * 18.0f);
    // The fundamental plus its octave at 0.3 can reach at most 0.5 * 1.3 = 0.65, so the samples
    // stay inside -1..1 without clamping.
    c->samples[i] = 0.5f * env * (std::sin(2 * math::kPi * 880 * t) + 0.3f * std::sin(2 * math::kPi * 1760 * t));
  }
  return c;
}

// Mesh and material are taken by value and moved on, so callers can pass temporaries, or a named
// material they go on using.
GameObject* meshObject(World& w, const std::string& name, MeshData mesh, Material mat, Vec3 pos, Vec3 euler = Vec3(0)) {
  GameObject* go = w.createObject(name);
  go->transform().localPosition = pos;
  go->transform().localRotation = math::euler(euler);
  addMesh(go, std::move(mesh), std::move(mat));
  return go;
}

// A round tree whose canopy sways: colour alpha is the sway weight, rising with height.
MeshData treeCanopy(Vec4 color) {
  MeshData m = primitives::sphere(1.6f, 14, 10, color);
  // The sphere has radius 1.6, so y = -1.6 gives weight 0, the centre 0.5 and the top 1. The loop
  // needs one colour for every position in the mesh. The radius appears three times here and has
  // to be changed in all of them.
  for (size_t i = 0; i < m.positions.size(); ++i) m.colors[i].a = std::clamp((m.positions[i].y + 1.6f) / 3.2f, 0.0f, 1.0f);
  return m;
}

}  // namespace

void buildRenderDemo(World& w, Scene&) {
  Sprites::addDefaults();
  // Sprites and clips are looked up by name before being made, so building the scene a second time
  // reuses the cloud image and the beep.
  if (!Sprites::has("demo_sky_clouds")) Sprites::add(cloudTexture());
  AudioClipRef beep = AudioClips::get(demo::kBeep);
  if (!beep) {
    beep = beepClip();
    AudioClips::add(beep);
  }

  // Lighting comes with the scene.
  GameObject* lighting = w.createObject("Lighting");
  auto* sl = lighting->addComponent<SceneLighting>();
  sl->settings.ambientLight = Vec4(0.36f, 0.38f, 0.44f, 1);
  sl->settings.fog = true;
  sl->settings.fogColor = Vec4(0.70f, 0.77f, 0.86f, 1);
  sl->settings.fogStartDistance = 10.0f;
  sl->settings.fogEndDistance = 75.0f;
  Material sky = makeDefaultSkybox();
  sky.setColor(Vec4(0.22f, 0.45f, 0.85f, 1));
  // The same colour as the fog above, so that geometry lost in the fog blends into the horizon.
  // Change the two together.
  sky.setVector("_HorizonColor", Vec4(0.70f, 0.77f, 0.86f, 1));
  sky.setVector("_GroundColor", Vec4(0.45f, 0.47f, 0.45f, 1));
  sky.setTexture("demo_sky_clouds");
  sl->settings.skybox = sky;
  // Its spinner and dial are still null here and are assigned further down, once those objects
  // exist; update() skips whichever is null.
  auto* driver = lighting->addComponent<DemoDriver>();

  GameObject* sun = w.createObject("Sun");
  sun->transform().localRotation = math::euler(45.0f, -35.0f, 0.0f);
  sun->addComponent<Light>()->intensity = 0.95f;

  GameObject* camGo = w.createObject("Main Camera");
  // Camera::main looks cameras up by this exact tag.
  camGo->tag = "MainCamera";
  camGo->transform().localPosition = Vec3(0, 3.2f, -9.0f);
  camGo->transform().lookAt(Vec3(0, 2.4f, 6.0f));
  Camera* cam = camGo->addComponent<Camera>();
  cam->fieldOfView = 60;
  cam->farClip = 600;

  meshObject(w, "Ground", primitives::plane(400, 8, Vec4(0.36f, 0.55f, 0.26f, 1)), Material(ShaderKind::Terrain), Vec3(0));

  // Two rows of boxes and balls walking into the fog.
  const Vec4 colours[] = {{0.85f, 0.25f, 0.2f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.25f, 0.5f, 0.9f, 1}, {0.9f, 0.9f, 0.9f, 1}};
  for (int i = 0; i < 8; ++i) {
    // Rows run from z = 4 to z = 67. Seen from the camera at z = -9 the last row is 76 deep, just
    // past the fog's end distance of 75.
    float z = 4.0f + i * 9.0f;
    Material m(ShaderKind::Standard, colours[i % 4]);
    meshObject(w, "Box" + std::to_string(i), primitives::box(Vec3(2.0f)), m, Vec3(-5.0f, 1.0f, z), Vec3(0, i * 17.0f, 0));
    // The colour index is shifted by two so that a ball never matches the box beside it: row 0
    // uses colours 0 and 2, row 3 uses 3 and 1. The height 1.2 equals the radius, which rests the
    // ball on the ground at y = 0.
    meshObject(w, "Ball" + std::to_string(i), primitives::sphere(1.2f, 24, 16),
               Material(ShaderKind::Standard, colours[(i + 2) % 4]), Vec3(5.0f, 1.2f, z));
  }
  GameObject* spinner =
      meshObject(w, "Spinner", primitives::box(Vec3(1.4f)), Material(ShaderKind::Standard, Vec4(0.95f, 0.45f, 0.15f, 1)),
                 Vec3(-1.6f, 1.3f, 1.0f), Vec3(20, 30, 0));
  driver->spinner = &spinner->transform();

  GameObject* target = meshObject(w, "Target", primitives::sphere(0.9f, 24, 16),
                                  Material(ShaderKind::Standard, Vec4(0.55f, 0.35f, 0.2f, 1)), Vec3(1.8f, 0.9f, 2.0f));
  // collectDrawList finds this component from the renderer's object and attaches it to the draw
  // item, which countFrame then counts as a second draw of the mesh.
  target->addComponent<Outline>()->color = Vec4(1.0f, 0.9f, 0.2f, 1);

  for (int i = 0; i < 3; ++i) {
    // The trees recede to the right: (-11, 24), (0, 30) and (11, 36) in x and z.
    Vec3 base(-11.0f + i * 11.0f, 0, 24.0f + i * 6.0f);
    meshObject(w, "Trunk" + std::to_string(i), primitives::box(Vec3(0.5f, 3.0f, 0.5f), Vec4(0.45f, 0.3f, 0.18f, 1)),
               Material(ShaderKind::Standard), base + Vec3(0, 1.5f, 0));
    Material leaves(ShaderKind::Vegetation, Vec4(1));
    leaves.setScenery(SceneryGroup::Tree);
    // With its centre at 4.2 and radius 1.6 the canopy starts at 2.6, below the trunk's top at
    // 3.0, so no gap shows between them.
    meshObject(w, "Canopy" + std::to_string(i), treeCanopy(Vec4(0.2f, 0.5f, 0.18f, 1)), leaves, base + Vec3(0, 4.2f, 0));
  }

  GameObject* fountain = w.createObject("Sparks");
  fountain->transform().localPosition = Vec3(0.2f, 0.2f, 5.0f);
  fountain->transform().localRotation = math::euler(-90, 0, 0);  // +z turned up
  auto* ps = fountain->addComponent<ParticleSystem>();
  // A rate of 40 with a lifetime of 1.4 settles at about 56 live particles.
  ps->rateOverTime = 40;
  ps->startSpeed = 4.5f;
  ps->startLifetime = 1.4f;
  ps->startSize = 0.28f;
  ps->gravityModifier = 0.6f;
  ps->coneAngle = 18;
  ps->startColor = Vec4(1.0f, 0.8f, 0.35f, 1);
  ps->endSizeScale = 0.4f;

  // The HUD.
  GameObject* canvas = uib::canvas(w, demo::kCanvas);
  Text* title = uib::text(canvas, {.name = "Title",
                                   .anchor = uib::kTopLeft,
                                   .pos = {560, -60},
                                   .size = {1040, 80},
                                   .text = "Wildscope 渲染演示 · Render demo",
                                   .fontSize = 54,
                                   .align = TextAnchor::MiddleLeft});
  title->bold = true;
  title->outlineColor = Vec4(0, 0, 0, 0.7f);
  uib::text(canvas, {.name = "Subtitle",
                     .anchor = uib::kTopLeft,
                     .pos = {560, -125},
                     .size = {1040, 50},
                     .text = "光照、雾、天空与粒子 · light, fog, sky and particles",
                     .fontSize = 32,
                     .color = Vec4(1, 1, 1, 0.9f),
                     .align = TextAnchor::MiddleLeft})
      ->outlineColor = Vec4(0, 0, 0, 0.6f);

  // The names Clicks, ClickButton, NameField and Echo are also the last parts of the paths in
  // namespace demo, so a rename has to be made in both places.
  Text* clicks = uib::text(canvas, {.name = "Clicks",
                                    .anchor = uib::kBottomLeft,
                                    .pos = {300, 250},
                                    .size = {520, 50},
                                    .text = "点击次数 Clicks: 0",
                                    .fontSize = 34});
  clicks->outlineColor = Vec4(0, 0, 0, 0.6f);
  auto* voice = canvas->addComponent<AudioSource>();
  voice->clip = beep;
  // Held through a shared pointer so that every copy of the click callback counts on the same
  // number.
  auto count = std::make_shared<int>(0);
  // The callbacks keep handles, not raw pointers, and test the result of get() on each call, so a
  // click does nothing to a widget whose handle yields null.
  Handle<Text> clicksH(clicks);
  Handle<AudioSource> voiceH(voice);
  Button* btn = uib::button(canvas, {.name = "ClickButton",
                                     .anchor = uib::kBottomLeft,
                                     .pos = {300, 150},
                                     .size = {420, 120},
                                     .label = "点击我 Click me",
                                     .fontSize = 44,
                                     .color = Vec4(0.2f, 0.55f, 0.95f, 1),
                                     .onClick = [count, clicksH, voiceH] {
                                       ++*count;
                                       if (Text* t = clicksH.get()) t->text = "点击次数 Clicks: " + std::to_string(*count);
                                       if (AudioSource* a = voiceH.get()) a->playOneShot(a->clip);
                                     }});
  if (auto* img = btn->gameObject()->getComponent<Image>()) img->type = ImageType::Sliced;

  InputField* field =
      uib::inputField(canvas, "NameField", uib::kBottomLeft, Vec2(1000, 150), Vec2(560, 100), "在这里输入中文 Type here", 36);
  if (auto* img = field->gameObject()->getComponent<Image>()) img->type = ImageType::Sliced;
  field->characterLimit = 24;
  Text* echo = uib::text(canvas, {.name = "Echo",
                                  .anchor = uib::kBottomLeft,
                                  .pos = {1000, 250},
                                  .size = {560, 50},
                                  .text = "你输入了：",
                                  .fontSize = 32,
                                  .align = TextAnchor::MiddleLeft});
  echo->outlineColor = Vec4(0, 0, 0, 0.6f);
  Handle<Text> echoH(echo);
  // The callback gets the field's text as s and rebuilds the whole label from it, so nothing
  // accumulates between edits.
  field->onValueChanged.push_back([echoH](const std::string& s) {
    if (Text* t = echoH.get()) t->text = "你输入了：" + s;
  });

  // Fill amounts: a bar, a column and a dial.
  uib::image(canvas, "BarBack", uib::kTopRight, Vec2(-260, -60), Vec2(400, 36), {}, Vec4(0, 0, 0, 0.45f));
  Image* bar = uib::image(canvas, "Bar", uib::kTopRight, Vec2(-260, -60), Vec2(400, 36), {}, Vec4(0.3f, 0.9f, 0.35f, 1));
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  // The label below states 65% as fixed text; change the two together. The bar shares BarBack's
  // rectangle, which leaves the dark backing visible in the unfilled part.
  bar->setFillAmount(0.65f);
  uib::text(canvas, {.name = "BarLabel",
                     .anchor = uib::kTopRight,
                     .pos = {-260, -110},
                     .size = {400, 40},
                     .text = "弹药 Ammo 65%",
                     .fontSize = 28})
      ->outlineColor = Vec4(0, 0, 0, 0.6f);
  Image* dial =
      uib::image(canvas, "Dial", uib::kTopRight, Vec2(-110, -220), Vec2(120, 120), "round", Vec4(1.0f, 0.8f, 0.2f, 0.95f));
  dial->type = ImageType::Filled;
  dial->fillMethod = FillMethod::Radial360;
  dial->fillOrigin = 2;
  driver->dial = dial;
  Image* column = uib::image(canvas, "Column", uib::kTopRight, Vec2(-240, -220), Vec2(40, 120), {}, Vec4(0.9f, 0.3f, 0.3f, 1));
  column->type = ImageType::Filled;
  column->fillMethod = FillMethod::Vertical;
  column->setFillAmount(0.4f);

  // A list longer than its view, clipped to it.
  GameObject* listView = uib::rect(canvas, "List", uib::kRight, Vec2(-200, -40), Vec2(320, 300));
  listView->addComponent<Image>()->color = Vec4(0, 0, 0, 0.4f);
  auto* sv = listView->addComponent<ScrollView>();
  // Twelve rows of 56 make the content 672 high against a view of 300, which is what gives the
  // list something to scroll.
  GameObject* content = uib::rect(listView, "Content", uib::kTop, Vec2(0, 0), Vec2(320, 12 * 56));
  auto* crt = content->getComponent<RectTransform>();
  // With the pivot on its top edge, position 0 lines the content's top up with the top of the view
  // and the rows hang down from there.
  crt->pivot = Vec2(0.5f, 1.0f);
  crt->setAnchoredPosition(Vec2(0, 0));
  sv->content = crt;
  const char* animals[] = {"野鸭 Duck", "老鹰 Eagle", "鹿 Deer", "熊 Bear"};
  for (int i = 0; i < 12; ++i) {
    // Rows are 56 apart, starting half a step down: row 0 sits at -28 and row 11 at -644, which
    // ends the last row at the content's full 672. A height of 52 leaves 4 between neighbours.
    Text* row = uib::text(content, {.name = "Row" + std::to_string(i),
                                    .anchor = uib::kTop,
                                    .pos = {0, -28 - i * 56.0f},
                                    .size = {300, 52},
                                    .text = std::to_string(i + 1) + ". " + animals[i % 4],
                                    .fontSize = 30,
                                    .align = TextAnchor::MiddleLeft});
    row->wrap = false;
  }
  // 84 is one and a half rows, so the list opens with a row cut by its top edge and the clipping
  // can be seen. This comes last because the scroll view needs its content set first.
  sv->scrollBy(Vec2(0, 84));
}

}  // namespace ws
