#pragma once
// The controller of a winter level: the objective pop-up that holds time until OK, the
// snow environment, the level-complete sequence with the new-gun pop-ups and unlocking, the
// level-failed sequence, Next / Restart / Home through the loading screen, and pause.
#include <array>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace ws {

class AudioSource;
class Text;
class WinterBirdSpawner;

class WinterGameManager : public Component {
  WS_COMPONENT(WinterGameManager)
 public:
  static inline Handle<WinterGameManager> instance;

  static constexpr float kLoadingScreenSeconds = 3.0f;  // real time
  static constexpr float kParticleDelay = 0.5f;
  static constexpr float kCompPanelDelay = 2.0f;
  static constexpr float kFailStopDelay = 3.0f;

  Handle<AudioSource> Victory_Audio;
  Handle<AudioSource> BG_Music;
  Handle<GameObject> Levelclear_menu;
  Handle<GameObject> Pause_Menu;
  Handle<GameObject> GameOver_Menu;
  Handle<GameObject> UIControls;
  Handle<GameObject> ObjectivePanel;
  Handle<GameObject> VictoryPanel;
  Handle<GameObject> NewGun_PopUp, NewGun2_PopUp, NewGun3_PopUp, NewGun4_PopUp;
  Handle<GameObject> UnlockedGunPanel, UnlockedGun2_Panel, UnlockedGun3_Panel, UnlockedGun4_Panel;
  Handle<Text> BirdsHunted;
  Handle<Text> Scorepoints;
  AsyncLoadRef operation;  // the pending scene load started by Loadbar
  Handle<GameObject> Terrian;
  Handle<GameObject> LoadingPanel;
  PrefabRef Environment;
  Handle<GameObject> HUD_Canvas;
  Handle<WinterBirdSpawner> spawner;
  Handle<Component> hUD;  // HUD navigation, enabled when the objective pop-up is closed
  bool cutSCene_done = false;
  // Gate of the new-gun pop-ups: set at start and by the win of levels 6, 10 and 14.
  bool newGunOpen = false;
  std::array<Handle<GameObject>, 3> gameOverText;  // [0] ducks killed, [2] points

  WinterGameManager();
  void awake() override;
  void start() override;

  void LevelCompletePanel();
  void LevelFailPanel();
  void compPanel();
  void ObjectivePanelEnable();
  void ObjectiveOkBtn();
  void Next();
  void Restart();
  void Home();
  void Pauseto_Home();
  void Pause();
  void Resume();
  void Loadbar(std::string scenname);
  void DedicatedLevel();
  void Gun_Switch();
  void ContinueButton() { closePopUp(NewGun_PopUp); }
  void ContinueButton2() { closePopUp(NewGun2_PopUp); }
  void ContinueButton3() { closePopUp(NewGun3_PopUp); }
  void ContinueButton4() { closePopUp(NewGun4_PopUp); }
  void BuyButton() { takeGun(0, UnlockedGunPanel); }
  void BuyButton2() { takeGun(1, UnlockedGun2_Panel); }
  void BuyButton3() { takeGun(2, UnlockedGun3_Panel); }
  void BuyButton4() { takeGun(3, UnlockedGun4_Panel); }
  void CrossPromoA();
  void CrossPromoB();
  void CrossPromoC();
  void SpawnVictoryParticle();
  void zeroTimeScale();
  void Load();
  void LevelClearBGInfo(int huntedBirds, int pointsScored, int totalStars);
  void GameOverBGInfo(int huntedBirds, int pointsScored);
  void Skip() {}

  GameObject* environment() const { return Enviro.get(); }

 private:
  void offerNewGun(int level);
  void closePopUp(Handle<GameObject>& popUp);
  void takeGun(int offer, Handle<GameObject>& unlockedPanel);
  Handle<GameObject> Enviro;
};

}  // namespace ws
