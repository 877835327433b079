#include "level/GameManager.h"

#include <spdlog/spdlog.h>

#include "frontend/CountUpText.h"
#include "frontend/LevelRecord.h"
#include "frontend/ShopManager.h"
#include "level/BirdSpawner.h"
#include "level/Clock.h"
#include "level/GamePlayController.h"
#include "level/Ladder.h"
#include "level/LevelFlow.h"
#include "level/PlayerLeveler.h"
#include "level/SimpleTimer.h"
#include "level/TargetPanel_Enabler.h"
#include "online/AdAutoLoad.h"
#include "platform/app/AppServices.h"
#include "platform/app/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/SceneNames.h"
#include "progress/StoredKeys.h"
#include "weapons/GameConstant.h"
#include "weapons/GunManager.h"
#include "weapons/WeaponSwitching.h"
#include "weapons/raycastfire.h"

namespace ws {
namespace {

using flow::openStoreLink;
using flow::show;

}  // namespace

GameManager::GameManager() {
  publish("LevelCompletePanel", &GameManager::LevelCompletePanel);
  publish("LevelFailPanel", &GameManager::LevelFailPanel);
  publish("compPanel", &GameManager::compPanel);
  publish("Next", &GameManager::Next);
  publish("Restart", &GameManager::Restart);
  publish("Home", &GameManager::Home);
  publish("Pauseto_Home", &GameManager::Pauseto_Home);
  publish("Pause", &GameManager::Pause);
  publish("Resume", &GameManager::Resume);
  publish("Loadbar", &GameManager::Loadbar);
  publish("DedicatedLevel", &GameManager::DedicatedLevel);
  publish("ObjectiveOkBtn", &GameManager::ObjectiveOkBtn);
  publish("GetReward", &GameManager::GetReward);
  publish("RewardDoubled", &GameManager::RewardDoubled);
  publish("ContinueButton", &GameManager::ContinueButton);
  publish("ContinueButton2", &GameManager::ContinueButton2);
  publish("ContinueButton3", &GameManager::ContinueButton3);
  publish("ContinueButton4", &GameManager::ContinueButton4);
  publish("BuyButton", &GameManager::BuyButton);
  publish("BuyButton2", &GameManager::BuyButton2);
  publish("BuyButton3", &GameManager::BuyButton3);
  publish("BuyButton4", &GameManager::BuyButton4);
  publish("Later", &GameManager::Later);
  publish("RateUs", &GameManager::RateUs);
  publish("CrossPromoA", &GameManager::CrossPromoA);
  publish("CrossPromoB", &GameManager::CrossPromoB);
  publish("CrossPromoC", &GameManager::CrossPromoC);
  publish("Quit", &GameManager::Quit);
  publish("LevelCompAds", &GameManager::LevelCompAds);
  publish("Victory_Panel", &GameManager::Victory_Panel);
  publish("SpawnVictoryParticle", &GameManager::SpawnVictoryParticle);
  publish("spawnCutSceneSkipBtn", &GameManager::spawnCutSceneSkipBtn);
  publish("zeroTimeScale", &GameManager::zeroTimeScale);
  publish("LevelClearBGInfo", &GameManager::LevelClearBGInfo);
  publish("GameOverBGInfo", &GameManager::GameOverBGInfo);
  publish("Load", &GameManager::Load);
  publish("Skip", &GameManager::Skip);
  publish("Ads", &GameManager::Ads);
}

// Scene load, before any start: the spawner waits for play to begin.
void GameManager::awake() {
  if (BirdSpawner* s = spawner.get()) s->setEnabled(false);
}

void GameManager::start() {
  show(RadarPanel, false);
  world().setTimeScale(1);
  instance = this;
  cutSCene_done = false;
  newGunOpen = true;

  const int L = ladder::kMain.storedLevel();
  applyScenery(L);
  // The first level starts without the gun selection.
  if (L == 0)
    if (BirdSpawner* s = spawner.get()) s->setEnabled(true);

  renameResultTexts();
}

void GameManager::applyScenery(int level) {
  const scenery::SceneryRow* row = scenery::rowFor(level);
  if (!row) return;
  // Not waited for: the scenery arrives on the next frame.
  world().loadScene(row->scene, true);
  if (row->setsAmbient) scenery::applyAmbient(world(), look_, row->ambient);
  if (row->desertSky) scenery::applySkybox(world(), look_, DesertSkyBox);
  if (row->snowFog) scenery::applyFog(world(), look_, scenery::kSnowFog);
  EnviroDone = true;
}

void GameManager::update() {
  // Snow levels set their fog again once play has begun.
  GamePlayController* gpc = GamePlayController::instance.get();
  if (gpc && gpc->isStart && scenery::isSnowLevel(ladder::kMain.storedLevel()))
    scenery::applyFog(world(), look_, scenery::kSnowFog);
}

// ------------------------------------------------------------------ level end

void GameManager::LevelCompletePanel() {
  GamePlayController* gpc = GamePlayController::instance.get();
  if (!gpc || !gpc->CompPanelOpen) return;
  // A scene being left (Restart opens the gate again behind the loading screen) plays no
  // level-complete sequence, and a failed level is not won afterwards.
  if (operation || !takeEnd(LevelEnd::Won)) return;
  saveWin();
  if (raycastfire* rf = raycastfire::instance.get()) show(rf->Cursor, false);
  show(HUD_Canvas, false);
  show(UIControls, false);
  show(gpc->AimBtn, false);
  if (WeaponSwitching* ws = WeaponSwitching::instance.get())
    if (RotateWithMouse* look = ws->MouseRotation.get()) look->setEnabled(false);
  invoke([this] { compPanel(); }, kCompPanelDelay);
  invoke([this] { zeroTimeScale(); }, kCompPanelDelay);
  if (AudioSource* a = Victory_Audio.get()) a->play();
  if (AudioSource* a = BG_Music.get()) a->stop();
}

// What the win earns lands at once and together: a game quit during the victory banner keeps
// the unlock with the records, never one without the other.
void GameManager::saveWin() {
  const int level = ladder::kMain.storedLevel();
  raycastfire* rf = raycastfire::instance.get();
  TargetPanel_Enabler* board = TargetPanel_Enabler::instance.get();
  const auto writes = LevelRecord::winWrites(level, rf ? rf->totalhitPoints : 0, board ? board->starsAtWin() : 0);
  if (!writes.empty()) store().setAll(writes);
}

void GameManager::compPanel() {
  show(VictoryPanel, false);
  if (GunManager* g = GunManager::_instance.get()) show(g->VictoryParticle, false);
  show(UIControls, false);
  show(Target_Panel, false);
  show(Levelclear_menu, true);
  raycastfire* rf = raycastfire::instance.get();
  if (Text* t = BirdsHunted.get()) t->text = std::to_string(KillTally::totalKills());
  if (Text* t = Scorepoints.get()) t->text = std::to_string(rf ? rf->totalhitPoints : 0);

  if (Button* b = LevelCompNextBTN.get()) b->interactable = true;
  if (CountUpText* c = coinCounterAnim.get()) c->GetNumber();
  if (PlayerLeveler* p = PlayerLeveler::Instace.get()) p->LevelComplete();
  // Stops the game on the next frame; the level-complete screen moves on real time.
  invoke([this] { zeroTimeScale(); }, 0.0f);
}

void GameManager::LevelFailPanel() {
  // Once, and never after the win: a countdown or an empty gun asking again changes nothing.
  if (!takeEnd(LevelEnd::Failed)) return;
  const raycastfire* rf = raycastfire::instance.get();
  GameOverBGInfo(KillTally::totalKills(), rf ? rf->totalhitPoints : 0);
  flow::writeGameOverTime(gameOverText, huntedSeconds());
  show(GameOver_Menu, true);
  show(UIControls, false);
  show(Target_Panel, false);
  if (PlayerLeveler* p = PlayerLeveler::Instace.get()) p->FailLevel();
  invoke([this] { zeroTimeScale(); }, kFailStopDelay);
}

// ------------------------------------------------------------------ leaving

void GameManager::Next() {
  world().setTimeScale(1);
  const int L = ladder::kMain.storedLevel();
  // After the last level the ladder starts over, straight away and without the loading screen.
  if (flow::advance(world(), ladder::kMain)) return;
  const char* scene = scenery::huntingSceneFor(L + 1);
  show(Levelclear_menu, false);
  Loadbar(scene);
}

void GameManager::Restart() {
  world().setTimeScale(1);
  const char* scene = scenery::huntingSceneFor(ladder::kMain.storedLevel());
  if (GamePlayController* gpc = GamePlayController::instance.get()) gpc->CompPanelOpen = true;
  Loadbar(scene);
  world().setTimeScale(1);
}

void GameManager::Home() {
  Loadbar(scenenames::kMainMenu);
  world().setTimeScale(0);
}

void GameManager::Pauseto_Home() {
  show(Pause_Menu, false);
  Home();
}

void GameManager::Pause() {
  show(Pause_Menu, true);
  show(UIControls, false);
  show(Target_Panel, false);
  world().setTimeScale(0);
}

void GameManager::Resume() {
  show(Pause_Menu, false);
  show(UIControls, true);
  show(Target_Panel, true);
  world().setTimeScale(1);
}

void GameManager::Loadbar(std::string scenname) {
  show(LoadingPanel, true);
  show(UIControls, false);
  show(Target_Panel, false);
  show(Pause_Menu, false);
  show(Levelclear_menu, false);
  show(GameOver_Menu, false);
  // Real time: Home and the level-complete screen leave the time scale at 0.
  operation = flow::loadBehindScreen(*this, scenname, kLoadingScreenSeconds);
}

void GameManager::DedicatedLevel() {
  ladder::kMain.chooseLevel(ladder::kMain.lastLevel());
  Loadbar(scenenames::kFowlField);
}

void GameManager::ObjectiveOkBtn() { world().setTimeScale(1); }

// ------------------------------------------------------------------ reward doubling

void GameManager::GetReward() {
  AdAutoLoad* ad = AdAutoLoad::instance.get();
  // Two doublings a level; the advert carries this one doubling and nothing else.
  if (isRewarded >= kMaxDoublings || !ad || !ad->hasReady()) return;
  raycastfire* rf = raycastfire::instance.get();
  const int32_t points = rf ? rf->totalhitPoints : 0;
  // The doubled total is credited, not only the increase.
  ad->showRewarded(this, "RewardDoubled",
                   {.label = reward_label::kDoubleCoins,
                    .grant = {.add = {{keys::kTotalCoins, math::saturatingAdd(points, points)}}},
                    .granted = [this] { RewardDoubled(); }});
}

void GameManager::RewardDoubled() {
  // The coins are already in the store, written with the reward's journal entry.
  isRewarded++;
  raycastfire* rf = raycastfire::instance.get();
  int32_t points = rf ? rf->doublePoints() : 0;
  // The doubling pays coins: the coins row counts on to what the level has credited, and the
  // points row keeps the points the player scored.
  if (CountUpText* c = coinCounterAnim.get()) c->addToGoal(static_cast<float>(points));
  if (isRewarded >= kMaxDoublings)
    if (Button* b = reward.get()) b->interactable = false;
}

// ------------------------------------------------------------------ new-gun pop-ups

void GameManager::closePopUp(Handle<GameObject>& popUp) {
  show(popUp, false);
  newGunOpen = false;
}

void GameManager::ContinueButton() { closePopUp(NewGun_PopUp); }
void GameManager::ContinueButton2() { closePopUp(NewGun2_PopUp); }
void GameManager::ContinueButton3() { closePopUp(NewGun3_PopUp); }
void GameManager::ContinueButton4() { closePopUp(NewGun4_PopUp); }

// The pop-up guns are free: own it, list it, select it and show it in the shop.
void GameManager::grantGun(int gunIndex, Handle<GameObject>& unlockedPanel) {
  flow::grantFreeGun(gunIndex);
  show(unlockedPanel, true);
  if (ShopManager* shop = ShopManager::instance.get()) shop->GunPrewieu();
  world().setTimeScale(0);
}

void GameManager::BuyButton() {
  show(GunSwitch_Btn, true);
  grantGun(1, UnlockedGunPanel);
}
void GameManager::BuyButton2() { grantGun(2, UnlockedGun2_Panel); }
void GameManager::BuyButton3() { grantGun(3, UnlockedGun3_Panel); }
void GameManager::BuyButton4() { grantGun(4, UnlockedGun4_Panel); }

// ------------------------------------------------------------------ small buttons

void GameManager::Later() {
  show(RateUsPanel, false);
  show(LevelComp_Panel, true);
}

void GameManager::RateUs() { openStoreLink("links.store_page"); }
void GameManager::CrossPromoA() { openStoreLink("links.promo_a"); }
void GameManager::CrossPromoB() { openStoreLink("links.promo_b"); }
void GameManager::CrossPromoC() { openStoreLink("links.promo_c"); }

void GameManager::Quit() { appServices().quit(); }

void GameManager::LevelCompAds() {
  if (Button* b = LevelCompNextBTN.get()) b->interactable = true;
}

void GameManager::Victory_Panel() { show(VictoryPanel, true); }

void GameManager::SpawnVictoryParticle() {
  if (GunManager* g = GunManager::_instance.get()) show(g->VictoryParticle, true);
}

void GameManager::spawnCutSceneSkipBtn() { show(CutScene_Skip_Btn, true); }

float GameManager::huntedSeconds() const {
  if (const Clock* c = Clock::Instance.get()) return c->elapsed();
  if (const SimpleTimer* t = SimpleTimer::instance.get()) return t->elapsed();
  return 0.0f;
}

void GameManager::zeroTimeScale() { world().setTimeScale(0); }

void GameManager::LevelClearBGInfo(int huntedBirds, int pointsScored, int totalStars) {
  if (Text* t = BirdsHunted.get()) t->text = std::to_string(huntedBirds);
  if (Text* t = Scorepoints.get()) t->text = std::to_string(pointsScored);
  spdlog::info("{}", totalStars);
}

void GameManager::GameOverBGInfo(int huntedBirds, int pointsScored) {
  flow::writeGameOverInfo(gameOverText, huntedBirds, pointsScored);
}

void GameManager::Load() { flow::busy(); }

}  // namespace ws
