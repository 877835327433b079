// The victory banner and the cut scene's skip button.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"

namespace ws::scenes::hunting {

// Both objects end up hidden: victoryBanner() switches off the banner and the last step here the
// skip button. The manager gets a reference to each so that it can show them later.
void buildVictory(HuntingScene& s) {
  GameManager* gm = s.gm;
  GameObject* c = uib::canvas(s.world, "VictoryCanvas", 5);
  gm->VictoryPanel = victoryBanner(c);
  // Parented to the canvas, not to the banner, so it can be shown while the banner stays hidden.
  Button* skip = action(c, {.name = "CutScene_Skip_Btn",
                            .anchor = kBottomRight,
                            .pos = {-200, 90},
                            .size = {300, 110},
                            .text = "跳过 SKIP",
                            .fontSize = 40,
                            .sprite = "ButtonGrey",
                            .target = gm,
                            .operation = "Skip"});
  skip->gameObject()->setActive(false);
  gm->CutScene_Skip_Btn = skip->gameObject();
}

// Registers the banner with no manager; the caller has to store the returned object, which comes
// back inactive.
GameObject* victoryBanner(GameObject* canvas) {
  Image* banner = sliced(uib::image(canvas, "VictoryPanel", kCenter, Vec2(0, 160), Vec2(1100, 220), "PanelHeader"));
  label(banner->gameObject(),
        {.name = "Text", .pos = {0, 8}, .size = {1000, 180}, .text = "胜利！  VICTORY!", .fontSize = 100, .color = kWhite});
  banner->gameObject()->setActive(false);
  return banner->gameObject();
}

}  // namespace ws::scenes::hunting
