// Panel 2: the loading screen the menu shows for five seconds before a level.
#include <algorithm>

#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "frontend/MenuManager.h"
#include "platform/core/World.h"

namespace ws::scenes::menuui {

namespace {

// The loading bar fills over the loading panel's five seconds each time it shows.
class LoadingBarFill : public Component {
  WS_COMPONENT(LoadingBarFill)
 public:
  // Starting again from zero on each enable lets the same panel be shown many times.
  void onEnable() override { elapsed_ = 0; }
  void update() override {
    elapsed_ += world().time().deltaTime;
    // With five seconds to fill, 2 seconds elapsed gives 0.4; past the end the minimum holds the
    // bar at 1.
    const float t = std::min(1.0f, elapsed_ / MenuManager::kLoadingSeconds);
    if (Image* img = getComponent<Image>()) img->setFillAmount(t);
  }

 private:
  float elapsed_ = 0;
};

}  // namespace

// Builds the opaque loading screen from back to front and returns its root. Nothing here starts a
// load or leaves the panel; the bar only measures time since it was enabled.
GameObject* loadingPanel(GameObject* canvas) {
  GameObject* p = uib::panel(canvas, "LoadingPanel", Vec4(0.05f, 0.09f, 0.07f, 1));
  label(p,
        {.name = "Title", .pos = {0, 140}, .size = {1200, 150}, .text = "野境狩猎  WILDSCOPE", .fontSize = 100, .color = kGold});
  label(p, {.name = "Loading", .pos = {0, -10}, .size = {900, 80}, .text = "加载中…  LOADING", .fontSize = 52, .color = kWhite});
  sliced(uib::image(p, "BarBack", kCenter, Vec2(0, -120), Vec2(1000, 56), "BarBack"));
  // 984 by 40 inside a back of 1000 by 56 leaves an even rim of 8 all round.
  Image* fill = uib::image(p, "BarFill", kCenter, Vec2(0, -120), Vec2(984, 40), "BarFill", kGold);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  // Empty from the start, so the bar cannot appear full before its first update.
  fill->setFillAmount(0);
  fill->gameObject()->addComponent<LoadingBarFill>();
  label(p, {.name = "Hint",
            .anchor = kBottom,
            .pos = {0, 120},
            .size = {1500, 70},
            .text = "提示：拖动屏幕瞄准，按住开火键射击  Tip: drag to aim, hold the red button to fire",
            .fontSize = 34,
            .color = kWhite});
  return p;
}

}  // namespace ws::scenes::menuui
