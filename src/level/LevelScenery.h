#pragma once
// Which scenery belongs to a main-ladder level and which hunting scene plays it.
#include <cstdint>
#include <string>

#include "level/Ladder.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "progress/SceneNames.h"

namespace ws {
class World;
}

namespace ws::scenery {

struct FogLook {
  bool enabled = false;
  bool linear = true;
  float startDistance = 0.0f;
  float endDistance = 0.0f;
  float haloStrength = 0.0f;
  Vec4 color{0.0f};
};

struct SceneryRow {
  ladder::Scenery kind;  // the levels that use this row say so in the ladder
  const char* scene;     // loaded additively over the hunting scene
  bool setsAmbient;
  Vec4 ambient;
  bool desertSky;  // the sky becomes the level controller's desert material
  bool snowFog;
};

inline const FogLook kSnowFog{true, true, 90.3f, 868.0f, 0.5f, Vec4(183.0f / 255, 186.0f / 255, 193.0f / 255, 1.0f)};

inline const SceneryRow kRows[3] = {
    {ladder::Scenery::Jungle, scenenames::kJungleScenery, true, Vec4(1.0f, 218.0f / 255, 124.0f / 255, 0.0f), false, false},
    {ladder::Scenery::Desert, scenenames::kDesertScenery, true, Vec4(116.0f / 255, 115.0f / 255, 108.0f / 255, 0.0f), true,
     false},
    {ladder::Scenery::Snow, scenenames::kSnowScenery, false, Vec4(0.0f), false, true},
};

// The row of a main-ladder level, or nullptr for a number outside the ladder.
const SceneryRow* rowFor(int level);
// The snow levels play in "Winter_Mode_Scripts", the others in "FowlField".
bool isSnowLevel(int level);
const char* huntingSceneFor(int level);

// What the level controller has asked of the renderer: ambient light, sky and fog.
struct SceneryLook {
  bool ambientSet = false;
  Vec4 ambient{0.0f};
  Material skybox;  // empty: the scene's own sky
  bool fogSet = false;
  FogLook fog;
};

// Each writes the world's render settings and notes the request in `look`.
void applyAmbient(World& w, SceneryLook& look, const Vec4& color);
void applySkybox(World& w, SceneryLook& look, const Material& material);
void applyFog(World& w, SceneryLook& look, const FogLook& fog);

}  // namespace ws::scenery
