#pragma once
// The ad platform's request form, shared by the login screen, the advert
// callback report and the stand-in server: signing, parameter order, address,
// header, and the two answer records.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Http.h"
#include "platform/net/UrlEncode.h"

namespace ws::adplatform {

inline constexpr std::string_view kPackageId = "43";
inline constexpr std::string_view kLoginPath = "/v1/user/login";
inline constexpr std::string_view kSetIdCardPath = "/v1/user/setidcard";
inline constexpr std::string_view kCallbackPath = "/v1/ad/callback";
inline constexpr std::string_view kContentTypeName = "Content-Type";
inline constexpr std::string_view kContentTypeValue = "application/json;charset=UTF-8";

// Web-tracking interface of the log service for the daily-active count.
inline constexpr std::string_view kTrackingStore = "dau";
inline constexpr std::string_view kTrackingApiVersion = "0.6.0";

// Where timeStamp() and utcDateTimeText() read the time; an empty one restores the system
// clock. Tests set a clock they step by hand.
void setClock(std::function<std::chrono::system_clock::time_point()> clock);

// Unix time in whole seconds, decimal, no sign or leading zeros.
std::string timeStamp();
std::string timeStamp(std::chrono::system_clock::time_point at);

// "YYYY-MM-DD HH:MM:SS" in UTC, for the "Current time:" log line.
std::string utcDateTimeText();
std::string utcDateTimeText(std::chrono::system_clock::time_point at);

// Lower-case hex MD5 of "43" + time + key.
std::string sign(std::string_view time, std::string_view key);

// Parameters in wire order. The caller takes one time stamp and passes the
// same text as `time` and into sign().
QueryParams loginParams(std::string_view time, std::string_view sign, std::string_view userId);
QueryParams setIdCardParams(std::string_view time, std::string_view sign, std::string_view userId, std::string_view idCard,
                            std::string_view trueName);
QueryParams callbackParams(std::string_view time, std::string_view sign, std::string_view userId, std::string_view position);

// domain + path + "?" + encoded query.
std::string requestUrl(std::string_view domain, std::string_view path, const QueryParams& params);

// path + "?" + encoded query with the personal parameters (id_card,
// true_name) left out and the sign masked: what may go into the log.
inline constexpr std::string_view kMaskedSign = "masked";
std::string logTarget(std::string_view path, const QueryParams& params);
// How much of a logged address is kept ("Full URL" lines).
inline constexpr std::size_t kMaxLoggedUrl = 1024;

// {"Content-Type", "application/json;charset=UTF-8"}
HttpHeaders requestHeaders();

// Tracking host: log project + "." + regional endpoint.
std::string trackingHost(std::string_view project, std::string_view endpoint);
// "http://" host "/logstores/dau/track?APIVersion=0.6.0&account_id=..&package_name=..&app_name=..&event=start"
std::string trackingUrl(std::string_view host, std::string_view accountId, std::string_view packageName,
                        std::string_view appName);

// Answer records, named after their JSON members. `errno` is a macro in C++,
// so that member is `errno_`. Members missing from the answer keep zero values.
struct Data {
  std::int32_t need_real_name = 0;
  std::string user_id;
  std::string t;
};

// Login answer; `errno_` is text ("1" on success, whether sent as string or number).
struct JsonClassData {
  std::string errno_;
  Data data;
  std::string msg;
};

struct UserData {
  std::int32_t can_entry_game = 0;
  std::string msg;
};

// Set-id-card and callback answer; `errno_` is an integer (1 on success).
struct JsonController {
  std::int32_t errno_ = 0;
  UserData data;
  std::string msg;
};

// Bounds on what the platform sends: a text shown to the player or logged is cut to
// kMaxShownChars characters (at a character boundary), and a user id longer than
// kMaxUserIdBytes or holding a control character, a space or invalid UTF-8 is no id at all
// (cut, it would be another player's).
inline constexpr std::size_t kMaxShownChars = 200;
inline constexpr std::size_t kMaxUserIdBytes = 128;
std::string boundedText(std::string_view text, std::size_t maxChars = kMaxShownChars);
bool validUserId(std::string_view id);

// Read an answer body. nullopt when the body is not a JSON object. Numbers
// given as decimal strings and strings given as numbers are both accepted;
// an integer outside 32 bits, or a value of another kind, reads as -1 (neither
// yes nor no). A text member of another kind (an object, an array) reads as "". Texts
// (`msg`, `data.msg`, `t`) come back bounded by boundedText(); `user_id` as sent.
std::optional<JsonClassData> readLoginAnswer(std::string_view body);
std::optional<JsonController> readControllerAnswer(std::string_view body);

}  // namespace ws::adplatform
