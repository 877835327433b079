/*
 * Builds the start-up scene: the service objects first, then one canvas with the consent,
 * real-name and loading panels stacked on it. The components come first because the panels bind
 * their buttons to them and write their widgets back into the login component. Only the consent
 * panel starts visible; the other two are hidden once built, and from then on the two components
 * drive the scene through the pointers they were given. The loading panel is shared by both.
 */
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

// This scene's own gold, a little paler than the skin's constant of the same name.
const Vec4 kGold{1, 0.9f, 0.5f, 1};
const Vec4 kLink{0.55f, 0.8f, 1.0f, 1};

// Adjacent literals join into one string; its single line break parts the Chinese text from the
// English.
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
  uib::text(p, {.name = "ConsentTitle",
                .pos = {0, 260},
                .size = {1300, 90},
                .text = "用户协议与隐私政策  User Agreement & Privacy",
                .fontSize = 54,
                .color = kGold});
  uib::text(p, {.name = "ConsentText",
                .pos = {0, 70},
                .size = {1240, 280},
                .text = kConsentText,
                .fontSize = 34,
                .align = TextAnchor::UpperLeft});
  struct Link {
    const char* name;
    const char* label;
    float x;
  };
  // The name is used twice, as the object's name and as the operation bound on the consent
  // component, so renaming a link also changes what it calls. Buttons 400 wide at steps of 420
  // leave gaps of 20.
  for (const Link& l : {Link{"Agreement", "《用户协议》Agreement", -420}, Link{"Privacy", "《隐私政策》Privacy", 0},
                        Link{"ThirdParty", "《第三方SDK列表》SDKs", 420}}) {
    Button* b = uib::button(p, {.name = l.name,
                                .pos = {l.x, -130},
                                .size = {400, 80},
                                .label = l.label,
                                .fontSize = 32,
                                .color = Vec4(0.16f, 0.22f, 0.3f, 1)});
    if (Text* t = b->gameObject()->getComponentInChildren<Text>(true)) t->color = kLink;
    uib::bind(b, consent, l.name);
  }
  uib::button(p, {.name = "DisAgree",
                  .pos = {-260, -290},
                  .size = {420, 120},
                  .label = "不同意 Disagree",
                  .sprite = "ButtonGrey",
                  .target = consent,
                  .operation = "DisAgree"});
  uib::button(p, {.name = "Agree",
                  .pos = {260, -290},
                  .size = {420, 120},
                  .label = "同意 Agree",
                  .fontSize = 44,
                  .sprite = "ButtonGreen",
                  .target = consent,
                  .operation = "Agree"});
  return p;
}

GameObject* verifyPanel(GameObject* canvas, Test* login) {
  // Opaque: the consent screen behind it is done with. The card sits a little above the
  // middle: the strip under it is the status line's, which a submit's failure uses.
  GameObject* p = uib::panel(canvas, "Verify", Vec4(0.12f, 0.22f, 0.14f, 1));
  // Reaches from 410 down to -370. On a canvas 1080 high that leaves 170 units below the card for
  // the status line.
  uib::image(p, "Card", uib::kCenter, Vec2(0, 20), Vec2(1200, 780), "PanelDark", Vec4(1));
  uib::text(p, {.name = "VerifyTitle",
                .pos = {0, 330},
                .size = {1100, 90},
                .text = "实名认证  Real-name check",
                .fontSize = 56,
                .color = kGold});
  uib::text(p, {.name = "VerifyText", .pos = {0, 225}, .size = {1100, 110}, .text = kVerifyText, .fontSize = 32});
  InputField* name =
      uib::inputField(p, "EnterUserId", uib::kCenter, Vec2(0, 100), Vec2(900, 100), "请输入真实姓名  True name", 38);
  name->characterLimit = 30;
  name->contentType = ContentType::Name;
  name->personal = true;
  InputField* card =
      uib::inputField(p, "EnterUserIdCard", uib::kCenter, Vec2(0, -30), Vec2(900, 100), "请输入身份证号  ID-card number", 38);
  card->characterLimit = 18;
  card->personal = true;
  // The listeners outlive this function and may outlive the component, so they hold a handle: once
  // the component is gone, get() gives null and typing does nothing.
  Handle<Test> h(login);
  // The new text is not passed on; the component is only told that the field has changed.
  name->onValueChanged.push_back([h](const std::string&) {
    if (Test* t = h.get()) t->UserId();
  });
  card->onValueChanged.push_back([h](const std::string&) {
    if (Test* t = h.get()) t->Id_Card();
  });
  // Starts without text, between the fields and the Submit button; the login component fills it
  // through the pointer stored below.
  Text* message = uib::text(p, {.name = "Message", .pos = {0, -135}, .size = {1200, 90}, .fontSize = 34});
  uib::button(p, {.name = "Submit",
                  .pos = {0, -250},
                  .size = {440, 120},
                  .label = "提交 Submit",
                  .fontSize = 44,
                  .sprite = "ButtonGreen",
                  .target = login,
                  .operation = "login"});
  // Stored once the widgets exist and before the player can type, so the component has its form by
  // the time a listener or Submit calls it.
  login->Verify = p;
  login->EnterUserId = name;
  login->EnterUserIdCard = card;
  login->Message = message;
  // Hidden last, when the form is complete; the component can show it through its Verify pointer.
  p->setActive(false);
  return p;
}

// Stores only the Retry button in the login component. The panel itself is returned, because the
// consent component needs it as well.
GameObject* loadingPanel(GameObject* canvas, Test* login) {
  GameObject* p = uib::panel(canvas, "Loading", Vec4(0.02f, 0.05f, 0.03f, 1));
  uib::text(p, {.name = "LoadingCaption",
                .pos = {0, 40},
                .size = {1200, 120},
                .text = "正在连接…  Connecting...",
                .fontSize = 60,
                .color = kGold});
  // Shown once a login has failed, so the player need not restart the game.
  Button* retry = uib::button(p, {.name = "Retry",
                                  .pos = {0, -150},
                                  .size = {440, 120},
                                  .label = "重试 Retry",
                                  .fontSize = 44,
                                  .sprite = "ButtonGreen",
                                  .target = login,
                                  .operation = "Retry"});
  // Hidden separately from the panel, so showing the panel does not bring up Retry; the button has
  // to be activated on its own.
  retry->gameObject()->setActive(false);
  login->RetryButton = retry->gameObject();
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
  // Children draw in the order they are created, so this opaque fill must come first and the
  // status line last; moving a panel changes what covers what.
  uib::panel(c, "Background", Vec4(0.12f, 0.22f, 0.14f, 1));
  uib::text(c, {.name = "Title",
                .anchor = uib::kTop,
                .pos = {0, -110},
                .size = {1400, 150},
                .text = "野境狩猎 Wildscope",
                .fontSize = 100,
                .color = kGold});
  // The result is dropped because the panel simply stays active as the first thing shown. The
  // form's pointer is dropped too, since verifyPanel has already stored it in the login component.
  consentPanel(c, consent);
  verifyPanel(c, login);
  GameObject* loading = loadingPanel(c, login);
  // Above the form and the loading panel, so a failure shows on either: under the form's
  // card, with room for two lines (a service message and the line saying what it is) on a
  // wide phone's shorter canvas too.
  Text* status = uib::text(c, {.name = "LoadingText",
                               .anchor = uib::kBottom,
                               .pos = {0, 60},
                               .size = {1600, 104},
                               .fontSize = 36,
                               .color = Vec4(1, 0.85f, 0.4f, 1)});

  // Both components get the same panel, so either can show or hide it, and a change to its use in
  // one affects the other. The status line goes to the login component alone.
  login->Loading = loading;
  login->LoadingText = status;
  consent->Loading = loading;
}

}  // namespace ws::scenes
