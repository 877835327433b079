// The loading screen the level controller shows while the next scene loads behind it.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "level/GameManager.h"
#include "level/LoadingPercentage.h"
#include "platform/app/AppServices.h"
#include "platform/ui/UiBuilder.h"

namespace ws::scenes::hunting {

namespace {

// The platform's busy indicator while the loading screen is up: the level controller's Load
// as it shows, and off again as it goes, hidden or unloaded with the scene it was left in.
class BusyWhileShown : public Component {
  WS_COMPONENT(BusyWhileShown)
 public:
  std::function<void()> load;
  void onEnable() override {
    if (load) load();
  }
  void onDisable() override { appServices().setBusyIndicator(false); }
};

}  // namespace

void buildLoading(HuntingScene& s) {
  s.gm->LoadingPanel = loadingPanel(s.world);
  followLoads(s.gm->LoadingPanel.get(), s.gm, GameManager::kLoadingScreenSeconds);
  busyWhileShown(s.gm->LoadingPanel.get(), s.gm);
}

void busyWhileShown(GameObject* loadingScreen, Component* controller) {
  loadingScreen->addComponent<BusyWhileShown>()->load = uib::operationCall(controller, "Load");
}

void followLoads(GameObject* loading, Component* controller, float holdSeconds) {
  if (!loading) return;
  for (LoadingPercentage* lp : loading->getComponentsInChildren<LoadingPercentage>(true)) {
    lp->controller = controller;
    lp->holdSeconds = holdSeconds;
  }
}

GameObject* loadingPanel(World& w) {
  GameObject* c = canvasLayer(w, "LoadingPanel", 30, false);
  uib::panel(c, "Background", Vec4(0.05f, 0.09f, 0.07f, 1));
  label(c,
        {.name = "Title", .pos = {0, 120}, .size = {1200, 140}, .text = "野境狩猎  WILDSCOPE", .fontSize = 96, .color = kGold});
  label(c, {.name = "Loading", .pos = {0, -20}, .size = {900, 80}, .text = "加载中…  LOADING", .fontSize = 50, .color = kWhite});
  sliced(uib::image(c, "BarBack", kCenter, Vec2(0, -130), Vec2(1000, 56), "BarBack"));
  Image* fill = uib::image(c, "BarFill", kCenter, Vec2(0, -130), Vec2(984, 40), "BarFill", kGold);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->setFillAmount(0);
  LoadingPercentage* lp = fill->gameObject()->addComponent<LoadingPercentage>();
  lp->_MyText = label(c, {.name = "Percent", .pos = {0, -210}, .size = {300, 70}, .text = "0%", .fontSize = 44, .color = kWhite});
  return c;
}

}  // namespace ws::scenes::hunting
