#pragma once
// The in-level HUD controller: writes the level's title and objective, places the level
// object and tests the win every frame; owns the HUD texts and buttons other parts write
// into, forwards the scope buttons to the guns' scopes, runs the single/burst switch and
// gates shooting while the view is dragged.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Text;
class Button;

class GamePlayController : public Component {
  WS_COMPONENT(GamePlayController)
 public:
  static inline Handle<GamePlayController> instance;

  Handle<GamePlayController> gpc;
  std::vector<PrefabRef> Levels;  // level objects, by level number
  int numberOfBirds = 0;
  Handle<Text> killCounterText;
  Handle<Text> TotalDucksText;
  Handle<Text> Total_Ammo_Text;
  Handle<Text> Current_Ammo_Text;
  int birdHunted = 0;
  int pointsScored = 0;
  Handle<Text> DuckObjectiveText;
  Handle<Text> LevelNum_Text;
  // Gate of the level-complete sequence: cleared by the win, set again by Restart.
  bool CompPanelOpen = true;
  int killCounter = 0;
  Handle<GameObject> TutAimPanel;
  Handle<GameObject> TutFirePanel;
  Handle<GameObject> TutScopePanel;
  Handle<GameObject> AimBtn;
  Handle<Button> Single_Brust_Btn;
  Handle<GameObject> Pistol1ScopeOn_Btn, Pistol1ScopeOff_Btn, Pistol2ScopeOn_Btn, Pistol2ScopeOff_Btn, PDRScopeOn_Btn,
      PDRScopeOff_Btn, QK_ScopeOn_Btn, QK_ScopeOff_Btn, CQ_ScopeOn_Btn, CQ_ScopeOff_Btn, Carbine_ScopeOn_Btn,
      Carbine_ScopeOff_Btn;
  // Play has begun (the gun selection's Select); levels 1..19 are only won while it is set.
  bool isStart = false;
  bool isScopeTut = true;
  bool isBrustMode = false;
  bool isSingleMode = true;
  // Sprite names of the fire switch: single, burst.
  std::array<std::string, 2> FireSwitch{"IconSingle", "IconBurst"};

  GamePlayController();
  void awake() override;
  void start() override;
  void update() override;

  void CheckLevels();
  void LevelComplete();
  void UpdateInfo(int birdHunted2, int pointsScored2);
  void Shoot();
  void NotShoot();
  void StartRotateCam();
  void StopRotateCam();
  void Start_Brust_Mode();
  void Stop_Brust_Mode();
  void single_Brust_Mode();
  void ScopeTutEnable();

  void Pistol1_ScopeON();
  void Pistol1_ScopeOff();
  void Pistol2_ScopeON();
  void Pistol2_ScopeOff();
  void PDR_ScopeON();
  void PDR_ScopeOff();
  void QK_ScopeON();
  void QK_ScopeOff();
  void cq_scope_on();
  void cq_scope_off();
  void carbine_scope_on();
  void carbine_scope_off();

 private:
  void InstanstiateLevels();
  void setSwitchIcon(int index);
  void burstStep();
};

}  // namespace ws
