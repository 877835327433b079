// A level's gun selection and its purchase celebration.
#include <cmath>
#include <string>

#include "app/scenes/ShopScreens.h"
#include "app/scenes/ShopUi.h"
#include "content/Guns.h"
#include "frontend/BuyPanel.h"
#include "frontend/GamPlayShop.h"
#include "frontend/GamePlayShopManager.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/Ladder.h"
#include "level/LevelCatalogue.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"

namespace ws::scenes {

using namespace shop;

namespace {

// The level's aim cursor sits mid-screen, over the stage's film; it is see-through until play
// begins. Only its canvas's alpha is touched: the weapon and the scopes find the cursor by
// name and show and hide it themselves.
class CursorUntilPlay : public Component {
  WS_COMPONENT(CursorUntilPlay)
 public:
  Handle<CanvasGroup> group;
  void start() override {
    if (GameObject* c = world().find("CursorCanvas")) {
      CanvasGroup* g = c->getComponent<CanvasGroup>();
      group = g ? g : c->addComponent<CanvasGroup>();
    }
  }
  void update() override {
    CanvasGroup* g = group.get();
    GamePlayController* gpc = GamePlayController::instance.get();
    if (!g || !gpc) return;
    g->alpha = gpc->isStart ? 1.0f : 0.0f;
    if (gpc->isStart) setEnabled(false);
  }
};

// The celebration's card is up only once the purchase has enabled its script.
class ShownWhileEnabled : public Component {
  WS_COMPONENT(ShownWhileEnabled)
 public:
  Handle<Component> gate;
  Handle<GameObject> target;
  void lateUpdate() override {
    Component* g = gate.get();
    GameObject* t = target.get();
    if (t) t->setActive(g && g->enabled());
  }
};

}  // namespace

GamePlayShopManager* buildLevelGunSelection(World& w, GameManager* gm, int level) {
  GameObject* c = uib::canvas(w, "GunSelection", 8);
  c->setActive(level != 0);
  GamePlayShopManager* shop = c->addComponent<GamePlayShopManager>();
  GameObject* panel = uib::panel(c, "GunSelectionPanel", Vec4(0, 0, 0, 0.001f));
  shop->GunSelectionPanel = panel;
  (void)gm;
  bands(panel, kWindowPos, kWindowSize);

  Image* header = sliced(uib::image(panel, "Header", kTop, Vec2(0, -80), Vec2(1000, 130), "PanelHeader"));
  label(header->gameObject(), "Title", kCenter, Vec2(0, 6), Vec2(960, 110), "选择枪支  CHOOSE YOUR GUN", 54);
  shop->Coin = coinBox(panel);

  frame(panel, kWindowPos, kWindowSize);
  GameObject* stage = gunStage(w, "GunModels", Vec3(0, -1000, 0), kModelOffset, shop->playerGunModel, panel, nullptr).root;
  shop->GunModels = stage;
  shop->playerGun = shop->playerGunModel;
  shop->LeftButton = arrow(panel, "LeftButton", kWindowPos - Vec2(kWindowSize.x / 2 - 90, 0), "ArrowLeft", shop, "PrevGun");
  shop->RightButton = arrow(panel, "RightButton", kWindowPos + Vec2(kWindowSize.x / 2 - 90, 0), "ArrowRight", shop, "NextGun");
  shop->GunnNameTexT =
      label(panel, "GunnNameTexT", kCenter, kWindowPos + Vec2(0, kWindowSize.y / 2 + 50), Vec2(800, 80), "", 56, kGold);
  shop->GunRequireText =
      label(panel, "GunRequireText", kCenter, kWindowPos - Vec2(0, kWindowSize.y / 2 + 50), Vec2(900, 60), "", 36, kWhite);

  // Shorter than the shop's: on a wide phone the canvas is only about 890 units tall, and the
  // card must stay under the coin box and above the objective.
  Bars bars = statsCard(panel, Vec2(560, 115), 360);
  shop->scope = bars.scope, shop->range = bars.range, shop->stability = bars.stability, shop->damage = bars.damage;
  if (const catalogue::LevelEntry* e = ladder::kMain.entry(level)) {
    GameObject* obj =
        sliced(uib::image(panel, "ObjectiveCard", kCenter, Vec2(560, -142), Vec2(700, 140), "PanelDark"))->gameObject();
    label(obj, "Objective", kCenter, Vec2(0), Vec2(660, 130), catalogue::objectiveText(*e), 28, kWhite);
  }
  BuyControls bc = buyControls(panel, shop, kWindowPos, kWindowSize, Vec2(560, -300), true);
  shop->Locked = bc.locked, shop->gunPriceImage = bc.priceImage, shop->GunPrice = bc.price, shop->gunVideoButton = bc.video;
  shop->NextBtn = action(panel, "SelectButton", kCenter, Vec2(560, -300), Vec2(560, 130), "开始 SELECT", shop, "Select");
  // The guns' pictures in a row under the window: a tap previews that gun, which is ringed.
  for (int i = 0; i < content::kGunCount; ++i)
    shop->gunSelector.push_back(gunTile(panel, shop, i, Vec2(kWindowPos.x - 448 + 112.0f * i, 100), Vec2(106, 88), ""));
  shop->NotEnoughCoinsText = notEnough(panel, shop);

  // The purchase celebration: a card that slides down from above the screen with the bought
  // gun in its window, and a select button that starts play.
  GameObject* celebration = uib::rect(c, "BuyPanel", kCenter, Vec2(0), Vec2(1920, 1080));
  BuyPanel* buy = celebration->addComponent<BuyPanel>();
  buy->setEnabled(false);
  shop->buyPanel_Script = buy;
  GameObject* target = uib::rect(celebration, "TargetPos", kCenter, Vec2(0, -20), Vec2(10));
  GameObject* card = uib::rect(celebration, "Panel", kCenter, Vec2(0, 1150), Vec2(1100, 860));
  bands(card, Vec2(0, 20), Vec2(900, 500), Vec4(0.02f, 0.03f, 0.05f, 0.85f));
  Image* ribbon = sliced(uib::image(card, "Header", kTop, Vec2(0, -10), Vec2(860, 130), "PanelHeader"));
  label(ribbon->gameObject(), "Title", kCenter, Vec2(0, 6), Vec2(820, 110), "购买成功  PURCHASED", 56);
  GameObject* window = uib::rect(card, "Window", kCenter, Vec2(0, 20), Vec2(900, 500));
  GameObject* sparkle = uib::rect(card, "Sparkle", kCenter, Vec2(0, 20), Vec2(900, 500));
  sparkle->transform().localScale = Vec3(0);
  for (int i = 0; i < 8; ++i) {
    const float a = 6.2831853f * i / 8;
    uib::image(sparkle, "Star" + std::to_string(i), kCenter, Vec2(std::cos(a) * 500, std::sin(a) * 290), Vec2(90), "StarFilled")
        ->raycastTarget = false;
  }
  frame(card, Vec2(0, 20), Vec2(900, 500));
  Button* go = action(card, "SelectButton", kBottom, Vec2(0, 70), Vec2(560, 130), "开始 SELECT", shop, "Select");
  // Select hides the shop's panel; the celebration goes with it.
  go->addListener([celebration] { celebration->setActive(false); });
  card->setActive(false);
  ShownWhileEnabled* gate = celebration->addComponent<ShownWhileEnabled>();
  gate->gate = buy;
  gate->target = card;
  buy->Panel = card;
  buy->TargetPos = target;
  buy->MainGunsModels = stage;
  Stage celebrationStage = gunStage(w, "BuyPanel_GunModels", Vec3(0, -1100, 0), Vec3(0), buy->BuyPanel_GunModels, celebration,
                                    window->getComponent<RectTransform>());
  celebrationStage.camera->gate = buy;
  celebrationStage.models->transform().localScale = Vec3(0);
  GamPlayShop* grow = celebration->addComponent<GamPlayShop>();
  grow->setEnabled(false);
  grow->Gun = celebrationStage.models;
  grow->Sparkle = sparkle;
  AudioSource* rewardAudio = w.createObject("RewardAudio", &celebration->transform())->addComponent<AudioSource>();
  rewardAudio->clip = AudioClips::get("coin");
  grow->RewardAudio = rewardAudio;
  buy->GamePlayShop_Script = grow;

  c->addComponent<CursorUntilPlay>();

  AudioSource* reload = w.createObject("GunReloadAudio", &c->transform())->addComponent<AudioSource>();
  shop->gunReloadAudioSource = reload;
  shop->gunsReloadClip = reloadClips();
  return shop;
}

}  // namespace ws::scenes
