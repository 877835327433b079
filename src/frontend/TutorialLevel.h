#pragma once
// The tutorial level's instruction panels, one after another, with the game at double speed
// while one is up. Panels 0 and 1 move on by themselves; the player's actions bring the rest.
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ws {

class TutorialLevel : public Component {
  WS_COMPONENT(TutorialLevel)
 public:
  static inline Handle<TutorialLevel> instance;
  static constexpr int kPanels = 7;
  static constexpr float kPanelSpeed = 2.0f;    // time scale while a panel is up
  static constexpr float kAutoSeconds = 1.0f;   // real time an automatic panel stays
  static constexpr float kPauseSeconds = 1.5f;  // real time before the next panel

  std::vector<Handle<GameObject>> tutPanel;
  std::vector<Handle<GameObject>> buttons;  // per panel, the control it points at

  TutorialLevel();
  void awake() override;
  void start() override;

  void PanelSelect(int panelSelect, bool autoNext);
  void TimeScaleIncrease(int nextPanel, bool nextPanelActive);
  void ZeroTimeScale();
  void SwipeToMove() {}
  void ClickOnShootButton() {}
  void ClickOnDogFetchNow() {}
  void CheckForScore() {}
  void CheckingTimer() {}

  int shownPanel() const;

 private:
  Routine turnOff(int p);
  Routine nextAfterPause(int next, bool active);
};

}  // namespace ws
