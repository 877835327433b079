/*
 * Runs a winter level from the objective pop-up to the win or fail screen and on to the next
 * scene, mostly by showing panels and setting the time scale. start() opens the pop-up with time
 * stopped, and ObjectiveOkBtn sets play going. A level has one end: LevelCompletePanel and
 * LevelFailPanel both claim it through takeEnd, and a win reaches compPanel by a delayed call or
 * by Skip. Loadbar keeps the running load in operation, which also bars a late win.
 */
#include "winter/WinterGameManager.h"

#include <spdlog/spdlog.h>

#include "level/Ladder.h"
#include "level/LevelFlow.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/SceneNames.h"
#include "progress/StoredKeys.h"
#include "weapons/GunManager.h"
#include "weapons/WeaponSwitching.h"
#include "winter/WinterBirdSpawner.h"
#include "winter/WinterGamePlayController.h"
#include "winter/WinterLevels.h"
#include "winter/WinterRaycastfire.h"
#include "winter/WinterTimer.h"
#include "winter/Winter_PlayerLeveler.h"

namespace ws {

namespace {
using flow::show;
// The main level the dedicated-level button opens.
constexpr int kDedicatedMainLevel = 2;

void writeNumber(Text* t, int n) {
  if (t) t->text = std::to_string(n);
}
}  // namespace

WinterGameManager::WinterGameManager() {
  publish("LevelCompletePanel", &WinterGameManager::LevelCompletePanel);
  publish("LevelFailPanel", &WinterGameManager::LevelFailPanel);
  publish("compPanel", &WinterGameManager::compPanel);
  publish("ObjectivePanelEnable", &WinterGameManager::ObjectivePanelEnable);
  publish("ObjectiveOkBtn", &WinterGameManager::ObjectiveOkBtn);
  publish("Next", &WinterGameManager::Next);
  publish("Restart", &WinterGameManager::Restart);
  publish("Home", &WinterGameManager::Home);
  publish("Pauseto_Home", &WinterGameManager::Pauseto_Home);
  publish("Pause", &WinterGameManager::Pause);
  publish("Resume", &WinterGameManager::Resume);
  publish("Loadbar", &WinterGameManager::Loadbar);
  publish("DedicatedLevel", &WinterGameManager::DedicatedLevel);
  publish("Gun_Switch", &WinterGameManager::Gun_Switch);
  publish("ContinueButton", &WinterGameManager::ContinueButton);
  publish("ContinueButton2", &WinterGameManager::ContinueButton2);
  publish("ContinueButton3", &WinterGameManager::ContinueButton3);
  publish("ContinueButton4", &WinterGameManager::ContinueButton4);
  publish("BuyButton", &WinterGameManager::BuyButton);
  publish("BuyButton2", &WinterGameManager::BuyButton2);
  publish("BuyButton3", &WinterGameManager::BuyButton3);
  publish("BuyButton4", &WinterGameManager::BuyButton4);
  publish("CrossPromoA", &WinterGameManager::CrossPromoA);
  publish("CrossPromoB", &WinterGameManager::CrossPromoB);
  publish("CrossPromoC", &WinterGameManager::CrossPromoC);
  publish("SpawnVictoryParticle", &WinterGameManager::SpawnVictoryParticle);
  publish("zeroTimeScale", &WinterGameManager::zeroTimeScale);
  publish("Load", &WinterGameManager::Load);
  publish("LevelClearBGInfo", &WinterGameManager::LevelClearBGInfo);
  publish("GameOverBGInfo", &WinterGameManager::GameOverBGInfo);
  publish("Skip", &WinterGameManager::Skip);
}

// Scene load, before any start: the spawner waits for the objective pop-up.
void WinterGameManager::awake() {
  if (WinterBirdSpawner* s = spawner.get()) s->setEnabled(false);
}

void WinterGameManager::start() {
  world().setTimeScale(1);
  instance = this;
  cutSCene_done = true;
  // closePopUp clears this; from then on offerNewGun matches no offer until the next start().
  newGunOpen = true;
  show(UIControls, false);
  ObjectivePanelEnable();
  // The winter scene brings its own scenery: a copy of the snow environment, no scenery scene.
  if (Environment && Terrian)
    Enviro = world().instantiate(Environment, Terrian->transform().position(), math::identity(), &Terrian->transform());
  renameResultTexts();
}

void WinterGameManager::ObjectivePanelEnable() {
  cutSCene_done = true;
  world().setTimeScale(0);
  show(ObjectivePanel, true);
  // The spawn runs now; nothing it places moves while time stands still.
  if (WinterBirdSpawner* s = spawner.get()) s->setEnabled(true);
}

// Undoes the stop made by ObjectivePanelEnable, so the birds placed behind the pop-up begin to
// move here.
void WinterGameManager::ObjectiveOkBtn() {
  world().setTimeScale(1);
  show(HUD_Canvas, true);
  show(UIControls, true);
  if (Component* c = hUD.get()) c->setEnabled(true);
  show(ObjectivePanel, false);
}

// ------------------------------------------------------------------ level end

void WinterGameManager::LevelCompletePanel() {
  // takeEnd stands last in the check below because it claims the level's end. A call turned away
  // for a missing controller, a clear CompPanelOpen or a load under way never gets that far, so
  // the end stays open for a later win or failure.
  WinterGamePlayController* gpc = WinterGamePlayController::instance.get();
  // Once per level; a scene being left plays no level-complete sequence, and a failed level
  // is not won afterwards.
  if (!gpc || !gpc->CompPanelOpen || operation || !takeEnd(LevelEnd::Won)) return;
  // The unlock lands at the win, not with the screen two seconds later.
  ladder::kWinter.recordWinFromCurrent(ladder::kWinter.storedLevel());
  if (AudioSource* a = Victory_Audio.get()) a->play();
  if (AudioSource* a = BG_Music.get()) a->stop();
  show(VictoryPanel, true);
  show(UIControls, false);
  // The banner stands alone at first; particles and result screen follow by delayed calls, both
  // kept so that Skip can cancel them.
  particleCall_ = invoke([this] { SpawnVictoryParticle(); }, kParticleDelay);
  compPanelCall_ = invoke([this] { compPanel(); }, kCompPanelDelay);
}

void WinterGameManager::Skip() {
  if (levelEnd != LevelEnd::Won || compPanelOpened_) return;
  // A particle call left pending would show the victory particles over the result screen, after
  // compPanel has hidden them.
  cancelInvoke(particleCall_);
  cancelInvoke(compPanelCall_);
  compPanel();
}

// Replaces the banner with the result screen, fills in the counts, tells the leveler and then
// stops time. It is also published, so it can run ahead of its delayed call, which then finds
// compPanelOpened_ set and returns.
void WinterGameManager::compPanel() {
  // Once a level: a skipped banner has already opened it.
  if (compPanelOpened_) return;
  compPanelOpened_ = true;
  show(VictoryPanel, false);
  if (GunManager* g = GunManager::_instance.get()) show(g->VictoryParticle, false);
  const int L = ladder::kWinter.storedLevel();
  offerNewGun(L);
  show(Levelclear_menu, true);
  show(UIControls, false);
  WinterRaycastfire* rf = WinterRaycastfire::instance.get();
  // Winter levels earn no stars.
  LevelClearBGInfo(rf ? rf->killCounter : 0, rf ? rf->totalhitPoints : 0, 0);
  if (Winter_PlayerLeveler* p = Winter_PlayerLeveler::Instace.get()) p->Winter_LevelComplete();
  invoke([this] { zeroTimeScale(); }, 0.0f);
}

// The first matching offer shows its pop-up once per player; any other level hides them all.
void WinterGameManager::offerNewGun(int level) {
  // In the order of winter::kGunOffers, since i indexes both; the offers must not outnumber these
  // four pop-ups.
  Handle<GameObject>* popUps[] = {&NewGun_PopUp, &NewGun2_PopUp, &NewGun3_PopUp, &NewGun4_PopUp};
  const int coins = store().getInt(keys::kTotalCoins);
  for (size_t i = 0; i < winter::kGunOffers.size(); ++i) {
    const winter::GunOffer& o = winter::kGunOffers[i];
    // Holding exactly the asked number of coins is enough. With newGunOpen clear, every offer is
    // passed over and the loop falls through to the hiding below.
    if (o.level != level || coins < o.coins || !newGunOpen) continue;
    const bool first = store().getInt(o.shownKey) == 0;
    // The key is written as the pop-up shows, not when the gun is taken, so closing the pop-up
    // uses up its one showing. On a later match first is false, and show hides the pop-up instead.
    if (first) store().setInt(o.shownKey, 1);
    show(*popUps[i], first);
    return;
  }
  for (Handle<GameObject>* p : popUps) show(*p, false);
}

void WinterGameManager::LevelFailPanel() {
  // A refused claim leaves the screens and the leveler untouched.
  if (!takeEnd(LevelEnd::Failed)) return;
  const WinterRaycastfire* rf = WinterRaycastfire::instance.get();
  // A missing raycaster or timer counts as zero, so the game-over screen still opens.
  GameOverBGInfo(rf ? rf->killCounter : 0, rf ? rf->totalhitPoints : 0);
  const WinterTimer* timer = WinterTimer::instance.get();
  flow::writeGameOverTime(gameOverText, timer ? timer->elapsed() : 0.0f);
  show(GameOver_Menu, true);
  show(UIControls, false);
  if (Winter_PlayerLeveler* p = Winter_PlayerLeveler::Instace.get()) p->Winter_FailLevel();
  // Time runs on for kFailStopDelay behind the game-over menu before it stops.
  invoke([this] { zeroTimeScale(); }, kFailStopDelay);
}

// ------------------------------------------------------------------ leaving

void WinterGameManager::Next() {
  // The result screen has stopped time, so it is set going again before the next level loads.
  world().setTimeScale(1);
  // After level 24 the ladder starts over at once, without the loading screen.
  if (!flow::advance(world(), ladder::kWinter)) Loadbar(scenenames::kWinterField);
}

void WinterGameManager::Restart() {
  Loadbar(scenenames::kWinterField);
  world().setTimeScale(1);
}

// Unlike Restart, this leaves time stopped while the loading screen is up.
void WinterGameManager::Home() {
  Loadbar(scenenames::kMainMenu);
  world().setTimeScale(0);
}

void WinterGameManager::Pauseto_Home() { Home(); }

void WinterGameManager::Pause() {
  show(Pause_Menu, true);
  show(UIControls, false);
  world().setTimeScale(0);
}

void WinterGameManager::Resume() {
  show(Pause_Menu, false);
  show(UIControls, true);
  world().setTimeScale(1);
}

// Fills operation, which LevelCompletePanel tests, so a win reported while the next scene loads is
// ignored.
void WinterGameManager::Loadbar(std::string scenname) {
  show(LoadingPanel, true);
  show(UIControls, false);
  operation = flow::loadBehindScreen(*this, scenname, kLoadingScreenSeconds);
}

// The level is chosen on the main ladder before its scene loads; the winter ladder's stored level
// is not written here.
void WinterGameManager::DedicatedLevel() {
  ladder::kMain.chooseLevel(kDedicatedMainLevel);
  Loadbar(scenenames::kFowlField);
}

void WinterGameManager::Gun_Switch() {
  if (WeaponSwitching* ws = WeaponSwitching::instance.get()) ws->GunSwitch();
}

// ------------------------------------------------------------------ new-gun pop-ups

void WinterGameManager::closePopUp(Handle<GameObject>& popUp) {
  show(popUp, false);
  newGunOpen = false;
}

// offer is the zero-based index into kGunOffers, and the caller has to keep it in range. The grant
// comes before the log line, which prints the stored list as it stands afterwards.
void WinterGameManager::takeGun(int offer, Handle<GameObject>& unlockedPanel) {
  flow::grantFreeGun(winter::kGunOffers[size_t(offer)].gun);
  spdlog::info("UnlockGuns: {}", store().getString(keys::kUnlockGuns));
  show(unlockedPanel, true);
  world().setTimeScale(0);
}

// ------------------------------------------------------------------ small buttons

void WinterGameManager::CrossPromoA() { flow::openStoreLink("links.promo_a"); }
void WinterGameManager::CrossPromoB() { flow::openStoreLink("links.promo_b"); }
void WinterGameManager::CrossPromoC() { flow::openStoreLink("links.promo_c"); }

void WinterGameManager::SpawnVictoryParticle() {
  if (GunManager* g = GunManager::_instance.get()) show(g->VictoryParticle, true);
}

void WinterGameManager::zeroTimeScale() { world().setTimeScale(0); }

void WinterGameManager::Load() { flow::busy(); }

// The star count goes only to the log; compPanel passes 0 for it.
void WinterGameManager::LevelClearBGInfo(int huntedBirds, int pointsScored, int totalStars) {
  writeNumber(BirdsHunted.get(), huntedBirds);
  writeNumber(Scorepoints.get(), pointsScored);
  spdlog::info("{}", totalStars);
}

void WinterGameManager::GameOverBGInfo(int huntedBirds, int pointsScored) {
  flow::writeGameOverInfo(gameOverText, huntedBirds, pointsScored);
}

}  // namespace ws
