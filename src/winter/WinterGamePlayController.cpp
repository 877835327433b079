/*
 * Runs the HUD side of a winter level and decides when it is won. On start it reads the stored
 * level once to fill in the texts and place the level object, then polls on a repeating call. Each
 * poll compares the kill counter kept by WinterRaycastfire with the ducks in the level's row and
 * passes a win to WinterGameManager, which owns the end sequence. Scope button operations
 * published in the constructor are passed on by name, so this code needs no scope class.
 */
#include "winter/WinterGamePlayController.h"

#include "level/Ladder.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"
#include "weapons/WeaponSwitching.h"
#include "winter/WinterGameManager.h"
#include "winter/WinterLevels.h"
#include "winter/WinterRaycastfire.h"

namespace ws {

namespace {
// The HUD's scope buttons reach the winter scopes by name, so a HUD without such a gun in
// the scene does nothing.
struct ScopeForward {
  const char* hud;
  // "Class.Operation", the form handed to invokeOperation.
  const char* scope;
};
constexpr ScopeForward kScopeForwards[] = {
    {"Pistol1_ScopeON", "WinterPistal1_ScopeOnOff.Scope_ON"},
    {"Pistol1_ScopeOff", "WinterPistal1_ScopeOnOff.Scope_Off"},
    {"Pistol2_ScopeON", "WinterPistal2_ScopeOnOff.Scope_ON"},
    {"Pistol2_ScopeOff", "WinterPistal2_ScopeOnOff.Scope_Off"},
    {"PDR_ScopeON", "WinterPDR_ScopeOnOff.Scope_ON"},
    {"PDR_ScopeOff", "WinterPDR_ScopeOnOff.Scope_Off"},
    {"QK_ScopeON", "WinterQK_ScopeOnOff.QK_Scope_ON"},
    {"QK_ScopeOff", "WinterQK_ScopeOnOff.QK_Scope_Off"},
    {"cq_scope_on", "WinterCQ_ScopeOnOff.CQ_Scope_ON"},
    {"cq_scope_off", "WinterCQ_ScopeOnOff.CQ_Scope_Off"},
    {"carbine_scope_on", "WinterCarbine_ScopeOnOff.Carbine_Scope_ON"},
    {"carbine_scope_off", "WinterCarbine_ScopeOnOff.Carbine_Scope_Off"},
};
}  // namespace

WinterGamePlayController::WinterGamePlayController() {
  publish("CheckLevels", &WinterGamePlayController::CheckLevels);
  publish("LevelComplete", &WinterGamePlayController::LevelComplete);
  publish("ObjectivePanel", &WinterGamePlayController::ObjectivePanel);
  publish("UpdateInfo", &WinterGamePlayController::UpdateInfo);
  for (const ScopeForward& f : kScopeForwards) {
    // The lambda outlives the loop, so it copies this pointer; the string literal behind it lasts
    // for the whole run.
    const char* scope = f.scope;
    publish(f.hud, [this, scope](const Args&) { world().invokeOperation(scope, {}); });
  }
}

void WinterGamePlayController::awake() {
  instance = this;
  gpc = this;
}

void WinterGamePlayController::start() {
  placeLevel();
  invokeRepeating([this] { CheckLevels(); }, kCheckPeriod, kCheckPeriod);
  if (Button* b = gunSwitchBtn.get())
    b->addListener([] {
      // Looked up at each click, so a weapon switcher that appears after this start still works.
      if (WeaponSwitching* ws = WeaponSwitching::instance.get()) ws->GunSwitch();
    });
}

void WinterGamePlayController::placeLevel() {
  // Levels count from 0: a stored 4 shows "LEVEL 05" and "/ 7" and places Levels[4]. A number
  // outside the ladder writes and places nothing.
  const int L = ladder::kWinter.storedLevel();
  const winter::LevelRow* r = winter::row(L);
  if (!r) return;
  if (Text* t = LevelNum_Text.get()) t->text = winter::caption(L);
  if (Text* t = TotalDucksText.get()) t->text = winter::totalText(L);
  if (Text* t = ObjectiveText.get()) t->text = winter::objectiveText(L);
  const size_t i = static_cast<size_t>(r->levelObject);
  if (i < Levels.size() && Levels[i]) world().instantiate(Levels[i], transform().position(), math::identity());
}

void WinterGamePlayController::CheckLevels() {
  const int L = ladder::kWinter.storedLevel();
  const winter::LevelRow* r = winter::row(L);
  WinterRaycastfire* rf = WinterRaycastfire::instance.get();
  // At least the total, not exactly: two ducks down between two checks still win.
  if (!r || !rf || rf->killCounter < r->ducks) return;
  WinterGameManager* gm = WinterGameManager::instance.get();
  // A level that has ended, won or failed, is tested no more.
  if (gm && gm->levelOver()) return;
  // The gate has to be open before the panel call below, so that the complete sequence finds it
  // set.
  if (gm && winter::opensNewGun(L)) gm->newGunOpen = true;
  if (gm) gm->LevelCompletePanel();
  // WinterTimer reads this flag and stops its countdown once it is false.
  CompPanelOpen = false;
}

void WinterGamePlayController::LevelComplete() {
  if (WinterGameManager* gm = WinterGameManager::instance.get()) gm->LevelCompletePanel();
}

void WinterGamePlayController::ObjectivePanel() {
  if (WinterGameManager* gm = WinterGameManager::instance.get()) gm->ObjectivePanelEnable();
}

// Only stores the figures for the getters; no text changes here.
void WinterGamePlayController::UpdateInfo(int birdHunted2, int pointsScored2) {
  birdHunted_ = birdHunted2;
  pointsScored_ = pointsScored2;
}

}  // namespace ws
