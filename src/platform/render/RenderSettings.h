#pragma once
// Per-world lighting: ambient light, linear fog and the sky, plus the global shader
// parameters by name that scenery shaders read. Both belong to a World; lighting returns to
// its defaults whenever a scene is loaded in place of the last one (additive loads keep it).
#include <map>
#include <string>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace ws {

class World;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  Vec4 ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  float fogDensity = 0.01f;
  float haloStrength = 0.5f;  // kept for the scenes that set it; no halos are drawn
  // Drawn by cameras that clear to the sky; empty: they clear to their background colour.
  Material skybox;
  // The dome the sky material is drawn on; empty: a built-in sphere shaded by the
  // material's colour (zenith), "_HorizonColor" and "_GroundColor".
  MeshPtr skyboxMesh;
};

// The lighting of the current world / of a given world.
RenderSettings& renderSettings();
RenderSettings& renderSettings(World& w);
// A fresh gradient sky material (what a new scene starts with).
Material makeDefaultSkybox();

// Lighting a scene brings with it: applied (over the defaults) when its scene becomes the
// active one. Scene builders use it, as anything they set directly is reset on activation.
class SceneLighting : public Component {
  WS_COMPONENT(SceneLighting)
 public:
  RenderSettings settings;
};

// Global shader parameters by name. Values never set read as 0 / empty.
class ShaderGlobals {
 public:
  static void setGlobalFloat(const std::string& name, float v);
  static float getGlobalFloat(const std::string& name);
  static void setGlobalVector(const std::string& name, Vec4 v);
  static Vec4 getGlobalVector(const std::string& name);
  static void setGlobalTexture(const std::string& name, ImagePtr image);
  static ImagePtr getGlobalTexture(const std::string& name);

  struct Values {
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, ImagePtr> textures;
  };
  static Values& of(World& w);
};

}  // namespace ws
