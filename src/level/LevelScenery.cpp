/*
 * Turns a level number into scenery by asking ladder::kMain for its kind and matching that against
 * kRows, so levels of one kind share a row. The apply functions know nothing of levels: they take
 * the values handed to them.
 */
#include "level/LevelScenery.h"

#include "platform/render/RenderSettings.h"

namespace ws::scenery {

const SceneryRow* rowFor(int level) {
  const ladder::Scenery kind = ladder::kMain.sceneryOf(level);
  for (const SceneryRow& r : kRows)
    if (r.kind == kind) return &r;
  // Also the result for a kind that has no row, so callers must check before using it.
  return nullptr;
}

bool isSnowLevel(int level) { return ladder::kMain.sceneryOf(level) == ladder::Scenery::Snow; }

const char* huntingSceneFor(int level) { return ladder::kMain.sceneOf(level); }

void applyAmbient(World& w, SceneryLook& look, const Vec4& color) {
  look.ambientSet = true;
  look.ambient = color;
  renderSettings(w).ambientLight = color;
}

void applySkybox(World& w, SceneryLook& look, const Material& material) {
  look.skybox = material;
  renderSettings(w).skybox = material;
}

void applyFog(World& w, SceneryLook& look, const FogLook& fog) {
  look.fogSet = true;
  look.fog = fog;
  RenderSettings& r = renderSettings(w);
  r.fog = fog.enabled;
  // Both distances are written below in either mode.
  r.fogMode = fog.linear ? FogMode::Linear : FogMode::Exponential;
  r.fogStartDistance = fog.startDistance;
  r.fogEndDistance = fog.endDistance;
  r.haloStrength = fog.haloStrength;
  r.fogColor = fog.color;
}

}  // namespace ws::scenery
