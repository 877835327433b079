/*
 * Fills a world with a fixed, repeatable scene in one call: lighting, camera and ground first,
 * then a grid of meshes, then the HUD. Positions, colours and texts come from loop indices and
 * constants, with no random numbers, so benchmarks that build it draw the same content and their
 * figures can be compared. The function has the signature scene registration expects, so it is
 * passed to registerScene and runs when the scene loads. Sprites are registered before the HUD
 * images that name them.
 */
#pragma once
// The render benchmark's scene: 200 meshes in view under fog and sky, with a HUD as busy as a
// level's. Shared by the benchmarks that compare against it.
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sprites.h"
#include "platform/ui/UiBuilder.h"

namespace ws::bench {

// 200 meshes in view: boxes and balls of eight materials spread over a field, a ground,
// and a HUD as busy as a level's: counters, a board, buttons, bars, a radar and a list.
inline void buildBenchScene(World& w, Scene&) {
  Sprites::addDefaults();
  auto* lighting = w.createObject("Lighting")->addComponent<SceneLighting>();
  lighting->settings.fog = true;
  // The rows below stand 20 to 128 units ahead of the camera in z, so the nearest lie before the
  // fog starts and the farthest about 45% of the way through it: (128 - 30) / (250 - 30).
  lighting->settings.fogStartDistance = 30;
  lighting->settings.fogEndDistance = 250;
  lighting->settings.fogColor = Vec4(0.7f, 0.75f, 0.8f, 1);
  lighting->settings.skybox = makeDefaultSkybox();
  GameObject* sun = w.createObject("Sun");
  sun->addComponent<Light>();
  sun->transform().localRotation = math::euler(50, -30, 0);
  GameObject* cam = w.createObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = Vec3(0, 6, -20);
  // The position has to be set first, since the aim is worked out from where the camera stands.
  cam->transform().lookAt(Vec3(0, 2, 60));
  cam->addComponent<Camera>()->farClip = 800;
  GameObject* ground = w.createObject("Ground");
  addMesh(ground, primitives::plane(800, 16, Vec4(0.35f, 0.5f, 0.25f, 1)), Material(ShaderKind::Terrain));

  std::vector<Material> materials;
  // Red climbs from 0.3 to 0.86 while green falls from 0.8 to 0.31, so the eight materials all
  // differ.
  for (int i = 0; i < 8; ++i) materials.emplace_back(ShaderKind::Standard, Vec4(0.3f + 0.08f * i, 0.8f - 0.07f * i, 0.4f, 1));
  // The two meshes are built once and shared by pointer, so the objects add draws without adding
  // copies of the geometry.
  auto box = std::make_shared<const MeshData>(primitives::box(Vec3(1.5f)));
  auto ball = std::make_shared<const MeshData>(primitives::sphere(1.0f, 16, 12));
  // 199 objects and the ground make the 200 meshes.
  for (int i = 0; i < 199; ++i) {
    GameObject* go = w.createObject("Thing" + std::to_string(i));
    int row = i / 20, col = i % 20;
    // Columns are centred on x = 0 and spread with distance, as the camera's view does. Row 0 runs
    // from -38 to 38 at z = 0; row 9 is 2.35 times wider, so its first object is at x = -89.3, z =
    // 108.
    go->transform().localPosition = Vec3((col - 9.5f) * 4.0f * (1 + row * 0.15f), 1.0f, row * 12.0f);
    // Eight is even, so a material stays with one shape: even indices are balls, odd ones boxes.
    // That leaves eight mesh and material pairs among the 199 objects.
    go->addComponent<MeshRenderer>(i % 2 ? box : ball, materials[i % materials.size()]);
  }

  GameObject* c = uib::canvas(w, "HUD");
  uib::text(c, {.name = "Title",
                .anchor = uib::kTop,
                .pos = {0, -50},
                .size = {1200, 70},
                .text = "第7关：猎杀五只野鸭和两只老鹰",
                .fontSize = 52})
      ->outlineColor = Vec4(0, 0, 0, 0.7f);
  uib::text(
      c, {.name = "Timer", .anchor = uib::kTopLeft, .pos = {200, -50}, .size = {300, 60}, .text = "时间 1:00", .fontSize = 44});
  uib::text(
      c,
      {.name = "Coins", .anchor = uib::kTopRight, .pos = {-200, -50}, .size = {300, 60}, .text = "金币 12345", .fontSize = 44});
  GameObject* board = uib::rect(c, "Board", uib::kLeft, Vec2(220, 100), Vec2(380, 300));
  board->addComponent<Image>()->color = Vec4(0, 0, 0, 0.5f);
  const char* names[] = {"野鸭 Duck", "老鹰 Eagle", "鹿 Deer", "熊 Bear"};
  // Rows are 70 apart and 60 high, so they don't overlap: y is -40, -110, -180 and -250 inside the
  // 300-high board.
  for (int i = 0; i < 4; ++i) {
    uib::text(board, {.name = std::string("Name") + std::to_string(i),
                      .anchor = uib::kTopLeft,
                      .pos = {120, -40 - i * 70.0f},
                      .size = {220, 60},
                      .text = names[i],
                      .fontSize = 34,
                      .align = TextAnchor::MiddleLeft});
    uib::text(board, {.name = std::string("Count") + std::to_string(i),
                      .anchor = uib::kTopRight,
                      .pos = {-60, -40 - i * 70.0f},
                      .size = {100, 60},
                      .text = "3/5",
                      .fontSize = 34});
    Image* star = uib::image(board, std::string("Star") + std::to_string(i), uib::kTopRight, Vec2(-150, -40 - i * 70.0f),
                             Vec2(40, 40), "round", Vec4(1, 0.85f, 0.2f, 1));
    star->type = ImageType::Filled;
    star->fillMethod = FillMethod::Radial360;
    star->setFillAmount(0.6f);
  }
  const char* buttons[] = {"开火 Fire", "瞄准 Aim", "换枪 Switch", "暂停 Pause", "装弹 Reload"};
  // Three buttons to a row, counted leftward from the right edge, then upward. Button 4 is column
  // 1, row 1, at (-410, 320); the 260 step leaves a gap of 30 between 230-wide buttons.
  for (int i = 0; i < 5; ++i)
    uib::button(c, {.name = std::string("Button") + std::to_string(i),
                    .anchor = uib::kBottomRight,
                    .pos = Vec2(-150 - (i % 3) * 260.0f, 120 + (i / 3) * 200.0f),
                    .size = {230, 150},
                    .label = buttons[i],
                    .fontSize = 36,
                    .color = Vec4(0.2f, 0.5f, 0.9f, 0.9f)});
  Image* ammo = uib::image(c, "Ammo", uib::kBottomLeft, Vec2(300, 80), Vec2(400, 40), {}, Vec4(0.9f, 0.7f, 0.2f, 1));
  ammo->type = ImageType::Filled;
  ammo->setFillAmount(0.7f);
  uib::text(c, {.name = "AmmoText",
                .anchor = uib::kBottomLeft,
                .pos = {300, 140},
                .size = {400, 50},
                .text = "弹药 Ammo 7/30",
                .fontSize = 34});
  uib::image(c, "Radar", uib::kTopRight, Vec2(-150, -250), Vec2(220, 220), "round", Vec4(0, 0.3f, 0, 0.6f));
  // Blips step 18 to the right and cycle through three heights, so blip 7 sits at (-94, -220).
  for (int i = 0; i < 8; ++i)
    uib::image(c, "Blip" + std::to_string(i), uib::kTopRight, Vec2(-220 + i * 18.0f, -250 + (i % 3) * 30.0f), Vec2(14, 14),
               "round", Vec4(1, 0.2f, 0.2f, 1));
  uib::image(c, "Crosshair", uib::kCenter, Vec2(0), Vec2(60, 60), "round", Vec4(1, 1, 1, 0.5f));
}

}  // namespace ws::bench
