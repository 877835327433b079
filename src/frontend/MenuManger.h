#pragma once
// Unplaced on purpose: "MainMenu 1" runs on MenuManager; this older menu has no scene.
// The older, simpler menu controller kept beside MenuManager: a mission choice with its
// highlight and lock, a scene load by build index, and the store and web links.
// MenuManger, one letter short, is its own published class name (bindings and the
// automation's "MenuManger.Operation" use it), not a misspelt MenuManager: the two are
// different classes, and the main menu is driven by MenuManager.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class MenuManger : public Component {
  WS_COMPONENT(MenuManger)
 public:
  std::vector<Handle<GameObject>> Selector;
  Handle<GameObject> LockImage;
  Handle<GameObject> AcceptBtn;

  MenuManger();
  void Load_Level1();
  void Level_selected(int selected);
  void Quit();
  void MoreApps();
  void RateUs();
  void PrivacyPolicy();

  int selected() const { return levelSelected; }

 private:
  int levelSelected = 0;
};

}  // namespace ws
