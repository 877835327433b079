// The main menu "MainMenu 1" put together: the menu controller on its canvas with its ten
// panels, each built in its own file (MenuScene.h), the two level grids, the one-time
// new-mode pop-up, the tutorials, and behind it all the jungle with a turning gun and ducks
// flying over. Laid out for a landscape phone at the 1920x1080 reference; everything hangs
// from the screen's edges or centre, so it fits 16:9 and 19.5:9.
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "app/scenes/Scenes.h"
#include "content/Assets.h"
#include "frontend/LevelSelection.h"
#include "frontend/MenuManager.h"
#include "frontend/PlayerChoices.h"
#include "frontend/WinterLevelSelection.h"
#include "platform/anim/Animation.h"
#include "platform/app/AppServices.h"
#include "platform/app/SceneLoading.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SceneNames.h"

namespace ws::scenes {

using namespace menuui;

nlohmann::json menuSnapshot(World&) {
  MenuManager* mm = MenuManager::Instance.get();
  if (!mm) return nullptr;
  nlohmann::json j;
  int shown = -1;
  for (size_t i = 0; i < mm->UiPanels.size(); ++i)
    if (GameObject* p = mm->UiPanels[i].get(); p && p->activeSelf()) shown = static_cast<int>(i);
  j["panel"] = shown;
  j["loading"] = mm->operation && !mm->operation->isDone;
  j["loading_scene"] = mm->operation ? mm->operation->sceneName : "";
  Button* winter = mm->WinterMode.get();
  j["winter_open"] = winter && winter->interactable;
  const PlayerChoices c = PlayerChoices::load();
  j["music_gain"] = c.musicGain();
  j["sound_gain"] = c.soundGain();
  j["look_sensitivity"] = c.lookSensitivity;
  j["invert_y"] = c.invertY;
  return j;
}

void buildMainMenu(World& w, Scene& s) {
  GameObject* guns = buildBackdrop(w, s);

  AudioSource* music = w.createObject("Music")->addComponent<AudioSource>();
  music->clip = AudioClips::get("music_menu");
  music->loop = true;
  music->channel = AudioChannel::Direct;  // the settings panel sets its volume itself
  AudioSource* click = w.createObject("ClickSound")->addComponent<AudioSource>();
  click->clip = AudioClips::get("button_click");
  click->channel = AudioChannel::Direct;

  GameObject* canvas = uib::canvas(w, "MainMenuCanvas", 0);
  MenuManager* mm = canvas->addComponent<MenuManager>();
  mm->isDebug = appServices().logEnabled();
  mm->Gun_Models = guns;
  mm->Sound = click;
  // The grids run while their panels are open: the buttons that open them enable them, the
  // menu's back and load operations disable them.
  LevelSelection* jungle = canvas->addComponent<LevelSelection>();
  WinterLevelSelection* winter = canvas->addComponent<WinterLevelSelection>();
  jungle->setEnabled(false);
  winter->setEnabled(false);

  MenuRefs refs;
  // Panels by index: 0 main, 1 settings, 2 loading, 3 jungle grid, 4 winter grid, 5 shop,
  // 6 quit, 7 more games, 8 the modes' intro, 9 modes.
  GameObject* panels[10] = {};
  panels[0] = mainPanel(canvas, mm, refs);
  panels[1] = settingsPanel(w, canvas, mm, music, click, refs);
  panels[2] = loadingPanel(canvas);
  panels[3] = jungleGrid(canvas, mm, jungle, refs);
  panels[4] = winterGrid(canvas, mm, winter);
  panels[5] = shopPanel(w, canvas, refs);
  panels[6] = quitPanel(canvas, mm);
  panels[7] = morePanel(canvas, mm);
  panels[8] = modesIntroPanel(canvas);
  panels[9] = modesPanel(canvas, mm, jungle, winter, refs);
  for (GameObject* p : panels) {
    mm->UiPanels.push_back(p);
    p->setActive(false);
  }

  // The modes' intro: the banner pops, and the clip's last event shows the modes (panel 9).
  ClipPlayer* clips = canvas->addComponent<ClipPlayer>();
  clips->addClip(modesIntroClip("ModesIntroPanel/Banner"));
  Handle<ClipPlayer> hc(clips);
  refs.modeButton->addListener([hc] {
    if (ClipPlayer* c = hc.get()) c->rewindAndPlay("PlayLoading");
  });
  newModePopUp(w);
  buildMenuTutorials(w, refs);
  // Last, so the menu's sky and light hold over those the shop's stage brings.
  SceneLighting* lighting = w.createObject("MenuLight")->addComponent<SceneLighting>();
  lighting->settings.ambientLight = Vec4(0.75f, 0.72f, 0.62f, 1.0f);
  lighting->settings.skybox = content::skyMaterial(content::Look::Jungle);
  uib::bind(refs.tutorialButton, mm, "Loadbar", {std::string(scenenames::kTutorial)});
}

void setMenuLoadingScreen() {
  sceneloading::setScreen([](World&, GameObject* canvas) {
    uib::panel(canvas, "Backdrop", Vec4(0.05f, 0.09f, 0.07f, 1));
    label(canvas,
          {.name = "Title", .pos = {0, 120}, .size = {1200, 140}, .text = "野境狩猎  WILDSCOPE", .fontSize = 96, .color = kGold});
    label(canvas,
          {.name = "Loading", .pos = {0, -20}, .size = {900, 80}, .text = "加载中…  LOADING", .fontSize = 50, .color = kWhite});
  });
}

}  // namespace ws::scenes
