// Panels 8 and 9: the modes banner that pops in, then the jungle and winter mode cards.
#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "frontend/LevelSelection.h"
#include "frontend/MenuManager.h"
#include "frontend/WinterLevelSelection.h"

namespace ws::scenes::menuui {

// Shown for the moment the mode cards fly in; the clip's end event shows panel 9.
GameObject* modesIntroPanel(GameObject* canvas) {
  GameObject* p = uib::panel(canvas, "ModesIntroPanel", kDim);
  GameObject* banner = sliced(uib::image(p, "Banner", kCenter, Vec2(0, 0), Vec2(900, 200), "PanelHeader"))->gameObject();
  // The text box is 40 smaller than the banner each way and raised by 8.
  label(banner,
        {.name = "Text", .pos = {0, 8}, .size = {860, 160}, .text = "选择模式  CHOOSE MODE", .fontSize = 72, .color = kWhite});
  return p;
}

// Builds the two mode cards, which open their grids in different ways. The jungle card carries a
// separate LEVELS button that leads to panel 3, while the winter card is itself the button that
// leads to panel 4. Each of those buttons also gets a listener tied to its grid's selection
// component, so one press both changes panel and runs that listener. The winter card and its lock
// cover go to the manager, the jungle buttons to refs.
GameObject* modesPanel(GameObject* canvas, MenuManager* mm, LevelSelection* jungleSel, WinterLevelSelection* winterSel,
                       MenuRefs& refs) {
  GameObject* p = uib::panel(canvas, "ModesPanel", kDim);
  header(p, "选择模式  CHOOSE MODE", 860);
  backButton(p, mm);

  // The cards are 640 wide at x -380 and 380, which leaves 120 between them. This face gets no
  // operation of its own here; the button inside it does the work.
  Button* jungle = face(p, "JungleMode", kCenter, Vec2(-380, -40), Vec2(640, 640), "Panel");
  label(
      jungle->gameObject(),
      {.name = "Title", .anchor = kTop, .pos = {0, -90}, .size = {600, 100}, .text = "丛林狩猎", .fontSize = 72, .color = kInk});
  label(jungle->gameObject(), {.name = "Subtitle",
                               .anchor = kTop,
                               .pos = {0, -175},
                               .size = {600, 60},
                               .text = "JUNGLE HUNT",
                               .fontSize = 44,
                               .color = kInk});
  label(jungle->gameObject(), {.name = "About",
                               .pos = {0, -10},
                               .size = {560, 120},
                               .text = "20关：鸭子、老鹰、鹿和熊\n20 levels of ducks, eagles, deer and bears",
                               .fontSize = 32,
                               .color = kInk});
  // Argument 3 is the jungle level grid.
  Button* levels = action(jungle->gameObject(), {.name = "LevelSlectButton",
                                                 .anchor = kBottom,
                                                 .pos = {0, 100},
                                                 .size = {440, 130},
                                                 .text = "选关 LEVELS",
                                                 .fontSize = 46,
                                                 .sprite = "ButtonGreen",
                                                 .target = mm,
                                                 .operation = "Uimanager",
                                                 .args = {3.0}});
  // Added beside the operation that action has already bound, not in place of it.
  levels->addListener(enabler(jungleSel));
  refs.jungleMode = jungle;
  refs.levelSelect = levels;

  Button* winter = face(p, "WinterMode", kCenter, Vec2(380, -40), Vec2(640, 640), "Panel");
  label(
      winter->gameObject(),
      {.name = "Title", .anchor = kTop, .pos = {0, -90}, .size = {600, 100}, .text = "冬季猎鸭", .fontSize = 72, .color = kInk});
  label(winter->gameObject(), {.name = "Subtitle",
                               .anchor = kTop,
                               .pos = {0, -175},
                               .size = {600, 60},
                               .text = "WINTER DUCKS",
                               .fontSize = 44,
                               .color = kInk});
  label(winter->gameObject(), {.name = "About",
                               .pos = {0, -10},
                               .size = {560, 120},
                               .text = "25关雪地猎鸭\n25 levels of ducks over the snow",
                               .fontSize = 32,
                               .color = kInk});
  // Argument 4 is the winter level grid. The whole card is bound, so it needs no inner button.
  uib::bind(winter, mm, "Uimanager", {4.0});
  winter->addListener(enabler(winterSel));
  mm->WinterMode = winter;
  // Made after the card's texts so that it draws over them, and the same size as the card so that
  // it covers all of it. At 0.97 alpha the card is all but hidden.
  GameObject* lock =
      uib::image(winter->gameObject(), "WinterModeLockImage", kCenter, Vec2(0), Vec2(640, 640), "PanelDark", Vec4(1, 1, 1, 0.97f))
          ->gameObject();
  // The cover does not take touches, so they reach the card below. Whether a locked card responds
  // therefore depends on the card's button, not on this image.
  lock->getComponent<Image>()->raycastTarget = false;
  uib::image(lock, "Icon", kCenter, Vec2(0, 40), Vec2(160), "IconLock")->raycastTarget = false;
  label(lock, {.name = "Text",
               .pos = {0, -110},
               .size = {600, 110},
               .text = "玩第10关或之后的关卡即可解锁\nPlay level 10 or later to open",
               .fontSize = 38,
               .color = kWhite});
  // The icon and text are children of the cover, so switching this one object shows or hides the
  // whole lock.
  mm->WinterModeLockImage = lock;
  return p;
}

}  // namespace ws::scenes::menuui
