#pragma once
// The winter scene "Fowlfieldwinter" driven frame by frame, with a fresh memory store and
// physics for the shots.
#include "../level/LevelFixture.h"
#include "platform/physics/Physics.h"
#include "weapons/GameConstant.h"
#include "winter/WinterGameManager.h"
#include "winter/WinterGamePlayController.h"
#include "winter/WinterRaycastfire.h"

namespace wstest {

class WinterTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    ws::installPhysics(*world);
    ws::GameConstant::playerGunIndex = 0;
  }

  // Stores the winter level and loads the winter scene; two frames later it has started, the
  // objective pop-up holds time and the spawner has placed the level and the player.
  void loadLevel(int level) {
    store().setInt(ws::keys::kWinterLevelNumber, level);
    world->loadScene("Fowlfieldwinter");
    frames(2);
  }
  // The objective pop-up's OK: play begins.
  void play() {
    gm().ObjectiveOkBtn();
    frames(1);
  }
  ws::WinterGameManager& gm() { return *ws::WinterGameManager::instance; }
  ws::WinterGamePlayController& hud() { return *ws::WinterGamePlayController::instance; }
  ws::WinterRaycastfire& shot() { return *ws::WinterRaycastfire::instance; }
  // Kills counted as landed shots count them, without aiming (the shot has its own tests).
  void killsTo(int n) {
    shot().killCounter = n;
    seconds(0.15);  // the win check runs every 0.1 s
  }
  // Plays the level to its win and lets the level-complete screen open.
  void winLevel(int level, int ducks) {
    loadLevel(level);
    play();
    killsTo(ducks);
    seconds(ws::WinterGameManager::kCompPanelDelay + 0.1);
  }
};

}  // namespace wstest
