#pragma once
// The scene-loading service: loads a scene in place of the current one behind a loading
// screen of its own, which outlives the old scene and goes once the new one is active. What
// the screen shows is the game's: it hands the service a builder for it.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace ws {

class World;

class SceneLoadingScreen : public Component {
  WS_COMPONENT(SceneLoadingScreen)
 public:
  // Real time the screen stays up at least, so it reads as a screen and not a flicker.
  static constexpr float kMinimumSeconds = 1.0f;
  AsyncLoadRef operation;
  void update() override;

 private:
  float shown_ = 0;
};

namespace sceneloading {

// Fills the screen's canvas (a root object that survives the load).
using ScreenBuilder = std::function<void(World&, GameObject* canvas)>;
void setScreen(ScreenBuilder builder);

// Starts loading `sceneName`; false (and a logged error) when there is no such scene. A load
// already under way is kept and this one refused.
bool load(World& w, const std::string& sceneName);
// The screen of a load under way, or nullptr.
SceneLoadingScreen* current(World& w);

}  // namespace sceneloading
}  // namespace ws
