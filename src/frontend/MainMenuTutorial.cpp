/*
 * Leads a player through the menu on the first visit by showing hint panels and opening buttons as
 * the published handlers are called. start() shows the first panel, or unlocks the guns and
 * switches the component off when the stored flag is already set. Each handler asks the store
 * again whether this is still the first visit, so later presses of the same buttons change no
 * hints. The last handler writes the flag.
 */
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
  // The order matters: every gun button is locked first, then the first one is opened again, so a
  // single gun can be tapped.
  gunsClickable(false);
  if (!GunsButton.empty())
    if (Button* b = GunsButton[0].get()) b->interactable = true;
  step({0});
}

// Each step hides every panel, not only the one before it: a player who went his own way
// past a step (closed the shop without tapping a gun) would otherwise keep its hint on screen.
void MainMenuTutorial::step(std::initializer_list<int> show) {
  hideAll();
  // An index outside the list or an emptied handle is skipped, so a scene with fewer panels only
  // loses that hint.
  for (int i : show)
    if (i >= 0 && static_cast<size_t>(i) < TutorailPanel.size())
      if (GameObject* g = TutorailPanel[static_cast<size_t>(i)].get()) g->setActive(true);
}

void MainMenuTutorial::MainButton() {
  if (firstVisit()) step({1});
}

void MainMenuTutorial::GunButton() {
  if (firstVisit()) step({2});
}

void MainMenuTutorial::GunSelectButton() {
  if (!firstVisit()) return;
  step({3, 4});
  gunsClickable(true);
}

void MainMenuTutorial::ModeButton() {
  if (firstVisit()) step({5});
}

void MainMenuTutorial::LevelButton() {
  if (!firstVisit()) return;
  step({6});
  if (Button* b = LevelSlectButton.get()) b->interactable = true;
}

void MainMenuTutorial::LevelSelectButton() {
  if (firstVisit()) {
    hideAll();
    setEnabled(false);
  }
  // From here on firstVisit() is false; on later visits this stores the same 1 again.
  store().setInt(keys::kIsFirstTime, 1);
}

}  // namespace ws
