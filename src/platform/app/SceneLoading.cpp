/*
 * Loads a scene behind a canvas that survives the change. load() builds the canvas and starts the
 * load with activation held back; the screen component on it releases activation after its minimum
 * time and destroys the canvas once the load is done. The load under way is found by searching the
 * world for such a component, not through a separate record.
 */
#include "platform/app/SceneLoading.h"

#include <spdlog/spdlog.h>

#include "platform/core/World.h"
#include "platform/ui/UiBuilder.h"

namespace ws {

namespace {
sceneloading::ScreenBuilder& screenBuilder() {
  static sceneloading::ScreenBuilder b;
  return b;
}
}  // namespace

void SceneLoadingScreen::update() {
  // Unscaled time, so a paused or slowed game does not hold the screen up.
  shown_ += world().time().unscaledDeltaTime;
  if (!operation || operation->isDone) {
    world().destroy(gameObject());
    return;
  }
  if (shown_ >= kMinimumSeconds) operation->allowSceneActivation = true;
}

namespace sceneloading {

void setScreen(ScreenBuilder builder) { screenBuilder() = std::move(builder); }

// Destroyed or finished screens don't count, so one about to go does not block the next load.
SceneLoadingScreen* current(World& w) {
  SceneLoadingScreen* found = nullptr;
  w.forEachObject([&](GameObject* go) {
    if (!found && !go->isDestroyed())
      if (SceneLoadingScreen* s = go->getComponent<SceneLoadingScreen>(); s && s->operation && !s->operation->isDone) found = s;
  });
  return found;
}

bool load(World& w, const std::string& sceneName) {
  if (!w.hasScene(sceneName)) {
    spdlog::error("scene loading: there is no scene '{}'", sceneName);
    return false;
  }
  if (current(w)) {
    spdlog::warn("scene loading: a load is under way; '{}' not started", sceneName);
    return false;
  }
  // Both refusals come before this point, so a refused load leaves no canvas behind.
  GameObject* canvas = uib::canvas(w, "SceneLoadingScreen", 1000);
  w.dontDestroyOnLoad(canvas);
  uib::panel(canvas, "Background", Vec4(0, 0, 0, 1));
  if (screenBuilder()) screenBuilder()(w, canvas);
  SceneLoadingScreen* s = canvas->addComponent<SceneLoadingScreen>();
  s->operation = w.loadSceneAsync(sceneName);
  // Held until SceneLoadingScreen::update() has counted its minimum time.
  s->operation->allowSceneActivation = false;
  return true;
}

}  // namespace sceneloading
}  // namespace ws
