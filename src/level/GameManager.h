#pragma once
// The controller of a main-ladder level scene: scenery by level number, the level-complete
// and level-failed sequences with unlocking, Next / Restart / Home through the loading
// screen, pause, the reward doubling and the buttons of the level-complete screen.
#include <array>
#include <string>

#include "level/LevelPanels.h"
#include "level/LevelScenery.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace ws {

class AudioSource;
class Text;
class Button;
class BirdSpawner;
class CountUpText;

class GameManager : public Component, public LevelPanels {
  WS_COMPONENT(GameManager)
 public:
  // The pending scene load, not the published-operation lookup of Component.
  using LevelPanels::operation;
  static inline Handle<GameManager> instance;

  static constexpr float kLoadingScreenSeconds = 5.0f;  // real time, so it also passes at time scale 0
  static constexpr float kCompPanelDelay = 2.0f;
  static constexpr float kFailStopDelay = 3.0f;
  static constexpr int kMaxDoublings = 2;
  // hUD (LevelPanels) is enabled by the intro camera.

  Handle<GameObject> GunSwitch_Btn;
  Handle<GameObject> Target_Panel;
  Handle<GameObject> CutScene_Skip_Btn;
  Handle<GameObject> LevelComp_Panel;
  Handle<BirdSpawner> spawner;
  Handle<GameObject> RadarPanel;
  Handle<GameObject> RateUsPanel;
  Material DesertSkyBox;  // sky of the desert levels
  Handle<CountUpText> coinCounterAnim;
  Handle<Button> LevelCompNextBTN;
  bool EnviroDone = false;
  int isRewarded = 0;  // completed reward doublings in this level
  Handle<Button> reward;

  GameManager();
  void awake() override;
  void start() override;
  void update() override;

  void LevelCompletePanel();
  void LevelFailPanel();
  void compPanel();
  void saveWin();
  void Next();
  void Restart();
  void Home();
  void Pauseto_Home();
  void Pause();
  void Resume();
  void Loadbar(std::string scenname);
  void DedicatedLevel();
  void ObjectiveOkBtn();
  void GetReward();
  void RewardDoubled();
  void ContinueButton();
  void ContinueButton2();
  void ContinueButton3();
  void ContinueButton4();
  void BuyButton();
  void BuyButton2();
  void BuyButton3();
  void BuyButton4();
  void Later();
  void RateUs();
  void CrossPromoA();
  void CrossPromoB();
  void CrossPromoC();
  void Quit();
  void LevelCompAds();
  void Victory_Panel();
  void SpawnVictoryParticle();
  void spawnCutSceneSkipBtn();
  void zeroTimeScale();
  void LevelClearBGInfo(int huntedBirds, int pointsScored, int totalStars);
  void GameOverBGInfo(int huntedBirds, int pointsScored);
  void Load();
  void Skip() {}
  void Ads() {}

  // What the scenery step asked of the renderer (ambient, sky, fog) in this level.
  const scenery::SceneryLook& look() const { return look_; }

 private:
  void applyScenery(int level);
  // How long the hunt ran, by the level's countdown.
  float huntedSeconds() const;
  void closePopUp(Handle<GameObject>& popUp);
  void grantGun(int gunIndex, Handle<GameObject>& unlockedPanel);
  scenery::SceneryLook look_;
};

}  // namespace ws
