// The loading screen the level controller shows while the next scene loads behind it.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"
#include "level/LoadingPercentage.h"

namespace ws::scenes::hunting {

void buildLoading(HuntingScene& s) {
  GameObject* c = canvasLayer(s.world, "LoadingPanel", 30, false);
  s.gm->LoadingPanel = c;
  uib::panel(c, "Background", Vec4(0.05f, 0.09f, 0.07f, 1));
  label(c, "Title", kCenter, Vec2(0, 120), Vec2(1200, 140), "野境狩猎  WILDSCOPE", 96, kGold);
  label(c, "Loading", kCenter, Vec2(0, -20), Vec2(900, 80), "加载中…  LOADING", 50, kWhite);
  sliced(uib::image(c, "BarBack", kCenter, Vec2(0, -130), Vec2(1000, 56), "BarBack"));
  Image* fill = uib::image(c, "BarFill", kCenter, Vec2(0, -130), Vec2(984, 40), "BarFill", kGold);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->setFillAmount(0);
  LoadingPercentage* lp = fill->gameObject()->addComponent<LoadingPercentage>();
  lp->_MyText = label(c, "Percent", kCenter, Vec2(0, -210), Vec2(300, 70), "0%", 44, kWhite);
}

}  // namespace ws::scenes::hunting
