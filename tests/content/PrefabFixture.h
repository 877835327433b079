#pragma once
// A world with physics, the registered content and the hunting ground with one scenery, for
// the template and scenery tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/scenes/HuntingGround.h"
#include "content/Assets.h"
#include "content/prefabs/CreaturePrefabs.h"
#include "content/prefabs/PlayerRig.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace ws::content::test {

class ContentWorld : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;
  std::unique_ptr<World> world;

  void SetUp() override {
    registerAssets();
    world = std::make_unique<World>(5);
    installPhysics(*world);
    for (Look l : {Look::Jungle, Look::Desert, Look::Snow})
      world->registerScene(std::string("Hunt_") + lookName(l), [l](World& w, Scene& s) { scenes::buildHuntingGround(w, s, l); });
    ws::registerScenes(*world);  // the sceneries among them
    world->registerScene("Empty", [](World&, Scene&) {});
  }
  void TearDown() override { world.reset(); }

  World& w() { return *world; }
  void frames(int n, double dt = kStep) {
    for (int i = 0; i < n; ++i) world->frame(dt);
  }
  static const char* sceneryName(Look l) {
    return l == Look::Desert ? "Desert_Mode" : l == Look::Snow ? "Winter_Mode" : "Jungle_Mode";
  }
  // The hunting ground, then its scenery loaded over it as the level controller does.
  void loadHunting(Look l, bool scenery = true) {
    world->loadScene(std::string("Hunt_") + lookName(l));
    frames(1);
    if (scenery) {
      world->loadScene(sceneryName(l), true);
      frames(2);
    }
  }
  void loadEmpty() {
    world->loadScene("Empty");
    frames(1);
  }
  // The player rig on its stand, looking along +z (towards the middle of the flight area).
  GameObject* placePlayer(float yaw = 0.0f) {
    return world->instantiate(playerPrefab(), scenes::playerStandPosition(), math::euler(0, yaw, 0));
  }
};

inline bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace ws::content::test
