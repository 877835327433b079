// Panel 1: the settings card that pops open over the menu.
#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "frontend/Menu1.h"
#include "frontend/MenuManager.h"
#include "frontend/PlayerChoices.h"
#include "frontend/Settings.h"
#include "frontend/SoundToggleManager.h"
#include "platform/anim/Animation.h"
#include "platform/app/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"

namespace ws::scenes::menuui {

// The settings card: music and sound switches with their sliders, aim sensitivity and
// invert-Y, the tutorial and the links.
GameObject* settingsPanel(World& w, GameObject* canvas, MenuManager* mm, AudioSource* music, AudioSource* click, MenuRefs& refs) {
  // The dim panel is what the function returns; the Animator, the CanvasGroup and Menu1 go on the
  // Holder inside it. The pop therefore scales the card and leaves the dim backdrop at its size.
  GameObject* p = uib::panel(canvas, "SettingsPanel", kDim);
  GameObject* card = nullptr;
  GameObject* holder = uib::panel(p, "Holder");
  // Both clips find this object by the path "Card" under the Holder, so renaming it here means
  // changing the popClip calls too.
  card = sliced(uib::image(holder, "Card", kCenter, Vec2(0, -10), Vec2(1280, 860), "Panel"))->gameObject();
  header(card, "设置  SETTINGS", 860);
  Button* close = closeButton(card, mm);

  // On an object of their own, so the music plays and the choices hold while the panel is shut.
  GameObject* sound = w.createObject("SoundSettings");
  // Both components get the same two audio sources: Settings takes the slider values,
  // SoundToggleManager takes the switches.
  frontend::Settings* settings = sound->addComponent<frontend::Settings>();
  SoundToggleManager* toggles = sound->addComponent<SoundToggleManager>();
  settings->musicSource = music;
  settings->SoundSource = click;
  toggles->Music = music;
  toggles->Sound = click;

  // The row and its slider share one y, which puts them on one line. switchRow never changes its
  // dots after building them, so the toggle and both dots are handed to SoundToggleManager.
  SwitchRow m = switchRow(card, "Music", "音乐  MUSIC", 225, toggles, "MuteMusic");
  toggles->musicToggle = m.toggle;
  toggles->MusicOnDot = m.onDot;
  toggles->MusicOffDot = m.offDot;
  settings->musicSlider = sliderRow(card, "MusicVolume", 225, settings, "updateVolume");
  SwitchRow s = switchRow(card, "Sound", "音效  SOUND", 95, toggles, "MuteSound");
  toggles->soundToggle = s.toggle;
  toggles->SoundOnDot = s.onDot;
  toggles->SoundOffDot = s.offDot;
  settings->soundSlider = sliderRow(card, "SoundVolume", 95, settings, "updateSoundVolume");

  // Aim: how fast a drag turns the view, and whether dragging up looks down.
  const PlayerChoices c = PlayerChoices::load();
  label(card, {.name = "SensitivityCaption",
               .pos = {-390, -35},
               .size = {380, 80},
               .text = "灵敏度  AIM SPEED",
               .fontSize = 40,
               .color = kInk,
               .align = TextAnchor::MiddleLeft});
  // No switch shares this line, so the slider can be wider: centred on 235 and 640 wide, it runs
  // from -85 to 555, clear of the caption, which ends at -200.
  Slider* sens = plainSlider(card, "LookSensitivity", Vec2(235, -35), Vec2(640, 70));
  // The limits go in before the saved value, so that value is placed within the sensitivity range
  // and not the slider's default one.
  sens->minValue = PlayerChoices::kLookMin;
  sens->maxValue = PlayerChoices::kLookMax;
  sens->setValueWithoutNotify(c.lookSensitivity);
  // Store first, then load: apply works from a fresh load, so the other order would apply the old
  // value. The world is captured by reference and must outlive the slider.
  sens->onValueChanged.push_back([&w](float v) {
    PlayerChoices::storeLookSensitivity(v);
    PlayerChoices::load().apply(w);
  });
  // With a null target switchRow binds nothing, so the listener added below does all the work: it
  // stores, applies and swaps the dots.
  SwitchRow inv = switchRow(card, "InvertY", "反转上下  INVERT Y", -165, nullptr, "");
  inv.toggle->setIsOnWithoutNotify(c.invertY);
  // switchRow leaves the On dot showing, and setting the toggle without notice runs no listener,
  // so the dots are matched to the saved choice by hand.
  inv.onDot->setActive(c.invertY);
  inv.offDot->setActive(!c.invertY);
  Handle<GameObject> on(inv.onDot), off(inv.offDot);
  inv.toggle->onValueChanged.push_back([&w, on, off](bool v) {
    PlayerChoices::storeInvertY(v);
    PlayerChoices::load().apply(w);
    if (GameObject* g = on.get()) g->setActive(v);
    if (GameObject* g = off.get()) g->setActive(!v);
  });
  // Left hand: beside invert Y, on the right half of the same row.
  SwitchRow left = switchRow(card, "LeftHanded", "左手  LEFT HAND", -165, nullptr, "");
  // switchRow has fixed x positions, so the finished row is shifted by 600: the caption goes from
  // -390 to 210 and the switch from -95 to 505. The dots are children of the switch and move with
  // it. The caption is found by the name switchRow gives it, the row's name plus "Caption".
  for (Transform* t : card->transform().children())
    if (t->gameObject()->name == "LeftHandedCaption" || t->gameObject() == left.toggle->gameObject())
      if (auto* rt = t->gameObject()->getComponent<RectTransform>()) rt->setAnchoredPosition(rt->anchoredPosition() + Vec2(600, 0));
  // A missing key counts as off.
  const bool leftOn = ws::settings().getBool("hud.left_handed", false);
  left.toggle->setIsOnWithoutNotify(leftOn);
  left.onDot->setActive(leftOn);
  left.offDot->setActive(!leftOn);
  Handle<GameObject> leftOnDot(left.onDot), leftOffDot(left.offDot);
  left.toggle->onValueChanged.push_back([&w, leftOnDot, leftOffDot](bool v) {
    PlayerChoices::storeLeftHanded(v);
    PlayerChoices::load().apply(w);
    if (GameObject* g = leftOnDot.get()) g->setActive(v);
    if (GameObject* g = leftOffDot.get()) g->setActive(!v);
  });

  GameObject* row = uib::rect(card, "Links", kBottom, Vec2(0, 100), Vec2(1160, 120));
  // This button gets no target or operation here; it is handed out through refs for its action to
  // be attached elsewhere.
  Button* tut = action(row, {.name = "TutorialButton",
                             .pos = {-390, 0},
                             .size = {360, 110},
                             .text = "教程 TUTORIAL",
                             .fontSize = 34,
                             .sprite = "ButtonGreen"});
  refs.tutorialButton = tut;
  action(row, {.name = "RateUsButton",
               .pos = {0, 0},
               .size = {360, 110},
               .text = "评分 RATE US",
               .fontSize = 34,
               .sprite = "ButtonYellow",
               .target = mm,
               .operation = "RateUsPanel"});
  action(row, {.name = "PrivacyButton",
               .pos = {390, 0},
               .size = {360, 110},
               .text = "隐私 PRIVACY",
               .fontSize = 34,
               .sprite = "ButtonGrey",
               .target = mm,
               .operation = "Privacy"});

  // Opens with a pop: the card's widgets take touches once it rests open.
  Animator* anim = holder->addComponent<Animator>();
  ClipPlayer* player = holder->addComponent<ClipPlayer>();
  player->useRealTime = true;
  anim->useRealTime = true;
  // The names must agree: each state plays the clip of its own name, and isOpen picks the state.
  // True leads to Open, which scales the card from 0.3 past 1 and back; false leads to Closed,
  // which holds it at 1.
  player->addClip(popClip("Open", "Card", true));
  player->addClip(popClip("Closed", "Card", false));
  anim->states = {{"Closed", "Closed"}, {"Open", "Open"}};
  anim->transitions = {{"", "Open", "isOpen", true}, {"", "Closed", "isOpen", false}};
  anim->entryState = "Closed";
  holder->addComponent<CanvasGroup>();
  Menu1* menu = holder->addComponent<Menu1>();
  uib::bind(refs.settingsButton, menu, "isOpen", {true});
  // closeButton has already bound BacktoMenu to this button, so one tap makes both calls. Dropping
  // this one would leave isOpen true after closing.
  uib::bind(close, menu, "isOpen", {false});
  return p;
}

}  // namespace ws::scenes::menuui
