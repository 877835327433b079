#pragma once
// The first visit's walk through the menu: the gun list, a gun, back to the modes and the
// level selection, each button opened only when its turn comes. Finishing it stores
// "isFirstTime", and it never shows again.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Button;
class ScrollView;

class MainMenuTutorial : public Component {
  WS_COMPONENT(MainMenuTutorial)
 public:
  static constexpr int kPanels = 7;
  std::vector<Handle<GameObject>> TutorailPanel;
  std::vector<Handle<Button>> GunsButton;
  Handle<ScrollView> GunscrollRect;
  Handle<Button> LevelSlectButton;
  Handle<MainMenuTutorial> tutorial;

  MainMenuTutorial();
  void start() override;

  void MainButton();
  void GunButton();
  void GunSelectButton();
  void ModeButton();
  void LevelButton();
  void LevelSelectButton();

 private:
  bool firstVisit() const;
  void step(std::initializer_list<int> show);
  void hideAll();
  void gunsClickable(bool on);
};

}  // namespace ws
