// Answers of the ad platform outside what the game knows: each is a failure the player
// sees and can retry, never a screen that waits for ever, an empty user id or a forged
// log line.
#include "OnlineFixture.h"

namespace ws::onlinetest {
namespace {

TEST_F(OnlineTest, UnknownAnswerValuesAreFailuresNeverAWait) {
  struct Case {
    const char* what;
    bool setIdCard;
    const char* body;
    const char* loadingText;
    bool verifyShown;
    // A login with errno "1" keeps a non-empty id even when the rest is unknown.
    const char* storedId = "";
  };
  const Case cases[] = {
      {"errno an object", false, R"({"errno":{"code":1},"data":{"need_real_name":0,"user_id":"u1"}})",
       "哦，出错了  Oops, something went wrong", false},
      {"no errno", false, R"({"data":{"need_real_name":0,"user_id":"u1"}})", "哦，出错了  Oops, something went wrong", false},
      {"errno 1 without data", false, R"({"errno":"1"})", "哦，出错了  Oops, something went wrong", false},
      {"errno 1 with an empty id", false, R"({"errno":"1","data":{"need_real_name":0,"user_id":""}})",
       "哦，出错了  Oops, something went wrong", false},
      {"an id with a line break", false, R"({"errno":"1","data":{"need_real_name":0,"user_id":"u1\nu2"}})",
       "哦，出错了  Oops, something went wrong", false},
      {"an id with a space", false, R"({"errno":"1","data":{"need_real_name":0,"user_id":"u 1"}})",
       "哦，出错了  Oops, something went wrong", false},
      {"an id of invalid UTF-8", false, "{\"errno\":\"1\",\"data\":{\"need_real_name\":0,\"user_id\":\"u\xff\"}}",
       "哦，出错了  Oops, something went wrong", false},
      {"need as a word", false, R"({"errno":"1","data":{"need_real_name":"no","user_id":"u1"}})",
       "哦，出错了  Oops, something went wrong", false, "u1"},
      {"need as true", false, R"({"errno":"1","data":{"need_real_name":true,"user_id":"u1"}})",
       "哦，出错了  Oops, something went wrong", false, "u1"},
      {"errno 0 without msg", false, R"({"errno":"0"})", "哦，出错了  Oops, something went wrong", false},
      {"submit can 7", true, R"({"errno":1,"data":{"can_entry_game":7}})", "哦，出错了  Oops, something went wrong", true},
      {"submit errno an object", true, R"({"errno":{},"data":{"can_entry_game":1}})", "哦，出错了  Oops, something went wrong",
       true},
      {"submit can as text", true, R"({"errno":1,"data":{"can_entry_game":"yes"}})", "哦，出错了  Oops, something went wrong",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startGame();
    ws::Test* t = ws::Test::ins.get();
    ASSERT_TRUE(t);
    if (c.setIdCard) {
      t->Verify->setActive(true);
      t->Message->text = "loading...";
      t->ProcessJsonData2(c.body);
    } else {
      t->Loading->setActive(true);
      t->ProcessJsonData(c.body);
    }
    frames(3);
    EXPECT_NE(scene(), ws::Test::kMenuScene);
    EXPECT_EQ(text("LoadingText"), c.loadingText);
    EXPECT_EQ(active("Verify"), c.verifyShown);
    if (c.setIdCard) {
      EXPECT_NE(text("Message"), "loading...");
    }
    // A failed login offers its retry; a failed submit keeps the form for another one.
    EXPECT_EQ(active("Retry"), !c.setIdCard);
    EXPECT_EQ(store().getString(keys::kUserId), c.storedId);
    game.reset();
    store().setString(keys::kUserId, "");
  }
}

// Values from the platform are bounded before they are shown or stored: an oversized id is
// never stored (every later login would be refused for its length), a stored one is not sent,
// and a flood of text is cut before it reaches the screen.
TEST_F(OnlineTest, ServerValuesAreBoundedBeforeTheyAreShownOrStored) {
  const std::string hugeId(900 * 1024, 'a');
  startGame();
  ws::Test* t = ws::Test::ins.get();
  ASSERT_TRUE(t);
  t->ProcessJsonData(R"({"errno":"1","data":{"need_real_name":0,"user_id":")" + hugeId + R"("}})");
  frames(2);
  EXPECT_EQ(store().getString(keys::kUserId), "");
  EXPECT_EQ(text("LoadingText"), "哦，出错了  Oops, something went wrong");

  // The platform's own text is cut; the line saying what it is follows it whole.
  const std::string flood(300000, 'x');
  const std::string cut = std::string(adplatform::kMaxShownChars, 'x') + "\n游戏服务的消息  Message from the game service";
  for (bool setIdCard : {false, true}) {
    SCOPED_TRACE(setIdCard ? "submit" : "login");
    if (setIdCard) {
      t->Verify->setActive(true);
      t->ProcessJsonData2(R"({"errno":1,"data":{"can_entry_game":0,"msg":")" + flood + R"("}})");
      EXPECT_EQ(text("Message"), cut);
    } else {
      t->ProcessJsonData(R"({"errno":"0","msg":")" + flood + R"("})");
      EXPECT_EQ(text("LoadingText"), cut);
    }
  }
  // Cut at a character, never inside one.
  EXPECT_EQ(adplatform::boundedText("出错了", 2), "出错");
  EXPECT_EQ(adplatform::boundedText(std::string("ab") + "\xe5\x87", 5), "ab");
  game.reset();

  // An id stored by an older game is not sent: the player logs in afresh and gets a new one.
  store().setString(keys::kUserId, hugeId);
  startGame();
  ASSERT_TRUE(agreeAndReachMenu());
  auto logins = requestsTo(StandinEndpoint::Login);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(param(logins[0], "user_id"), "");
  EXPECT_TRUE(adplatform::validUserId(store().getString(keys::kUserId)));
}

TEST_F(OnlineTest, RetryAfterAFailedLoginRunsItAgain) {
  platform->setBehaviour(StandinEndpoint::Login, StandinBehaviour{.serverError = true});
  startGame();
  click("Agree");
  ASSERT_TRUE(until([&] { return text("LoadingText") == "哦，出错了  Oops, something went wrong"; }));
  EXPECT_TRUE(active("Retry"));
  EXPECT_EQ(requestsTo(StandinEndpoint::Login).size(), 1u);

  platform->setBehaviour(StandinEndpoint::Login, StandinBehaviour{});
  click("Retry");
  EXPECT_FALSE(active("Retry"));
  EXPECT_TRUE(until([&] { return scene() == ws::Test::kMenuScene && !world().isLoadPending(); }));
  EXPECT_EQ(requestsTo(StandinEndpoint::Login).size(), 2u);
  EXPECT_FALSE(store().getString(keys::kUserId).empty());
}

// Every value from outside passes the log filter: no NUL, no terminal codes, no line of
// its own.
TEST_F(OnlineTest, ServerTextsReachTheLogFiltered) {
  startGame();
  ws::Test* t = ws::Test::ins.get();
  ASSERT_TRUE(t);
  const std::string forged = R"("bad\u0000\u001b[31mred\nline2")";
  LogCapture log;
  t->ProcessJsonData(R"({"errno":"2","msg":)" + forged + R"(,"data":{"user_id":)" + forged + R"(,"t":)" + forged + "}}");
  t->ProcessJsonData2(R"({"errno":0,"msg":)" + forged + R"(,"data":{"msg":)" + forged + "}}");
  const std::string out = log.text();
  EXPECT_NE(out.find("msg:     bad??[31mred?line2"), std::string::npos) << out;
  EXPECT_NE(out.find("user_id:    bad??[31mred?line2"), std::string::npos) << out;
  EXPECT_NE(out.find("t:    bad??[31mred?line2"), std::string::npos) << out;
  EXPECT_NE(out.find("Data.msg:    bad??[31mred?line2"), std::string::npos) << out;
  EXPECT_EQ(out.find('\0'), std::string::npos);
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
  EXPECT_EQ(out.find("\nline2"), std::string::npos);
}

}  // namespace
}  // namespace ws::onlinetest
