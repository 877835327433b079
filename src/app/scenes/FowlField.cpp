// The two hunting scenes of the main ladder, "FowlField" and "Winter_Mode_Scripts": the
// level controller, the HUD controller, the spawner, the shot resolution's tally and every
// panel of a level, laid out for a landscape phone at the 1920x1080 reference.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Automation.h"
#include "app/scenes/HuntingGround.h"
#include "app/scenes/Scenes.h"
#include "content/Assets.h"
#include "content/Guns.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/PlayerRig.h"
#include "frontend/CountUpText.h"
#include "frontend/GamePlayShopManager.h"
#include "frontend/ShopManager.h"
#include "level/BirdSpawner.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/Level1_Handler.h"
#include "level/LevelCatalogue.h"
#include "level/LevelEndCues.h"
#include "level/LoadingPercentage.h"
#include "level/PlayerLeveler.h"
#include "level/TotalCoins.h"
#include "level/gamplaymanager.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/Store.h"
#include "platform/ui/UiBuilder.h"
#include "progress/StoredKeys.h"
#include "weapons/GunManager.h"
#include "weapons/RotateWithMouse.h"
#include "weapons/WeaponSwitching.h"
#include "weapons/raycastfire.h"

namespace ws::scenes {
namespace {

using Json = nlohmann::json;
using uib::kBottom;
using uib::kBottomLeft;
using uib::kBottomRight;
using uib::kCenter;
using uib::kTop;
using uib::kTopLeft;
using uib::kTopRight;

const Vec4 kInk{0.16f, 0.12f, 0.08f, 1};  // text on the cream cards
const Vec4 kWhite{1, 1, 1, 1};
const Vec4 kGold{1.0f, 0.86f, 0.35f, 1};
const Vec4 kDim{0.02f, 0.03f, 0.05f, 0.72f};  // behind modal panels
const Vec4 kOutline{0, 0, 0, 0.7f};

// The 20 rank titles, one per level won.
const char* const kRankTitles[20] = {
    "新手猎人 Rookie Hunter",   "见习猎人 Apprentice Hunter", "林间射手 Woodland Shooter", "猎鸭能手 Duck Stalker",
    "荒野追踪者 Wild Tracker",  "沙漠游侠 Desert Ranger",     "神枪手 Sharpshooter",       "雪原猎手 Snowfield Hunter",
    "鹰眼 Eagle Eye",           "猎熊勇士 Bear Fighter",      "丛林老手 Jungle Veteran",   "狙击高手 Marksman",
    "荒原猎王 Badlands Hunter", "冰雪射手 Frost Shooter",     "猎场精英 Elite Hunter",     "百发百中 Dead Shot",
    "沙海猎鹰 Desert Falcon",   "狩猎大师 Master Hunter",     "猎场传奇 Hunting Legend",   "野境之王 King of the Wild"};

Image* sliced(Image* img) {
  img->type = ImageType::Sliced;
  return img;
}

Text* label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s, float fontSize,
            Vec4 color = kInk, TextAnchor align = TextAnchor::MiddleCenter) {
  Text* t = uib::text(parent, name, anchor, pos, size, s, fontSize, color, align);
  if (color == kWhite || color == kGold) t->outlineColor = kOutline;
  return t;
}

// A skinned button bound to an operation of the level controller (or another component).
Button* action(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
               Component* target, const std::string& op, const std::string& sprite = "ButtonGreen", float fontSize = 44) {
  Button* b = uib::button(parent, name, anchor, pos, size, text, {}, sprite, kWhite, fontSize);
  sliced(b->gameObject()->getComponent<Image>());
  uib::bind(b, target, op);
  return b;
}

// A round HUD button with an icon.
Button* roundAction(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, float size, const std::string& icon,
                    Component* target, const std::string& op, const std::string& sprite = "RoundButtonDark") {
  Button* b = uib::button(parent, name, anchor, pos, Vec2(size), "", {}, sprite);
  uib::image(b->gameObject(), "Icon", kCenter, Vec2(0), Vec2(size * 0.62f), icon)->raycastTarget = false;
  if (target) uib::bind(b, target, op);
  return b;
}

// A round on-screen control held down as a named input button, bottom right.
GameObject* holdButton(GameObject* parent, const std::string& name, Vec2 pos, float size, const std::string& icon,
                       const std::string& sprite, const std::string& buttonName) {
  GameObject* go = uib::image(parent, name, kBottomRight, pos, Vec2(size), sprite)->gameObject();
  uib::image(go, "Icon", kCenter, Vec2(0), Vec2(size * 0.62f), icon)->raycastTarget = false;
  go->addComponent<OnScreenButton>()->buttonName = buttonName;
  return go;
}

// A full-screen modal: dimmed background that swallows touches, and a cream card.
GameObject* modal(GameObject* parent, const std::string& name, Vec2 cardSize, const std::string& title, GameObject** cardOut,
                  float titleSize = 58, Vec4 dim = kDim) {
  GameObject* m = uib::panel(parent, name, dim);
  GameObject* card = sliced(uib::image(m, "Card", kCenter, Vec2(0, -20), cardSize, "Panel"))->gameObject();
  Image* ribbon = sliced(uib::image(card, "Header", kTop, Vec2(0, -10), Vec2(cardSize.x * 0.78f, 130), "PanelHeader"));
  label(ribbon->gameObject(), "Title", kCenter, Vec2(0, 6), Vec2(cardSize.x * 0.74f, 110), title, titleSize, kWhite);
  *cardOut = card;
  return m;
}

GameObject* canvasLayer(World& w, const std::string& name, int order, bool active) {
  GameObject* c = uib::canvas(w, name, order);
  c->setActive(active);
  return c;
}

// ------------------------------------------------------------------ scene glue

// Shows the rank keeper's title on the level-complete screen.
class RankLabel : public Component {
  WS_COMPONENT(RankLabel)
 public:
  void update() override {
    PlayerLeveler* p = PlayerLeveler::Instace.get();
    Text* t = getComponent<Text>();
    if (!p || !t) return;
    t->text = p->currentLevel.empty() ? std::string() : "头衔 Rank: " + p->currentLevel;
  }
};

// Starts the coin count as soon as the level-complete screen shows; the coin shower that
// starts it in the full presentation is not in the scene yet.
class CoinCountStart : public Component {
  WS_COMPONENT(CoinCountStart)
 public:
  void update() override {
    if (CountUpText* c = getComponent<CountUpText>()) c->actNow = true;
    setEnabled(false);
  }
};

// ------------------------------------------------------------------ the HUD

struct Hud {
  GameObject* canvas;
  GameObject* uiControls;
  GameObject* targetPanel;
  GameObject* radar;
  GameObject* aimBtn;
  GameObject* gunSwitch;
  GameObject* tutAim;
  Text* title;
  Text* objective;
};

Hud buildHud(World& w, GameManager* gm, int level) {
  Hud h{};
  h.canvas = uib::canvas(w, "HUD_Canvas", 0);

  // Title and objective, top left.
  GameObject* info =
      sliced(uib::image(h.canvas, "LevelInfo", kTopLeft, Vec2(300, -150), Vec2(560, 260), "PanelDark"))->gameObject();
  h.title = label(info, "LevelNum_Text", kTop, Vec2(0, -48), Vec2(520, 72), "", 58, kGold);
  h.objective = label(info, "DuckObjectiveText", kTop, Vec2(0, -160), Vec2(520, 150), "", 34, kWhite);

  // The target board's names and totals, top centre (its counts and stars come with the board).
  h.targetPanel = sliced(uib::image(h.canvas, "Target_Panel", kTop, Vec2(0, -110), Vec2(520, 190), "PanelDark"))->gameObject();
  label(h.targetPanel, "Heading", kTop, Vec2(0, -30), Vec2(480, 50), "目标 TARGETS", 34, kGold);
  if (const catalogue::LevelEntry* e = catalogue::entry(level)) {
    const catalogue::BoardRow rows[3] = {e->row1, e->row2, {e->row3Name, ""}};
    for (int i = 0; i < 3; ++i) {
      float y = -78.0f - 38.0f * i;
      std::string n = std::to_string(i + 1);
      label(h.targetPanel, "Name" + n, kTop, Vec2(-70, y), Vec2(300, 40), rows[i].name, 30, kWhite, TextAnchor::MiddleLeft);
      label(h.targetPanel, "Total" + n, kTop, Vec2(170, y), Vec2(140, 40), rows[i].total, 30, kWhite, TextAnchor::MiddleRight);
    }
  }

  // Pause and the level's points, top right.
  roundAction(h.canvas, "PauseButton", kTopRight, Vec2(-95, -95), 130, "IconPause", gm, "Pause");
  GameObject* points =
      sliced(uib::image(h.canvas, "PointsBox", kTopRight, Vec2(-380, -95), Vec2(320, 110), "PanelDark"))->gameObject();
  uib::image(points, "CoinIcon", kCenter, Vec2(-105, 0), Vec2(80), "IconCoin")->raycastTarget = false;
  label(points, "Points", kCenter, Vec2(40, 0), Vec2(200, 80), "0", 50, kWhite)->gameObject()->addComponent<TotalCoins>();

  // The shooting and look controls.
  h.uiControls = uib::panel(h.canvas, "UIControls");
  // The look pad covers the screen, so it sits behind every other HUD control.
  h.uiControls->transform().setAsFirstSibling();
  GameObject* pad = uib::panel(h.uiControls, "LookPad", Vec4(0, 0, 0, 0.001f));
  pad->addComponent<OnScreenPad>();
  holdButton(h.uiControls, "FireButton", Vec2(-200, 220), 250, "IconFire", "RoundButtonRed", "Fire1");
  h.aimBtn = holdButton(h.uiControls, "AimBtn", Vec2(-420, 380), 160, "IconScopeOn", "RoundButtonDark", "Aim");
  h.gunSwitch =
      roundAction(h.uiControls, "GunSwitch_Btn", kBottomRight, Vec2(-160, 470), 140, "IconSwitchGun", nullptr, "")->gameObject();
  h.gunSwitch->setActive(false);
  GameObject* scopes = uib::rect(h.uiControls, "ScopeButtons", kBottomRight, Vec2(-420, 560), Vec2(160));
  scopes->addComponent<gamplaymanager>()->ScopeBtn.push_back(Handle<GameObject>(scopes));

  h.radar = sliced(uib::image(h.canvas, "RadarPanel", kBottomLeft, Vec2(170, 170), Vec2(260), "RoundButtonDark"))->gameObject();
  h.tutAim = sliced(uib::image(h.canvas, "TutAimPanel", kCenter, Vec2(0, -260), Vec2(900, 120), "PanelDark"))->gameObject();
  label(h.tutAim, "Hint", kCenter, Vec2(0), Vec2(860, 100), "拖动屏幕瞄准  DRAG TO AIM", 44, kWhite);
  return h;
}

// ------------------------------------------------------------------ the panels

void buildLevelClear(World& w, GameManager* gm) {
  GameObject* menu = canvasLayer(w, "Levelclear_menu", 10, false);
  gm->Levelclear_menu = menu;
  GameObject* card = nullptr;
  GameObject* panel = modal(menu, "LevelComp_Panel", Vec2(1120, 780), "关卡完成  LEVEL COMPLETE", &card);
  gm->LevelComp_Panel = panel;

  struct Row {
    const char* name;
    const char* caption;
    float y;
  };
  const Row rows[] = {{"Hunted", "猎物  HUNTED", 205}, {"Score", "得分  POINTS", 125}, {"Coins", "金币  COINS", 45}};
  Text* values[3];
  for (int i = 0; i < 3; ++i) {
    label(card, std::string(rows[i].name) + "Caption", kCenter, Vec2(-200, rows[i].y), Vec2(460, 80), rows[i].caption, 46, kInk,
          TextAnchor::MiddleLeft);
    values[i] = label(card, std::string(rows[i].name) + "Value", kCenter, Vec2(250, rows[i].y), Vec2(300, 80), "0", 54, kInk,
                      TextAnchor::MiddleRight);
  }
  gm->BirdsHunted = values[0];
  gm->Scorepoints = values[1];
  gm->coinCounterAnim = values[2]->gameObject()->addComponent<CountUpText>();
  values[2]->gameObject()->addComponent<CoinCountStart>();
  uib::image(card, "CoinIcon", kCenter, Vec2(440, 45), Vec2(72), "IconCoin")->raycastTarget = false;
  label(card, "Rank", kCenter, Vec2(0, -30), Vec2(1000, 60), "", 36, kInk)->gameObject()->addComponent<RankLabel>();

  Button* reward = action(card, "RewardButton", kCenter, Vec2(0, -130), Vec2(640, 120), "", gm, "GetReward", "ButtonYellow");
  uib::image(reward->gameObject(), "VideoIcon", uib::kLeft, Vec2(75, 0), Vec2(84), "IconVideoAd")->raycastTarget = false;
  label(reward->gameObject(), "Text", uib::kLeft, Vec2(380, 0), Vec2(500, 100), "双倍金币  DOUBLE COINS", 40, kWhite);
  gm->reward = reward;
  action(card, "HomeButton", kBottom, Vec2(-350, 110), Vec2(300, 130), "主页 HOME", gm, "Home", "ButtonBlue");
  action(card, "RestartButton", kBottom, Vec2(0, 110), Vec2(300, 130), "重玩 REPLAY", gm, "Restart", "ButtonOrange");
  Button* next = action(card, "NextButton", kBottom, Vec2(350, 110), Vec2(300, 130), "下一关 NEXT", gm, "Next");
  gm->LevelCompNextBTN = next;

  // Other games, along the bottom of the screen.
  GameObject* promo = uib::rect(panel, "MoreGames", kBottom, Vec2(0, 62), Vec2(1400, 100));
  label(promo, "Caption", uib::kLeft, Vec2(210, 0), Vec2(420, 90), "更多游戏 MORE GAMES", 34, kWhite);
  const char* promos[3][2] = {{"CrossPromoA", "游戏 A"}, {"CrossPromoB", "游戏 B"}, {"CrossPromoC", "游戏 C"}};
  for (int i = 0; i < 3; ++i)
    action(promo, std::string(promos[i][0]) + "Button", uib::kLeft, Vec2(570 + 290.0f * i, 0), Vec2(260, 96), promos[i][1], gm,
           promos[i][0], "ButtonGrey", 36);

  // Rate us, shown in place of the card on some levels.
  GameObject* rateCard = nullptr;
  GameObject* rate = modal(menu, "RateUsPanel", Vec2(1000, 600), "喜欢吗？  ENJOYING IT?", &rateCard);
  label(rateCard, "Message", kCenter, Vec2(0, 60), Vec2(880, 170), "给我们五星好评吧！\nRate us five stars!", 46, kInk);
  action(rateCard, "LaterButton", kBottom, Vec2(-220, 110), Vec2(360, 130), "以后 LATER", gm, "Later", "ButtonGrey");
  action(rateCard, "RateUsButton", kBottom, Vec2(220, 110), Vec2(360, 130), "评分 RATE", gm, "RateUs");
  rate->setActive(false);
  gm->RateUsPanel = rate;

  // The four new-gun offers, each with the panel that announces the gun once taken.
  Handle<GameObject>* popUps[4] = {&gm->NewGun_PopUp, &gm->NewGun2_PopUp, &gm->NewGun3_PopUp, &gm->NewGun4_PopUp};
  Handle<GameObject>* unlocked[4] = {&gm->UnlockedGunPanel, &gm->UnlockedGun2_Panel, &gm->UnlockedGun3_Panel,
                                     &gm->UnlockedGun4_Panel};
  const char* popUpNames[4] = {"NewGun_PopUp", "NewGun2_PopUp", "NewGun3_PopUp", "NewGun4_PopUp"};
  const char* unlockedNames[4] = {"UnlockedGunPanel", "UnlockedGun2_Panel", "UnlockedGun3_Panel", "UnlockedGun4_Panel"};
  const auto& guns = content::gunCatalogue();
  for (int i = 0; i < 4; ++i) {
    const std::string suffix = i == 0 ? "" : std::to_string(i + 1);
    const std::string gunName = guns[static_cast<size_t>(i + 1)].name;
    GameObject* offerCard = nullptr;
    GameObject* offer = modal(menu, popUpNames[i], Vec2(1000, 640), "新枪！  NEW GUN!", &offerCard);
    label(offerCard, "GunName", kCenter, Vec2(0, 90), Vec2(900, 90), gunName, 60, kInk);
    label(offerCard, "Message", kCenter, Vec2(0, -10), Vec2(900, 80), "免费领取这把枪  Take this gun for free", 38, kInk);
    action(offerCard, "ContinueButton" + suffix, kBottom, Vec2(-220, 110), Vec2(360, 130), "继续 CONTINUE", gm,
           "ContinueButton" + suffix, "ButtonGrey");
    action(offerCard, "BuyButton" + suffix, kBottom, Vec2(220, 110), Vec2(360, 130), "领取 TAKE IT", gm, "BuyButton" + suffix);
    GameObject* doneCard = nullptr;
    // Laid exactly over the offer's card, which stays open behind it.
    GameObject* done = modal(offer, unlockedNames[i], Vec2(1000, 640), "已解锁  UNLOCKED", &doneCard, 58, Vec4(0, 0, 0, 0.2f));
    label(doneCard, "GunName", kCenter, Vec2(0, 60), Vec2(820, 90), gunName, 60, kInk);
    label(doneCard, "Message", kCenter, Vec2(0, -30), Vec2(820, 70), "已装备  Now in your hands", 38, kInk);
    action(doneCard, "ContinueButton" + suffix, kBottom, Vec2(0, 110), Vec2(420, 130), "继续 CONTINUE", gm,
           "ContinueButton" + suffix);
    done->setActive(false);
    offer->setActive(false);
    *popUps[i] = offer;
    *unlocked[i] = done;
  }
}

void buildPause(World& w, GameManager* gm) {
  GameObject* menu = canvasLayer(w, "Pause_Menu", 11, false);
  gm->Pause_Menu = menu;
  GameObject* card = nullptr;
  modal(menu, "PausePanel", Vec2(820, 760), "暂停  PAUSED", &card);
  action(card, "ResumeButton", kCenter, Vec2(0, 110), Vec2(560, 140), "继续 RESUME", gm, "Resume");
  action(card, "RestartButton", kCenter, Vec2(0, -60), Vec2(560, 140), "重新开始 RESTART", gm, "Restart", "ButtonOrange");
  action(card, "HomeButton", kCenter, Vec2(0, -230), Vec2(560, 140), "主页 HOME", gm, "Pauseto_Home", "ButtonBlue");
}

void buildGameOver(World& w, GameManager* gm) {
  GameObject* menu = canvasLayer(w, "GameOver_Menu", 12, false);
  gm->GameOver_Menu = menu;
  GameObject* card = nullptr;
  modal(menu, "GameOverPanel", Vec2(1000, 720), "任务失败  LEVEL FAILED", &card);
  const char* captions[3] = {"猎物  HUNTED", "时间  TIME", "得分  POINTS"};
  for (int i = 0; i < 3; ++i) {
    GameObject* holder = uib::rect(card, "GameOverText" + std::to_string(i), kCenter, Vec2(0, 170 - 90.0f * i), Vec2(860, 80));
    label(holder, "Caption", uib::kLeft, Vec2(230, 0), Vec2(460, 80), captions[i], 44, kInk, TextAnchor::MiddleLeft);
    Text* value = label(holder, "Value", uib::kRight, Vec2(-150, 0), Vec2(300, 80), i == 1 ? "0:00" : "0", 50, kInk,
                        TextAnchor::MiddleRight);
    gm->gameOverText[static_cast<size_t>(i)] = value->gameObject();
  }
  action(card, "HomeButton", kBottom, Vec2(-220, 110), Vec2(360, 130), "主页 HOME", gm, "Home", "ButtonBlue");
  action(card, "RestartButton", kBottom, Vec2(220, 110), Vec2(360, 130), "重试 RETRY", gm, "Restart", "ButtonOrange");
}

void buildLoading(World& w, GameManager* gm) {
  GameObject* c = canvasLayer(w, "LoadingPanel", 30, false);
  gm->LoadingPanel = c;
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

void buildVictory(World& w, GameManager* gm) {
  GameObject* c = uib::canvas(w, "VictoryCanvas", 5);
  Image* banner = sliced(uib::image(c, "VictoryPanel", kCenter, Vec2(0, 160), Vec2(1100, 220), "PanelHeader"));
  label(banner->gameObject(), "Text", kCenter, Vec2(0, 8), Vec2(1000, 180), "胜利！  VICTORY!", 100, kWhite);
  banner->gameObject()->setActive(false);
  gm->VictoryPanel = banner->gameObject();
  Button* skip =
      action(c, "CutScene_Skip_Btn", kBottomRight, Vec2(-200, 90), Vec2(300, 110), "跳过 SKIP", gm, "Skip", "ButtonGrey", 40);
  skip->gameObject()->setActive(false);
  gm->CutScene_Skip_Btn = skip->gameObject();
}

void buildGunSelection(World& w, GameManager* gm, int level) {
  // Every level after the first opens with the gun selection.
  GameObject* c = canvasLayer(w, "GunSelectionPanel", 8, level != 0);
  GamePlayShopManager* shop = c->addComponent<GamePlayShopManager>();
  shop->GunSelectionPanel = c;
  GameObject* card = nullptr;
  modal(c, "Panel", Vec2(1000, 640), "选择枪支  CHOOSE YOUR GUN", &card, 48);
  const auto& guns = content::gunCatalogue();
  size_t gun = static_cast<size_t>(std::clamp(store().getInt(keys::kPlayerGunIndex), 0, content::kGunCount - 1));
  label(card, "GunName", kCenter, Vec2(0, 80), Vec2(900, 100), guns[gun].name, 64, kInk);
  if (const catalogue::LevelEntry* e = catalogue::entry(level))
    label(card, "Objective", kCenter, Vec2(0, -40), Vec2(900, 120), catalogue::objectiveText(*e), 34, kInk);
  action(card, "SelectButton", kBottom, Vec2(0, 110), Vec2(460, 140), "开始 SELECT", shop, "Select");
}

// The player rig with the level's behaviours on it; the spawner places it when play begins.
PrefabRef levelPlayer() {
  static const PrefabRef prefab = makePrefab("Player", [](GameObject& root) {
    content::playerPrefab()->build(root);
    World& w = root.world();
    root.transform().find("ViewRig")->gameObject()->addComponent<RotateWithMouse>();
    GameObject* fire = root.transform().find("ViewRig/MainCamera/FirePosition")->gameObject();
    raycastfire* rf = fire->addComponent<raycastfire>();
    if (GameObject* cursor = w.find("CursorCanvas/Cursor")) rf->Cursor = cursor;
    GameObject* guns = root.transform().find("ViewRig/MainCamera/Guns")->gameObject();
    guns->addComponent<WeaponSwitching>();
    GameObject* particle = w.createObject("VictoryParticle", &root.transform());
    content::buildVictoryParticle(*particle);
    particle->setActive(false);
    guns->addComponent<GunManager>()->VictoryParticle = particle;
  });
  return prefab;
}

// Films the hunting ground from above the stand until the player's own camera is there.
class OverviewCamera : public Component {
  WS_COMPONENT(OverviewCamera)
 public:
  void update() override {
    Camera* mine = getComponent<Camera>();
    Camera* main = Camera::main(world());
    if (mine) mine->setEnabled(main == nullptr || main == mine);
  }
};

void buildCameras(World& w) {
  GameObject* cam = w.createObject("AnimCamera");
  const Vec3 stand = playerStandPosition();
  cam->transform().localPosition = stand + Vec3(0, 35, -60);
  cam->transform().lookAt(stand + Vec3(0, 0, 260));
  Camera* c = cam->addComponent<Camera>();
  c->depth = -1;
  c->fieldOfView = 60;
  c->farClip = 2000;
  cam->addComponent<OverviewCamera>();

  GameObject* cursorCanvas = uib::canvas(w, "CursorCanvas", 1);
  GameObject* cursor = uib::rect(cursorCanvas, "Cursor", kCenter, Vec2(0), Vec2(120));
  uib::image(cursor, "AIM", kCenter, Vec2(0), Vec2(120), "AIM", Vec4(1, 0, 0, 1))->raycastTarget = false;
}

Json levelSection(World&);
Json tallySection(World&);

void buildHuntingScene(World& w, Scene& s) {
  const int level = store().getInt(keys::kLevelNumber);
  buildHuntingGround(w, s, lookForLevel(level));

  GameObject* managerObj = w.createObject("GameManager");
  GameManager* gm = managerObj->addComponent<GameManager>();
  gm->DesertSkyBox = content::skyMaterial(content::Look::Desert);
  managerObj->addComponent<LevelEndCues>();
  AudioSource* victory = w.createObject("Victory_Audio", &managerObj->transform())->addComponent<AudioSource>();
  victory->clip = AudioClips::get("victory");
  gm->Victory_Audio = victory;
  AudioSource* music = w.createObject("BG_Music", &managerObj->transform())->addComponent<AudioSource>();
  music->clip = AudioClips::get("music_level");
  music->loop = true;
  music->playOnAwake = true;
  music->volume = 0.6f;
  gm->BG_Music = music;

  GameObject* spawnerObj = w.createObject("BirdSpawner");
  BirdSpawner* spawner = spawnerObj->addComponent<BirdSpawner>();
  spawner->Player = levelPlayer();
  // Every level stands on the hunting stand, facing the flight area.
  spawner->PlayerPos.assign(catalogue::kLevelCount, playerStandPosition());
  spawner->PlayerRot.assign(catalogue::kLevelCount, Vec3(0));
  gm->spawner = spawner;

  GameObject* hudObj = w.createObject("GamePlayController");
  GamePlayController* gpc = hudObj->addComponent<GamePlayController>();
  // The level objects hold each level's fixed content; the animals come with the wildlife.
  for (int i = 0; i < catalogue::kLevelCount; ++i)
    gpc->Levels.push_back(makePrefab("Level " + std::to_string(i + 1), [](GameObject&) {}));

  w.createObject("ShopManager")->addComponent<ShopManager>();
  PlayerLeveler* leveler = w.createObject("PlayerLeveler")->addComponent<PlayerLeveler>();
  leveler->Levels.assign(std::begin(kRankTitles), std::end(kRankTitles));
  if (level == 0) w.createObject("Level1_Handler")->addComponent<Level1_Handler>();

  buildCameras(w);

  Hud hud = buildHud(w, gm, level);
  gm->HUD_Canvas = hud.canvas;
  gm->UIControls = hud.uiControls;
  gm->Target_Panel = hud.targetPanel;
  gm->RadarPanel = hud.radar;
  gm->GunSwitch_Btn = hud.gunSwitch;
  gpc->LevelNum_Text = hud.title;
  gpc->DuckObjectiveText = hud.objective;
  gpc->AimBtn = hud.aimBtn;
  gpc->TutAimPanel = hud.tutAim;

  buildVictory(w, gm);
  buildGunSelection(w, gm, level);
  buildLevelClear(w, gm);
  buildPause(w, gm);
  buildGameOver(w, gm);
  buildLoading(w, gm);
}

Json vec(const Vec4& v) { return Json::array({v.r, v.g, v.b, v.a}); }

Json levelSection(World& w) {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return nullptr;
  Json j;
  // What the renderer will use, whoever set it.
  const RenderSettings& r = renderSettings(w);
  j["ambient"] = vec(r.ambientLight);
  j["skybox"] = r.skybox.name();
  j["fog"] = {{"enabled", r.fog},
              {"mode", r.fogMode == FogMode::Linear ? "linear" : "other"},
              {"start", r.fogStartDistance},
              {"end", r.fogEndDistance},
              {"halo", r.haloStrength},
              {"color", vec(r.fogColor)}};
  j["isRewarded"] = gm->isRewarded;
  j["newGunOpen"] = gm->newGunOpen;
  j["loading"] = gm->operation && !gm->operation->isDone;
  BirdSpawner* sp = gm->spawner.get();
  j["spawner_enabled"] = sp && sp->enabled();
  j["spawner_populated"] = sp && sp->populated();
  if (GamePlayController* gpc = GamePlayController::instance.get()) {
    j["CompPanelOpen"] = gpc->CompPanelOpen;
    j["isStart"] = gpc->isStart;
  }
  return j;
}

// The rank keeper outlives the level, so it has its own section.
Json rankSection(World&) {
  PlayerLeveler* p = PlayerLeveler::Instace.get();
  if (!p) return nullptr;
  return {{"title", p->currentLevel}, {"level", p->level}};
}

Json tallySection(World&) {
  raycastfire* rf = raycastfire::instance.get();
  if (!rf) return nullptr;
  return {{"Duck", raycastfire::DuckkillCounter},
          {"Eagle", raycastfire::EaglekillCounter},
          {"Deer", raycastfire::DeerkillCounter},
          {"Bear", raycastfire::BearkillCounter},
          {"points", rf->totalhitPoints}};
}

}  // namespace

void buildFowlField(World& w, Scene& s) { buildHuntingScene(w, s); }
void buildWinterModeScripts(World& w, Scene& s) { buildHuntingScene(w, s); }

void registerFowlField(World& w) {
  w.registerScene("FowlField", buildFowlField);
  Automation::addSnapshotSection("tally", tallySection);
  Automation::addSnapshotSection("level", levelSection);
  Automation::addSnapshotSection("rank", rankSection);
}

}  // namespace ws::scenes
