#pragma once
// A world with physics, the content's sounds and clips, and a memory store, in which a test
// places animals with their behaviours, walls and bullets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/Animals.h"
#include "content/Assets.h"
#include "content/prefabs/LayerTable.h"
#include "level/GamePlayController.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "weapons/KillTally.h"

namespace wstest {

class WildlifeWorld : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;
  std::unique_ptr<ws::World> world;
  std::function<void(ws::World&)> build;

  void SetUp() override {
    ws::setStore(nullptr);
    ws::content::registerAssets();
    world = std::make_unique<ws::World>(11);
    ws::installPhysics(*world);
    ws::KillTally::reset();
  }
  void TearDown() override { world.reset(); }

  ws::World& w() { return *world; }
  void load() {
    world->registerScene("Wild", [this](ws::World& w, ws::Scene&) {
      ws::content::layers::define();
      if (build) build(w);
    });
    world->loadScene("Wild");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kStep);
  }
  void seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }

  static ws::PrefabRef duck() { return ws::scenes::huntingBirdTemplates()[0]; }
  static ws::PrefabRef eagle() { return ws::scenes::huntingBirdTemplates()[3]; }

  // A trigger box tagged "Wall" (or any tag) centred at `at`.
  ws::GameObject* box(const std::string& tag, ws::Vec3 at, ws::Vec3 size, bool trigger) {
    ws::GameObject* go = world->createObject(tag + "Box");
    go->tag = tag;
    go->transform().localPosition = at;
    go->addComponent<ws::BoxCollider>(size)->setTrigger(trigger);
    return go;
  }
  // The bullet-camera bullet as far as an animal sees it: a kinematic trigger tagged "Bullet".
  ws::GameObject* bullet(ws::Vec3 at) {
    ws::GameObject* go = world->createObject("Bullet");
    go->tag = "Bullet";
    go->layer = ws::content::layers::kProjectiles;
    go->transform().localPosition = at;
    go->addComponent<ws::SphereCollider>(0.3f)->setTrigger(true);
    go->addComponent<ws::Rigidbody>()->setIsKinematic(true);
    return go;
  }
  // The HUD controller with its kill text, as the hunting scene has it.
  ws::Text* hudKillText() {
    ws::GameObject* hud = world->createObject("GamePlayController");
    ws::GamePlayController* gpc = hud->addComponent<ws::GamePlayController>();
    ws::Text* t = world->createObject("killCounterText", &hud->transform())->addComponent<ws::Text>();
    gpc->killCounterText = t;
    return t;
  }
};

}  // namespace wstest
