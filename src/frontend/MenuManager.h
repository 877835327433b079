#pragma once
// The main menu's controller: one visible panel at a time, the coin labels, the play button
// that continues the jungle ladder, the winter-mode lock, level starts behind the loading
// panel, and the store, privacy, cross-promotion and quit buttons. Not to be confused with
// MenuManger (frontend/MenuManger.h), an older and simpler controller of its own.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace ws {

class AudioSource;
class Button;
class Text;

class MenuManager : public Component {
  WS_COMPONENT(MenuManager)
 public:
  static inline Handle<MenuManager> Instance;

  // Panels the menu's own operations address; the others are the scene's choice.
  static constexpr int kMainPanel = 0;
  static constexpr int kLoadingPanel = 2;
  static constexpr int kPlayLoadedPanel = 9;
  // Game time; the menu runs at time scale 1.
  static constexpr float kLoadingSeconds = 5.0f;

  std::vector<Handle<GameObject>> UiPanels;
  std::vector<Handle<Text>> CoinZshow;
  Handle<Button> WinterMode;
  Handle<GameObject> WinterModeLockImage;
  Handle<Button> Play;
  Handle<Button> RateUs;
  Handle<GameObject> Gun_Models;
  Handle<AudioSource> Sound;
  bool isDebug = true;
  AsyncLoadRef operation;

  MenuManager();
  void awake() override;
  void start() override;

  void Uimanager(int index);
  void LevelControler(int Level_index);
  void WinterLevelControler(int WinterLevel_index);
  void Loadbar(std::string scenname);
  void BacktoMenu();
  void QuitGame();
  void RateUsPanel();
  void Privacy();
  void CrossPromoA();
  void CrossPromoB();
  void CrossPromoC();

  int levelIndex() const { return Level_Index; }
  int winterLevelIndex() const { return WinterLevel_Index; }
  // The scene the play button loads for a stored level.
  static const char* playSceneFor(int levelNumber);

 private:
  // Called at the end of menu animations.
  void Playloading_Panel_off();
  void Gunloading_Panel_off();
  void Levelloading_Panel_off();
  Routine Delayloadingscreen(AsyncLoadRef op);
  void playClick();
  void startLevel();

  int Level_Index = 0;
  int WinterLevel_Index = 0;
};

// Opens the web page held by a setting ("links.store_page", ...); a missing one is logged
// and the button does nothing.
void openLinkSetting(const char* settingKey);

}  // namespace ws
