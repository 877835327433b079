// The menu's tutorial walks: their hint cards and the buttons they follow.
#include <string>
#include <vector>

#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "content/Guns.h"
#include "frontend/BuyNewGunTutorial.h"
#include "frontend/MainMenuTutorial.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace ws::scenes::menuui {

namespace {

// A hint card of the menu tutorials: it lets touches through to the buttons it points at.
GameObject* tutorialHint(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                         const std::string& text, float fontSize) {
  Image* card = sliced(uib::image(parent, name, anchor, pos, size, "PanelDark"));
  card->raycastTarget = false;
  label(card->gameObject(), {.name = "Text", .size = size - Vec2(40, 20), .text = text, .fontSize = fontSize, .color = kGold});
  card->world()
      .tweens()
      .scale(card->transform(), Vec3(1.04f), 0.6f)
      .setEase(Ease::InOutSine)
      .setLoops(-1, LoopType::Yoyo)
      .setIgnoreTimeScale();
  return card->gameObject();
}

// The shop's hints sit low on the right, between the buy or play button and the gun tiles,
// clear of the stats card; held to the bottom edge so they keep above the tiles on wide
// screens too, where the canvas is shorter. Smaller than the menu's hints to fit the gap.
const Vec2 kShopHintPos{560, 220};
const Vec2 kShopHintSize{700, 96};
constexpr float kShopHintFont = 30;

}  // namespace

// The first visit's walk (and the new-gun walk): shop, a gun, back, modes, jungle, levels.
// The new-gun walk starts after the first visit's, so a pending walk's locks hold.
void buildMenuTutorials(World& w, const MenuRefs& refs) {
  GameObject* canvas = uib::canvas(w, "TutorialCanvas", 40);
  std::vector<Button*> guns;
  for (int i = 0; i < content::kGunCount; ++i)
    if (Transform* t = refs.shopCanvas->transform().find("ShopPanel/GunTile" + std::to_string(i)))
      guns.push_back(t->gameObject()->getComponent<Button>());
  Button* closeShop = nullptr;
  if (Transform* t = refs.shopCanvas->transform().find("ShopPanel/CloseShop"))
    closeShop = t->gameObject()->getComponent<Button>();

  MainMenuTutorial* first = w.createObject("MainMenuTutorial")->addComponent<MainMenuTutorial>();
  BuyNewGunTutorial* newGun = w.createObject("BuyNewGunTutorial")->addComponent<BuyNewGunTutorial>();
  struct Hint {
    Vec2 anchor, pos;
    float width;  // 0: a shop hint
    const char* text;
  };
  auto hint = [&](const std::string& name, const Hint& h) {
    if (h.width == 0) return tutorialHint(canvas, name, uib::kBottom, kShopHintPos, kShopHintSize, h.text, kShopHintFont);
    return tutorialHint(canvas, name, h.anchor, h.pos, Vec2(h.width, 140), h.text, 36);
  };
  const Hint hints[MainMenuTutorial::kPanels] = {
      {kRight, {-470, -300}, 900, "欢迎，猎人！先挑一把枪：点击「枪店」\nWELCOME! PICK A GUN: TAP SHOP"},
      {{}, {}, 0, "点下面的一把枪看看\nTAP A GUN BELOW TO LOOK AT IT"},
      {{}, {}, 0, "满意就关闭枪店（左上角）\nCLOSE THE SHOP, TOP LEFT"},
      {kTop, {0, -230}, 900, "枪已就绪！\nYOUR GUN IS READY!"},
      {kRight, {-470, -300}, 900, "点击「模式」选择玩法\nTAP MODES TO CHOOSE HOW TO PLAY"},
      {kCenter, {-380, -400}, 900, "选择丛林狩猎\nPICK THE JUNGLE HUNT"},
      {kCenter, {-380, -400}, 900, "点击「选关」挑一关开始\nTAP LEVELS AND PICK A LEVEL"},
  };
  for (int i = 0; i < MainMenuTutorial::kPanels; ++i)
    first->TutorailPanel.push_back(hint("TutorailPanel" + std::to_string(i), hints[i]));
  const Hint newGunHints[3] = {
      {kRight, {-470, -300}, 900, "新枪到了！点击「枪店」\nA NEW GUN! TAP SHOP"},
      {{}, {}, 0, "点下面的新枪\nTAP THE NEW GUN BELOW"},
      {{}, {}, 0, "关闭枪店（左上角）带上新枪\nCLOSE THE SHOP, TOP LEFT"},
  };
  for (int i = 0; i < 3; ++i)
    newGun->Panels.push_back(hint("NewGunPanel" + std::to_string(i), newGunHints[i]));
  for (Button* g : guns) {
    first->GunsButton.push_back(g);
    newGun->Guns.push_back(g);
    uib::bind(g, first, "GunButton");
    uib::bind(g, newGun, "GunButton");
  }
  // The LEVELS button works from the first visit: a tap on it is the card's step as well
  // (the card's own tap stays optional), so it never sits there looking live and doing nothing.
  first->LevelSlectButton = refs.levelSelect;
  uib::bind(refs.shopButton, first, "MainButton");
  uib::bind(refs.shopButton, newGun, "MainButton");
  if (closeShop) {
    uib::bind(closeShop, first, "GunSelectButton");
    uib::bind(closeShop, newGun, "GunSelectButton");
  }
  uib::bind(refs.modeButton, first, "ModeButton");
  uib::bind(refs.jungleMode, first, "LevelButton");
  uib::bind(refs.levelSelect, first, "LevelButton");
  uib::bind(refs.levelSelect, first, "LevelSelectButton");
}

}  // namespace ws::scenes::menuui
