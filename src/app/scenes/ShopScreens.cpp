// The gun shop screens, laid out for a landscape phone at the 1920x1080 reference. Each shows
// its guns as 3D models on a stage far below the hunting ground, filmed by a stage camera
// that draws before the UI; the cards leave the model's part of the screen uncovered.
#include "app/scenes/ShopScreens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Guns.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/LayerTable.h"
#include "frontend/BuyPanel.h"
#include "frontend/GamPlayShop.h"
#include "frontend/GamePlayShopManager.h"
#include "frontend/ShopManager.h"
#include "frontend/TotalCash.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/Ladder.h"
#include "level/LevelCatalogue.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UiBuilder.h"
#include "scenery/GunRotator.h"

namespace ws::scenes {
namespace {

using uib::kBottom;
using uib::kCenter;
using uib::kLeft;
using uib::kRight;
using uib::kTop;
using uib::kTopRight;

const Vec4 kInk{0.16f, 0.12f, 0.08f, 1};
const Vec4 kWhite{1, 1, 1, 1};
const Vec4 kGold{1.0f, 0.86f, 0.35f, 1};
const Vec4 kOutline{0, 0, 0, 0.7f};
const Vec4 kStageColor{0.07f, 0.11f, 0.10f, 1};

// ------------------------------------------------------------------ scene glue

// A stage camera films only while its screen is up, over the whole screen or over one UI
// rect of it (which may move).
class StageCamera : public Component {
  WS_COMPONENT(StageCamera)
 public:
  Handle<GameObject> screen;     // the camera films while this is shown
  Handle<RectTransform> window;  // empty: the whole screen
  Handle<Component> gate;        // set: films only while this is enabled too
  void lateUpdate() override {
    Camera* cam = getComponent<Camera>();
    GameObject* s = screen.get();
    if (!cam) return;
    Component* g = gate.get();
    const bool on = s && s->activeInHierarchy() && (!gate || (g && g->enabled()));
    cam->setEnabled(on);
    RectTransform* r = window.get();
    if (!on || !r) return;
    const Rect px = r->screenRect();
    const float w = float(std::max(1, world().screenWidth)), h = float(std::max(1, world().screenHeight));
    cam->viewport = Vec4(px.min.x / w, px.min.y / h, px.size().x / w, px.size().y / h);
  }
};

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

MeshData gunBodyMesh(int i) { return content::makeGun(i).body; }
MeshData gunMagazineMesh(int i) { return content::makeGun(i).magazine; }

struct Stage {
  GameObject* root;    // holds the camera and the models
  GameObject* models;  // the models' holder
  StageCamera* camera;
};

// Nine gun models side on, turning slowly, each scaled to about one unit long, with the
// camera that films them. `offset` moves the models across the camera's view.
Stage gunStage(World& w, const std::string& name, Vec3 at, Vec3 offset, std::vector<Handle<GameObject>>& models,
               GameObject* screen, RectTransform* window, float distance = 2.2f) {
  content::layers::define();
  GameObject* root = w.createObject(name);
  root->transform().localPosition = at;
  GameObject* camObj = w.createObject("StageCamera", &root->transform());
  camObj->transform().localPosition = Vec3(0, 0, -distance);
  Camera* cam = camObj->addComponent<Camera>();
  cam->fieldOfView = 30;
  cam->nearClip = 0.1f;
  cam->farClip = 10;
  cam->depth = 3;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = kStageColor;
  cam->cullingMask = Layers::bit(content::layers::kGun);
  StageCamera* glue = camObj->addComponent<StageCamera>();
  glue->screen = screen;
  glue->window = window;
  cam->setEnabled(false);

  GameObject* holder = w.createObject("Models", &root->transform());
  for (int i = 0; i < content::kGunCount; ++i) {
    const content::GunModel& g = content::makeGun(i);
    GameObject* turn = w.createObject("Gun" + std::to_string(i), &holder->transform());
    turn->layer = content::layers::kGun;
    turn->transform().localPosition = offset;
    turn->addComponent<GunRotator>()->speed = 0.4f;
    const Vec3 lo = g.body.boundsMin(), hi = g.body.boundsMax();
    // Scaled to 0.7 units long, about 640 reference pixels of the window.
    const float length = std::max({0.05f, hi.z - lo.z, 1.8f * (hi.y - lo.y)}) / 0.7f;
    GameObject* model = w.createObject("Model", &turn->transform());
    model->layer = content::layers::kGun;
    model->transform().localScale = Vec3(1.0f / length);
    // Side on, barrel to the right, centred on the turning axis.
    model->transform().setLocalEulerAngles(Vec3(0, 90, 0));
    model->transform().localPosition = Vec3(-(lo.z + hi.z) * 0.5f / length, -(lo.y + hi.y) * 0.5f / length, 0);
    model->addComponent<MeshRenderer>(content::cache::mesh("gun" + std::to_string(i), gunBodyMesh, i), content::cache::guns());
    GameObject* mag = w.createObject("Magazine", &model->transform());
    mag->layer = content::layers::kGun;
    mag->transform().localPosition = g.magazinePos;
    mag->addComponent<MeshRenderer>(content::cache::mesh("mag" + std::to_string(i), gunMagazineMesh, i), content::cache::guns());
    turn->setActive(false);
    models.push_back(turn);
  }
  return {root, holder, glue};
}

Text* label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s, float fontSize,
            Vec4 color = kWhite, TextAnchor align = TextAnchor::MiddleCenter) {
  const bool light = color == kWhite || color == kGold;
  return uib::text(parent, {.name = name,
                            .anchor = anchor,
                            .pos = pos,
                            .size = size,
                            .text = s,
                            .fontSize = fontSize,
                            .color = color,
                            .align = align,
                            .outline = light ? kOutline : Vec4(0)});
}

Image* sliced(Image* img) {
  img->type = ImageType::Sliced;
  return img;
}

Button* action(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
               Component* target, const std::string& op, const std::string& sprite = "ButtonGreen", float fontSize = 44,
               Args args = {}) {
  return uib::button(parent, {.name = name,
                              .anchor = anchor,
                              .pos = pos,
                              .size = size,
                              .label = text,
                              .fontSize = fontSize,
                              .sprite = sprite,
                              .sliced = true,
                              .target = target,
                              .operation = op,
                              .args = std::move(args)});
}

Button* arrow(GameObject* parent, const std::string& name, Vec2 pos, const std::string& icon, Component* target,
              const std::string& op) {
  return uib::button(parent, {.name = name,
                              .pos = pos,
                              .size = {150, 150},
                              .sprite = "RoundButtonDark",
                              .icon = icon,
                              .iconScale = 0.64f,
                              .target = target,
                              .operation = op});
}

// A thin frame round the stage's window, drawn over the film.
void frame(GameObject* parent, Vec2 pos, Vec2 size) {
  const float t = 8;
  uib::image(parent, "FrameTop", kCenter, pos + Vec2(0, size.y / 2), Vec2(size.x + t, t), "", kGold)->raycastTarget = false;
  uib::image(parent, "FrameBottom", kCenter, pos - Vec2(0, size.y / 2), Vec2(size.x + t, t), "", kGold)->raycastTarget = false;
  uib::image(parent, "FrameLeft", kCenter, pos - Vec2(size.x / 2, 0), Vec2(t, size.y + t), "", kGold)->raycastTarget = false;
  uib::image(parent, "FrameRight", kCenter, pos + Vec2(size.x / 2, 0), Vec2(t, size.y + t), "", kGold)->raycastTarget = false;
}

// The screen round the stage's window: opaque, so whatever lies behind the shop (the HUD, a
// menu) shows only where the gun does not. Oversized to cover any window shape.
void bands(GameObject* parent, Vec2 pos, Vec2 size, Vec4 c = Vec4(0.05f, 0.08f, 0.07f, 1)) {
  const float top = pos.y + size.y / 2, bottom = pos.y - size.y / 2, left = pos.x - size.x / 2, right = pos.x + size.x / 2;
  uib::image(parent, "BandTop", kCenter, Vec2(0, top + 1500), Vec2(8000, 3000), "", c);
  uib::image(parent, "BandBottom", kCenter, Vec2(0, bottom - 1500), Vec2(8000, 3000), "", c);
  uib::image(parent, "BandLeft", kCenter, Vec2(left - 2000, pos.y), Vec2(4000, size.y), "", c);
  uib::image(parent, "BandRight", kCenter, Vec2(right + 2000, pos.y), Vec2(4000, size.y), "", c);
}

struct Bars {
  Image *scope, *range, *stability, *damage;
};

// The four stat bars on a dark card at the right of the screen.
Bars statsCard(GameObject* parent, Vec2 pos) {
  GameObject* card = sliced(uib::image(parent, "StatsCard", kCenter, pos, Vec2(700, 420), "PanelDark"))->gameObject();
  const char* names[4] = {"瞄准 SCOPE", "射程 RANGE", "稳定 STABILITY", "伤害 DAMAGE"};
  const char* objs[4] = {"Scope", "Range", "Stability", "Damage"};
  const Vec4 tints[4] = {{0.45f, 0.8f, 1, 1}, {0.5f, 1, 0.5f, 1}, {1, 0.85f, 0.35f, 1}, {1, 0.45f, 0.35f, 1}};
  Image* bars[4];
  for (int i = 0; i < 4; ++i) {
    const float y = 135 - 90.0f * i;
    label(card, std::string(objs[i]) + "Caption", kCenter, Vec2(-185, y), Vec2(290, 60), names[i], 32, kWhite,
          TextAnchor::MiddleLeft);
    sliced(uib::image(card, std::string(objs[i]) + "Back", kCenter, Vec2(155, y), Vec2(340, 40), "BarBack"));
    Image* fill = uib::image(card, std::string(objs[i]) + "Bar", kCenter, Vec2(155, y), Vec2(324, 26), "BarFill", tints[i]);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    bars[i] = fill;
  }
  return {bars[0], bars[1], bars[2], bars[3]};
}

// Coin balance, top right.
Text* coinBox(GameObject* parent) {
  GameObject* box = sliced(uib::image(parent, "CoinBox", kTopRight, Vec2(-250, -80), Vec2(380, 110), "PanelDark"))->gameObject();
  uib::image(box, "CoinIcon", kCenter, Vec2(-125, 0), Vec2(80), "IconCoin")->raycastTarget = false;
  return label(box, "Coins", kCenter, Vec2(40, 0), Vec2(260, 80), "0", 50, kGold);
}

// "Not enough coins", with its close button.
GameObject* notEnough(GameObject* parent, Component* shop) {
  GameObject* m = uib::panel(parent, "NotEnoughCoinsText", Vec4(0.02f, 0.03f, 0.05f, 0.8f));
  GameObject* card = sliced(uib::image(m, "Card", kCenter, Vec2(0), Vec2(900, 460), "Panel"))->gameObject();
  label(card, "Message", kCenter, Vec2(0, 70), Vec2(820, 160), "金币不足\nNOT ENOUGH COINS", 54, kInk);
  action(card, "CloseButton", kBottom, Vec2(0, 100), Vec2(380, 130), "好的 OK", shop, "NotEnoughCoins", "ButtonOrange");
  m->setActive(false);
  return m;
}

struct BuyControls {
  GameObject* locked;
  GameObject* priceImage;
  Text* price;
  GameObject* video;
};

// The lock over the model, the price with its buy button, and the video offer in its place.
BuyControls buyControls(GameObject* parent, Component* shop, Vec2 windowPos, Vec2 windowSize, Vec2 buyPos, bool videoOffer) {
  BuyControls c{};
  GameObject* lock = uib::rect(parent, "Locked", kCenter, windowPos + windowSize * 0.5f - Vec2(70), Vec2(110));
  uib::image(lock, "Icon", kCenter, Vec2(0), Vec2(110), "IconLock", kGold)->raycastTarget = false;
  c.locked = lock;

  GameObject* price = sliced(uib::image(parent, "gunPriceImage", kCenter, buyPos, Vec2(700, 130), "PanelDark"))->gameObject();
  uib::image(price, "CoinIcon", kCenter, Vec2(-280, 0), Vec2(80), "IconCoin")->raycastTarget = false;
  c.price = label(price, "GunPrice", kCenter, Vec2(-130, 0), Vec2(200, 90), "0", 54, kGold, TextAnchor::MiddleLeft);
  action(price, "BuyButton", kRight, Vec2(-150, 0), Vec2(270, 110), "购买 BUY", shop, "Buy", "ButtonYellow");
  c.priceImage = price;

  if (videoOffer) {
    Button* v = action(parent, "gunVideoButton", kCenter, buyPos, Vec2(700, 130), "", shop, "BuyGun", "ButtonYellow");
    uib::image(v->gameObject(), "VideoIcon", kLeft, Vec2(80, 0), Vec2(84), "IconVideoAd")->raycastTarget = false;
    label(v->gameObject(), "Text", kCenter, Vec2(50, 0), Vec2(560, 100), "看视频解锁  WATCH TO UNLOCK", 40);
    c.video = v->gameObject();
  } else {
    // The main menu has no video purchase: it says where to find one.
    GameObject* v = sliced(uib::image(parent, "GunVideoBuy", kCenter, buyPos, Vec2(700, 130), "PanelDark"))->gameObject();
    uib::image(v, "VideoIcon", kLeft, Vec2(80, 0), Vec2(84), "IconVideoAd")->raycastTarget = false;
    label(v, "Text", kCenter, Vec2(50, 0), Vec2(580, 110), "在关卡中看视频解锁\nUNLOCK BY VIDEO IN A LEVEL", 32);
    c.video = v;
  }
  return c;
}

// Clear of the HUD's corners, which the in-level shop shows behind itself.
const Vec2 kWindowPos{-330, 10};
const Vec2 kWindowSize{900, 500};
// The stage camera films the whole screen at 30 degrees from 2.2 units: 1080 reference
// pixels are 1.18 units, so this puts the models in the middle of the window.
const Vec3 kModelOffset{-0.36f, 0.011f, 0};

std::vector<AudioClipRef> reloadClips() {
  std::vector<AudioClipRef> clips;
  for (const content::GunInfo& g : content::gunCatalogue()) clips.push_back(AudioClips::get(g.reloadSound));
  return clips;
}

}  // namespace

// ------------------------------------------------------------------ main menu

GameObject* buildMainMenuShop(World& w, GameObject* menu) {
  ShopManager* shop = w.createObject("ShopManager")->addComponent<ShopManager>();
  // The menu has no sun of its own; the stage's guns need light.
  shop->gameObject()->addComponent<SceneLighting>()->settings.ambientLight = Vec4(0.45f, 0.45f, 0.48f, 1);
  GameObject* sun = w.createObject("ShopSun");
  sun->transform().setEulerAngles(Vec3(40, 30, 0));
  sun->addComponent<Light>()->intensity = 0.9f;
  // Its own canvas: the menu, opaque, would cover the stage, so it is hidden meanwhile.
  GameObject* canvas = uib::canvas(w, "ShopCanvas", 5);
  GameObject* panel = uib::panel(canvas, "ShopPanel", Vec4(0, 0, 0, 0.001f));
  canvas->setActive(false);
  bands(panel, kWindowPos, kWindowSize);

  Image* header = sliced(uib::image(panel, "Header", kTop, Vec2(0, -80), Vec2(900, 130), "PanelHeader"));
  label(header->gameObject(), "Title", kCenter, Vec2(0, 6), Vec2(860, 110), "枪支商店  GUN SHOP", 58);
  uib::button(panel, {.name = "CloseShop",
                      .anchor = uib::kTopLeft,
                      .pos = {100, -80},
                      .size = {120, 120},
                      .sprite = "RoundButtonDark",
                      .icon = "IconClose",
                      .onClick = [canvas, menu] {
                        canvas->setActive(false);
                        menu->setActive(true);
                      }});
  shop->Coin.push_back(coinBox(panel));

  frame(panel, kWindowPos, kWindowSize);
  GameObject* stage = gunStage(w, "ShopGunModels", Vec3(0, -1000, 0), kModelOffset, shop->playerGunModel, panel, nullptr).root;
  shop->GunModels = stage;
  shop->playerGun = shop->playerGunModel;
  shop->LeftButton = arrow(panel, "LeftButton", kWindowPos - Vec2(kWindowSize.x / 2 - 90, 0), "ArrowLeft", shop, "PrevGun");
  shop->RightButton = arrow(panel, "RightButton", kWindowPos + Vec2(kWindowSize.x / 2 - 90, 0), "ArrowRight", shop, "NextGun");
  shop->GunNameText =
      label(panel, "GunNameText", kCenter, kWindowPos + Vec2(0, kWindowSize.y / 2 + 50), Vec2(800, 80), "", 56, kGold);
  shop->GunRequireText =
      label(panel, "GunRequireText", kCenter, kWindowPos - Vec2(0, kWindowSize.y / 2 + 50), Vec2(900, 60), "", 36, kWhite);

  Bars bars = statsCard(panel, Vec2(560, 150));
  shop->scope = bars.scope, shop->range = bars.range, shop->stability = bars.stability, shop->damage = bars.damage;
  BuyControls c = buyControls(panel, shop, kWindowPos, kWindowSize, Vec2(560, -150), false);
  shop->Locked = c.locked, shop->gunPriceImage = c.priceImage, shop->GunPrice = c.price, shop->GunVideoBuy = c.video;
  shop->NextBtn = action(panel, "NextBtn", kCenter, Vec2(560, -150), Vec2(560, 130), "开始 PLAY", shop, "Next");

  // One tile per gun along the bottom; the previewed one is ringed.
  for (int i = 0; i < content::kGunCount; ++i) {
    Button* tile = action(panel, "GunTile" + std::to_string(i), kBottom, Vec2(-640 + 160.0f * i, 110), Vec2(130),
                          std::to_string(i + 1), shop, "GunSelected", "ButtonGrey", 48, Args{Value(double(i))});
    Image* ring =
        uib::image(tile->gameObject(), "Selector", kCenter, Vec2(0), Vec2(150), "", Vec4(kGold.r, kGold.g, kGold.b, 0.55f));
    ring->raycastTarget = false;
    ring->transform().setAsFirstSibling();
    shop->gunSelector.push_back(ring->gameObject());
  }

  shop->NotEnoughCoinsText = notEnough(panel, shop);
  AudioSource* reload = w.createObject("GunReloadAudio", &shop->transform())->addComponent<AudioSource>();
  shop->gunReloadAudioSource = reload;
  shop->gunsReloadClip = reloadClips();
  return canvas;
}

// ------------------------------------------------------------------ in-level gun selection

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

  Bars bars = statsCard(panel, Vec2(560, 170));
  shop->scope = bars.scope, shop->range = bars.range, shop->stability = bars.stability, shop->damage = bars.damage;
  if (const catalogue::LevelEntry* e = ladder::kMain.entry(level)) {
    GameObject* obj =
        sliced(uib::image(panel, "ObjectiveCard", kCenter, Vec2(560, -120), Vec2(700, 150), "PanelDark"))->gameObject();
    label(obj, "Objective", kCenter, Vec2(0), Vec2(660, 140), catalogue::objectiveText(*e), 28, kWhite);
  }
  BuyControls bc = buyControls(panel, shop, kWindowPos, kWindowSize, Vec2(560, -300), true);
  shop->Locked = bc.locked, shop->gunPriceImage = bc.priceImage, shop->GunPrice = bc.price, shop->gunVideoButton = bc.video;
  shop->NextBtn = action(panel, "SelectButton", kCenter, Vec2(560, -300), Vec2(560, 130), "开始 SELECT", shop, "Select");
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
