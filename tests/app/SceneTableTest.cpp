// The scene table: every scene the game asks for by name is registered, in the build order
// the loads by index rely on, and the automation knows each scene's steps and sections
// before any game is built.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Automation.h"
#include "app/Game.h"
#include "level/Ladder.h"
#include "level/LevelScenery.h"
#include "platform/core/World.h"

using namespace ws;

namespace {

int indexOf(const World& w, const std::string& name) {
  for (int i = 0;; ++i) {
    const std::string n = w.sceneNameByIndex(i);
    if (n.empty()) return -1;
    if (n == name) return i;
  }
}

}  // namespace

TEST(SceneTable, EverySceneAskedForByNameIsRegistered) {
  auto w = std::make_unique<World>(1);
  registerScenes(*w);
  // The start-up scene is build index 0 and the menu 1: the shop's "next scene" counts on it.
  EXPECT_EQ(w->sceneNameByIndex(0), "Start");
  EXPECT_EQ(w->sceneNameByIndex(1), "MainMenu 1");
  for (const char* name :
       {"FowlField", "Winter_Mode_Scripts", "Fowlfieldwinter", "Level1", "Jungle_Mode", "Desert_Mode", "Winter_Mode"})
    EXPECT_TRUE(w->hasScene(name)) << name;
  for (const ladder::Ladder* l : {&ladder::kMain, &ladder::kWinter})
    for (int level = 0; level < l->levelCount(); ++level) EXPECT_TRUE(w->hasScene(l->sceneOf(level))) << l->name << " " << level;
  for (const scenery::SceneryRow& row : scenery::kRows) EXPECT_TRUE(w->hasScene(row.scene)) << row.scene;
  // The tutorial's Next asks for "Level" and the build index after its own.
  const int tutorial = indexOf(*w, "Level1");
  ASSERT_GE(tutorial, 0);
  EXPECT_TRUE(w->hasScene("Level" + std::to_string(tutorial + 1)));
}

TEST(SceneTable, TheHuntingScenesStepsAreKnownBeforeAnyGameIsBuilt) {
  const std::string scenario = R"([{"aim": "Duck"}, {"shoot": "Eagle"}, {"play": 5}, {"until_scene": "FowlField"}])";
  nlohmann::json steps;
  std::string error;
  EXPECT_TRUE(Automation::parse(scenario, steps, error)) << error;
}
