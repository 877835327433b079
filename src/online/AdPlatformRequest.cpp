/*
 * Builds the text of requests to the ad platform and turns its JSON answers into plain records;
 * sending is left to the caller. A request starts from one time stamp, which goes into the
 * signature and into the parameter list, and that list then yields both the address and a separate
 * form for the log. Answers take the opposite path: the body is parsed, helpers read each member
 * leniently, and texts meant for display are cut to a bound. The replaceable clock is the only
 * changeable state kept between calls.
 */
#include "online/AdPlatformRequest.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/net/Md5.h"

namespace ws::adplatform {

namespace {
// A function-local static is built on first use, so the clock works even when called while other
// files' statics are still being set up.
std::function<std::chrono::system_clock::time_point()>& clock() {
  static std::function<std::chrono::system_clock::time_point()> c;
  return c;
}
std::chrono::system_clock::time_point now() { return clock() ? clock()() : std::chrono::system_clock::now(); }
}  // namespace

void setClock(std::function<std::chrono::system_clock::time_point()> c) { clock() = std::move(c); }

std::string timeStamp() { return timeStamp(now()); }

std::string timeStamp(std::chrono::system_clock::time_point at) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
  // A time before 1970 gives "0", which keeps the text free of a minus sign.
  return std::to_string(seconds < 0 ? 0 : seconds);
}

std::string utcDateTimeText() { return utcDateTimeText(now()); }

std::string utcDateTimeText(std::chrono::system_clock::time_point at) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

// The three parts are joined without separators: time "1700000000" hashes "431700000000" followed
// directly by the key.
std::string sign(std::string_view time, std::string_view key) {
  std::string text;
  text.reserve(kPackageId.size() + time.size() + key.size());
  text.append(kPackageId).append(time).append(key);
  return md5Hex(text);
}

QueryParams loginParams(std::string_view time, std::string_view sign, std::string_view userId) {
  return {{"package_id", std::string(kPackageId)},
          {"time", std::string(time)},
          {"sign", std::string(sign)},
          {"user_id", std::string(userId)}};
}

// Extends the login list, so the four shared parameters stay in front; reordering loginParams()
// changes the wire order of this request and of the callback too.
QueryParams setIdCardParams(std::string_view time, std::string_view sign, std::string_view userId, std::string_view idCard,
                            std::string_view trueName) {
  QueryParams params = loginParams(time, sign, userId);
  params.emplace_back("id_card", std::string(idCard));
  params.emplace_back("true_name", std::string(trueName));
  return params;
}

QueryParams callbackParams(std::string_view time, std::string_view sign, std::string_view userId, std::string_view position) {
  QueryParams params = loginParams(time, sign, userId);
  params.emplace_back("position", std::string(position));
  return params;
}

// Domain and path are joined as they stand, so a domain ending in "/" would give "//v1/..."; only
// the query is encoded.
std::string requestUrl(std::string_view domain, std::string_view path, const QueryParams& params) {
  std::string url(domain);
  url.append(path).append("?").append(buildQuery(params));
  return url;
}

std::string logTarget(std::string_view path, const QueryParams& params) {
  QueryParams shown;
  for (const auto& p : params) {
    // Personal values are recognised by name alone: another personal parameter must be added to
    // this test, or it would reach the log.
    if (p.first == "id_card" || p.first == "true_name") continue;
    // A time and its sign would let anyone replay the request within the platform's window.
    shown.emplace_back(p.first, p.first == "sign" ? std::string(kMaskedSign) : p.second);
  }
  std::string out(path);
  out.append("?").append(buildQuery(shown));
  return out;
}

HttpHeaders requestHeaders() { return {{std::string(kContentTypeName), std::string(kContentTypeValue)}}; }

std::string trackingHost(std::string_view project, std::string_view endpoint) {
  std::string host(project);
  host.append(".").append(endpoint);
  return host;
}

// The three caller values are encoded because a "&" or "=" inside one would split the query; the
// host goes in unchanged.
std::string trackingUrl(std::string_view host, std::string_view accountId, std::string_view packageName,
                        std::string_view appName) {
  std::string url = "http://";
  url.append(host)
      .append("/logstores/")
      .append(kTrackingStore)
      .append("/track?APIVersion=")
      .append(kTrackingApiVersion)
      .append("&account_id=")
      .append(urlEncode(accountId))
      .append("&package_name=")
      .append(urlEncode(packageName))
      .append("&app_name=")
      .append(urlEncode(appName))
      .append("&event=start");
  return url;
}

namespace {

using nlohmann::json;

// Number 1 and string "1" both read as "1", but 1.0 reads as "1.0". A missing member, null, an
// object or an array gives "".
std::string readText(const json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  // Must precede the signed test, which is true for unsigned numbers as well; a value above the
  // signed 64-bit range would come out wrong there.
  if (it->is_number_unsigned()) return std::to_string(it->get<std::uint64_t>());
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  if (it->is_number_float() || it->is_boolean()) return it->dump();
  return {};
}

// Does not saturate: 2147483648 gives -1, not 2147483647, so an oversized value cannot pass for a
// real one.
std::int32_t clampInt(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return -1;
  return static_cast<std::int32_t>(v);
}

// Absent reads as 0, present but unusable as -1. Thus 1, 1.0 and "1" all give 1, while 1.5, "1x"
// and null give -1.
std::int32_t readInt(const json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return 0;
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    return v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) ? -1 : static_cast<std::int32_t>(v);
  }
  if (it->is_number_integer()) return clampInt(it->get<std::int64_t>());
  if (it->is_number_float()) {
    const double d = it->get<double>();
    // The range is checked before the cast, since converting a double that does not fit an int32
    // is undefined behaviour.
    const bool whole =
        std::floor(d) == d && d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::int32_t>::max();
    return whole ? static_cast<std::int32_t>(d) : -1;
  }
  if (it->is_string()) {
    const auto& s = it->get_ref<const std::string&>();
    std::int64_t v = 0;
    // from_chars accepts neither leading spaces nor "+", and the end check rejects trailing text,
    // so " 1", "+1" and "1.0" all fall through to -1.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return clampInt(v);
  }
  // Present but not a number (an object, true, "yes"): neither yes nor no.
  return -1;
}

// Yields a shared empty object when the member is missing or of another kind, so callers read
// defaults without a test. Otherwise the reference points into `object` and is valid only while
// that lives.
const json& member(const json& object, const char* name) {
  static const json empty = json::object();
  const auto it = object.find(name);
  return it != object.end() && it->is_object() ? *it : empty;
}

std::optional<json> parseObject(std::string_view body) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value, tested
  // next.
  json doc = json::parse(body.begin(), body.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  return doc;
}

}  // namespace

// Counts characters, not bytes: 200 three-byte characters keep 600 bytes.
std::string boundedText(std::string_view text, std::size_t maxChars) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size() && chars < maxChars; ++chars) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length; 0xE4 >> 4 is 14, so three bytes. A byte that cannot lead
    // counts as one, so the loop still advances.
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence running past the end of the text is dropped whole.
    if (i + len > text.size()) break;
    out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

bool validUserId(std::string_view id) {
  if (id.empty() || id.size() > kMaxUserIdBytes) return false;
  for (std::size_t i = 0; i < id.size();) {
    const unsigned char c = static_cast<unsigned char>(id[i]);
    if (c <= 0x20 || c == 0x7f) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // Unlike boundedText(), a byte that cannot lead a sequence gives 0 here and rejects the whole
    // id.
    const std::size_t len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > id.size()) return false;
    for (std::size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(id[i + k]) & 0xc0) != 0x80) return false;
    i += len;
  }
  return true;
}

std::optional<JsonClassData> readLoginAnswer(std::string_view body) {
  const auto doc = parseObject(body);
  if (!doc) return std::nullopt;
  JsonClassData out;
  out.errno_ = boundedText(readText(*doc, "errno"));
  out.msg = boundedText(readText(*doc, "msg"));
  const json& data = member(*doc, "data");
  out.data.need_real_name = readInt(data, "need_real_name");
  // Neither cut nor checked here; validUserId() is the caller's step.
  out.data.user_id = readText(data, "user_id");
  out.data.t = boundedText(readText(data, "t"));
  return out;
}

std::optional<JsonController> readControllerAnswer(std::string_view body) {
  const auto doc = parseObject(body);
  if (!doc) return std::nullopt;
  JsonController out;
  // A missing errno reads as 0, so it cannot be mistaken for the success value 1.
  out.errno_ = readInt(*doc, "errno");
  out.msg = boundedText(readText(*doc, "msg"));
  const json& data = member(*doc, "data");
  out.data.can_entry_game = readInt(data, "can_entry_game");
  out.data.msg = boundedText(readText(data, "msg"));
  return out;
}

}  // namespace ws::adplatform
