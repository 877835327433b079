#pragma once
// A world with every scene registered, a fresh memory store and headless app services, for
// driving the main menu by its buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "content/Assets.h"
#include "frontend/MenuManager.h"
#include "platform/app/AppServices.h"
#include "platform/app/Settings.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace wstest {

class MenuTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;
  std::unique_ptr<ws::World> world;

  void SetUp() override {
    ws::setStore(nullptr);
    ws::setAppServices(std::make_unique<ws::AppServices>());
    for (const char* k : {"look.sensitivity", "look.invert_y"}) ws::settings().set(k, "");
    ws::content::registerAssets();  // the menu's music and clicks
    world = std::make_unique<ws::World>(5);
    ws::registerScenes(*world);
    // Past the first visit's tutorial, which holds the level selection shut until its turn.
    ws::store().setInt(ws::keys::kIsFirstTime, 1);
  }
  void TearDown() override {
    world.reset();
    ws::setAppServices(std::make_unique<ws::AppServices>());
  }

  ws::World& w() { return *world; }
  ws::Store& store() { return ws::store(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kStep);
  }
  void seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }
  // Loads the menu and lets it start.
  ws::MenuManager& menu() {
    world->loadScene("MainMenu 1");
    frames(2);
    return *ws::MenuManager::Instance;
  }
  template <class T>
  T* find(const std::string& path) {
    ws::GameObject* go = world->find(path);
    return go ? go->getComponent<T>() : nullptr;
  }
  // Clicks an active button by name or path, as a tap would, and runs a frame.
  void click(const std::string& path) {
    ws::Button* b = find<ws::Button>(path);
    ASSERT_NE(b, nullptr) << path;
    ASSERT_TRUE(b->isInteractable()) << path;
    b->click();
    frames(1);
  }
  bool active(const std::string& path) {
    ws::GameObject* go = world->find(path);
    return go && go->activeInHierarchy();
  }
  int shownPanel() {
    int shown = -1, count = 0;
    ws::MenuManager& m = *ws::MenuManager::Instance;
    for (size_t i = 0; i < m.UiPanels.size(); ++i)
      if (m.UiPanels[i] && m.UiPanels[i]->activeSelf()) shown = static_cast<int>(i), ++count;
    return count == 1 ? shown : -count - 1;
  }
};

}  // namespace wstest
