// The tutorial level "Level1", reached from the settings panel's tutorial button: the jungle
// hunting ground, the player rig at the first level's spot, a few ducks, and a row of
// instruction panels that walk the player through looking, aiming, firing and reloading.
// Its last panel leaves through the panel manager: home, or on into the ladder.
#include <string>

#include "app/scenes/Animals.h"
#include "app/scenes/HuntingGround.h"
#include "app/scenes/HuntingScene.h"
#include "app/scenes/MenuUi.h"
#include "app/scenes/Scenes.h"
#include "frontend/TutorialLevel.h"
#include "level/PanelManager.h"
#include "level/PauseKey.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/Tween.h"
#include "weapons/KillTally.h"

namespace ws::scenes {

using namespace menuui;

namespace {

constexpr int kDucksToShoot = 3;

// Starts the panels once the scene runs, and brings the last one when the ducks are down.
class TutorialFlow : public Component {
  WS_COMPONENT(TutorialFlow)
 public:
  Handle<Text> counter;
  void update() override {
    TutorialLevel* t = TutorialLevel::instance.get();
    if (!t) return;
    if (!started_) {
      started_ = true;
      t->PanelSelect(0, true);
    }
    const int ducks = KillTally::kills(Species::Duck);
    if (Text* c = counter.get()) c->text = "鸭子 DUCKS  " + std::to_string(std::min(ducks, kDucksToShoot)) + " / 3";
    if (!finished_ && ducks >= kDucksToShoot) {
      finished_ = true;
      t->PanelSelect(6, false);
    }
  }

 private:
  bool started_ = false, finished_ = false;
};

// The instruction panels set the time scale on real time; while the pause card is up the game
// stays stopped whatever they set.
class StopsTimeWhileShown : public Component {
  WS_COMPONENT(StopsTimeWhileShown)
 public:
  void lateUpdate() override { world().setTimeScale(0); }
};

GameObject* holdControl(GameObject* parent, const std::string& name, Vec2 pos, float size, const std::string& icon,
                        const std::string& sprite, const std::string& buttonName) {
  GameObject* go = uib::image(parent, name, kBottomRight, pos, Vec2(size), sprite)->gameObject();
  uib::image(go, "Icon", kCenter, Vec2(0), Vec2(size * 0.62f), icon)->raycastTarget = false;
  go->addComponent<OnScreenButton>()->buttonName = buttonName;
  return go;
}

// An instruction card that lets touches through to the controls it points at.
GameObject* hint(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text) {
  Image* card = sliced(uib::image(parent, name, anchor, pos, size, "PanelDark"));
  card->raycastTarget = false;
  label(card->gameObject(), {.name = "Text", .size = size - Vec2(40, 20), .text = text, .fontSize = 44, .color = kGold});
  card->gameObject()->transform().localScale = Vec3(0.96f);
  card->world()
      .tweens()
      .scale(card->transform(), Vec3(1.02f), 0.6f)
      .setEase(Ease::InOutSine)
      .setLoops(-1, LoopType::Yoyo)
      .setIgnoreTimeScale();
  return card->gameObject();
}

}  // namespace

void buildLevel1(World& w, Scene& s) {
  buildHuntingGround(w, s, content::Look::Jungle);
  buildScenery(w, s, content::Look::Jungle);

  AudioSource* music = w.createObject("BG_Music")->addComponent<AudioSource>();
  music->clip = AudioClips::get("music_level");
  music->loop = true;
  music->playOnAwake = true;
  music->volume = 0.6f;
  music->channel = AudioChannel::Music;

  // The HUD the rig looks for: the look pad and the cursor, with fire and reload.
  GameObject* hud = uib::canvas(w, "HUD_Canvas", 0);
  GameObject* controls = uib::panel(hud, "UIControls");
  uib::panel(controls, "LookPad", Vec4(0, 0, 0, 0.001f))->addComponent<OnScreenPad>();
  GameObject* fire = uib::rect(controls, "FireControls", kBottomRight, Vec2(-300, 330), Vec2(600, 660));
  holdControl(fire, "FireButton", Vec2(-200, 220), 250, "IconFire", "RoundButtonRed", "Fire1");
  holdControl(fire, "ReloadButton", Vec2(-430, 130), 150, "IconReload", "RoundButtonDark", "Reload");
  GameObject* tally = sliced(uib::image(hud, "DuckCount", kTopRight, Vec2(-260, -90), Vec2(440, 110), "PanelDark"))->gameObject();
  Text* counter = label(tally, {.name = "Text", .size = {420, 90}, .text = "鸭子 DUCKS  0 / 3", .fontSize = 44, .color = kWhite});
  GameObject* cursorCanvas = uib::canvas(w, "CursorCanvas", 1);
  GameObject* cursor = uib::rect(cursorCanvas, "Cursor", kCenter, Vec2(0), Vec2(120));
  uib::image(cursor, "AIM", kCenter, Vec2(0), Vec2(120), "Crosshair", Vec4(1, 0, 0, 1))->raycastTarget = false;

  w.instantiate(hunting::levelPlayer(), levelPlayerPosition(0), math::euler(levelPlayerRotation(0)));
  const std::vector<PrefabRef> birds = huntingBirdTemplates();
  const Vec3 ducks[] = {{315, 24, 400}, {370, 28, 425}, {335, 22, 445}, {350, 26, 470}, {300, 30, 430}};
  for (size_t i = 0; i < std::size(ducks); ++i) w.instantiate(birds[i % 3], ducks[i], math::euler(0, i % 2 ? -90.0f : 90.0f, 0));

  // The instruction panels, each with the control it points at.
  GameObject* canvas = uib::canvas(w, "TutorialCanvas", 20);
  TutorialLevel* tut = canvas->addComponent<TutorialLevel>();
  const char* const texts[6] = {
      "拖动屏幕转动视角\nDRAG THE SCREEN TO LOOK AROUND",
      "把红色准星对准鸭子\nPUT THE RED SIGHT ON A DUCK",
      "按住红色按钮开火，再点换弹\nHOLD THE RED BUTTON TO FIRE, THEN TAP RELOAD",
      "换弹完成！\nRELOADED!",
      "每次命中都能赢得金币\nEVERY HIT EARNS COINS",
      "击落3只鸭子完成教程\nSHOOT 3 DUCKS TO FINISH",
  };
  for (int i = 0; i < 6; ++i) {
    GameObject* p = hint(canvas, "TutPanel" + std::to_string(i), kTop, Vec2(0, -230), Vec2(1200, 190), texts[i]);
    // Panels 3 to 5 wait for the player's OK.
    if (i >= 3)
      action(p, {.name = "OkButton",
                 .anchor = kBottom,
                 .pos = {0, -70},
                 .size = {300, 110},
                 .text = "好的 OK",
                 .target = tut,
                 .operation = "TimeScaleIncrease",
                 .args = {double(i + 1), false}});
    tut->tutPanel.push_back(p);
  }

  // The last panel: done, home or on into the hunt.
  GameObject* done = uib::panel(canvas, "TutPanel6", kDim);
  GameObject* card = sliced(uib::image(done, "Card", kCenter, Vec2(0), Vec2(1000, 560), "Panel"))->gameObject();
  header(card, "教程完成！  WELL DONE!", 800);
  label(card, {.name = "Message",
               .pos = {0, 40},
               .size = {900, 160},
               .text = "你已经学会了狩猎！\nYou are ready to hunt.",
               .fontSize = 46});
  PanelManager* pm = done->addComponent<PanelManager>();
  action(card, {.name = "HomeButton",
                .anchor = kBottom,
                .pos = {-220, 100},
                .size = {360, 130},
                .text = "主页 HOME",
                .sprite = "ButtonBlue",
                .target = pm,
                .operation = "Home"});
  action(card, {.name = "NextButton",
                .anchor = kBottom,
                .pos = {220, 100},
                .size = {360, 130},
                .text = "去狩猎 HUNT",
                .target = pm,
                .operation = "Next"});
  tut->tutPanel.push_back(done);

  GameObject* loading = uib::canvas(w, "LoadingPanel", 30);
  uib::panel(loading, "Background", Vec4(0.05f, 0.09f, 0.07f, 1));
  label(loading, {.name = "Loading", .size = {900, 80}, .text = "加载中…  LOADING", .fontSize = 52, .color = kWhite});
  loading->setActive(false);
  pm->LoadingPanel = loading;

  // Pause, and a way home, as in every level: the button top left and Escape.
  // Its own panel manager: the last panel's sits on an object hidden until the end.
  GameObject* pause = uib::canvas(w, "Pause_Menu", 25);
  PanelManager* pausing = pause->addComponent<PanelManager>();
  pausing->LoadingPanel = loading;
  GameObject* pausePanel = uib::panel(pause, "PausePanel", kDim);
  GameObject* pauseCard = sliced(uib::image(pausePanel, "Card", kCenter, Vec2(0), Vec2(820, 600), "Panel"))->gameObject();
  header(pauseCard, "暂停  PAUSED", 640);
  Button* resume = action(pauseCard, {.name = "ResumeButton",
                                      .pos = {0, 40},
                                      .size = {560, 140},
                                      .text = "继续 RESUME",
                                      .target = pausing,
                                      .operation = "Resume"});
  Button* home = action(pauseCard, {.name = "HomeButton",
                                    .pos = {0, -140},
                                    .size = {560, 140},
                                    .text = "主页 HOME",
                                    .sprite = "ButtonBlue",
                                    .target = pausing,
                                    .operation = "Home"});
  Button* pauseButton = roundAction(hud, {.name = "PauseButton",
                                          .anchor = kTopLeft,
                                          .pos = {95, -95},
                                          .size = 130,
                                          .icon = "IconPause",
                                          .target = pausing,
                                          .operation = "Pause"});
  // The card goes with Home, so time runs for the loading screen's wait.
  home->addListener([pausePanel] { pausePanel->setActive(false); });
  pausePanel->addComponent<StopsTimeWhileShown>();
  pausePanel->setActive(false);
  pausing->PausePanel = pausePanel;
  PauseKey* key = canvas->addComponent<PauseKey>();
  key->pauseButton = pauseButton;
  key->resumeButton = resume;

  tut->buttons = {controls, cursor, fire, tally, tally, tally, done};
  canvas->addComponent<TutorialFlow>()->counter = counter;
}

}  // namespace ws::scenes
