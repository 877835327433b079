/*
 * Keeps one block of lighting and global shader parameters per World, made on first request. A
 * callback placed in the world's onSceneActivated list owns the block, while the lookup table
 * holds a weak reference. When the active scene changes, the callback rebuilds the lighting from
 * the defaults and the scene's SceneLighting; the shader parameters are left as they were. The
 * calls without a World argument work on World::current().
 */
#include "platform/render/RenderSettings.h"

#include <map>
#include <memory>

#include "platform/core/World.h"

namespace ws {

namespace {

struct RenderWorldState {
  RenderSettings settings;
  ShaderGlobals::Values globals;
};

// Lives in the world's scene-activation callbacks, so it dies with the world; the table
// below only keeps weak references and notices a new world at an old address.
// Defaults, then the lighting the scene brings.
void applySceneLighting(RenderWorldState& state, Scene& s) {
  // Starting from a fresh value drops whatever the last scene set. If several active objects carry
  // an enabled SceneLighting, the last in object order wins, as each overwrites the whole struct.
  state.settings = RenderSettings{};
  state.settings.skybox = makeDefaultSkybox();
  for (auto& go : s.objects())
    if (go->activeInHierarchy())
      if (auto* l = go->getComponent<SceneLighting>(); l && l->enabled()) state.settings = l->settings;
}

struct SceneActivationReset {
  std::shared_ptr<RenderWorldState> state;
  World* world;
  void operator()(Scene& s) const {
    if (world->activeScene() != &s) return;  // additive
    applySceneLighting(*state, s);
  }
};

RenderWorldState& stateOf(World& w) {
  static auto* table = new std::map<World*, std::weak_ptr<RenderWorldState>>();
  // An expired entry means the state that belonged to this address is gone, so a new one is built
  // and the entry overwritten below.
  if (auto s = (*table)[&w].lock()) return *s;
  auto s = std::make_shared<RenderWorldState>();
  s->settings.skybox = makeDefaultSkybox();
  // First asked for after a scene is already active: that scene's lighting holds.
  if (Scene* active = w.activeScene(); active && active->isLoaded()) applySceneLighting(*s, *active);
  w.onSceneActivated.push_back(SceneActivationReset{s, &w});
  (*table)[&w] = s;
  return *s;
}

}  // namespace

Material makeDefaultSkybox() {
  Material m(ShaderKind::Sky, Vec4(0.28f, 0.50f, 0.86f, 1.0f));
  m.setName("Default-Skybox");
  m.setVector("_HorizonColor", Vec4(0.78f, 0.86f, 0.94f, 1.0f));
  m.setVector("_GroundColor", Vec4(0.42f, 0.42f, 0.40f, 1.0f));
  m.setFloat("_Rotation", 0.0f);
  return m;
}

RenderSettings& renderSettings() { return renderSettings(World::current()); }
RenderSettings& renderSettings(World& w) { return stateOf(w).settings; }

ShaderGlobals::Values& ShaderGlobals::of(World& w) { return stateOf(w).globals; }

void ShaderGlobals::setGlobalFloat(const std::string& n, float v) { of(World::current()).floats[n] = v; }
float ShaderGlobals::getGlobalFloat(const std::string& n) {
  auto& f = of(World::current()).floats;
  // Using find rather than [] keeps a read of an unset name from adding an entry.
  auto it = f.find(n);
  return it == f.end() ? 0.0f : it->second;
}
void ShaderGlobals::setGlobalVector(const std::string& n, Vec4 v) { of(World::current()).vectors[n] = v; }
Vec4 ShaderGlobals::getGlobalVector(const std::string& n) {
  auto& f = of(World::current()).vectors;
  auto it = f.find(n);
  return it == f.end() ? Vec4(0.0f) : it->second;
}
void ShaderGlobals::setGlobalTexture(const std::string& n, ImagePtr image) {
  of(World::current()).textures[n] = std::move(image);
}
ImagePtr ShaderGlobals::getGlobalTexture(const std::string& n) {
  auto& f = of(World::current()).textures;
  auto it = f.find(n);
  return it == f.end() ? nullptr : it->second;
}

}  // namespace ws
