#pragma once
// Mission panel: objective lines of a mission record and the chosen equipment.
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace ws {

struct myConditions {
  int hunt = 0;     // animals to hunt
  int time = 0;     // seconds
  int points = 0;   // score to reach
  int fetched = 0;  // birds to be fetched
  bool bonusLevel = false;
};

class ObjectivesPanel : public Component {
  WS_COMPONENT(ObjectivesPanel)
 public:
  static inline Handle<ObjectivesPanel> instance;

  std::vector<myConditions> condition;  // by mission number
  Handle<GameObject> first, second, third, fourth;
  Handle<GameObject> equipped1, equipped2, equipped3;  // gun, bird, dog
  std::string gun, bird, dog;
  std::vector<std::string> dogName, birdName, gunName;  // display names by stored index

  ObjectivesPanel();
  void awake() override { instance = this; }
  void start() override;
  void update() override;
  void MissionObjective(int missionNumber);
  void MainMenuPanelLevelClear();
};

}  // namespace ws
