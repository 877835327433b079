#include "frontend/MainMenuTutorial.h"

#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

MainMenuTutorial::MainMenuTutorial() {
  publish("MainButton", &MainMenuTutorial::MainButton);
  publish("GunButton", &MainMenuTutorial::GunButton);
  publish("GunSelectButton", &MainMenuTutorial::GunSelectButton);
  publish("ModeButton", &MainMenuTutorial::ModeButton);
  publish("LevelButton", &MainMenuTutorial::LevelButton);
  publish("LevelSelectButton", &MainMenuTutorial::LevelSelectButton);
}

bool MainMenuTutorial::firstVisit() const { return store().getInt(keys::kIsFirstTime) == 0; }

void MainMenuTutorial::hideAll() {
  for (auto& p : TutorailPanel)
    if (GameObject* g = p.get()) g->setActive(false);
}

void MainMenuTutorial::gunsClickable(bool on) {
  for (auto& b : GunsButton)
    if (Button* g = b.get()) g->interactable = on;
  if (ScrollView* s = GunscrollRect.get()) s->vertical = on;
}

void MainMenuTutorial::start() {
  tutorial = this;
  hideAll();
  if (!firstVisit()) {
    setEnabled(false);
    gunsClickable(true);
    if (Button* b = LevelSlectButton.get()) b->interactable = true;
    return;
  }
  gunsClickable(false);
  if (!GunsButton.empty())
    if (Button* b = GunsButton[0].get()) b->interactable = true;
  step({}, {0});
}

void MainMenuTutorial::step(std::initializer_list<int> hide, std::initializer_list<int> show) {
  auto set = [this](int i, bool on) {
    if (i >= 0 && static_cast<size_t>(i) < TutorailPanel.size())
      if (GameObject* g = TutorailPanel[static_cast<size_t>(i)].get()) g->setActive(on);
  };
  for (int i : hide) set(i, false);
  for (int i : show) set(i, true);
}

void MainMenuTutorial::MainButton() {
  if (firstVisit()) step({0}, {1});
}

void MainMenuTutorial::GunButton() {
  if (firstVisit()) step({1}, {2});
}

void MainMenuTutorial::GunSelectButton() {
  if (!firstVisit()) return;
  step({2}, {3, 4});
  gunsClickable(true);
}

void MainMenuTutorial::ModeButton() {
  if (firstVisit()) step({3, 4}, {5});
}

void MainMenuTutorial::LevelButton() {
  if (!firstVisit()) return;
  step({5}, {6});
  if (Button* b = LevelSlectButton.get()) b->interactable = true;
}

void MainMenuTutorial::LevelSelectButton() {
  if (firstVisit()) {
    // Every panel, not just the last: a player who went his own way past an earlier step
    // would otherwise keep its hint on screen.
    hideAll();
    setEnabled(false);
  }
  store().setInt(keys::kIsFirstTime, 1);
}

}  // namespace ws
