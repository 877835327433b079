#pragma once
// Which scenery belongs to a main-ladder level and which hunting scene plays it.
#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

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
  const char* scene;  // loaded additively over the hunting scene
  uint32_t levels;    // bit n set: level n uses this row
  bool setsAmbient;
  Vec4 ambient;
  bool desertSky;  // the sky becomes the level controller's desert material
  bool snowFog;
};

inline const FogLook kSnowFog{true, true, 90.3f, 868.0f, 0.5f, Vec4(183.0f / 255, 186.0f / 255, 193.0f / 255, 1.0f)};

// Tested in this order; the sets do not overlap.
inline const SceneryRow kRows[3] = {
    {"Jungle_Mode", 0x1c07u, true, Vec4(1.0f, 218.0f / 255, 124.0f / 255, 0.0f), false, false},
    {"Desert_Mode", 0xF0078u, true, Vec4(116.0f / 255, 115.0f / 255, 108.0f / 255, 0.0f), true, false},
    {"Winter_Mode", 0xe380u, false, Vec4(0.0f), false, true},
};

// The row of a level, or nullptr for a number outside 0..19.
const SceneryRow* rowFor(int level);
// Levels 7..9 and 13..15 play in "Winter_Mode_Scripts", the others in "FowlField".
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
