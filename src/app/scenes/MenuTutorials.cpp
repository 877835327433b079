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
GameObject* tutorialHint(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, float width,
                         const std::string& text, float height = 140, float fontSize = 36) {
  const Vec2 size(width, height);
  Image* card = sliced(uib::image(parent, name, anchor, pos, size, "PanelDark"));
  card->raycastTarget = false;
  label(card->gameObject(),
        {.name = "Text", .size = size - Vec2(40, 10), .text = text, .fontSize = fontSize, .color = kGold});
  card->world()
      .tweens()
      .scale(card->transform(), Vec3(1.04f), 0.6f)
      .setEase(Ease::InOutSine)
      .setLoops(-1, LoopType::Yoyo)
      .setIgnoreTimeScale();
  return card->gameObject();
}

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
    float width;
    const char* text;
    float height = 140, fontSize = 36;
  };
  // In the shop the hints sit in the band between the gun tiles and the price or play
  // button, so the gun's stats and price stay readable while the walk points at the tiles
  // (the band is narrowest on a wide phone: 110 units).
  constexpr Vec2 kShopBand{560, 220};
  constexpr float kShopHintHeight = 100, kShopHintFont = 34;
  const Hint hints[MainMenuTutorial::kPanels] = {
      {kRight, {-470, -300}, 900, "欢迎，猎人！先挑一把枪：点击「枪店」\nWELCOME! PICK A GUN: TAP SHOP"},
      {kBottom, kShopBand, 700, "点下面的一把枪看看\nTAP A GUN BELOW TO LOOK AT IT", kShopHintHeight, kShopHintFont},
      {kBottom, kShopBand, 700, "满意就关闭枪店（左上角）\nCLOSE THE SHOP, TOP LEFT", kShopHintHeight, kShopHintFont},
      {kTop, {0, -230}, 900, "枪已就绪！\nYOUR GUN IS READY!"},
      {kRight, {-470, -300}, 900, "点击「模式」选择玩法\nTAP MODES TO CHOOSE HOW TO PLAY"},
      {kCenter, {-380, -400}, 900, "选择丛林狩猎\nPICK THE JUNGLE HUNT"},
      {kCenter, {-380, -400}, 900, "点击「选关」挑一关开始\nTAP LEVELS AND PICK A LEVEL"},
  };
  for (int i = 0; i < MainMenuTutorial::kPanels; ++i)
    first->TutorailPanel.push_back(
        tutorialHint(canvas, "TutorailPanel" + std::to_string(i), hints[i].anchor, hints[i].pos, hints[i].width, hints[i].text,
                     hints[i].height, hints[i].fontSize));
  const Hint newGunHints[3] = {
      {kRight, {-470, -300}, 900, "新枪到了！点击「枪店」\nA NEW GUN! TAP SHOP"},
      {kBottom, kShopBand, 700, "点下面的新枪\nTAP THE NEW GUN BELOW", kShopHintHeight, kShopHintFont},
      {kBottom, kShopBand, 700, "关闭枪店（左上角）带上新枪\nCLOSE THE SHOP, TOP LEFT", kShopHintHeight, kShopHintFont},
  };
  for (int i = 0; i < 3; ++i)
    newGun->Panels.push_back(tutorialHint(canvas, "NewGunPanel" + std::to_string(i), newGunHints[i].anchor, newGunHints[i].pos,
                                          newGunHints[i].width, newGunHints[i].text, newGunHints[i].height,
                                          newGunHints[i].fontSize));
  for (Button* g : guns) {
    first->GunsButton.push_back(g);
    newGun->Guns.push_back(g);
    uib::bind(g, first, "GunButton");
    uib::bind(g, newGun, "GunButton");
  }
  first->LevelSlectButton = refs.levelSelect;
  refs.levelSelect->interactable = false;  // the tutorial's start opens it when it is done
  uib::bind(refs.shopButton, first, "MainButton");
  uib::bind(refs.shopButton, newGun, "MainButton");
  if (closeShop) {
    uib::bind(closeShop, first, "GunSelectButton");
    uib::bind(closeShop, newGun, "GunSelectButton");
  }
  uib::bind(refs.modeButton, first, "ModeButton");
  uib::bind(refs.jungleMode, first, "LevelButton");
  uib::bind(refs.levelSelect, first, "LevelSelectButton");
}

}  // namespace ws::scenes::menuui
