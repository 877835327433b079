// The victory banner and the cut scene's skip button.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"

namespace ws::scenes::hunting {

void buildVictory(HuntingScene& s) {
  GameManager* gm = s.gm;
  GameObject* c = uib::canvas(s.world, "VictoryCanvas", 5);
  Image* banner = sliced(uib::image(c, "VictoryPanel", kCenter, Vec2(0, 160), Vec2(1100, 220), "PanelHeader"));
  label(banner->gameObject(), "Text", kCenter, Vec2(0, 8), Vec2(1000, 180), "胜利！  VICTORY!", 100, kWhite);
  banner->gameObject()->setActive(false);
  gm->VictoryPanel = banner->gameObject();
  Button* skip =
      action(c, "CutScene_Skip_Btn", kBottomRight, Vec2(-200, 90), Vec2(300, 110), "跳过 SKIP", gm, "Skip", "ButtonGrey", 40);
  skip->gameObject()->setActive(false);
  gm->CutScene_Skip_Btn = skip->gameObject();
}

}  // namespace ws::scenes::hunting
