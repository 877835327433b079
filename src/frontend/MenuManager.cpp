/*
 * Runs the main menu by switching between indexed panels and starting levels. The play button and
 * the level choice both go through Loadbar(), which shows the loading panel, begins an
 * asynchronous load and leaves a routine to let the new scene in after a fixed wait. The load is
 * kept in a member shared by all calls, so a second one does not start while the first is running.
 * start() sets up the lock, the coin labels and the listeners from stored values.
 */
#include "frontend/MenuManager.h"

#include <spdlog/spdlog.h>

#include "frontend/LevelSelection.h"
#include "frontend/WinterLevelSelection.h"
#include "level/Ladder.h"
#include "level/LevelScenery.h"
#include "level/PlayerLeveler.h"
#include "platform/app/AppServices.h"
#include "platform/app/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/SceneNames.h"
#include "progress/StoredKeys.h"

namespace ws {

void openLinkSetting(const char* settingKey) {
  const std::string url = settings().get(settingKey);
  if (url.empty()) {
    spdlog::warn("no web page set for {}", settingKey);
    return;
  }
  appServices().openUrl(url);
}

MenuManager::MenuManager() {
  publish("Uimanager", &MenuManager::Uimanager);
  publish("LevelControler", &MenuManager::LevelControler);
  publish("WinterLevelControler", &MenuManager::WinterLevelControler);
  publish("Loadbar", &MenuManager::Loadbar);
  publish("BacktoMenu", &MenuManager::BacktoMenu);
  publish("QuitGame", &MenuManager::QuitGame);
  publish("RateUsPanel", &MenuManager::RateUsPanel);
  publish("Privacy", &MenuManager::Privacy);
  publish("CrossPromoA", &MenuManager::CrossPromoA);
  publish("CrossPromoB", &MenuManager::CrossPromoB);
  publish("CrossPromoC", &MenuManager::CrossPromoC);
  // Animation events reach these by name.
  publish("Playloading_Panel_off", &MenuManager::Playloading_Panel_off);
  publish("Gunloading_Panel_off", &MenuManager::Gunloading_Panel_off);
  publish("Levelloading_Panel_off", &MenuManager::Levelloading_Panel_off);
}

void MenuManager::awake() {
  appServices().setCursorLock(CursorLock::None);
  appServices().setVSyncCount(0);
}

const char* MenuManager::playSceneFor(int levelNumber) { return scenery::huntingSceneFor(levelNumber); }

void MenuManager::start() {
  Instance = this;
  if (!isDebug) appServices().setLogEnabled(false);

  // The lock follows the stored level, not the highest open one.
  const int level = store().getInt(keys::kLevelNumber);
  // Level 8 still keeps winter locked and level 9 opens it. The button and the lock image take
  // opposite values from this one flag.
  const bool winterOpen = level > 8;
  if (Button* b = WinterMode.get()) b->interactable = winterOpen;
  if (GameObject* lock = WinterModeLockImage.get()) lock->setActive(!winterOpen);

  Level_Index = level;
  appServices().setKeepScreenAwake(true);
  Uimanager(kMainPanel);

  const std::string coins = std::to_string(store().getInt(keys::kTotalCoins));
  for (auto& t : CoinZshow)
    if (Text* label = t.get()) label->text = coins;

  // The listeners capture a handle instead of `this`, so a press that comes after the menu is gone
  // finds null and does nothing.
  Handle<MenuManager> self(this);
  if (Button* p = Play.get())
    p->addListener([self] {
      if (MenuManager* m = self.get()) {
        m->playClick();
        // The stored level is read at the press, not taken from Level_Index, so a level stored
        // since start() is the one that loads.
        m->Loadbar(playSceneFor(store().getInt(keys::kLevelNumber)));
        m->startLevel();
      }
    });
  if (Button* r = RateUs.get())
    r->addListener([self] {
      if (MenuManager* m = self.get()) {
        openLinkSetting("links.store_page");
        m->playClick();
      }
    });
  // The loading wait counts game time, so a scale left at 0 would keep the loading panel up for
  // ever.
  world().setTimeScale(1);
}

void MenuManager::Uimanager(int index) {
  // One pass both shows the wanted panel and hides the rest. An index that matches no panel, such
  // as -1, hides them all.
  for (size_t i = 0; i < UiPanels.size(); ++i)
    if (GameObject* p = UiPanels[i].get()) p->setActive(static_cast<int>(i) == index);
}

void MenuManager::LevelControler(int Level_index) {
  world().setTimeScale(1);
  Level_Index = Level_index;
  ladder::kMain.chooseLevel(Level_index);
  // Every level chosen here loads this one scene; the play button instead picks its scene from the
  // level number.
  Loadbar(scenenames::kFowlField);
  playClick();
  startLevel();
}

// Only records the choice, in the member and in the store; no scene is loaded and no panel changes
// here.
void MenuManager::WinterLevelControler(int WinterLevel_index) {
  world().setTimeScale(1);
  WinterLevel_Index = WinterLevel_index;
  store().setInt(keys::kWinterLevelNumber, WinterLevel_index);
}

void MenuManager::Loadbar(std::string scenname) {
  Uimanager(kLoadingPanel);
  if (LevelSelection* ls = getComponent<LevelSelection>()) ls->setEnabled(false);
  if (!world().hasScene(scenname)) {
    spdlog::error("MenuManager.Loadbar: there is no scene '{}'", scenname);
    return;
  }
  // A second press while loading keeps the load already under way.
  if (operation && !operation->isDone) return;
  // Activation is held back at once, so a scene that loads quickly cannot replace the loading
  // panel before Delayloadingscreen() allows it. One that is ready after 1 second still waits the
  // other 4.
  operation = world().loadSceneAsync(scenname);
  operation->allowSceneActivation = false;
  startRoutine(Delayloadingscreen(operation));
}

// The load is taken by value, so the routine holds its own copy across the wait; a reference could
// outlive what it refers to.
Routine MenuManager::Delayloadingscreen(AsyncLoadRef op) {
  co_await WaitSeconds{kLoadingSeconds};
  op->allowSceneActivation = true;
}

void MenuManager::BacktoMenu() {
  Uimanager(kMainPanel);
  // Either selection component may be missing from this object, so each is looked up and switched
  // off only if found.
  if (LevelSelection* ls = getComponent<LevelSelection>()) ls->setEnabled(false);
  if (WinterLevelSelection* ws = getComponent<WinterLevelSelection>()) ws->setEnabled(false);
}

void MenuManager::QuitGame() { appServices().quit(); }
void MenuManager::RateUsPanel() { openLinkSetting("links.store_page"); }
void MenuManager::Privacy() { openLinkSetting("links.privacy_page"); }
void MenuManager::CrossPromoA() { openLinkSetting("links.promo_a"); }
void MenuManager::CrossPromoB() { openLinkSetting("links.promo_b"); }
void MenuManager::CrossPromoC() { openLinkSetting("links.promo_c"); }

// Brings the gun models back and shows panel 9. The two handlers below do the same with the models
// but lead to panel 2.
void MenuManager::Playloading_Panel_off() {
  if (GameObject* g = Gun_Models.get()) g->setActive(true);
  Uimanager(kPlayLoadedPanel);
}

void MenuManager::Gunloading_Panel_off() {
  if (GameObject* g = Gun_Models.get()) g->setActive(true);
  Uimanager(kLoadingPanel);
}

void MenuManager::Levelloading_Panel_off() {
  if (GameObject* g = Gun_Models.get()) g->setActive(true);
  Uimanager(kLoadingPanel);
}

void MenuManager::playClick() {
  if (AudioSource* s = Sound.get()) s->play();
}

// Loadbar() returns without waiting for the load, so its callers get here before the new scene is
// in. With no PlayerLeveler this does nothing.
void MenuManager::startLevel() {
  if (PlayerLeveler* p = PlayerLeveler::Instace.get()) p->StartLevel();
}

}  // namespace ws
