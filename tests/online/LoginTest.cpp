// The consent screen and the login with its real-name form, against the
// stand-in platform over loopback.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>

#include "OnlineFixture.h"
#include "online/AdPlatformRequest.h"
#include "platform/app/AppServices.h"
#include "platform/net/Http.h"
#include "platform/net/Md5.h"

namespace ws::onlinetest {
namespace {

using namespace std::chrono_literals;

// Three characters of three UTF-8 bytes each, so the encoded form below has nine percent groups;
// the real-name test looks for both spellings in the log.
constexpr const char* kName = "张三丰";
constexpr const char* kNameEncoded = "%E5%BC%A0%E4%B8%89%E4%B8%B0";
constexpr const char* kBadId = "110105194912310021";  // wrong check digit
// Shares its first 17 characters with kBadId. Their weighted sum under the Chinese ID standard is
// 167, and 167 mod 11 = 2 calls for X as the check character, so only the last character tells the
// two apart.
constexpr const char* kGoodId = "11010519491231002X";

// Recomputes the signature from the request's own time stamp, so it holds whatever the clock said.
// The three parts are joined without separators. A request with no time gives "<absent>" for that
// part, and the comparison then fails.
bool signedRight(const StandinRequest& r, const std::string& key) {
  return param(r, "sign") == md5Hex("43" + param(r, "time") + key);
}

// A loopback port with nobody listening: bound for a moment to find a free one, then let go.
int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zero-filled, so the port is 0 and bind() lets the system choose a free one; getsockname() then
  // reads back which one it was.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  // listen() is never called, so a later connection to this port finds nobody there. The result is
  // 0 if any step failed, which the caller must check before using it.
  if (fd >= 0) ::close(fd);
  return port;
}

// Follows one player over two runs: the first login sends an empty id and stores the one issued,
// the second sends that id back. The platform outlives both games, so its request list and user
// count cover the two runs together.
TEST_F(OnlineTest, FirstRunLogsInWithAnEmptyIdAndKeepsTheIssuedOne) {
  startGame();
  EXPECT_EQ(scene(), "Start");
  EXPECT_FALSE(active("Loading"));
  // Gathered inside the polling condition, since a form that came up for a few frames and went
  // away again would not be noticed by a check made after the menu is reached.
  bool formSeen = false;
  click("Agree");
  EXPECT_TRUE(active("Loading"));
  ASSERT_TRUE(until([&] {
    formSeen = formSeen || active("Verify");
    return scene() == ws::Test::kMenuScene;
  }));
  EXPECT_FALSE(formSeen) << "need_real_name 0 goes straight to the menu";

  auto logins = requestsTo(StandinEndpoint::Login);
  ASSERT_EQ(logins.size(), 1u);
  const StandinRequest& r = logins[0];
  // Compares the whole list, so the order of the parameters matters as well as their presence, and
  // an extra one fails too.
  EXPECT_EQ(names(r), (std::vector<std::string>{"package_id", "time", "sign", "user_id"}));
  EXPECT_EQ(param(r, "package_id"), "43");
  EXPECT_EQ(param(r, "user_id"), "");
  EXPECT_TRUE(signedRight(r, platform->key())) << param(r, "sign");
  // Ten digits without a leading zero means whole seconds; a stamp in milliseconds would have
  // thirteen. The next check pins the exact value, which is the fixture's start time because
  // nothing has moved the clock.
  EXPECT_TRUE(std::regex_match(param(r, "time"), std::regex("[1-9][0-9]{9}")));
  EXPECT_EQ(param(r, "time"), "1767000000");
  EXPECT_EQ(r.contentType, "application/json;charset=UTF-8");

  const std::string id = store().getString(keys::kUserId);
  EXPECT_TRUE(platform->userExists(id)) << id;

  // The next run (a fresh game with the store as it was) signs in as the same player.
  game.reset();
  // startGame runs this after the Game is constructed and before start(), so the id is in the
  // store by the time the start-up scene can read it.
  startGame([&] { store().setString(keys::kUserId, id); });
  ASSERT_TRUE(agreeAndReachMenu());
  logins = requestsTo(StandinEndpoint::Login);
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(param(logins[1], "user_id"), id);
  EXPECT_EQ(store().getString(keys::kUserId), id);
  // Still one player: had the second login been taken as a new one, the platform would have issued
  // another id and counted two.
  EXPECT_EQ(platform->userCount(), 1u);
}

// A refusal leaves the game on the start scene with the service's message in the loading text. The
// id stored beforehand has to survive, as a refused login must not cost the player the account.
TEST_F(OnlineTest, RefusedLoginShowsTheServiceTextAndKeepsTheStoredId) {
  StandinBehaviour refuse;
  refuse.refuse = true;
  refuse.refuseMessage = "服务器维护中";
  platform->setBehaviour(StandinEndpoint::Login, refuse);
  startGame([] { store().setString(keys::kUserId, "0123456789abcdef"); });
  click("Agree");
  // A message the game does not know keeps its own text, with a line that says what it is.
  ASSERT_TRUE(until([&] { return text("LoadingText") == "服务器维护中\n游戏服务的消息  Message from the game service"; }));
  // Half a second of further frames, so that a late scene change or a repeated request would show
  // up in the checks below.
  frames(30);
  EXPECT_EQ(scene(), "Start");
  EXPECT_TRUE(active("Loading"));
  EXPECT_FALSE(active("Verify"));
  EXPECT_EQ(store().getString(keys::kUserId), "0123456789abcdef");
  EXPECT_EQ(requestsTo(StandinEndpoint::Login).size(), 1u) << "no retry";
}

// A server that fails in any way: the failure text, no state change, and
// never a frame held up while waiting.
TEST_F(OnlineTest, BrokenServersNeverBlockAFrameAndShowTheFailureText) {
  struct Case {
    const char* what;
    StandinEndpoint endpoint;
    StandinBehaviour behaviour;
    bool closedPort;
  };
  // One fault in each: an error status, an unreadable body, and an answer held for 3 s, which is
  // well beyond the 0.7 s time-out set below.
  StandinBehaviour err, junk, hang;
  err.serverError = true;
  junk.garbage = true;
  hang.delay = 3000ms;
  const Case cases[] = {
      {"login 500", StandinEndpoint::Login, err, false},         {"login garbage", StandinEndpoint::Login, junk, false},
      {"login hangs", StandinEndpoint::Login, hang, false},      {"nobody listening", StandinEndpoint::Login, {}, true},
      {"submit 500", StandinEndpoint::SetIdCard, err, false},    {"submit garbage", StandinEndpoint::SetIdCard, junk, false},
      {"submit hangs", StandinEndpoint::SetIdCard, hang, false},
  };
  // The rows share one platform, so each row first clears the faults of the row before and then
  // sets its own. The real-name form is asked for only in the submit rows, because there the login
  // has to succeed and lead to the form.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform->setBehaviourAll({});
    platform->setBehaviour(c.endpoint, c.behaviour);
    platform->setNeedRealName(c.endpoint == StandinEndpoint::SetIdCard);
    if (c.closedPort) {
      const int port = closedPort();
      ASSERT_GT(port, 0);
      set("adplatform.domain", "http://127.0.0.1:" + std::to_string(port));
    }
    startGame();
    // Short time-outs so a hanging server ends the test in a second.
    HttpConfig quick;
    quick.totalTimeout = 700ms;
    // Swapped in after the game has started and before the first click, so that the login request
    // already goes through the client with the short time-out.
    installHttp(makeHttpClient(quick));
    // The fixture's counter runs on over the whole test; without the reset, frames counted in
    // earlier rows could satisfy the check for a hanging row.
    framesInFlight = 0;
    click("Agree");
    if (c.endpoint == StandinEndpoint::SetIdCard) {
      ASSERT_TRUE(until([&] { return active("Verify"); }));
      type("EnterUserId", kName);
      type("EnterUserIdCard", kGoodId);
      click("Submit");
    }
    // The same text is expected for every kind of fault. The cap of 5 s leaves ample room for the
    // 0.7 s time-out.
    ASSERT_TRUE(until([&] { return text("LoadingText") == "哦，出错了  Oops, something went wrong"; }, 5.0));
    frames(10);
    EXPECT_EQ(scene(), "Start");
    // The hanging server is waited out by the 0.7 s time-out over many frames, not inside one.
    if (c.behaviour.delay > 0ms) {
      // until() pauses about a millisecond between frames, so a 0.7 s wait spans many of them. A
      // client that waited inside one frame would have nothing pending at its end and the count
      // would stay near 0.
      EXPECT_GE(framesInFlight, 5);
    }
    if (c.endpoint == StandinEndpoint::SetIdCard) {
      EXPECT_TRUE(active("Verify")) << "the form stays for another submit";
      EXPECT_EQ(text("Message"), "") << "no \"loading...\" once the submit has failed";
    } else {
      EXPECT_TRUE(active("Loading"));
      EXPECT_EQ(store().getString(keys::kUserId), "");
    }
    // The game goes first, then the address is put back, because the closed-port row has pointed
    // it away from the platform and the next row needs it again.
    game.reset();
    set("adplatform.domain", platform->origin());
    store().setString(keys::kUserId, "");
  }
}

// Takes the form through a refused and then a corrected submit, and afterwards reads the captured
// log to see that the name, ID numbers and keys never reached it. The capture begins before the
// game is made so that start-up lines are included.
TEST_F(OnlineTest, RealNameFormRefusesInRedThenEntersOnACorrectedSubmit) {
  platform->setNeedRealName(true);
  LogCapture log;
  startGame();
  click("Agree");
  ASSERT_TRUE(until([&] { return active("Verify"); }));
  EXPECT_FALSE(active("Loading"));
  // The id is stored as soon as the login is answered, before the form is passed; both submits are
  // later checked to carry it.
  const std::string id = store().getString(keys::kUserId);
  ASSERT_FALSE(id.empty());

  type("EnterUserId", kName);
  type("EnterUserIdCard", kBadId);
  click("Submit");
  EXPECT_EQ(text("Message"), "loading...");
  EXPECT_EQ(colour("Message"), Vec4(1, 1, 1, 1));
  EXPECT_NE(ws::Test::ins->JsonUrl.find(std::string("true_name=") + kNameEncoded), std::string::npos)
      << "the name travels UTF-8 percent-encoded";
  // Waits on the colour, which is white while the submit is under way and turns red with the
  // refusal.
  ASSERT_TRUE(until([&] { return colour("Message") == Vec4(1, 0, 0, 1); }));
  EXPECT_EQ(text("Message"), "身份证信息有误，请重新输入  Wrong ID card details, please try again");
  EXPECT_TRUE(active("Verify"));
  EXPECT_EQ(scene(), "Start");

  // The clock moves on, so the second request has its own time stamp.
  clockSeconds += 1;
  // Only the ID number is typed again. The name stays in its field from the first try, which the
  // check on both submits' true_name confirms.
  type("EnterUserIdCard", kGoodId);
  click("Submit");
  // The red of the refusal must be gone as soon as the new submit starts, before any answer to it
  // is awaited.
  EXPECT_EQ(colour("Message"), Vec4(1, 1, 1, 1));
  ASSERT_TRUE(until([&] { return scene() == ws::Test::kMenuScene; }));
  EXPECT_TRUE(platform->userVerified(id));

  auto submits = requestsTo(StandinEndpoint::SetIdCard);
  ASSERT_EQ(submits.size(), 2u);
  for (const auto& r : submits) {
    EXPECT_EQ(names(r), (std::vector<std::string>{"package_id", "time", "sign", "user_id", "id_card", "true_name"}));
    EXPECT_TRUE(signedRight(r, platform->key()));
    EXPECT_EQ(param(r, "user_id"), id);
    EXPECT_EQ(param(r, "true_name"), platform->fingerprint(kName)) << "the name arrives intact";
  }
  EXPECT_EQ(param(submits[0], "id_card"), platform->fingerprint(kBadId));
  EXPECT_EQ(param(submits[1], "id_card"), platform->fingerprint(kGoodId));
  // Compared as numbers. The clock was moved by one second between the submits, so equal stamps
  // would mean the second request reused the first one's.
  EXPECT_GT(std::stoll(param(submits[1], "time")), std::stoll(param(submits[0], "time")));

  const std::string lines = log.text();
  for (const std::string& secret : {std::string(kName), std::string(kNameEncoded), std::string(kBadId), std::string(kGoodId),
                                    platform->key(), std::string(kAppKey)})
    EXPECT_EQ(lines.find(secret), std::string::npos) << "log holds " << secret;
  // The lines that are there, without the personal values.
  EXPECT_NE(lines.find("Full URL :    /v1/user/setidcard?package_id=43&time="), std::string::npos);
  // Even the parameter names are absent, so the logged address must end before them and not merely
  // blank out their values.
  EXPECT_EQ(lines.find("true_name"), std::string::npos);
  EXPECT_EQ(lines.find("id_card"), std::string::npos);
  // The refused submit logs 0 and the accepted one logs 1, so both lines must be present after the
  // two tries.
  EXPECT_NE(lines.find("Can_enter_name:    0"), std::string::npos);
  EXPECT_NE(lines.find("Can_enter_name:    1"), std::string::npos);
}

// Answers the stand-in never gives, read by the live login component.
TEST_F(OnlineTest, AnswerReadersFollowTheStateTable) {
  // A row names the reader, the body fed to it and the screen expected afterwards. When toMenu is
  // true the remaining expectations are not checked, and message is checked only when the form is
  // up.
  struct Case {
    const char* what;
    bool setIdCard;
    const char* body;
    bool toMenu;
    bool verifyShown;
    const char* loadingText;
    const char* message;
  };
  const Case cases[] = {
      {"numeric login errno 1", false, R"({"errno":1,"data":{"need_real_name":0,"user_id":"u1"}})", true, false, "", ""},
      {"need 1", false, R"({"errno":"1","data":{"need_real_name":1,"user_id":"u1"}})", false, true, "", ""},
      {"need 2", false, R"({"errno":"1","data":{"need_real_name":2,"user_id":"u1"}})", false, false,
       "哦，出错了  Oops, something went wrong", ""},
      {"login errno 2", false, R"({"errno":"2","msg":"签名错误","data":{"user_id":"u9"}})", false, false,
       "签名错误  The request's signature was refused", ""},
      {"login not an object", false, R"(["errno","1"])", false, false, "哦，出错了  Oops, something went wrong", ""},
      {"submit errno text 1", true, R"({"errno":"1","data":{"can_entry_game":1}})", true, true, "", ""},
      {"login errno 3 with an unknown msg", false, R"({"errno":"3","msg":"账号已封禁"})", false, false,
       "账号已封禁\n游戏服务的消息  Message from the game service", ""},
      {"submit refused", true, R"({"errno":1,"data":{"can_entry_game":0,"msg":"未成年"}})", false, true, "",
       "未成年\n游戏服务的消息  Message from the game service"},
      {"submit refused with a known msg", true, R"({"errno":1,"data":{"can_entry_game":0,"msg":"请输入真实姓名"}})", false, true,
       "", "请输入真实姓名  Please enter your real name"},
      {"submit can 5", true, R"({"errno":1,"data":{"can_entry_game":5,"msg":"x"}})", false, true,
       "哦，出错了  Oops, something went wrong", ""},
      {"submit errno 0", true, R"({"errno":0,"msg":"用户不存在"})", false, true, "用户不存在  No such player", ""},
      {"submit errno 0 with an unknown msg", true, R"({"errno":0,"msg":"Service busy"})", false, true,
       "Service busy\n游戏服务的消息  Message from the game service", ""},
      {"submit garbage", true, "<html>", false, true, "哦，出错了  Oops, something went wrong", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startGame();
    ws::Test* t = ws::Test::ins.get();
    ASSERT_TRUE(t);
    // No login has run in these rows, so the form has to be shown by hand to put the screen in the
    // state a submit answer would find.
    if (c.setIdCard) t->Verify->setActive(true);
    if (c.setIdCard)
      t->ProcessJsonData2(c.body);
    else
      t->ProcessJsonData(c.body);
    // A few frames let a requested scene change take effect before the scene name is read.
    frames(3);
    EXPECT_EQ(scene() == ws::Test::kMenuScene, c.toMenu);
    if (!c.toMenu) {
      EXPECT_EQ(active("Verify"), c.verifyShown);
      EXPECT_EQ(text("LoadingText"), c.loadingText);
      if (c.verifyShown) {
        EXPECT_EQ(text("Message"), c.message);
      }
    }
    // Only a successful login answer replaces the stored id.
    const bool loginOk = !c.setIdCard && std::string(c.body).find("\"errno\":\"1\"") != std::string::npos;
    const bool numericOk = !c.setIdCard && std::string(c.body).find("\"errno\":1,") != std::string::npos;
    EXPECT_EQ(store().getString(keys::kUserId), loginOk || numericOk ? "u1" : "");
    game.reset();
    store().setString(keys::kUserId, "");
  }
}

TEST_F(OnlineTest, DisagreeQuitsAndPolicyLinksOpenTheirPages) {
  set("policy.server", "https://policy.example.org/");
  // A fresh instance starts with no opened pages and no quit request, so the checks below see only
  // what this test's clicks caused.
  setAppServices(std::make_unique<AppServices>());
  startGame();
  click("Agreement");
  click("Privacy");
  click("ThirdParty");
  EXPECT_FALSE(appServices().quitRequested());
  click("DisAgree");
  // The pages are listed in the order of the clicks, each made of the configured server address
  // and a page name.
  EXPECT_EQ(appServices().openedUrls(),
            (std::vector<std::string>{"https://policy.example.org/protocol.html", "https://policy.example.org/privacy.html",
                                      "https://policy.example.org/sdk_list.html"}));
  EXPECT_TRUE(appServices().quitRequested());
  EXPECT_TRUE(requestsTo(StandinEndpoint::Login).empty()) << "nothing connects before consent";
  // Replaced once more so that the quit request made here does not carry over into later tests.
  setAppServices(std::make_unique<AppServices>());
}

// With no platform configured the game runs its own on loopback.
TEST_F(OnlineTest, WithoutSettingsTheGamePlaysAgainstItsOwnPlatform) {
  set("adplatform.domain", "");
  set("adplatform.key", "");
  set("tracking.host", "");
  set("standin.need_real_name", "true");
  // The game's own platform keeps the system clock, so the game's stamps must too.
  adplatform::setClock({});
  startGame();
  click("Agree");
  ASSERT_TRUE(until([&] { return active("Verify"); }));
  // An id in the store shows that some platform did answer the login; the last check shows that it
  // was not the fixture's.
  EXPECT_FALSE(store().getString(keys::kUserId).empty());
  type("EnterUserId", kName);
  type("EnterUserIdCard", kGoodId);
  click("Submit");
  ASSERT_TRUE(until([&] { return scene() == ws::Test::kMenuScene; }));
  EXPECT_TRUE(requestsTo(StandinEndpoint::Login).empty()) << "the test's own platform was not used";
}

}  // namespace
}  // namespace ws::onlinetest
