/*
 * Checks the text side of talking to the ad platform, with no connection opened. Signs, time
 * stamps, URLs and log lines are compared with exact strings, so a changed order, separator or
 * escape fails a test. The parameter builders give ordered name and value pairs, which requestUrl
 * turns into an address and logTarget into a reduced line for logs. The two answer readers turn a
 * JSON body into a struct, or into nothing when the body is no JSON object. The clock behind the
 * stamps is shared state: one test replaces it and puts it back.
 */
#include <gtest/gtest.h>

#include <regex>

#include "online/AdPlatformRequest.h"
#include "platform/net/Md5.h"

namespace ws::adplatform {
namespace {

// The literal MD5 value in the sign and login tests depends on each character of this key, so
// changing it means working out that value again.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Keeps just the names, in list order, so the order can be compared apart from the values.
std::vector<std::string> names(const QueryParams& params) {
  std::vector<std::string> out;
  for (const auto& p : params) out.push_back(p.first);
  return out;
}

TEST(AdPlatformSign, IsLowerHexMd5OfPackageTimeAndKey) {
  // Expected value computed independently of our MD5 code.
  EXPECT_EQ(sign("1700000000", kKey), "a5bdc1631a7fe80da5b6fae9ed2481fa");
  // The hashed text is package id, time and key with nothing between them: it starts
  // "431700000000" and the key follows directly.
  EXPECT_EQ(sign("1700000000", kKey), md5Hex(std::string("43") + "1700000000" + kKey));
  // The time is part of the hashed text, so a request has to carry the same time it was signed
  // with.
  EXPECT_NE(sign("1700000001", kKey), sign("1700000000", kKey));
}

TEST(AdPlatformSign, TimeStampIsWholeUnixSeconds) {
  using namespace std::chrono;
  // 999 ms past the second shows that the stamp cuts the fraction off; rounding would give
  // 1700000001.
  const system_clock::time_point at{seconds(1700000000) + milliseconds(999)};
  EXPECT_EQ(timeStamp(at), "1700000000");
  EXPECT_EQ(timeStamp(system_clock::time_point{}), "0");
  EXPECT_EQ(utcDateTimeText(at), "2023-11-14 22:13:20");

  // The real clock is read on both sides of the call, so the test also holds when a second ticks
  // over in between.
  const auto before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  const std::string now = timeStamp();
  const auto after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  // Ten digits means seconds; a stamp in milliseconds would have thirteen. The check comes before
  // std::stoll, which throws on text that is no number.
  ASSERT_TRUE(std::regex_match(now, std::regex("[1-9][0-9]{9}")));
  EXPECT_GE(std::stoll(now), before);
  EXPECT_LE(std::stoll(now), after);

  // A clock set by hand is what the stamps read, until the system clock is put back.
  setClock([] { return system_clock::time_point{seconds(1767000000)}; });
  EXPECT_EQ(timeStamp(), "1767000000");
  EXPECT_EQ(utcDateTimeText(), "2025-12-29 09:20:00");
  // An empty function brings the system clock back. Without this, later tests in the same process
  // would read the fixed time.
  setClock({});
  EXPECT_GE(std::stoll(timeStamp()), after);
}

TEST(AdPlatformRequestForm, ParametersInWireOrder) {
  using V = std::vector<std::string>;
  // Each call starts with the same three fields and adds its own after them. The parentheses
  // around V{...} are needed because the macro would otherwise split its arguments at the commas
  // in the braces.
  EXPECT_EQ(names(loginParams("1", "s", "u")), (V{"package_id", "time", "sign", "user_id"}));
  EXPECT_EQ(names(setIdCardParams("1", "s", "u", "i", "n")),
            (V{"package_id", "time", "sign", "user_id", "id_card", "true_name"}));
  EXPECT_EQ(names(callbackParams("1", "s", "u", "p")), (V{"package_id", "time", "sign", "user_id", "position"}));
  // The package id is filled in by the builder; callers pass no such value.
  EXPECT_EQ(loginParams("1", "s", "u").front().second, "43");
}

TEST(AdPlatformRequestForm, FirstLoginSendsEmptyUserId) {
  const std::string t = "1700000000";
  // An empty user id still goes out as "user_id=" instead of being dropped from the query.
  const std::string url = requestUrl("https://ads.example.test", kLoginPath, loginParams(t, sign(t, kKey), ""));
  EXPECT_EQ(url,
            "https://ads.example.test/v1/user/login?package_id=43&time=1700000000"
            "&sign=a5bdc1631a7fe80da5b6fae9ed2481fa&user_id=");
}

TEST(AdPlatformRequestForm, ChineseNameAndPlusArePercentEncoded) {
  // Escaping works on UTF-8 bytes: each of the two characters is three bytes long, which makes six
  // escapes.
  const auto idParams = setIdCardParams("1700000000", "s", "u1", "11010519491231002X", "张三");
  EXPECT_EQ(requestUrl("https://h", kSetIdCardPath, idParams),
            "https://h/v1/user/setidcard?package_id=43&time=1700000000&sign=s&user_id=u1"
            "&id_card=11010519491231002X&true_name=%E5%BC%A0%E4%B8%89");

  // A bare plus in a query is commonly decoded as a space, so it has to travel as %2B.
  const auto cb = callbackParams("1700000000", "s", "u1", "超时复活+时长");
  EXPECT_EQ(requestUrl("https://h", kCallbackPath, cb),
            "https://h/v1/ad/callback?package_id=43&time=1700000000&sign=s&user_id=u1"
            "&position=%E8%B6%85%E6%97%B6%E5%A4%8D%E6%B4%BB%2B%E6%97%B6%E9%95%BF");
}

TEST(AdPlatformRequestForm, LogTargetLeavesOutPersonalValues) {
  const auto params = setIdCardParams("1700000000", "s", "u1", "11010519491231002X", "张三");
  // The sign keeps its name but loses its value, while id_card and true_name vanish together with
  // their names. The user id stays readable.
  const std::string line = logTarget(kSetIdCardPath, params);
  EXPECT_EQ(line, "/v1/user/setidcard?package_id=43&time=1700000000&sign=masked&user_id=u1");
  EXPECT_EQ(logTarget(kLoginPath, loginParams("1", "s", "u")), "/v1/user/login?package_id=43&time=1&sign=masked&user_id=u");
}

TEST(AdPlatformRequestForm, HeaderAndTrackingAddress) {
  const HttpHeaders h = requestHeaders();
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].first, "Content-Type");
  EXPECT_EQ(h[0].second, "application/json;charset=UTF-8");

  EXPECT_EQ(trackingHost("wildscope-log", "cn-hangzhou.log.example.test"), "wildscope-log.cn-hangzhou.log.example.test");
  // In the tracking address a space becomes %20, not a plus, and the slash inside the device id
  // becomes %2F.
  EXPECT_EQ(trackingUrl("proj.region.example.test", "dev id/1", "com.wildscope.game", "野外 狩猎"),
            "http://proj.region.example.test/logstores/dau/track?APIVersion=0.6.0&account_id=dev%20id%2F1"
            "&package_name=com.wildscope.game&app_name=%E9%87%8E%E5%A4%96%20%E7%8B%A9%E7%8C%8E&event=start");
}

TEST(AdPlatformAnswers, LoginAnswerReadsErrnoAsTextEitherWay) {
  struct Case {
    const char* body;
    std::string errnoText;
    int need;
    std::string userId;
  };
  // The number 1 and the text "1" both read as "1", and a missing errno as empty text.
  // need_real_name also takes either form; 99999999999 does not fit a 32-bit int and reads as -1.
  // A data value that is an array leaves its fields at their defaults.
  const Case cases[] = {
      {R"({"errno":"1","data":{"need_real_name":0,"user_id":"abc","t":"17"},"msg":"ok"})", "1", 0, "abc"},
      {R"({"errno":1,"data":{"need_real_name":1,"user_id":"abc"}})", "1", 1, "abc"},
      {R"({"errno":"0","msg":"nope"})", "0", 0, ""},
      {R"({"errno":1,"data":{"need_real_name":"1","user_id":42}})", "1", 1, "42"},
      {R"({"errno":1,"data":{"need_real_name":7}})", "1", 7, ""},
      {R"({"errno":1,"data":{"need_real_name":99999999999}})", "1", -1, ""},
      {R"({"errno":1,"data":[1,2]})", "1", 0, ""},
      {R"({})", "", 0, ""},
  };
  for (const auto& c : cases) {
    const auto a = readLoginAnswer(c.body);
    ASSERT_TRUE(a) << c.body;
    EXPECT_EQ(a->errno_, c.errnoText) << c.body;
    EXPECT_EQ(a->data.need_real_name, c.need) << c.body;
    EXPECT_EQ(a->data.user_id, c.userId) << c.body;
  }
  const auto full = readLoginAnswer(R"({"errno":"0","data":{"t":"1700000000"},"msg":"服务维护"})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->msg, "服务维护");
  EXPECT_EQ(full->data.t, "1700000000");
}

TEST(AdPlatformAnswers, ControllerAnswerReadsErrnoAsInteger) {
  const auto ok = readControllerAnswer(R"({"errno":1,"data":{"can_entry_game":1,"msg":""},"msg":"success"})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->errno_, 1);
  EXPECT_EQ(ok->data.can_entry_game, 1);

  // errno is 1 here although entry is refused, so errno alone does not settle it: can_entry_game
  // has to be read too.
  const auto refused = readControllerAnswer(R"({"errno":"1","data":{"can_entry_game":0,"msg":"身份证信息有误"}})");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->errno_, 1);
  EXPECT_EQ(refused->data.can_entry_game, 0);
  EXPECT_EQ(refused->data.msg, "身份证信息有误");

  const auto empty = readControllerAnswer(R"({"msg":"x"})");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->errno_, 0);
  EXPECT_EQ(empty->data.can_entry_game, 0);
}

TEST(AdPlatformAnswers, NonObjectBodiesAreRejected) {
  // Several of these are valid JSON, such as null, 1 and the array, so parsing without an error is
  // not enough: the top level must be an object.
  for (const char* body : {"", "<html>oops</html>", "[1,2,3]", "\"1\"", "{\"errno\":1", "null", "1"}) {
    EXPECT_FALSE(readLoginAnswer(body)) << body;
    EXPECT_FALSE(readControllerAnswer(body)) << body;
  }
}

}  // namespace
}  // namespace ws::adplatform
