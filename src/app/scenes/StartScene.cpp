#include "app/scenes/Scenes.h"
#include "frontend/LoadScene.h"
#include "level/LevelScenery.h"
#include "online/AdAutoLoad.h"
#include "online/Test.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/UiBuilder.h"
#include "progress/StoredKeys.h"

namespace ws::scenes {

namespace {

const Vec4 kGold{1, 0.9f, 0.5f, 1};
const Vec4 kLink{0.55f, 0.8f, 1.0f, 1};

constexpr const char* kConsentText =
    "欢迎来到野境狩猎！开始游戏前，请阅读并同意《用户协议》《隐私政策》和《第三方SDK列表》。"
    "登录、实名认证和视频广告只使用所需的信息。\n"
    "Welcome to Wildscope! Before you play, please read and accept the User Agreement, the Privacy "
    "Policy and the list of third-party SDKs. Login, the real-name check and video adverts use only the "
    "information they need.";

constexpr const char* kVerifyText = "根据国家规定，游戏需要实名认证。\nThe law asks every player for a real-name check.";

GameObject* consentPanel(GameObject* canvas, LoadScene* consent) {
  GameObject* p = uib::panel(canvas, "Consent");
  uib::image(p, "Card", uib::kCenter, Vec2(0, -40), Vec2(1400, 760), "PanelDark", Vec4(1));
  uib::text(p, "ConsentTitle", uib::kCenter, Vec2(0, 260), Vec2(1300, 90), "用户协议与隐私政策  User Agreement & Privacy", 54,
            kGold);
  uib::text(p, "ConsentText", uib::kCenter, Vec2(0, 70), Vec2(1240, 280), kConsentText, 34, Vec4(1), TextAnchor::UpperLeft);
  struct Link {
    const char* name;
    const char* label;
    float x;
  };
  for (const Link& l : {Link{"Agreement", "《用户协议》Agreement", -420}, Link{"Privacy", "《隐私政策》Privacy", 0},
                        Link{"ThirdParty", "《第三方SDK列表》SDKs", 420}}) {
    Button* b = uib::button(p, l.name, uib::kCenter, Vec2(l.x, -130), Vec2(400, 80), l.label, {}, "button",
                            Vec4(0.16f, 0.22f, 0.3f, 1), 32);
    if (Text* t = b->gameObject()->getComponentInChildren<Text>(true)) t->color = kLink;
    uib::bind(b, consent, l.name);
  }
  uib::bind(uib::button(p, "DisAgree", uib::kCenter, Vec2(-260, -290), Vec2(420, 120), "不同意 Disagree", {}, "ButtonGrey",
                        Vec4(1), 40),
            consent, "DisAgree");
  uib::bind(uib::button(p, "Agree", uib::kCenter, Vec2(260, -290), Vec2(420, 120), "同意 Agree", {}, "ButtonGreen", Vec4(1), 44),
            consent, "Agree");
  return p;
}

GameObject* verifyPanel(GameObject* canvas, Test* login) {
  // Opaque: the consent screen behind it is done with.
  GameObject* p = uib::panel(canvas, "Verify", Vec4(0.12f, 0.22f, 0.14f, 1));
  uib::image(p, "Card", uib::kCenter, Vec2(0, -20), Vec2(1200, 780), "PanelDark", Vec4(1));
  uib::text(p, "VerifyTitle", uib::kCenter, Vec2(0, 290), Vec2(1100, 90), "实名认证  Real-name check", 56, kGold);
  uib::text(p, "VerifyText", uib::kCenter, Vec2(0, 185), Vec2(1100, 110), kVerifyText, 32, Vec4(1));
  InputField* name =
      uib::inputField(p, "EnterUserId", uib::kCenter, Vec2(0, 60), Vec2(900, 100), "请输入真实姓名  True name", 38);
  name->characterLimit = 30;
  name->contentType = ContentType::Name;
  name->personal = true;
  InputField* card =
      uib::inputField(p, "EnterUserIdCard", uib::kCenter, Vec2(0, -70), Vec2(900, 100), "请输入身份证号  ID-card number", 38);
  card->characterLimit = 18;
  card->personal = true;
  Handle<Test> h(login);
  name->onValueChanged.push_back([h](const std::string&) {
    if (Test* t = h.get()) t->UserId();
  });
  card->onValueChanged.push_back([h](const std::string&) {
    if (Test* t = h.get()) t->Id_Card();
  });
  Text* message = uib::text(p, "Message", uib::kCenter, Vec2(0, -170), Vec2(1100, 70), "", 34, Vec4(1));
  uib::bind(uib::button(p, "Submit", uib::kCenter, Vec2(0, -290), Vec2(440, 120), "提交 Submit", {}, "ButtonGreen", Vec4(1), 44),
            login, "login");
  login->Verify = p;
  login->EnterUserId = name;
  login->EnterUserIdCard = card;
  login->Message = message;
  p->setActive(false);
  return p;
}

GameObject* loadingPanel(GameObject* canvas) {
  GameObject* p = uib::panel(canvas, "Loading", Vec4(0.02f, 0.05f, 0.03f, 1));
  uib::text(p, "LoadingCaption", uib::kCenter, Vec2(0, 40), Vec2(1200, 120), "正在连接…  Connecting...", 60, kGold);
  p->setActive(false);
  return p;
}

}  // namespace

// The start-up scene: consent screen, login and real-name form, and the
// advertising service that lives for the rest of the run.
void buildStart(World& w, Scene&) {
  w.createObject("AdAutoLoad")->addComponent<AdAutoLoad>();
  Test* login = w.createObject("Test")->addComponent<Test>();
  LoadScene* consent = w.createObject("LoadScene")->addComponent<LoadScene>();

  GameObject* c = uib::canvas(w, "Canvas");
  uib::panel(c, "Background", Vec4(0.12f, 0.22f, 0.14f, 1));
  uib::text(c, "Title", uib::kTop, Vec2(0, -110), Vec2(1400, 150), "野境狩猎 Wildscope", 100, kGold);
  consentPanel(c, consent);
  verifyPanel(c, login);
  GameObject* loading = loadingPanel(c);
  // Above the form and the loading panel, so a failure shows on either.
  Text* status = uib::text(c, "LoadingText", uib::kBottom, Vec2(0, 150), Vec2(1600, 80), "", 40, Vec4(1, 0.85f, 0.4f, 1));

  login->Loading = loading;
  login->LoadingText = status;
  consent->Loading = loading;
}

// A plain menu until the real one lands: continue the ladder at the stored level.
void buildMainMenu(World& w, Scene&) {
  GameObject* c = uib::canvas(w, "Canvas");
  uib::panel(c, "Background", Vec4(0.1f, 0.16f, 0.24f, 1));
  uib::text(c, "Title", uib::kCenter, Vec2(0, 260), Vec2(1400, 160), "野境狩猎 Wildscope", 110, Vec4(1, 0.86f, 0.4f, 1));
  AudioSource* music = w.createObject("Music")->addComponent<AudioSource>();
  music->clip = AudioClips::get("music_menu");
  music->loop = true;
  music->volume = 0.7f;
  music->playOnAwake = true;
  const int level = store().getInt(keys::kLevelNumber);
  uib::text(c, "LevelText", uib::kCenter, Vec2(0, 90), Vec2(1000, 80),
            "第" + std::to_string(level + 1) + "关  Level " + std::to_string(level + 1), 56);
  uib::text(c, "CoinsText", uib::kCenter, Vec2(0, 10), Vec2(1000, 70),
            "金币 Coins: " + std::to_string(store().getInt(keys::kTotalCoins)), 44, Vec4(1, 0.9f, 0.5f, 1));
  uib::button(
      c, "Play", uib::kCenter, Vec2(0, -170), Vec2(520, 160), "开始 PLAY",
      [&w, level] {
        w.setTimeScale(1);
        w.loadScene(scenery::huntingSceneFor(level));
      },
      "ButtonGreen", Vec4(1), 64);
}

}  // namespace ws::scenes
