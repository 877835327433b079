// Every registered scene builds, and every button in it reaches an operation its target
// publishes. The hunting scenes are built for every level of the ladder, since some screens
// depend on the level. A wrong binding fails here with the builder's own message.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "level/Ladder.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;

namespace {

void expectSceneBinds(World& w, const std::string& scene, int level) {
  SCOPED_TRACE(scene + " at level " + std::to_string(level));
  store().setInt(ladder::kMain.keys.levelNumber, level);
  store().setInt(ladder::kWinter.keys.levelNumber, level);
  try {
    w.loadScene(scene);
    for (int i = 0; i < 3; ++i) w.frame(1.0 / 60.0);
  } catch (const uib::BindingError& e) {
    ADD_FAILURE() << e.what();
    return;
  }
  for (const std::string& fault : uib::unresolvedBindings(w)) ADD_FAILURE() << fault;
}

}  // namespace

TEST(SceneBindings, EveryRegisteredSceneBindsOnlyPublishedOperations) {
  setStore(nullptr);
  auto w = std::make_unique<World>(3);
  registerScenes(*w);
  int scenes = 0;
  for (int i = 0;; ++i) {
    const std::string name = w->sceneNameByIndex(i);
    if (name.empty()) break;
    ++scenes;
    if (name == "FowlField" || name == "Winter_Mode_Scripts") {
      for (int level = 0; level < ladder::kMain.levelCount(); ++level) expectSceneBinds(*w, name, level);
    } else if (name == ladder::kWinter.levels[0].scene) {
      for (int level = 0; level < ladder::kWinter.levelCount(); ++level) expectSceneBinds(*w, name, level);
    } else {
      expectSceneBinds(*w, name, 0);
    }
  }
  EXPECT_GE(scenes, 7);  // start-up, menu, two hunting scenes, three sceneries at least
}
