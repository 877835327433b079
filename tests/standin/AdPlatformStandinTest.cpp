/*
 * Drives AdPlatformStandin with the game's own request builders and answer readers, first through
 * a real HTTP client on loopback and at the end through direct calls. A request carries a time
 * stamp and a sign made from that stamp, so the helpers take one stamp and use it for both. HTTP
 * success and the platform's verdict are separate: a refusal by errno still arrives as a
 * successful response. The fixture pins the server's clock, while the restart test uses real time.
 * Requests complete while the client is polled, so the tests poll before they read a response.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../net/NetTestSupport.h"
#include "online/AdPlatformRequest.h"
#include "platform/net/Http.h"
#include "standin/AdPlatformStandin.h"

namespace ws {
namespace {

using namespace std::chrono_literals;
namespace ap = adplatform;

// The last character is a check on the 17 digits before it: their weighted sum is 167, 167 mod 11
// is 2, and remainder 2 is written as X.
constexpr const char* kValidId = "11010519491231002X";
constexpr const char* kName = "张三丰";

// A game-side view of the platform: signs with the stand-in's key and sends
// through the real client over loopback.
class StandinTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so no test of this fixture talks to a
  // server that did not start.
  void SetUp() override { ASSERT_TRUE(standin.start()); }

  // Blocks until the request is done and returns it whatever the outcome, so callers that expect a
  // 500 or an unreadable body can inspect it themselves.
  std::shared_ptr<HttpRequest> send(std::string_view path, const QueryParams& params) {
    auto req = client->get(ap::requestUrl(standin.origin(), path, params), ap::requestHeaders());
    EXPECT_TRUE(test::pollUntilDone(*client, *req));
    return req;
  }

  // The stand-in's clock stands still at this moment, so stamps at the window's edge are exact.
  static std::chrono::system_clock::time_point now() { return std::chrono::system_clock::time_point(1767000000s); }
  static AdPlatformStandinConfig fixedClock() {
    AdPlatformStandinConfig c;
    c.clock = now;
    return c;
  }
  // The offset is in seconds from the pinned clock: 0 gives "1767000000" and -301 gives
  // "1766999699".
  std::string stamp(long long offset = 0) const { return ap::timeStamp(now() + std::chrono::seconds(offset)); }

  // Failures are recorded with EXPECT and an empty answer is returned, so the calling test runs on
  // and reports its own mismatches too. An empty userId stands for a first run.
  ap::JsonClassData login(std::string_view userId) {
    const std::string t = stamp();
    auto req = send(ap::kLoginPath, ap::loginParams(t, ap::sign(t, standin.key()), userId));
    EXPECT_TRUE(req->ok()) << req->error();
    auto answer = ap::readLoginAnswer(req->body());
    EXPECT_TRUE(answer) << req->body();
    return answer.value_or(ap::JsonClassData{});
  }

  ap::JsonController setIdCard(std::string_view userId, std::string_view idCard, std::string_view name) {
    const std::string t = stamp();
    auto req = send(ap::kSetIdCardPath, ap::setIdCardParams(t, ap::sign(t, standin.key()), userId, idCard, name));
    EXPECT_TRUE(req->ok()) << req->error();
    auto answer = ap::readControllerAnswer(req->body());
    EXPECT_TRUE(answer) << req->body();
    return answer.value_or(ap::JsonController{});
  }

  // Unlike login() and setIdCard(), this does not report an unreadable body; it returns a default
  // JsonController instead. Callers therefore have to compare errno_ to notice one.
  ap::JsonController callback(std::string_view userId, std::string_view position) {
    const std::string t = stamp();
    auto req = send(ap::kCallbackPath, ap::callbackParams(t, ap::sign(t, standin.key()), userId, position));
    EXPECT_TRUE(req->ok()) << req->error();
    return ap::readControllerAnswer(req->body()).value_or(ap::JsonController{});
  }

  std::unique_ptr<HttpClient> client = makeHttpClient();
  // Declared after the client, so it is destroyed first, while the client still exists.
  AdPlatformStandin standin{fixedClock()};
};

TEST_F(StandinTest, FirstRunIssuesIdAndLaterRunsConfirmIt) {
  const auto first = login("");
  // The login answer holds errno as a string, the other answers as an integer, hence "1" here and
  // plain 1 in the tests below.
  EXPECT_EQ(first.errno_, "1");
  EXPECT_EQ(first.data.need_real_name, 1);
  EXPECT_TRUE(std::regex_match(first.data.user_id, std::regex("[0-9a-f]{16}"))) << first.data.user_id;
  EXPECT_TRUE(std::regex_match(first.data.t, std::regex("[0-9]{10}")));
  EXPECT_TRUE(standin.userExists(first.data.user_id));

  const auto again = login(first.data.user_id);
  EXPECT_EQ(again.data.user_id, first.data.user_id);
  // Still one user: confirming a known id must not create a second record.
  EXPECT_EQ(standin.userCount(), 1u);

  // An id we never issued gets a fresh one.
  const auto stranger = login("ffffffffffffffff");
  EXPECT_NE(stranger.data.user_id, "ffffffffffffffff");
  EXPECT_EQ(standin.userCount(), 2u);

  // The login answer carries errno as text, the shape the game reads.
  const std::string t = stamp();
  // Looks at the raw body because the parsed struct would not show whether the number was quoted
  // on the wire.
  auto raw = send(ap::kLoginPath, ap::loginParams(t, ap::sign(t, standin.key()), first.data.user_id));
  EXPECT_NE(raw->body().find("\"errno\":\"1\""), std::string::npos) << raw->body();

  standin.setNeedRealName(false);
  EXPECT_EQ(login("").data.need_real_name, 0);
}

TEST_F(StandinTest, RealNameCheckPassesOnlyValidNumbers) {
  const std::string id = login("").data.user_id;
  struct Case {
    const char* idCard;
    const char* name;
  };
  // Each entry breaks one thing and keeps the rest valid, so a refusal can be traced to its cause.
  // The name of three spaces shows that a blank name counts as missing.
  const Case refused[] = {
      {"110105194912310021", kName},  // wrong check character
      {"11010519491231002", kName},   // 17 characters
      {"1101051949123100X2", kName},  // X not last
      {"", kName},
      {kValidId, ""},
      {kValidId, "   "},
  };
  for (const auto& c : refused) {
    const auto a = setIdCard(id, c.idCard, c.name);
    // errno 1 only says that the request was handled; the verdict is can_entry_game, and the
    // message gives the player a reason.
    EXPECT_EQ(a.errno_, 1) << c.idCard;
    EXPECT_EQ(a.data.can_entry_game, 0) << c.idCard;
    EXPECT_FALSE(a.data.msg.empty());
  }
  // Six refusals must leave no trace: the user stays unverified and the next login still asks for
  // a name.
  EXPECT_FALSE(standin.userVerified(id));
  EXPECT_EQ(login(id).data.need_real_name, 1);

  // The switch turns down even a valid number. It has to be off again before the passing case
  // below.
  standin.setRejectRealName(true);
  EXPECT_EQ(setIdCard(id, kValidId, kName).data.can_entry_game, 0);
  standin.setRejectRealName(false);

  const auto ok = setIdCard(id, kValidId, kName);
  EXPECT_EQ(ok.errno_, 1);
  EXPECT_EQ(ok.data.can_entry_game, 1);
  EXPECT_TRUE(standin.userVerified(id));
  // Verification is stored with the user, so the same id is no longer asked for its real name.
  EXPECT_EQ(login(id).data.need_real_name, 0);

  // This id was not issued by the server, so valid personal data does not help: the answer is
  // 1004, unknown user.
  EXPECT_EQ(setIdCard("0000000000000000", kValidId, kName).errno_, 1004);
}

// Covers the check character, the length and the character set. A small x counts as X, but X is
// right only where the remainder calls for it: 320102198506123016 passes, and the same number
// ending in X fails. For 110101199001011237 the weighted sum is 126, 126 mod 11 is 5, and that
// maps to 7.
TEST(AdPlatformStandinIdCard, CheckDigitTable) {
  struct Case {
    const char* number;
    bool valid;
  };
  const Case cases[] = {
      {"11010519491231002X", true},
      {"11010519491231002x", true},
      {"440301199003070019", true},
      {"320102198506123016", true},
      {"110101199001011237", true},
      {"110101199001011238", false},
      {"440301199003070018", false},
      {"32010219850612301X", false},
      {"1101011990010112371", false},
      {"11010119900101123", false},
      {"11010119900101123a", false},
      {"a10101199001011237", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(AdPlatformStandin::idCardValid(c.number), c.valid) << c.number;
}

// The errno tells which check failed: 1001 for a missing, malformed or foreign parameter, 1002 for
// the sign, 1003 for the time. The window is 300 seconds to either side, ends included, so 300
// passes and 301 does not.
TEST_F(StandinTest, RejectsBadSignsAndStaleTimeStamps) {
  struct Case {
    const char* name;
    QueryParams params;
    std::string errnoText;
  };
  // This local hides the fixture's now() inside the test body; stamp() still calls the function.
  const std::string now = stamp();
  const std::string good = ap::sign(now, standin.key());
  const std::string old = stamp(-301);
  const std::string ahead = stamp(301);
  const std::string edgeBehind = stamp(-300);
  const std::string edgeAhead = stamp(300);
  // Relies on loginParams() putting package_id first. Should that order change, index 0 would
  // overwrite another parameter and the case would test something else.
  auto withPackage = [&](const char* pkg) {
    QueryParams p = ap::loginParams(now, good, "");
    p[0].second = pkg;
    return p;
  };
  // The stale stamps are signed correctly for their own time, so only their age can fail them. The
  // wrong signs come with a fresh stamp for the same reason.
  const Case cases[] = {
      {"good", ap::loginParams(now, good, ""), "1"},
      {"300 s behind", ap::loginParams(edgeBehind, ap::sign(edgeBehind, standin.key()), ""), "1"},
      {"300 s ahead", ap::loginParams(edgeAhead, ap::sign(edgeAhead, standin.key()), ""), "1"},
      {"wrong key", ap::loginParams(now, ap::sign(now, "00000000000000000000000000000000"), ""), "1002"},
      {"sign of other time", ap::loginParams(now, ap::sign(old, standin.key()), ""), "1002"},
      {"upper-case sign",
       ap::loginParams(
           now,
           [&] {
             std::string s = good;
             // The cast to unsigned char is needed because std::toupper is undefined for negative
             // char values.
             for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
             return s;
           }(),
           ""),
       "1002"},
      {"too old", ap::loginParams(old, ap::sign(old, standin.key()), ""), "1003"},
      {"too far ahead", ap::loginParams(ahead, ap::sign(ahead, standin.key()), ""), "1003"},
      {"other package", withPackage("44"), "1001"},
      {"no user_id", QueryParams{{"package_id", "43"}, {"time", now}, {"sign", good}}, "1001"},
      {"time not a number", ap::loginParams("17e8", ap::sign("17e8", standin.key()), ""), "1001"},
  };
  for (const auto& c : cases) {
    auto req = send(ap::kLoginPath, c.params);
    // Refused logins also have to arrive as successful responses, otherwise there would be no
    // errno to compare.
    ASSERT_TRUE(req->ok()) << c.name << ": " << req->error();
    const auto a = ap::readLoginAnswer(req->body());
    ASSERT_TRUE(a) << c.name;
    EXPECT_EQ(a->errno_, c.errnoText) << c.name;
    if (c.errnoText != "1") {
      EXPECT_FALSE(a->msg.empty()) << c.name;
    }
  }
  // Only the three accepted logins made users.
  EXPECT_EQ(standin.userCount(), 3u);
}

// The stand-in checks the platform's rule by itself: lower-case hex MD5 of "43" + time + key.
TEST(AdPlatformStandinSign, AcceptsOnlyThePlatformsRule) {
  AdPlatformStandinConfig config;
  config.key = "0123456789abcdef0123456789abcdef";
  // Must match the time sent in the requests below, or the accepted case would fail on its age
  // instead of testing the sign.
  config.clock = [] { return std::chrono::system_clock::time_point(1767000000s); };
  AdPlatformStandin standin(config);
  ASSERT_TRUE(standin.start());
  auto client = makeHttpClient();
  // The digests are written out rather than made with ap::sign(), so an error shared by ap::sign()
  // and the server's check cannot hide. The two refused ones differ from the rule only in the
  // prefix.
  const struct {
    const char* rule;
    const char* sign;
    const char* errnoText;
  } cases[] = {
      {"MD5 of 43 + time + key", "118263875d9b2a2af3ad614f03d6d524", "1"},
      {"MD5 of time + key", "76cbc809e4893618b8a581aad8ffdf6e", "1002"},
      {"MD5 of 44 + time + key", "05885e11024f3ea85c3cccbae5ccbad1", "1002"},
  };
  for (const auto& c : cases) {
    auto req = client->get(ap::requestUrl(standin.origin(), ap::kLoginPath, ap::loginParams("1767000000", c.sign, "")),
                           ap::requestHeaders());
    ASSERT_TRUE(test::pollUntilDone(*client, *req)) << c.rule;
    const auto a = ap::readLoginAnswer(req->body());
    ASSERT_TRUE(a) << c.rule << ": " << req->body();
    EXPECT_EQ(a->errno_, c.errnoText) << c.rule;
  }
}

// setBehaviourAll() sets every endpoint and setBehaviour() then replaces one of them, so the steps
// build on each other: by the junk step, login still refuses, the ID check fails with 500 and the
// callback returns garbage.
TEST_F(StandinTest, FaultSwitches) {
  const std::string id = login("").data.user_id;

  StandinBehaviour refuse;
  refuse.refuse = true;
  refuse.refuseMessage = "系统维护中";
  standin.setBehaviourAll(refuse);
  const auto refusedLogin = login(id);
  EXPECT_EQ(refusedLogin.errno_, "0");
  EXPECT_EQ(refusedLogin.msg, "系统维护中");
  const auto refusedId = setIdCard(id, kValidId, kName);
  EXPECT_EQ(refusedId.errno_, 0);
  EXPECT_EQ(refusedId.msg, "系统维护中");
  // The submitted data was valid, so this shows that a refusal comes before any change to the
  // user.
  EXPECT_FALSE(standin.userVerified(id));

  StandinBehaviour fail;
  fail.serverError = true;
  standin.setBehaviour(StandinEndpoint::SetIdCard, fail);
  const std::string t = stamp();
  auto failed = send(ap::kSetIdCardPath, ap::setIdCardParams(t, ap::sign(t, standin.key()), id, kValidId, kName));
  EXPECT_EQ(failed->status(), 500);
  EXPECT_FALSE(failed->ok());

  StandinBehaviour garbage;
  garbage.garbage = true;
  standin.setBehaviour(StandinEndpoint::Callback, garbage);
  const std::string t2 = stamp();
  auto junk = send(ap::kCallbackPath, ap::callbackParams(t2, ap::sign(t2, standin.key()), id, "解锁枪支"));
  // Garbage is a successful response with a body the reader rejects, unlike the 500 above, where
  // ok() is already false. The report must not be recorded either.
  EXPECT_TRUE(junk->ok());
  EXPECT_FALSE(ap::readControllerAnswer(junk->body()));
  EXPECT_TRUE(standin.callbacks().empty());

  // A default behaviour clears all the switches at once, and the same user can log in again.
  standin.setBehaviourAll({});
  EXPECT_EQ(login(id).errno_, "1");
}

TEST_F(StandinTest, StopCutsASlowAnswerShort) {
  StandinBehaviour slow;
  // Longer than any test run: were the wait not cut short, the test would hit its time-out.
  slow.delay = 3600s;
  standin.setBehaviour(StandinEndpoint::Login, slow);
  const std::string t = stamp();
  auto req = client->get(ap::requestUrl(standin.origin(), ap::kLoginPath, ap::loginParams(t, ap::sign(t, standin.key()), "")));
  // Polls for at least 50 ms (25 times 2 ms), which gives the request time to reach the server and
  // sit in its delay before stop() is called.
  for (int i = 0; i < 25; ++i) {
    client->poll();
    std::this_thread::sleep_for(2ms);
  }
  standin.stop();
  // The request has to end, though not successfully: a client left waiting after stop() would be
  // the failure this test is after.
  ASSERT_TRUE(test::pollUntilDone(*client, *req));
  EXPECT_FALSE(req->ok());
  EXPECT_FALSE(standin.running());
}

TEST_F(StandinTest, RecordsRewardCallbacksWithTheirLabel) {
  const std::string id = login("").data.user_id;
  const auto a = callback(id, "超时复活+时长");
  EXPECT_EQ(a.errno_, 1);
  const auto b = callback("", "结算视频双倍金币");
  // A report without a known user gets 1004 but is still recorded, with knownUser false, as the
  // second entry below.
  EXPECT_EQ(b.errno_, 1004);

  const auto calls = standin.callbacks();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].userId, id);
  EXPECT_EQ(calls[0].position, "超时复活+时长");
  EXPECT_TRUE(calls[0].knownUser);
  EXPECT_TRUE(std::regex_match(calls[0].time, std::regex("[0-9]{10}")));
  EXPECT_EQ(calls[1].position, "结算视频双倍金币");
  EXPECT_FALSE(calls[1].knownUser);

  // A badly signed report is answered but not counted.
  const std::string t = stamp();
  send(ap::kCallbackPath, ap::callbackParams(t, "bad", id, "解锁枪支"));
  EXPECT_EQ(standin.callbacks().size(), 2u);

  // requests() keeps refused requests as well, so its last entry is the badly signed report that
  // callbacks() left out.
  const auto seen = standin.requests();
  ASSERT_FALSE(seen.empty());
  std::vector<std::string> order;
  for (const auto& p : seen.back().params) order.push_back(p.first);
  // The order of the parameters is checked as well as their names.
  EXPECT_EQ(order, (std::vector<std::string>{"package_id", "time", "sign", "user_id", "position"}));
  EXPECT_EQ(seen.back().answeredErrno, "1002");
}

TEST_F(StandinTest, RecordsTrackingEvents) {
  HttpConfig config;
  auto plain = makeHttpClient(config);
  // The space in the device id and the Chinese app name must come back unchanged from URL encoding
  // and decoding. This request goes out without the game's request headers.
  auto req = plain->get(ap::trackingUrl(standin.trackingHost(), "device 42", "com.wildscope.game", "野外狩猎"));
  ASSERT_TRUE(test::pollUntilDone(*plain, *req));
  EXPECT_TRUE(req->ok()) << req->error();

  const auto events = standin.trackingEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].logStore, "dau");
  EXPECT_EQ(events[0].apiVersion, "0.6.0");
  EXPECT_EQ(events[0].accountId, "device 42");
  EXPECT_EQ(events[0].packageName, "com.wildscope.game");
  EXPECT_EQ(events[0].appName, "野外狩猎");
  EXPECT_EQ(events[0].event, "start");
  EXPECT_EQ(events[0].order, (std::vector<std::string>{"APIVersion", "account_id", "package_name", "app_name", "event"}));
}

TEST_F(StandinTest, PersonalDataNeverLoggedOrKept) {
  std::ostringstream logged;
  auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);
  auto previous = spdlog::default_logger();
  auto capture = std::make_shared<spdlog::logger>("capture", sink);
  // Trace level lets through every message, so a leak in a low-level debug line would be caught
  // too.
  capture->set_level(spdlog::level::trace);
  spdlog::set_default_logger(capture);

  const std::string id = login("").data.user_id;
  EXPECT_EQ(setIdCard(id, "110105194912310021", kName).data.can_entry_game, 0);
  EXPECT_EQ(setIdCard(id, kValidId, kName).data.can_entry_game, 1);
  // Restored before the text is examined, and before the stream goes out of scope: the sink only
  // holds a reference to it. The checks above are EXPECTs, so a failed one cannot skip this line.
  spdlog::set_default_logger(previous);

  const std::string text = logged.str();
  // Without this check an empty capture would pass every search below.
  EXPECT_NE(text.find("real-name check"), std::string::npos) << "the capture saw nothing";
  // Includes the refused number, since a rejected submission must not be logged either, and the
  // signing key.
  for (const std::string& secret : {std::string(kValidId), std::string("110105194912310021"), std::string(kName), standin.key()})
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;

  // The records keep a salted hash in place of each personal value.
  bool sawSubmission = false;
  for (const auto& r : standin.requests()) {
    for (const auto& [name, value] : r.params) {
      EXPECT_EQ(value.find(kValidId), std::string::npos);
      EXPECT_EQ(value.find(kName), std::string::npos);
      if (name == "true_name") {
        EXPECT_EQ(value, standin.fingerprint(kName));
        sawSubmission = true;
      }
    }
  }
  // Guards the loop: had no request carried true_name, the comparison with the fingerprint would
  // never have run.
  EXPECT_TRUE(sawSubmission);
}

TEST(AdPlatformStandinStore, UsersSurviveARestartWithoutPersonalData) {
  // The random part keeps parallel or earlier runs from sharing a directory and finding each
  // other's users.
  const auto dir = std::filesystem::temp_directory_path() / ("ws-standin-" + AdPlatformStandin::randomKey());
  std::filesystem::create_directories(dir);
  const std::string dbPath = (dir / "users.db").string();
  AdPlatformStandinConfig config;
  config.dbPath = dbPath;
  // Set explicitly because both servers and the signs below must use one key across the restart.
  config.key = AdPlatformStandin::randomKey();

  auto client = makeHttpClient();
  auto sendTo = [&](AdPlatformStandin& s, std::string_view path, const QueryParams& params) {
    auto req = client->get(ap::requestUrl(s.origin(), path, params), ap::requestHeaders());
    EXPECT_TRUE(test::pollUntilDone(*client, *req));
    return req->body();
  };
  std::string id;
  {
    AdPlatformStandin first(config);
    ASSERT_TRUE(first.start());
    // No clock is configured here, so stamps come from the current time.
    const std::string t = ap::timeStamp();
    id = ap::readLoginAnswer(sendTo(first, ap::kLoginPath, ap::loginParams(t, ap::sign(t, config.key), "")))->data.user_id;
    const auto a = ap::readControllerAnswer(
        sendTo(first, ap::kSetIdCardPath, ap::setIdCardParams(t, ap::sign(t, config.key), id, kValidId, kName)));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->data.can_entry_game, 1);
  }
  {
    // The first server was destroyed at the end of its block, so what this one knows about the
    // user comes from the database file.
    AdPlatformStandin second(config);
    ASSERT_TRUE(second.start());
    EXPECT_TRUE(second.userVerified(id));
    const std::string t = ap::timeStamp();
    const auto again = ap::readLoginAnswer(sendTo(second, ap::kLoginPath, ap::loginParams(t, ap::sign(t, config.key), id)));
    EXPECT_EQ(again->data.user_id, id);
    EXPECT_EQ(again->data.need_real_name, 0);
  }
  // Reads each file in the directory, not just users.db, so any side file left by the database is
  // searched as well. Both servers are gone by now.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(kValidId), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find(kName), std::string::npos) << entry.path();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ws

namespace ws {
namespace {

// The web build's stand-in answers inside the page: no socket, no thread, the same rules.
TEST(StandinInPage, AnswersTheRequestsWithoutASocket) {
  namespace ap = adplatform;
  const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1767000000));
  AdPlatformStandinConfig c;
  c.clock = [now] { return now; };
  c.needRealName = false;
  AdPlatformStandin standin(c);
  ASSERT_TRUE(standin.startInPage());
  // running() stays false after startInPage(), so it cannot be used to tell whether in-page
  // answers are available.
  EXPECT_FALSE(standin.running());

  const std::string t = ap::timeStamp(now);
  const std::string origin = "http://in.page";
  // requestUrl() needs an origin, but answerInPage() takes only path and query, so the made-up
  // origin is cut off again by its length.
  auto target = [&](std::string_view path, const QueryParams& params) {
    return ap::requestUrl(origin, path, params).substr(origin.size());
  };
  long status = 0;
  std::string body;
  ASSERT_TRUE(standin.answerInPage(target(ap::kLoginPath, ap::loginParams(t, ap::sign(t, standin.key()), "")), status, body));
  EXPECT_EQ(status, 200);
  auto answer = ap::readLoginAnswer(body);
  ASSERT_TRUE(answer) << body;
  EXPECT_EQ(standin.userCount(), 1u);

  // A wrong sign is refused and makes no user; an unknown path is not answered.
  ASSERT_TRUE(standin.answerInPage(target(ap::kLoginPath, ap::loginParams(t, "0123", "")), status, body));
  // The return value says whether the path was handled, not whether the request was accepted: the
  // refused login returns true, is recorded, and leaves the count at 1.
  EXPECT_EQ(standin.userCount(), 1u);
  EXPECT_EQ(standin.requests().back().endpoint, StandinEndpoint::Login);
  EXPECT_FALSE(standin.answerInPage("/v1/nothing?x=1", status, body));
}

}  // namespace
}  // namespace ws
