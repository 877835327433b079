#pragma once
// The in-level HUD controller: writes the level's title and objective, places the level
// object and tests the win every frame. The weapon, scope and tutorial parts of the HUD
// come with the weapons.
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Text;

class GamePlayController : public Component {
  WS_COMPONENT(GamePlayController)
 public:
  static inline Handle<GamePlayController> instance;

  Handle<GamePlayController> gpc;
  std::vector<PrefabRef> Levels;  // level objects, by level number
  Handle<Text> killCounterText;
  Handle<Text> Total_Ammo_Text;
  Handle<Text> Current_Ammo_Text;
  int birdHunted = 0;
  int pointsScored = 0;
  Handle<Text> DuckObjectiveText;
  Handle<Text> LevelNum_Text;
  // Gate of the level-complete sequence: cleared by the win, set again by Restart.
  bool CompPanelOpen = true;
  Handle<GameObject> TutAimPanel;
  Handle<GameObject> AimBtn;
  // Play has begun (the gun selection's Select); levels 1..19 are only won while it is set.
  bool isStart = false;

  GamePlayController();
  void awake() override;
  void start() override;
  void update() override { CheckLevels(); }

  void CheckLevels();
  void LevelComplete();
  void UpdateInfo(int birdHunted2, int pointsScored2);

 private:
  void InstanstiateLevels();
};

}  // namespace ws
