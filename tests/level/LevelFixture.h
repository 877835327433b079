#pragma once
// A world with every scene of the game registered and a fresh memory store, for driving a
// hunting scene frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "frontend/GamePlayShopManager.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/LevelCatalogue.h"
#include "level/TotalCoins.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"
#include "weapons/GameConstant.h"
#include "weapons/KillTally.h"
#include "weapons/raycastfire.h"

namespace wstest {

class LevelTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;
  std::unique_ptr<ws::World> world;

  void SetUp() override {
    // What the game keeps for the whole run starts as a fresh run has it.
    ws::GameConstant::playerGunIndex = 0;
    ws::KillTally::reset();
    ws::setStore(nullptr);
    world = std::make_unique<ws::World>(3);
    ws::registerScenes(*world);
  }
  void TearDown() override { world.reset(); }

  ws::World& w() { return *world; }
  ws::Store& store() { return ws::store(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kStep);
  }
  void seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }

  // Stores the level number and loads its hunting scene; three frames later it has started,
  // its scenery scene is in and on level 0 the player rig stands.
  void loadLevel(int level, const std::string& scene = "") {
    store().setInt(ws::keys::kLevelNumber, level);
    world->loadScene(scene.empty() ? "FowlField" : scene);
    frames(3);
  }
  ws::GameManager& gm() { return *ws::GameManager::instance; }
  ws::GamePlayController& hud() { return *ws::GamePlayController::instance; }
  // The gun selection's Select: play begins, and two frames later the player rig (with the
  // shot resolution and its fresh tally) is in place.
  void startPlay() {
    ws::GamePlayShopManager::instance->Select();
    frames(2);
  }
  // n plain kills of a species counted as a landed shot counts them (counter, points, coins,
  // the points display and the board), without aiming: the level's own tests need the tally,
  // not the shot (the shot has its tests with the weapons).
  void kill(const char* species, int n) {
    const std::optional<ws::Species> s = ws::speciesFromTag(species);
    ws::raycastfire* rf = ws::raycastfire::instance.get();
    ASSERT_TRUE(s && rf) << species;
    for (int i = 0; i < n; ++i) {
      ws::KillTally::countKill(*s);
      rf->award(*s);
    }
    if (ws::TotalCoins* tc = ws::TotalCoins::instance.get()) tc->UpdateCoins(rf->totalhitPoints);
    rf->CurrentText1Updater();
    rf->CurrentText2Updater();
  }
  static bool shown(const ws::Handle<ws::GameObject>& h) { return h && h->activeInHierarchy(); }
  std::string pendingOrActive() const { return world->activeSceneName(); }
  // Wins the current level the way a player would, then lets the level-complete screen open.
  void winLevel(int level) {
    if (level != 0) startPlay();
    for (const ws::catalogue::KillGoal& g : ws::catalogue::entry(level)->goals)
      kill(ws::speciesName(g.species), g.count - ws::KillTally::kills(g.species));
    frames(1);
    seconds(2.1);  // the level-complete screen opens 2 s after the win
  }
};

}  // namespace wstest
