#include "level/LevelScenery.h"

#include "platform/render/RenderSettings.h"

namespace ws::scenery {

const SceneryRow* rowFor(int level) {
  if (level < 0 || level > 19) return nullptr;
  for (const SceneryRow& r : kRows)
    if (r.levels & (1u << level)) return &r;
  return nullptr;
}

bool isSnowLevel(int level) { return level >= 0 && level <= 19 && (kRows[2].levels & (1u << level)); }

const char* huntingSceneFor(int level) { return isSnowLevel(level) ? "Winter_Mode_Scripts" : "FowlField"; }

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
  r.fogMode = fog.linear ? FogMode::Linear : FogMode::Exponential;
  r.fogStartDistance = fog.startDistance;
  r.fogEndDistance = fog.endDistance;
  r.haloStrength = fog.haloStrength;
  r.fogColor = fog.color;
}

}  // namespace ws::scenery
