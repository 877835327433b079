/*
 * Runs the instruction panels as a chain. PanelSelect shows one and, if asked, starts turnOff,
 * which hides it and goes through TimeScaleIncrease and nextAfterPause back to PanelSelect. Both
 * waits use real time, so the doubled game speed does not shorten them.
 */
#include "frontend/TutorialLevel.h"

#include "platform/core/World.h"

namespace ws {

namespace {
void show(const std::vector<Handle<GameObject>>& list, size_t i, bool on) {
  if (i < list.size())
    if (GameObject* g = list[i].get()) g->setActive(on);
}
}  // namespace

TutorialLevel::TutorialLevel() {
  publish("PanelSelect", &TutorialLevel::PanelSelect);
  publish("TimeScaleIncrease", &TutorialLevel::TimeScaleIncrease);
  publish("ZeroTimeScale", &TutorialLevel::ZeroTimeScale);
  publish("SwipeToMove", &TutorialLevel::SwipeToMove);
  publish("ClickOnShootButton", &TutorialLevel::ClickOnShootButton);
  publish("ClickOnDogFetchNow", &TutorialLevel::ClickOnDogFetchNow);
  publish("CheckForScore", &TutorialLevel::CheckForScore);
  publish("CheckingTimer", &TutorialLevel::CheckingTimer);
}

void TutorialLevel::awake() { instance = this; }

void TutorialLevel::start() {
  for (size_t i = 0; i < tutPanel.size(); ++i) show(tutPanel, i, false);
  // Starts at 1: the control of panel 0 is left as it is.
  for (size_t i = 1; i < buttons.size(); ++i) show(buttons, i, false);
}

void TutorialLevel::PanelSelect(int p, bool autoNext) {
  if (p >= kPanels) return;  // the sequence is over
  world().setTimeScale(kPanelSpeed);
  for (size_t i = 0; i < tutPanel.size(); ++i) show(tutPanel, i, static_cast<int>(i) == p);
  // Controls add up: earlier ones are not hidden when the next panel opens.
  show(buttons, static_cast<size_t>(p), true);
  if (autoNext) startRoutine(turnOff(p));
}

Routine TutorialLevel::turnOff(int p) {
  co_await WaitRealtime{kAutoSeconds};
  // Panel 0 leads to 1 and 1 to 2 with autoNext set; the chain ends here at panel 2, still at
  // panel speed.
  if (p >= 2) co_return;  // stays until a control moves on
  world().setTimeScale(1);
  show(tutPanel, static_cast<size_t>(p), false);
  TimeScaleIncrease(p + 1, true);
}

void TutorialLevel::TimeScaleIncrease(int nextPanel, bool nextPanelActive) {
  world().setTimeScale(1);
  startRoutine(nextAfterPause(nextPanel, nextPanelActive));
}

Routine TutorialLevel::nextAfterPause(int next, bool active) {
  co_await WaitRealtime{kPauseSeconds};
  PanelSelect(next, active);
}

void TutorialLevel::ZeroTimeScale() { world().setTimeScale(1); }

int TutorialLevel::shownPanel() const {
  // The lowest active panel wins; with none up, as in the pause after an automatic panel, the
  // result is -1.
  for (size_t i = 0; i < tutPanel.size(); ++i)
    if (GameObject* g = tutPanel[i].get(); g && g->activeSelf()) return static_cast<int>(i);
  return -1;
}

}  // namespace ws
