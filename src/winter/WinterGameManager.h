#pragma once
// The controller of a winter level: the objective pop-up that holds time until OK, the
// snow environment, the level-complete sequence with the new-gun pop-ups and unlocking, the
// level-failed sequence, Next / Restart / Home through the loading screen, and pause.
#include <array>
#include <string>

#include "level/LevelPanels.h"
#include "platform/core/Object.h"

namespace ws {

class AudioSource;
class Text;
class WinterBirdSpawner;

// newGunOpen (LevelPanels) gates the new-gun pop-ups: set at start and by the win of levels
// 6, 10 and 14; hUD is enabled when the objective pop-up is closed.
class WinterGameManager : public Component, public LevelPanels {
  WS_COMPONENT(WinterGameManager)
 public:
  // The pending scene load, not the published-operation lookup of Component.
  using LevelPanels::operation;
  static inline Handle<WinterGameManager> instance;

  static constexpr float kLoadingScreenSeconds = 3.0f;  // real time
  static constexpr float kParticleDelay = 0.5f;
  static constexpr float kCompPanelDelay = 2.0f;
  static constexpr float kFailStopDelay = 3.0f;

  Handle<GameObject> ObjectivePanel;
  Handle<GameObject> Terrian;
  PrefabRef Environment;
  Handle<WinterBirdSpawner> spawner;

  WinterGameManager();
  void awake() override;
  void start() override;

  void LevelCompletePanel();
  void LevelFailPanel();
  void compPanel();
  void ObjectivePanelEnable();
  void ObjectiveOkBtn();
  void Pause();
  void Resume();
  void Gun_Switch();
  // Leaving the level.
  void Next();
  void Home();
  void Restart();
  void Pauseto_Home();
  void DedicatedLevel();
  void Loadbar(std::string scenname);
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
  // The victory banner's skip: the level-complete screen at once, rather than 2 s later.
  void Skip();

  GameObject* environment() const { return Enviro.get(); }

 private:
  void offerNewGun(int level);
  void closePopUp(Handle<GameObject>& popUp);
  void takeGun(int offer, Handle<GameObject>& unlockedPanel);
  Handle<GameObject> Enviro;
  uint64_t particleCall_ = 0, compPanelCall_ = 0;
  bool compPanelOpened_ = false;
};

}  // namespace ws
