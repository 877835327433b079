/*
 * Runs play in a level: every frame it tests the kill counts and hands a win to GameManager, which
 * shows the end sequence. The level number in the store picks the catalogue row that supplies both
 * the texts and the win test. Two flags drive repeated fire: isSingleMode holds the chosen mode,
 * isBrustMode says a burst is under way, and burstStep goes on only in burst mode with a burst
 * running. Other components are looked up through their instance handles at each use and skipped
 * when absent.
 */
#include "level/GamePlayController.h"

#include "level/GameManager.h"
#include "level/LevelCatalogue.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "weapons/GunManager.h"
#include "weapons/KillTally.h"
#include "weapons/RotateWithMouse.h"
#include "weapons/WeaponSwitching.h"
#include "weapons/genericShooter.h"

namespace ws {

namespace {
// The scopes are reached by their published operations, so a scope button does nothing in a
// scene without that gun's scope.
void call(World& w, const char* op) { w.invokeOperation(op, {}); }
}  // namespace

// Callers reach these operations by string, so a renamed method must keep its published name for
// them.
GamePlayController::GamePlayController() {
  publish("CheckLevels", &GamePlayController::CheckLevels);
  publish("LevelComplete", &GamePlayController::LevelComplete);
  publish("UpdateInfo", &GamePlayController::UpdateInfo);
  publish("Shoot", &GamePlayController::Shoot);
  publish("NotShoot", &GamePlayController::NotShoot);
  publish("StartRotateCam", &GamePlayController::StartRotateCam);
  publish("StopRotateCam", &GamePlayController::StopRotateCam);
  publish("Start_Brust_Mode", &GamePlayController::Start_Brust_Mode);
  publish("Stop_Brust_Mode", &GamePlayController::Stop_Brust_Mode);
  publish("single_Brust_Mode", &GamePlayController::single_Brust_Mode);
  publish("ScopeTutEnable", &GamePlayController::ScopeTutEnable);
  publish("Pistol1_ScopeON", &GamePlayController::Pistol1_ScopeON);
  publish("Pistol1_ScopeOff", &GamePlayController::Pistol1_ScopeOff);
  publish("Pistol2_ScopeON", &GamePlayController::Pistol2_ScopeON);
  publish("Pistol2_ScopeOff", &GamePlayController::Pistol2_ScopeOff);
  publish("PDR_ScopeON", &GamePlayController::PDR_ScopeON);
  publish("PDR_ScopeOff", &GamePlayController::PDR_ScopeOff);
  publish("QK_ScopeON", &GamePlayController::QK_ScopeON);
  publish("QK_ScopeOff", &GamePlayController::QK_ScopeOff);
  publish("cq_scope_on", &GamePlayController::cq_scope_on);
  publish("cq_scope_off", &GamePlayController::cq_scope_off);
  publish("carbine_scope_on", &GamePlayController::carbine_scope_on);
  publish("carbine_scope_off", &GamePlayController::carbine_scope_off);
}

void GamePlayController::awake() {
  instance = this;
  gpc = this;
  if (GameObject* p = TutAimPanel.get()) p->setActive(store().getInt(keys::kLevelNumber) == 0);
}

void GamePlayController::start() {
  // Icon 0 matches isSingleMode, which starts as true.
  setSwitchIcon(0);
  InstanstiateLevels();
}

void GamePlayController::update() {
  // The win test comes before the burst, so a kill made by this frame's burst is tested on the
  // next frame.
  CheckLevels();
  burstStep();
}

void GamePlayController::burstStep() {
  if (!isBrustMode || isSingleMode) return;
  genericShooter* gun = genericShooter::instance.get();
  GunManager* roster = GunManager::_instance.get();
  if (!gun || !roster) return;
  // Only the automatic guns fire in bursts; the weapon cycle keeps its own rate.
  const int active = roster->activeGun();
  if (active == 2 || active == 3 || active == 5 || active == 6 || active == 7 || active == 8) gun->fire();
  // This also runs for guns that do not fire here. Both flags change together, so a burst that was
  // never stopped cannot resume after a reload, and Start_Brust_Mode is refused until the switch
  // is pressed.
  if (gun->currentammo <= 0) {
    // Back to single shots; the switch keeps showing burst.
    isBrustMode = false;
    isSingleMode = true;
  }
}

// The index must be 0 or 1, as it goes unchecked into FireSwitch. An "Icon" child without an Image
// leaves the button unchanged; the button's own image is not tried instead.
void GamePlayController::setSwitchIcon(int index) {
  Button* b = Single_Brust_Btn.get();
  if (!b) return;
  // The icon on a round HUD button is its "Icon" child; a plain button shows it itself.
  Transform* icon = b->transform().find("Icon");
  Image* img = icon ? icon->gameObject()->getComponent<Image>() : b->gameObject()->getComponent<Image>();
  if (img) img->sprite = FireSwitch[size_t(index)];
}

void GamePlayController::InstanstiateLevels() {
  int L = store().getInt(keys::kLevelNumber);
  const catalogue::LevelEntry* e = catalogue::entry(L);
  if (!e) return;
  if (Text* t = LevelNum_Text.get()) t->text = e->title;
  if (Text* t = DuckObjectiveText.get()) t->text = catalogue::objectiveText(*e);
  size_t i = static_cast<size_t>(L);
  // A negative level becomes a huge index and fails the size test. Levels may also be shorter than
  // the catalogue; then only the texts are written.
  if (i < Levels.size() && Levels[i]) world().instantiate(Levels[i], transform().position(), math::identity());
}

void GamePlayController::CheckLevels() {
  int L = store().getInt(keys::kLevelNumber);
  if (!catalogue::entry(L)) return;
  catalogue::Kills k = catalogue::Kills::current();
  GameManager* gm = GameManager::instance.get();
  // A level that has ended, won or failed, is tested no more.
  if (gm && gm->levelOver()) return;
  if (L == 0) {
    // The first level needs no gun selection, so its test does not wait for isStart.
    if (catalogue::isWon(0, k)) {
      // LevelCompletePanel returns at once when CompPanelOpen is false, so the gate is cleared
      // after the call, here and below.
      if (gm) gm->LevelCompletePanel();
      CompPanelOpen = false;
    }
    return;
  }
  if (!isStart || !catalogue::isWon(L, k)) return;
  if (catalogue::opensNewGun(L) && gm) gm->newGunOpen = true;
  if (gm) gm->LevelCompletePanel();
  CompPanelOpen = false;
  // Clearing isStart also ends the snow fog renewal in GameManager::update.
  isStart = false;
}

// Asks for the win sequence without testing kills; LevelCompletePanel still checks the gate and
// whether the level has already ended.
void GamePlayController::LevelComplete() {
  if (GameManager* gm = GameManager::instance.get()) gm->LevelCompletePanel();
}

void GamePlayController::UpdateInfo(int birdHunted2, int pointsScored2) {
  birdHunted = birdHunted2;
  pointsScored = pointsScored2;
}

void GamePlayController::Shoot() {
  if (genericShooter* gun = genericShooter::instance.get()) gun->fire();
  bool firstDuck = store().getInt(keys::kLevelNumber) == 0 && KillTally::DuckkillCounter == 1;
  bool firstEagle = KillTally::EaglekillCounter == 1 && isScopeTut && store().getInt(keys::kFirstTymeScope) == 0;
  // Each further shot while a counter stays at 1 asks again; the stored flag keeps ScopeTutEnable
  // from showing the tutorial twice.
  if (firstDuck || firstEagle) invoke([this] { ScopeTutEnable(); }, 1.0f);
}

namespace {
void allowShooting(bool on) {
  if (genericShooter* gun = genericShooter::instance.get()) gun->canShoot = on;
}
}  // namespace

void GamePlayController::NotShoot() { allowShooting(true); }

void GamePlayController::StartRotateCam() {
  allowShooting(false);
  if (RotateWithMouse* r = RotateWithMouse::instance.get()) r->canRot = true;
}

void GamePlayController::StopRotateCam() {
  allowShooting(true);
  if (RotateWithMouse* r = RotateWithMouse::instance.get()) r->canRot = false;
}

void GamePlayController::Start_Brust_Mode() {
  if (!isSingleMode) isBrustMode = true;
}

void GamePlayController::Stop_Brust_Mode() { isBrustMode = false; }

// From single, the flag turns false and icon 1 (burst) shows. After an empty gun has forced single
// mode, the icon already shows burst, so the next press restores burst mode without a visible
// change.
void GamePlayController::single_Brust_Mode() {
  isSingleMode = !isSingleMode;
  setSwitchIcon(isSingleMode ? 0 : 1);
}

void GamePlayController::ScopeTutEnable() {
  if (store().getInt(keys::kFirstTymeScope) == 1) return;
  // Only the first pistol's scope ends the tutorial; with another gun in hand it would hold
  // the view for good, so it waits for a level played with the pistol.
  if (GunManager* roster = GunManager::_instance.get(); roster && roster->activeGun() != 0) return;
  // Written only after the gun check, so a return with another gun in hand leaves the tutorial
  // open for a later request.
  store().setInt(keys::kFirstTymeScope, 1);
  if (GameObject* a = AimBtn.get()) a->setActive(false);
  if (WeaponSwitching* ws = WeaponSwitching::instance.get())
    if (RotateWithMouse* r = ws->MouseRotation.get()) r->setEnabled(false);
  if (GameObject* b = Pistol1ScopeOn_Btn.get()) b->setActive(true);
  if (GameObject* p = TutScopePanel.get()) p->setActive(true);
}

// These strings are resolved at run time, so a misspelling is not caught when compiling. Note that
// the pistol scopes are addressed as "Pistal", unlike the method names.
void GamePlayController::Pistol1_ScopeON() { call(world(), "Pistal1_ScopeOnOff.Scope_ON"); }
void GamePlayController::Pistol1_ScopeOff() { call(world(), "Pistal1_ScopeOnOff.Scope_Off"); }
void GamePlayController::Pistol2_ScopeON() { call(world(), "Pistal2_ScopeOnOff.Scope_ON"); }
void GamePlayController::Pistol2_ScopeOff() { call(world(), "Pistal2_ScopeOnOff.Scope_Off"); }
void GamePlayController::PDR_ScopeON() { call(world(), "PDR_ScopeOnOff.Scope_ON"); }
void GamePlayController::PDR_ScopeOff() { call(world(), "PDR_ScopeOnOff.Scope_Off"); }
void GamePlayController::QK_ScopeON() { call(world(), "QK_ScopeOnOff.QK_Scope_ON"); }
void GamePlayController::QK_ScopeOff() { call(world(), "QK_ScopeOnOff.QK_Scope_Off"); }
void GamePlayController::cq_scope_on() { call(world(), "CQ_ScopeOnOff.CQ_Scope_ON"); }
void GamePlayController::cq_scope_off() { call(world(), "CQ_ScopeOnOff.CQ_Scope_Off"); }
void GamePlayController::carbine_scope_on() { call(world(), "Carbine_ScopeOnOff.Carbine_Scope_ON"); }
void GamePlayController::carbine_scope_off() { call(world(), "Carbine_ScopeOnOff.Carbine_Scope_Off"); }

}  // namespace ws
