#include "level/LevelScenery.h"

namespace ws::scenery {

const SceneryRow* rowFor(int level) {
  if (level < 0 || level > 19) return nullptr;
  for (const SceneryRow& r : kRows)
    if (r.levels & (1u << level)) return &r;
  return nullptr;
}

bool isSnowLevel(int level) { return level >= 0 && level <= 19 && (kRows[2].levels & (1u << level)); }

const char* huntingSceneFor(int level) { return isSnowLevel(level) ? "Winter_Mode_Scripts" : "FowlField"; }

// The renderer's scene settings are not in yet; the look is recorded so the scene (and the
// state dump) can show it, and these three are where the renderer gets written.
void applyAmbient(SceneryLook& look, const Vec4& color) {
  look.ambientSet = true;
  look.ambient = color;
}

void applySkybox(SceneryLook& look, const std::string& material) { look.skybox = material; }

void applyFog(SceneryLook& look, const FogLook& fog) {
  look.fogSet = true;
  look.fog = fog;
}

}  // namespace ws::scenery
