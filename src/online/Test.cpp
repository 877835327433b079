#include "online/Test.h"

#include <spdlog/spdlog.h>

#include "frontend/Localisation.h"
#include "online/AdPlatformRequest.h"
#include "online/OnlineLog.h"
#include "online/OnlineSettings.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

namespace {
const Vec4 kWhite{1, 1, 1, 1};
const Vec4 kRed{1, 0, 0, 1};

void show(const Handle<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->setActive(on);
}
void setText(const Handle<Text>& t, const std::string& s) {
  if (Text* x = t.get()) x->text = s;
}
// The platform answers in Chinese: the messages it is known to send are shown with their
// English from the localisation table; any other keeps its own text, with a line below
// that says in both languages where it came from.
std::string shown(const std::string& msg) {
  if (const char* s = localised("Platform." + msg)) return s;
  const char* from = localised("Online.PlatformMessage");
  return msg + "\n" + (from ? from : "Message from the game service");
}
std::string failureText() {
  const char* s = localised("Platform.Failure");
  return s ? s : Test::kFailureText;
}
}  // namespace

Test::Test() {
  publish("EnterGame", &Test::EnterGame);
  publish("UserId", &Test::UserId);
  publish("Id_Card", &Test::Id_Card);
  publish("login", &Test::login);
  publish("Retry", &Test::Retry);
}

void Test::awake() {
  const online::OnlineConfig c = online::OnlineConfig::fromSettings();
  domain_ = c.domain;
  key_ = c.key;
}

void Test::start() {
  ins = this;
  userId = store().getString(keys::kUserId);
  // An id no platform would send (stored by an older game, say) would be refused with every
  // request for good: log in as a new player instead.
  if (!userId.empty() && !adplatform::validUserId(userId)) {
    spdlog::warn("the stored user id is not one the platform sends ({} bytes); logging in afresh", userId.size());
    userId.clear();
  }
}

void Test::EnterGame() {
  show(Loading, true);
  url = std::string(adplatform::kLoginPath);
  get(userId);
}

void Test::Retry() {
  show(RetryButton, false);
  setText(LoadingText, "");
  EnterGame();
}

void Test::UserId() {
  if (InputField* f = EnterUserId.get()) true_name = f->text();
}

void Test::Id_Card() {
  if (InputField* f = EnterUserIdCard.get()) id_card = f->text();
}

void Test::login() {
  if (Text* m = Message.get()) {
    m->color = kWhite;
    m->text = "loading...";
  }
  setIdCard(userId, true_name, id_card);
}

std::string Test::GetTimeStamp() const {
  std::string t = adplatform::timeStamp();
  spdlog::info("time:    {}", t);
  return t;
}

std::string Test::GetSign(const std::string& time) const { return adplatform::sign(time, key_); }

void Test::get(const std::string& user) {
  const std::string time = GetTimeStamp();
  const QueryParams params = adplatform::loginParams(time, GetSign(time), user);
  spdlog::info("Current time:     {}", adplatform::utcDateTimeText());
  JsonUrl = adplatform::requestUrl(domain_, url, params);
  spdlog::info("Full URL :    {}", online::logSafe(adplatform::logTarget(url, params), adplatform::kMaxLoggedUrl));
  getData();
}

void Test::setIdCard(const std::string& user, const std::string& name, const std::string& card) {
  url = std::string(adplatform::kSetIdCardPath);
  const std::string time = GetTimeStamp();
  const QueryParams params = adplatform::setIdCardParams(time, GetSign(time), user, card, name);
  spdlog::info("Current time:     {}", adplatform::utcDateTimeText());
  JsonUrl = adplatform::requestUrl(domain_, url, params);
  // The log line leaves out the name and the ID number.
  spdlog::info("Full URL :    {}", online::logSafe(adplatform::logTarget(url, params), adplatform::kMaxLoggedUrl));
  getData2();
}

void Test::getData() { startRoutine(send(JsonUrl, false)); }

void Test::getData2() { startRoutine(send(JsonUrl, true)); }

Routine Test::send(std::string address, bool setIdCardAnswer) {
  spdlog::info("Start getting data");
  std::shared_ptr<HttpRequest> req = http().get(address, adplatform::requestHeaders());
  // The address may hold the name and ID number: keep it no longer than needed.
  address.clear();
  spdlog::info("wait for web request");
  // A named awaiter: GCC 12 destroys a temporary one holding captures twice.
  WaitUntil finished{[req] { return req->done(); }};
  co_await finished;
  // Error texts can carry the server's status line: filtered like everything from outside.
  spdlog::info("Error {}", online::logSafe(req->error()));
  if (!req->ok()) {
    failed(setIdCardAnswer);
    co_return;
  }
  spdlog::info("Data:    {}", online::logSafe(req->body()));
  if (setIdCardAnswer)
    ProcessJsonData2(req->body());
  else
    ProcessJsonData(req->body());
}

void Test::failed(bool setIdCardAnswer) {
  spdlog::info("Opps Something went wrong");
  setText(LoadingText, failureText());
  if (setIdCardAnswer) {
    // "loading..." would otherwise stay on the form as if the submit still ran.
    if (Text* m = Message.get()) m->text.clear();
  } else {
    show(RetryButton, true);
  }
}

void Test::serviceError(const std::string& msg, bool setIdCardAnswer) {
  if (msg.empty()) return failed(setIdCardAnswer);
  setText(LoadingText, shown(msg));
  if (setIdCardAnswer) {
    if (Text* m = Message.get()) m->text.clear();
  } else {
    show(RetryButton, true);
  }
}

void Test::enter() {
  show(Loading, true);
  world().loadScene(kMenuScene);
}

// Only the answers the game knows lead anywhere; anything else is a failure the player
// sees (and can retry), never a screen that waits for ever.
void Test::ProcessJsonData(const std::string& body) {
  const auto answer = adplatform::readLoginAnswer(body);
  // Not an answer of the platform at all: the same as a failed request.
  if (!answer) return failed(false);
  spdlog::info("error no:    {}", online::logSafe(answer->errno_));
  spdlog::info("need_real_name:    {}", answer->data.need_real_name);
  spdlog::info("user_id:    {}", online::logSafe(answer->data.user_id, adplatform::kMaxUserIdBytes));
  spdlog::info("t:    {}", online::logSafe(answer->data.t));
  spdlog::info("msg:     {}", online::logSafe(answer->msg));
  // An error code that is neither text nor a number (or none at all) is no answer.
  if (answer->errno_.empty()) return failed(false);
  if (answer->errno_ != "1") return serviceError(answer->msg, false);
  // Without an id every later request would go out as a new player's; an id no platform
  // sends (oversized, control characters) is stored nowhere, or every later login is refused.
  if (!adplatform::validUserId(answer->data.user_id)) return failed(false);
  userId = answer->data.user_id;
  store().setString(keys::kUserId, userId);
  if (answer->data.need_real_name == 1) {
    show(Loading, false);
    show(Verify, true);
  } else if (answer->data.need_real_name == 0) {
    enter();
  } else {
    failed(false);
  }
}

void Test::ProcessJsonData2(const std::string& body) {
  const auto answer = adplatform::readControllerAnswer(body);
  if (!answer) return failed(true);
  spdlog::info("error no:    {}", answer->errno_);
  spdlog::info("Can_enter_name:    {}", answer->data.can_entry_game);
  spdlog::info("Data.msg:    {}", online::logSafe(answer->data.msg));
  spdlog::info("msg:     {}", online::logSafe(answer->msg));
  if (answer->errno_ != 1) return serviceError(answer->msg, true);
  if (answer->data.can_entry_game == 0) {
    if (Text* m = Message.get()) {
      m->color = kRed;
      m->text = answer->data.msg.empty() ? failureText() : shown(answer->data.msg);
    }
  } else if (answer->data.can_entry_game == 1) {
    enter();
  } else {
    failed(true);
  }
}

}  // namespace ws
