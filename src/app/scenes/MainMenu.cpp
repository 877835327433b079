// The main menu "MainMenu 1": the menu controller on its canvas with ten panels, the two
// level grids, settings, the one-time new-mode pop-up, and behind it all the jungle with a
// turning gun and ducks flying over. Laid out for a landscape phone at the 1920x1080
// reference; everything hangs from the screen's edges or centre, so it fits 16:9 and 19.5:9.
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Automation.h"
#include "app/scenes/HuntingGround.h"
#include "app/scenes/MenuUi.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/ShopScreens.h"
#include "content/Assets.h"
#include "content/Guns.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/CreaturePrefabs.h"
#include "content/prefabs/LayerTable.h"
#include "frontend/BuyNewGunTutorial.h"
#include "frontend/LevelSelection.h"
#include "frontend/MainMenuTutorial.h"
#include "frontend/Menu1.h"
#include "frontend/MenuManager.h"
#include "frontend/NewModePopUp.h"
#include "frontend/PlayAnim.h"
#include "frontend/PlayerChoices.h"
#include "frontend/Settings.h"
#include "frontend/SoundToggleManager.h"
#include "frontend/WinterLevelSelection.h"
#include "level/LevelCatalogue.h"
#include "level/PlayerLeveler.h"
#include "platform/anim/Animation.h"
#include "platform/app/AppServices.h"
#include "platform/app/SceneLoading.h"
#include "platform/app/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiBuilder.h"
#include "progress/StoredKeys.h"
#include "wildlife/MainMenuBirdMove.h"
#include "winter/Winter_ModePopUp.h"

namespace ws::scenes {

using namespace menuui;

namespace {

using Json = nlohmann::json;

constexpr int kWinterLevels = 25;
constexpr const char* kWinterScene = "Fowlfieldwinter";

// Buttons the panels hand on to the wiring that spans panels.
struct MenuRefs {
  Button* settingsButton = nullptr;
  Button* modeButton = nullptr;
  Button* shopButton = nullptr;
  Button* tutorialButton = nullptr;
  Button* jungleMode = nullptr;
  Button* levelSelect = nullptr;
  std::vector<GameObject*> jungleTiles;
  GameObject* shopCanvas = nullptr;
};

// ------------------------------------------------------------------ scene glue

// The loading bar fills over the loading panel's five seconds each time it shows.
class LoadingBarFill : public Component {
  WS_COMPONENT(LoadingBarFill)
 public:
  void onEnable() override { elapsed_ = 0; }
  void update() override {
    elapsed_ += world().time().deltaTime;
    const float t = std::min(1.0f, elapsed_ / MenuManager::kLoadingSeconds);
    if (Image* img = getComponent<Image>()) img->setFillAmount(t);
  }

 private:
  float elapsed_ = 0;
};

// Shows the stored level on the play button.
std::string levelCaption(int level) {
  const int shown = std::clamp(level, 0, catalogue::kLevelCount - 1) + 1;
  return "第" + std::to_string(shown) + "关  LEVEL " + std::to_string(shown);
}

// ------------------------------------------------------------------ the world behind the menu

GameObject* buildBackdrop(World& w, Scene& s) {
  buildScenery(w, s, content::Look::Jungle);
  const Vec3 stand = playerStandPosition();
  GameObject* cam = w.createObject("MenuCamera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = stand + Vec3(0, 1.7f, 0);
  cam->transform().setEulerAngles(Vec3(-8, 0, 0));  // a little above the horizon: the sky
  Camera* c = cam->addComponent<Camera>();
  c->fieldOfView = 50;
  c->nearClip = 0.1f;
  c->farClip = 2000;
  GameObject* sun = w.createObject("Sun");
  sun->transform().setEulerAngles(Vec3(40, 30, 0));
  sun->addComponent<Light>();

  // The guns, held up to the left of the buttons; the one the player carries is shown.
  GameObject* guns = w.createObject("Gun_Models", &cam->transform());
  guns->transform().localPosition = Vec3(-0.62f, -0.22f, 2.0f);
  const int current = std::clamp(store().getInt(keys::kPlayerGunIndex), 0, content::kGunCount - 1);
  for (int i = 0; i < content::kGunCount; ++i) {
    const content::GunModel m = content::makeGun(i);
    GameObject* turn = w.createObject(m.name, &guns->transform());
    GameObject* body = w.createObject("Body", &turn->transform());
    // Centred on its length, so it turns about its middle.
    body->transform().localPosition = Vec3(0, 0, -0.35f);
    body->addComponent<MeshRenderer>(content::cache::mesh(
                                         "menu_gun_body", [](int k) { return content::makeGun(k).body; }, i),
                                     content::cache::guns());
    GameObject* mag = w.createObject("Magazine", &body->transform());
    mag->transform().localPosition = m.magazinePos;
    mag->addComponent<MeshRenderer>(content::cache::mesh(
                                        "menu_gun_mag", [](int k) { return content::makeGun(k).magazine; }, i),
                                    content::cache::guns());
    turn->transform().localScale = Vec3(1.6f);
    turn->transform().setLocalEulerAngles(Vec3(0, 90, -8));
    // Time-based, as the menu runs without vsync.
    w.tweens().rotateLocal(turn->transform(), Vec3(0, 450, -8), 9.0f).setEase(Ease::Linear).setLoops(-1, LoopType::Restart);
    turn->setActive(i == current);
  }

  // Ducks over the jungle, crossing the view and turning back at a wall on each side.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* wall = w.createObject(side < 0 ? "MenuWall_West" : "MenuWall_East");
    wall->tag = "Wall";
    wall->layer = content::layers::kWall;
    wall->transform().localPosition = stand + Vec3(side * 70.0f, 15.0f, 60.0f);
    wall->addComponent<BoxCollider>(Vec3(4, 60, 160))->setTrigger(true);
  }
  const content::DuckVariant kinds[] = {content::DuckVariant::Mallard, content::DuckVariant::Brown, content::DuckVariant::White};
  for (int i = 0; i < 5; ++i) {
    const float z = 28.0f + 12.0f * i, y = 6.0f + 3.0f * (i % 3), x = -50.0f + 24.0f * i;
    const float heading = i % 2 == 1 ? -90.0f : 90.0f;
    GameObject* bird = w.instantiate(content::menuBirdPrefab(kinds[i % 3]), stand + Vec3(x, y, z), math::euler(0, heading, 0));
    bird->addComponent<MainMenuBirdMove>()->speed = 7.0f + 1.5f * i;
  }
  return guns;
}

// ------------------------------------------------------------------ panels

GameObject* mainPanel(GameObject* canvas, MenuManager* mm, MenuRefs& refs) {
  GameObject* p = uib::panel(canvas, "MainPanel");
  // The title over the sky, top left.
  GameObject* logo = uib::rect(p, "Logo", kTopLeft, Vec2(430, -120), Vec2(760, 200));
  label(logo, {.name = "Title",
               .anchor = kTop,
               .pos = {0, -55},
               .size = {760, 120},
               .text = "野境狩猎",
               .fontSize = 104,
               .color = kGold});
  label(logo, {.name = "Subtitle",
               .anchor = kTop,
               .pos = {0, -150},
               .size = {760, 60},
               .text = "WILDSCOPE  HUNTING",
               .fontSize = 44,
               .color = kWhite});

  coinBox(p, mm->CoinZshow);
  refs.settingsButton = roundAction(p, {.name = "SettingsButton",
                                        .anchor = kTopRight,
                                        .pos = {-90, -90},
                                        .size = 120,
                                        .icon = "IconSettings",
                                        .target = mm,
                                        .operation = "Uimanager",
                                        .args = {1.0}});

  // Play, the level it continues, then modes and shop: the right half of the screen.
  GameObject* right = uib::rect(p, "Buttons", kRight, Vec2(-470, -40), Vec2(760, 760));
  Button* play = face(right, "Play", kCenter, Vec2(0, 170), Vec2(600, 200), "ButtonGreen");
  play->gameObject()->transform().localScale = Vec3(0.92f);
  Image* icon = uib::image(play->gameObject(), "PlayIcon", kLeft, Vec2(110, 0), Vec2(120), "AIM");
  icon->raycastTarget = false;
  label(play->gameObject(),
        {.name = "Text", .pos = {60, 0}, .size = {420, 150}, .text = "开始  PLAY", .fontSize = 76, .color = kWhite});
  mm->Play = play;
  PlayAnim* anim = p->addComponent<PlayAnim>();
  anim->play = play->gameObject();
  anim->PlayIcon = icon->gameObject();
  label(right, {.name = "LevelText",
                .pos = {0, 30},
                .size = {700, 60},
                .text = levelCaption(store().getInt(keys::kLevelNumber)),
                .fontSize = 44,
                .color = kWhite});

  Button* modes = action(right, {.name = "ModeButton",
                                 .pos = {-165, -110},
                                 .size = {320, 140},
                                 .text = "模式 MODES",
                                 .target = mm,
                                 .operation = "Uimanager",
                                 .args = {8.0},
                                 .sprite = "ButtonBlue",
                                 .fontSize = 44});
  refs.modeButton = modes;
  Button* shop = action(right, {.name = "ShopButton",
                                .pos = {165, -110},
                                .size = {320, 140},
                                .text = "枪店 SHOP",
                                .target = mm,
                                .operation = "Uimanager",
                                .args = {5.0},
                                .sprite = "ButtonOrange",
                                .fontSize = 44});
  refs.shopButton = shop;

  // Small links along the bottom left.
  GameObject* links = uib::rect(p, "Links", kBottomLeft, Vec2(560, 80), Vec2(1080, 110));
  Button* rate = action(links, {.name = "RateUs",
                                .anchor = kLeft,
                                .pos = {130, 0},
                                .size = {250, 96},
                                .text = "评分 RATE",
                                .sprite = "ButtonYellow",
                                .fontSize = 34});
  mm->RateUs = rate;
  action(links, {.name = "MoreGames",
                 .anchor = kLeft,
                 .pos = {400, 0},
                 .size = {250, 96},
                 .text = "更多 MORE",
                 .target = mm,
                 .operation = "Uimanager",
                 .args = {7.0},
                 .sprite = "ButtonGrey",
                 .fontSize = 34});
  action(links, {.name = "PrivacyButton",
                 .anchor = kLeft,
                 .pos = {670, 0},
                 .size = {250, 96},
                 .text = "隐私 PRIVACY",
                 .target = mm,
                 .operation = "Privacy",
                 .sprite = "ButtonGrey",
                 .fontSize = 34});
  action(links, {.name = "QuitButton",
                 .anchor = kLeft,
                 .pos = {940, 0},
                 .size = {250, 96},
                 .text = "退出 QUIT",
                 .target = mm,
                 .operation = "Uimanager",
                 .args = {6.0},
                 .sprite = "ButtonRed",
                 .fontSize = 34});
  return p;
}

// The settings card: music and sound switches with their sliders, aim sensitivity and
// invert-Y, the tutorial and the links.
GameObject* settingsPanel(World& w, GameObject* canvas, MenuManager* mm, AudioSource* music, AudioSource* click, MenuRefs& refs) {
  GameObject* p = uib::panel(canvas, "SettingsPanel", kDim);
  GameObject* card = nullptr;
  GameObject* holder = uib::panel(p, "Holder");
  card = sliced(uib::image(holder, "Card", kCenter, Vec2(0, -10), Vec2(1280, 860), "Panel"))->gameObject();
  header(card, "设置  SETTINGS", 860);
  Button* close = closeButton(card, mm);

  // On an object of their own, so the music plays and the choices hold while the panel is shut.
  GameObject* sound = w.createObject("SoundSettings");
  frontend::Settings* settings = sound->addComponent<frontend::Settings>();
  SoundToggleManager* toggles = sound->addComponent<SoundToggleManager>();
  settings->musicSource = music;
  settings->SoundSource = click;
  toggles->Music = music;
  toggles->Sound = click;

  SwitchRow m = switchRow(card, "Music", "音乐  MUSIC", 225, toggles, "MuteMusic");
  toggles->musicToggle = m.toggle;
  toggles->MusicOnDot = m.onDot;
  toggles->MusicOffDot = m.offDot;
  settings->musicSlider = sliderRow(card, "MusicVolume", 225, settings, "updateVolume");
  SwitchRow s = switchRow(card, "Sound", "音效  SOUND", 95, toggles, "MuteSound");
  toggles->soundToggle = s.toggle;
  toggles->SoundOnDot = s.onDot;
  toggles->SoundOffDot = s.offDot;
  settings->soundSlider = sliderRow(card, "SoundVolume", 95, settings, "updateSoundVolume");

  // Aim: how fast a drag turns the view, and whether dragging up looks down.
  const PlayerChoices c = PlayerChoices::load();
  label(card, {.name = "SensitivityCaption",
               .pos = {-390, -35},
               .size = {380, 80},
               .text = "灵敏度  AIM SPEED",
               .fontSize = 40,
               .color = kInk,
               .align = TextAnchor::MiddleLeft});
  Slider* sens = plainSlider(card, "LookSensitivity", Vec2(235, -35), Vec2(640, 70));
  sens->minValue = PlayerChoices::kLookMin;
  sens->maxValue = PlayerChoices::kLookMax;
  sens->setValueWithoutNotify(c.lookSensitivity);
  sens->onValueChanged.push_back([&w](float v) {
    PlayerChoices::storeLookSensitivity(v);
    PlayerChoices::load().apply(w);
  });
  SwitchRow inv = switchRow(card, "InvertY", "反转上下  INVERT Y", -165, nullptr, "");
  inv.toggle->setIsOnWithoutNotify(c.invertY);
  inv.onDot->setActive(c.invertY);
  inv.offDot->setActive(!c.invertY);
  Handle<GameObject> on(inv.onDot), off(inv.offDot);
  inv.toggle->onValueChanged.push_back([&w, on, off](bool v) {
    PlayerChoices::storeInvertY(v);
    PlayerChoices::load().apply(w);
    if (GameObject* g = on.get()) g->setActive(v);
    if (GameObject* g = off.get()) g->setActive(!v);
  });
  // Left hand: beside invert Y, on the right half of the same row.
  SwitchRow left = switchRow(card, "LeftHanded", "左手  LEFT HAND", -165, nullptr, "");
  for (Transform* t : card->transform().children())
    if (t->gameObject()->name == "LeftHandedCaption" || t->gameObject() == left.toggle->gameObject())
      if (auto* rt = t->gameObject()->getComponent<RectTransform>()) rt->setAnchoredPosition(rt->anchoredPosition() + Vec2(600, 0));
  const bool leftOn = ws::settings().getBool("hud.left_handed", false);
  left.toggle->setIsOnWithoutNotify(leftOn);
  left.onDot->setActive(leftOn);
  left.offDot->setActive(!leftOn);
  Handle<GameObject> leftOnDot(left.onDot), leftOffDot(left.offDot);
  left.toggle->onValueChanged.push_back([&w, leftOnDot, leftOffDot](bool v) {
    PlayerChoices::storeLeftHanded(v);
    PlayerChoices::load().apply(w);
    if (GameObject* g = leftOnDot.get()) g->setActive(v);
    if (GameObject* g = leftOffDot.get()) g->setActive(!v);
  });

  GameObject* row = uib::rect(card, "Links", kBottom, Vec2(0, 100), Vec2(1160, 120));
  Button* tut = action(row, {.name = "TutorialButton",
                             .pos = {-390, 0},
                             .size = {360, 110},
                             .text = "教程 TUTORIAL",
                             .sprite = "ButtonGreen",
                             .fontSize = 38});
  refs.tutorialButton = tut;
  action(row, {.name = "RateUsButton",
               .pos = {0, 0},
               .size = {360, 110},
               .text = "评分 RATE US",
               .target = mm,
               .operation = "RateUsPanel",
               .sprite = "ButtonYellow",
               .fontSize = 38});
  action(row, {.name = "PrivacyButton",
               .pos = {390, 0},
               .size = {360, 110},
               .text = "隐私 PRIVACY",
               .target = mm,
               .operation = "Privacy",
               .sprite = "ButtonGrey",
               .fontSize = 38});

  // Opens with a pop: the card's widgets take touches once it rests open.
  Animator* anim = holder->addComponent<Animator>();
  ClipPlayer* player = holder->addComponent<ClipPlayer>();
  player->useRealTime = true;
  anim->useRealTime = true;
  player->addClip(popClip("Open", "Card", true));
  player->addClip(popClip("Closed", "Card", false));
  anim->states = {{"Closed", "Closed"}, {"Open", "Open"}};
  anim->transitions = {{"", "Open", "isOpen", true}, {"", "Closed", "isOpen", false}};
  anim->entryState = "Closed";
  holder->addComponent<CanvasGroup>();
  Menu1* menu = holder->addComponent<Menu1>();
  uib::bind(refs.settingsButton, menu, "isOpen", {true});
  uib::bind(close, menu, "isOpen", {false});
  return p;
}

GameObject* loadingPanel(GameObject* canvas) {
  GameObject* p = uib::panel(canvas, "LoadingPanel", Vec4(0.05f, 0.09f, 0.07f, 1));
  label(p,
        {.name = "Title", .pos = {0, 140}, .size = {1200, 150}, .text = "野境狩猎  WILDSCOPE", .fontSize = 100, .color = kGold});
  label(p, {.name = "Loading", .pos = {0, -10}, .size = {900, 80}, .text = "加载中…  LOADING", .fontSize = 52, .color = kWhite});
  sliced(uib::image(p, "BarBack", kCenter, Vec2(0, -120), Vec2(1000, 56), "BarBack"));
  Image* fill = uib::image(p, "BarFill", kCenter, Vec2(0, -120), Vec2(984, 40), "BarFill", kGold);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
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

// One tile of a level grid: number, lock cover, and the records row (filled later).
struct Tile {
  Button* button;
  Image* lock;
  GameObject* root;
};

Tile levelTile(GameObject* grid, const std::string& name, Vec2 pos, Vec2 size, int number) {
  Button* b = face(grid, name, kCenter, pos, size, "LevelTile");
  b->interactable = false;  // the grids only open buttons
  label(b->gameObject(), {.name = "Number",
                          .pos = {0, 28},
                          .size = {size.x, size.y * 0.6f},
                          .text = std::to_string(number),
                          .fontSize = 58,
                          .color = kWhite});
  Image* lock = uib::image(b->gameObject(), "Lock", kCenter, Vec2(0), size, "LevelTileLocked");
  lock->raycastTarget = false;
  return {b, lock, b->gameObject()};
}

GameObject* jungleGrid(GameObject* canvas, MenuManager* mm, LevelSelection* sel, MenuRefs& refs) {
  GameObject* p = uib::panel(canvas, "LevelSelectionPanel", kDim);
  header(p, "丛林关卡  JUNGLE LEVELS", 860);
  backButton(p, mm);
  coinBox(p, sel->CoinZshow);
  GameObject* grid = uib::rect(p, "Grid", kCenter, Vec2(0, -40), Vec2(1300, 700));
  for (int i = 0; i < catalogue::kLevelCount; ++i) {
    const int col = i % 5, row = i / 5;
    Tile t = levelTile(grid, "Level" + std::to_string(i + 1), Vec2(-520.0f + 260.0f * col, 262.0f - 175.0f * row), Vec2(220, 160),
                       i + 1);
    // The level's records under its number, behind the lock cover.
    std::array<Handle<Image>, 3> stars;
    for (int k = 0; k < 3; ++k) {
      Image* star =
          uib::image(t.root, "Star" + std::to_string(k + 1), kBottom, Vec2(-46.0f + 46.0f * k, 48), Vec2(42), "StarEmpty");
      star->raycastTarget = false;
      stars[static_cast<size_t>(k)] = star;
    }
    sel->recordStars.push_back(stars);
    sel->recordPoints.push_back(label(
        t.root, {.name = "BestPoints", .anchor = kBottom, .pos = {0, 16}, .size = {200, 32}, .fontSize = 28, .color = kWhite}));
    t.lock->gameObject()->transform().setAsLastSibling();
    uib::bind(t.button, mm, "LevelControler", {double(i)});
    sel->level.push_back(t.button);
    sel->lockimage.push_back(t.lock);
    refs.jungleTiles.push_back(t.root);
  }
  return p;
}

GameObject* winterGrid(GameObject* canvas, MenuManager* mm, WinterLevelSelection* sel) {
  GameObject* p = uib::panel(canvas, "WinterLevelSelectionPanel", kDim);
  header(p, "冬季关卡  WINTER LEVELS", 860);
  backButton(p, mm);
  coinBox(p, sel->CoinZshow);
  GameObject* grid = uib::rect(p, "Grid", kCenter, Vec2(0, -40), Vec2(1500, 700));
  for (int i = 0; i < kWinterLevels; ++i) {
    const int col = i % 7, row = i / 7;
    const Vec2 size(180, 140);
    Tile t =
        levelTile(grid, "WinterLevel" + std::to_string(i + 1), Vec2(-630.0f + 210.0f * col, 255.0f - 165.0f * row), size, i + 1);
    // Highlight frame behind the tile's face, new and cleared marks on it.
    Image* frame = uib::image(t.root, "Selector", kCenter, Vec2(0), size + Vec2(24), "", kGold);
    frame->raycastTarget = false;
    frame->gameObject()->transform().setAsFirstSibling();
    frame->gameObject()->setActive(false);
    Image* fresh = uib::image(t.root, "New", kTopRight, Vec2(-28, -20), Vec2(86, 40), "ButtonRed");
    fresh->raycastTarget = false;
    label(fresh->gameObject(), {.name = "Text", .pos = {0, 0}, .size = {86, 40}, .text = "NEW", .fontSize = 26, .color = kWhite});
    fresh->gameObject()->setActive(false);
    Image* clear = uib::image(t.root, "Clear", kBottom, Vec2(0, 22), Vec2(54), "StarFilled");
    clear->raycastTarget = false;
    clear->gameObject()->setActive(false);
    t.lock->gameObject()->transform().setAsLastSibling();
    uib::bind(t.button, mm, "WinterLevelControler", {double(i)});
    uib::bind(t.button, sel, "onbtnclick", {double(i)});
    uib::bind(t.button, mm, "Loadbar", {std::string(kWinterScene)});
    sel->level.push_back(t.button);
    sel->Winterlockimage.push_back(t.lock);
    sel->WinterNewimage.push_back(fresh);
    sel->WinterClearimage.push_back(clear);
    sel->WinterSelectorImage.push_back(frame);
  }
  return p;
}

// Panel 5 is the gun shop: an empty panel that shows the shop's own canvas over the menu (the
// shop films its guns through a window the menu must not cover). Closing the shop comes back
// through a return object that shows the main panel with the coins as the shop left them.
// Shows the menu's model of one gun (its index clamped to the catalogue) and hides the rest.
void showGun(GameObject& guns, int index) {
  const int shown = std::clamp(index, 0, content::kGunCount - 1);
  for (int i = 0; i < guns.transform().childCount(); ++i) guns.transform().child(i)->gameObject()->setActive(i == shown);
}

class ShopLink : public Component {
  WS_COMPONENT(ShopLink)
 public:
  Handle<GameObject> shop;
  void onEnable() override {
    if (GameObject* s = shop.get()) s->setActive(true);
  }
};

class ShopReturn : public Component {
  WS_COMPONENT(ShopReturn)
 public:
  void onEnable() override {
    if (MenuManager* mm = MenuManager::Instance.get()) {
      mm->BacktoMenu();
      const std::string coins = std::to_string(store().getInt(keys::kTotalCoins));
      for (auto& t : mm->CoinZshow)
        if (Text* l = t.get()) l->text = coins;
      // The gun behind the menu follows the one the shop left chosen.
      if (GameObject* guns = mm->Gun_Models.get()) showGun(*guns, store().getInt(keys::kPlayerGunIndex));
    }
    gameObject()->setActive(false);
  }
};

GameObject* shopPanel(World& w, GameObject* canvas, MenuRefs& refs) {
  GameObject* p = uib::panel(canvas, "ShopPanel");
  GameObject* back = w.createObject("ShopReturn");
  back->addComponent<ShopReturn>();
  back->setActive(false);
  GameObject* shop = buildMainMenuShop(w, back);
  p->addComponent<ShopLink>()->shop = shop;
  refs.shopCanvas = shop;
  return p;
}

GameObject* quitPanel(GameObject* canvas, MenuManager* mm) {
  GameObject* p = uib::panel(canvas, "QuitPanel", kDim);
  GameObject* card = sliced(uib::image(p, "Card", kCenter, Vec2(0), Vec2(900, 520), "Panel"))->gameObject();
  header(card, "退出  QUIT", 700);
  label(card, {.name = "Message",
               .pos = {0, 30},
               .size = {800, 120},
               .text = "确定要离开吗？\nLeave the hunt?",
               .fontSize = 46,
               .color = kInk});
  action(card, {.name = "NoButton",
                .anchor = kBottom,
                .pos = {-200, 100},
                .size = {330, 120},
                .text = "不 NO",
                .target = mm,
                .operation = "BacktoMenu",
                .sprite = "ButtonGrey"});
  action(card, {.name = "YesButton",
                .anchor = kBottom,
                .pos = {200, 100},
                .size = {330, 120},
                .text = "是 YES",
                .target = mm,
                .operation = "QuitGame",
                .sprite = "ButtonRed"});
  return p;
}

GameObject* morePanel(GameObject* canvas, MenuManager* mm) {
  GameObject* p = uib::panel(canvas, "MoreGamesPanel", kDim);
  GameObject* card = sliced(uib::image(p, "Card", kCenter, Vec2(0), Vec2(1200, 560), "Panel"))->gameObject();
  header(card, "更多游戏  MORE GAMES", 900);
  closeButton(card, mm);
  const char* promos[3][2] = {
      {"CrossPromoA", "游戏 A\nGAME A"}, {"CrossPromoB", "游戏 B\nGAME B"}, {"CrossPromoC", "游戏 C\nGAME C"}};
  for (int i = 0; i < 3; ++i)
    action(card, {.name = std::string(promos[i][0]) + "Button",
                  .pos = {-360.0f + 360.0f * i, -40},
                  .size = {320, 200},
                  .text = promos[i][1],
                  .target = mm,
                  .operation = promos[i][0],
                  .sprite = "ButtonBlue",
                  .fontSize = 40});
  return p;
}

// Shown for the moment the mode cards fly in; the clip's end event shows panel 9.
GameObject* modesIntroPanel(GameObject* canvas) {
  GameObject* p = uib::panel(canvas, "ModesIntroPanel", kDim);
  GameObject* banner = sliced(uib::image(p, "Banner", kCenter, Vec2(0, 0), Vec2(900, 200), "PanelHeader"))->gameObject();
  label(banner,
        {.name = "Text", .pos = {0, 8}, .size = {860, 160}, .text = "选择模式  CHOOSE MODE", .fontSize = 72, .color = kWhite});
  return p;
}

GameObject* modesPanel(GameObject* canvas, MenuManager* mm, LevelSelection* jungleSel, WinterLevelSelection* winterSel,
                       MenuRefs& refs) {
  GameObject* p = uib::panel(canvas, "ModesPanel", kDim);
  header(p, "选择模式  CHOOSE MODE", 860);
  backButton(p, mm);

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
  Button* levels = action(jungle->gameObject(), {.name = "LevelSlectButton",
                                                 .anchor = kBottom,
                                                 .pos = {0, 100},
                                                 .size = {440, 130},
                                                 .text = "选关 LEVELS",
                                                 .target = mm,
                                                 .operation = "Uimanager",
                                                 .args = {3.0},
                                                 .sprite = "ButtonGreen",
                                                 .fontSize = 46});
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
  uib::bind(winter, mm, "Uimanager", {4.0});
  winter->addListener(enabler(winterSel));
  mm->WinterMode = winter;
  GameObject* lock =
      uib::image(winter->gameObject(), "WinterModeLockImage", kCenter, Vec2(0), Vec2(640, 640), "PanelDark", Vec4(1, 1, 1, 0.86f))
          ->gameObject();
  lock->getComponent<Image>()->raycastTarget = false;
  uib::image(lock, "Icon", kCenter, Vec2(0, 40), Vec2(160), "IconLock")->raycastTarget = false;
  label(lock, {.name = "Text",
               .pos = {0, -110},
               .size = {600, 110},
               .text = "玩到第10关解锁\nReach level 10 to open",
               .fontSize = 38,
               .color = kWhite});
  mm->WinterModeLockImage = lock;
  return p;
}

// A mode's announcement card over the menu, hidden by its OK; the component given decides
// whether it shows.
GameObject* modePopUp(GameObject* c, const std::string& panelName, const std::string& message) {
  GameObject* panel = uib::panel(c, panelName, kDim);
  GameObject* card = sliced(uib::image(panel, "Card", kCenter, Vec2(0), Vec2(1000, 600), "Panel"))->gameObject();
  header(card, "新模式！  NEW MODE!", 800);
  label(card, {.name = "Message", .pos = {0, 40}, .size = {900, 200}, .text = message, .fontSize = 42, .color = kInk});
  Handle<GameObject> h(panel);
  Button* ok = action(
      card,
      {.name = "OkButton", .anchor = kBottom, .pos = {0, 100}, .size = {380, 120}, .text = "好的 OK", .sprite = "ButtonGreen"});
  ok->addListener([h] {
    if (GameObject* g = h.get()) g->setActive(false);
  });
  return panel;
}

GameObject* newModePopUp(World& w) {
  GameObject* c = uib::canvas(w, "PopUpCanvas", 20);
  c->addComponent<NewModePopUp>()->NewModePopUp_Panel =
      modePopUp(c, "NewModePopUp_Panel", "冬季猎鸭模式即将开放！\n玩到第10关即可进入。\nWinter duck hunting opens at level 10.");
  // The winter ladder's own announcement, once it is open.
  c->addComponent<Winter_ModePopUp>()->WINTERModePopUp_Panel =
      modePopUp(c, "WINTERModePopUp_Panel", "冬季猎鸭模式已开放！\n25关雪地猎鸭等你挑战。\nWinter duck hunting is open!");
  return c;
}

Json menuSection(World&) {
  MenuManager* mm = MenuManager::Instance.get();
  if (!mm) return nullptr;
  Json j;
  int shown = -1;
  for (size_t i = 0; i < mm->UiPanels.size(); ++i)
    if (GameObject* p = mm->UiPanels[i].get(); p && p->activeSelf()) shown = static_cast<int>(i);
  j["panel"] = shown;
  j["loading"] = mm->operation && !mm->operation->isDone;
  j["loading_scene"] = mm->operation ? mm->operation->sceneName : "";
  Button* winter = mm->WinterMode.get();
  j["winter_open"] = winter && winter->interactable;
  const PlayerChoices c = PlayerChoices::load();
  j["music_gain"] = c.musicGain();
  j["sound_gain"] = c.soundGain();
  j["look_sensitivity"] = c.lookSensitivity;
  j["invert_y"] = c.invertY;
  return j;
}

// A hint card of the menu tutorials: it lets touches through to the buttons it points at.
GameObject* tutorialHint(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, float width,
                         const std::string& text) {
  const Vec2 size(width, 140);
  Image* card = sliced(uib::image(parent, name, anchor, pos, size, "PanelDark"));
  card->raycastTarget = false;
  label(card->gameObject(), {.name = "Text", .size = size - Vec2(40, 20), .text = text, .fontSize = 36, .color = kGold});
  card->world()
      .tweens()
      .scale(card->transform(), Vec3(1.04f), 0.6f)
      .setEase(Ease::InOutSine)
      .setLoops(-1, LoopType::Yoyo)
      .setIgnoreTimeScale();
  return card->gameObject();
}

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
  };
  const Hint hints[MainMenuTutorial::kPanels] = {
      {kRight, {-470, -300}, 900, "欢迎，猎人！先挑一把枪：点击「枪店」\nWELCOME! PICK A GUN: TAP SHOP"},
      {kCenter, {560, 150}, 700, "点下面的一把枪看看\nTAP A GUN BELOW TO LOOK AT IT"},
      {kCenter, {560, 150}, 700, "满意就关闭枪店（左上角）\nCLOSE THE SHOP, TOP LEFT"},
      {kTop, {0, -230}, 900, "枪已就绪！\nYOUR GUN IS READY!"},
      {kRight, {-470, -300}, 900, "点击「模式」选择玩法\nTAP MODES TO CHOOSE HOW TO PLAY"},
      {kCenter, {-380, -400}, 900, "选择丛林狩猎\nPICK THE JUNGLE HUNT"},
      {kCenter, {-380, -400}, 900, "点击「选关」挑一关开始\nTAP LEVELS AND PICK A LEVEL"},
  };
  for (int i = 0; i < MainMenuTutorial::kPanels; ++i)
    first->TutorailPanel.push_back(
        tutorialHint(canvas, "TutorailPanel" + std::to_string(i), hints[i].anchor, hints[i].pos, hints[i].width, hints[i].text));
  const Hint newGunHints[3] = {
      {kRight, {-470, -300}, 900, "新枪到了！点击「枪店」\nA NEW GUN! TAP SHOP"},
      {kCenter, {560, 150}, 700, "点下面的新枪\nTAP THE NEW GUN BELOW"},
      {kCenter, {560, 150}, 700, "关闭枪店（左上角）带上新枪\nCLOSE THE SHOP, TOP LEFT"},
  };
  for (int i = 0; i < 3; ++i)
    newGun->Panels.push_back(tutorialHint(canvas, "NewGunPanel" + std::to_string(i), newGunHints[i].anchor, newGunHints[i].pos,
                                          newGunHints[i].width, newGunHints[i].text));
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

}  // namespace

void buildMainMenu(World& w, Scene& s) {
  GameObject* guns = buildBackdrop(w, s);

  AudioSource* music = w.createObject("Music")->addComponent<AudioSource>();
  music->clip = AudioClips::get("music_menu");
  music->loop = true;
  music->channel = AudioChannel::Direct;  // the settings panel sets its volume itself
  AudioSource* click = w.createObject("ClickSound")->addComponent<AudioSource>();
  click->clip = AudioClips::get("button_click");
  click->channel = AudioChannel::Direct;

  GameObject* canvas = uib::canvas(w, "MainMenuCanvas", 0);
  MenuManager* mm = canvas->addComponent<MenuManager>();
  mm->isDebug = appServices().logEnabled();
  mm->Gun_Models = guns;
  mm->Sound = click;
  // The grids run while their panels are open: the buttons that open them enable them, the
  // menu's back and load operations disable them.
  LevelSelection* jungle = canvas->addComponent<LevelSelection>();
  WinterLevelSelection* winter = canvas->addComponent<WinterLevelSelection>();
  jungle->setEnabled(false);
  winter->setEnabled(false);

  MenuRefs refs;
  // Panels by index: 0 main, 1 settings, 2 loading, 3 jungle grid, 4 winter grid, 5 shop,
  // 6 quit, 7 more games, 8 the modes' intro, 9 modes.
  GameObject* panels[10] = {};
  panels[0] = mainPanel(canvas, mm, refs);
  panels[1] = settingsPanel(w, canvas, mm, music, click, refs);
  panels[2] = loadingPanel(canvas);
  panels[3] = jungleGrid(canvas, mm, jungle, refs);
  panels[4] = winterGrid(canvas, mm, winter);
  panels[5] = shopPanel(w, canvas, refs);
  panels[6] = quitPanel(canvas, mm);
  panels[7] = morePanel(canvas, mm);
  panels[8] = modesIntroPanel(canvas);
  panels[9] = modesPanel(canvas, mm, jungle, winter, refs);
  for (GameObject* p : panels) {
    mm->UiPanels.push_back(p);
    p->setActive(false);
  }

  // The modes' intro: the banner pops, and the clip's last event shows the modes (panel 9).
  ClipPlayer* clips = canvas->addComponent<ClipPlayer>();
  clips->addClip(modesIntroClip("ModesIntroPanel/Banner"));
  Handle<ClipPlayer> hc(clips);
  refs.modeButton->addListener([hc] {
    if (ClipPlayer* c = hc.get()) c->rewindAndPlay("PlayLoading");
  });
  newModePopUp(w);
  buildMenuTutorials(w, refs);
  // Last, so the menu's sky and light hold over those the shop's stage brings.
  SceneLighting* lighting = w.createObject("MenuLight")->addComponent<SceneLighting>();
  lighting->settings.ambientLight = Vec4(0.75f, 0.72f, 0.62f, 1.0f);
  lighting->settings.skybox = content::skyMaterial(content::Look::Jungle);
  uib::bind(refs.tutorialButton, mm, "Loadbar", {std::string("Level1")});
}

void registerMainMenu(World& w) {
  w.registerScene("MainMenu 1", buildMainMenu);
  // What the scene-loading service's own screen shows.
  sceneloading::setScreen([](World&, GameObject* canvas) {
    uib::panel(canvas, "Backdrop", Vec4(0.05f, 0.09f, 0.07f, 1));
    label(canvas,
          {.name = "Title", .pos = {0, 120}, .size = {1200, 140}, .text = "野境狩猎  WILDSCOPE", .fontSize = 96, .color = kGold});
    label(canvas,
          {.name = "Loading", .pos = {0, -20}, .size = {900, 80}, .text = "加载中…  LOADING", .fontSize = 50, .color = kWhite});
  });
  Automation::addSnapshotSection("menu", menuSection);
}

}  // namespace ws::scenes
