/*
 * Answers the login, real-name, callback and tracking requests of an ad platform, either from a
 * local HTTP server on its own thread or by a direct call inside the process. Both ways lead to
 * the same handlers, which parse the raw target, let the configured faults answer first and keep a
 * record of the request; all but tracking also check the signature and consult a SQLite user
 * store. start() or startInPage() must open that store before users can be found or created.
 * Switches and records are shared between the handlers and the public methods under one mutex, the
 * database has a second, and a third guards the stop flag that cuts delays short.
 */
#include "standin/AdPlatformStandin.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "online/AdPlatformRequest.h"
#include "platform/net/UrlEncode.h"

namespace ws {
namespace {

using nlohmann::json;
using Clock = std::chrono::system_clock;

// errno values of the stand-in's own refusals.
constexpr int kErrnoOk = 1;
// Zero is a refusal and 1 is success, so test against kErrnoOk rather than for zero.
constexpr int kErrnoRefused = 0;
constexpr int kErrnoBadParams = 1001;
constexpr int kErrnoBadSign = 1002;
// Given for a time too far ahead as well as one too far behind.
constexpr int kErrnoStale = 1003;
// Covers malformed user ids as well as ones that aren't in the store.
constexpr int kErrnoNoUser = 1004;

// Records are for tests and a short game session; a long run keeps the latest.
constexpr std::size_t kMaxRecords = 4096;

// When the list is full the older half goes in one step, so erasing is rare: at 4096 records 2048
// are dropped, and the new one makes 2049. The caller must hold stateMutex.
template <typename T>
void keep(std::vector<T>& records, T item) {
  if (records.size() >= kMaxRecords) records.erase(records.begin(), records.begin() + kMaxRecords / 2);
  records.push_back(std::move(item));
}

// Two lower-case digits per byte, high half first, so 0xA5 becomes "a5". The case matters:
// signatures are compared byte for byte and plausibleUserId accepts only lower case.
std::string hexBytes(const unsigned char* bytes, std::size_t n) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0x0F]);
  }
  return out;
}

// Returns two digits per byte, or an empty string if the random generator fails. createUser and
// start() check for the empty result.
std::string randomHex(std::size_t bytes) {
  std::vector<unsigned char> buf(bytes);
  if (RAND_bytes(buf.data(), static_cast<int>(buf.size())) != 1) return {};
  return hexBytes(buf.data(), buf.size());
}

// Writes compact JSON. Invalid UTF-8 in a string is replaced, where the library's default would
// throw.
std::string dumpJson(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// Values of these parameters reach the records only as fingerprints. Any further personal
// parameter has to be added here, or record() stores it as sent.
bool isPersonal(std::string_view name) { return name == "id_card" || name == "true_name"; }

// False for an empty string, which checkSigned needs before it converts the time to a number.
bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Our user ids: 16 lower-case hex digits.
bool plausibleUserId(std::string_view id) {
  return id.size() == 16 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

using Params = std::vector<std::pair<std::string, std::string>>;

// Parameters in sent order, decoded the way our encoder writes them.
Params parseQuery(std::string_view target) {
  // Keeps order and duplicates and skips empty pairs: "/p?a=1&b&&c=" gives a = "1", b = "" and c =
  // "".
  Params out;
  const auto q = target.find('?');
  if (q == std::string_view::npos) return out;
  std::string_view rest = target.substr(q + 1);
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    const auto eq = pair.find('=');
    if (!pair.empty()) {
      out.emplace_back(urlDecode(pair.substr(0, eq)),
                       eq == std::string_view::npos ? std::string() : urlDecode(pair.substr(eq + 1)));
    }
    // Without this exit the last pair would loop forever, because npos + 1 wraps to 0 and substr
    // would return the same text again.
    if (amp == std::string_view::npos) break;
    rest = rest.substr(amp + 1);
  }
  return out;
}

// The first match wins when a name is repeated. The pointer refers into params and holds only as
// long as that list lives unchanged; null means that the name is absent.
const std::string* findParam(const Params& params, std::string_view name) {
  for (const auto& p : params)
    if (p.first == name) return &p.second;
  return nullptr;
}

// The platform's rule, computed here on its own rather than with the game's signing code,
// so a fault in the game's rule fails against the stand-in as it would against the platform.
constexpr std::string_view kPackageId = "43";

// MD5 in hex over package id, time and key joined without separators, so time 1700000000 gives
// "431700000000" followed by the key. An empty result means that the digest failed, and
// checkSigned refuses it.
std::string platformSign(std::string_view time, std::string_view key) {
  const std::string text = std::string(kPackageId) + std::string(time) + std::string(key);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &n, EVP_md5(), nullptr) != 1) return {};
  return hexBytes(digest, n);
}

// Strips ASCII white space only; text of nothing else becomes empty, which onSetIdCard then
// refuses as a name.
std::string trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

}  // namespace

// The three mutexes are taken one at a time, never nested, so they need no locking order. The
// config and the salt are read without a lock because they don't change after construction.
struct AdPlatformStandin::Impl {
  AdPlatformStandinConfig config;
  std::string salt = randomHex(16);

  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  // Zero while no server is listening; atomic because it may be read from other threads.
  std::atomic<int> port{0};

  std::mutex waitMutex;
  std::condition_variable waitCv;
  bool stopping = false;

  mutable std::mutex dbMutex;
  sqlite3* db = nullptr;

  mutable std::mutex stateMutex;
  bool needRealName = true;
  bool rejectRealName = false;
  // Indexed by the numeric value of StandinEndpoint, so a further endpoint needs a larger array.
  std::array<StandinBehaviour, 4> behaviour{};
  std::vector<StandinCallback> callbacks;
  std::vector<StandinTrackingEvent> tracking;
  std::vector<StandinRequest> requests;

  // By this time the owner's destructor has called stop(), so no server handler still uses the
  // database.
  ~Impl() { closeDb(); }

  // --- store -----------------------------------------------------------

  bool openDb() {
    std::lock_guard lock(dbMutex);
    // stop() leaves the store open, so a later start() finds the same users, even in an in-memory
    // database.
    if (db) return true;
    if (sqlite3_open_v2(config.dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      spdlog::error("standin: cannot open user store: {}", db ? sqlite3_errmsg(db) : "out of memory");
      // SQLite usually returns a handle even when opening fails, and it must still be closed.
      // Setting it to null lets a later call try again.
      sqlite3_close(db);
      db = nullptr;
      return false;
    }
    // Waits up to two seconds for another connection's lock before a statement fails.
    sqlite3_busy_timeout(db, 2000);
    if (config.dbPath != ":memory:") sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // Only what the check needs: no name, no ID number.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS users ("
        " user_id TEXT PRIMARY KEY,"
        " created_at INTEGER NOT NULL,"
        " verified INTEGER NOT NULL DEFAULT 0,"
        " verified_at INTEGER)";
    char* err = nullptr;
    if (sqlite3_exec(db, schema, nullptr, nullptr, &err) != SQLITE_OK) {
      spdlog::error("standin: cannot create user table: {}", err ? err : "?");
      sqlite3_free(err);
      sqlite3_close(db);
      db = nullptr;
      return false;
    }
    return true;
  }

  void closeDb() {
    std::lock_guard lock(dbMutex);
    if (db) sqlite3_close(db);
    db = nullptr;
  }

  // Runs one statement with text/integer bindings; returns the first
  // column of the first row as integer (or -1 when no row).
  long long exec(const char* sql, std::initializer_list<std::string_view> texts, long long number = 0,
                 bool bindNumber = false) const {
    // Also returns -1 when the store is closed or the statement fails, so callers can't tell an
    // error from a missing row.
    std::lock_guard lock(dbMutex);
    if (!db) return -1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return -1;
    // Texts take the first placeholders and the number the one after them: with one text, the
    // number is ?2.
    int i = 1;
    // The length is passed because a string_view need not end in a null byte, and SQLITE_TRANSIENT
    // makes SQLite take its own copy.
    for (auto t : texts) sqlite3_bind_text(st, i++, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    if (bindNumber) sqlite3_bind_int64(st, i, number);
    long long result = -1;
    if (sqlite3_step(st) == SQLITE_ROW) result = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return result;
  }

  // -1 unknown, 0 not verified, 1 verified.
  int userState(std::string_view userId) const {
    return static_cast<int>(exec("SELECT verified FROM users WHERE user_id = ?1", {userId}));
  }

  // Eight random bytes give the 16 digits that plausibleUserId expects. exec returns -1 for a
  // successful INSERT too, so the id is read back to confirm it. After eight failed attempts the
  // result is empty.
  std::string createUser() {
    for (int attempt = 0; attempt < 8; ++attempt) {
      std::string id = randomHex(8);
      if (id.empty()) break;
      if (userState(id) != -1) continue;
      exec("INSERT INTO users (user_id, created_at) VALUES (?1, ?2)", {id}, nowSeconds(), true);
      if (userState(id) != -1) return id;
    }
    return {};
  }

  void markVerified(std::string_view userId) {
    exec("UPDATE users SET verified = 1, verified_at = ?2 WHERE user_id = ?1", {userId}, nowSeconds(), true);
  }

  // The configured clock, when set, replaces the system clock, so both the time window and the
  // stored times can be driven from outside.
  long long nowSeconds() const {
    const Clock::time_point now = config.clock ? config.clock() : Clock::now();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  }

  // --- requests --------------------------------------------------------

  std::string fingerprint(std::string_view value) const {
    // Equal values give equal fingerprints, so a caller can check what was sent without the
    // records holding the value itself.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    const std::string text = salt + std::string(value);
    if (EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha256(), nullptr) != 1) return "?";
    return "sha256:" + hexBytes(digest, n);
  }

  // Waits out a delay switch; false when stop() came first.
  bool waitDelay(std::chrono::milliseconds delay) {
    if (delay.count() <= 0) return true;
    std::unique_lock lock(waitMutex);
    // wait_for returns the value of stopping: a wait that runs its full time yields false and is
    // negated to true. The flag is tested before sleeping, so a stop signalled earlier isn't
    // missed.
    return !waitCv.wait_for(lock, delay, [&] { return stopping; });
  }

  void record(StandinEndpoint endpoint, const Params& params, const httplib::Request& req, std::string answered) {
    StandinRequest r;
    r.endpoint = endpoint;
    // Hashing is done before the lock is taken, so other threads don't wait for it.
    for (const auto& [name, value] : params) r.params.emplace_back(name, isPersonal(name) ? fingerprint(value) : value);
    r.contentType = req.get_header_value("Content-Type");
    r.answeredErrno = std::move(answered);
    std::lock_guard lock(stateMutex);
    keep(requests, std::move(r));
  }

  // Applies the fault switches; true when the answer is already made.
  bool applyFaults(StandinEndpoint endpoint, httplib::Response& res, bool textErrno, const Params& params,
                   const httplib::Request& req) {
    // Faults take effect before the signature check, so even a badly signed request meets them.
    // The delay comes first and can combine with one of the others, of which server error wins
    // over garbage and garbage over refusal.
    StandinBehaviour b;
    {
      std::lock_guard lock(stateMutex);
      // Copied so that the lock isn't held through the delay; a switch changed meanwhile applies
      // from the next request.
      b = behaviour[static_cast<std::size_t>(endpoint)];
    }
    if (!waitDelay(b.delay)) {
      res.status = 503;
      res.set_content("stopping", "text/plain");
      record(endpoint, params, req, "");
      return true;
    }
    if (b.serverError) {
      res.status = 500;
      res.set_content("internal error", "text/plain");
      record(endpoint, params, req, "");
      return true;
    }
    if (b.garbage) {
      // The status stays 200 so that the failure appears only when the client parses the body.
      res.status = 200;
      res.set_content("<html><body>502 upstream \x01\x02 {{{ not json", "text/html");
      record(endpoint, params, req, "");
      return true;
    }
    if (b.refuse) {
      // Tracking replies carry no errno, so a refusal has to show in the HTTP status.
      if (endpoint == StandinEndpoint::Tracking) {
        res.status = 403;
        res.set_content("refused", "text/plain");
        record(endpoint, params, req, "");
      } else {
        answer(res, endpoint, params, req, kErrnoRefused, textErrno, json::object(), b.refuseMessage);
      }
      return true;
    }
    return false;
  }

  void answer(httplib::Response& res, StandinEndpoint endpoint, const Params& params, const httplib::Request& req, int errnoValue,
              bool textErrno, json data, std::string_view msg) {
    // The HTTP status is 200 even for errors, which show only in errno. Login sends it as the text
    // "1", the other endpoints as the number 1; the record holds text in both cases.
    json body;
    if (textErrno)
      body["errno"] = std::to_string(errnoValue);
    else
      body["errno"] = errnoValue;
    body["data"] = std::move(data);
    body["msg"] = std::string(msg);
    res.status = 200;
    res.set_content(dumpJson(body), "application/json;charset=UTF-8");
    record(endpoint, params, req, std::to_string(errnoValue));
  }

  // Common checks of a signed request; fills errnoOut/msgOut on failure.
  bool checkSigned(const Params& params, std::initializer_list<std::string_view> extra, int& errnoOut,
                   std::string& msgOut) const {
    for (auto name : extra) {
      if (!findParam(params, name)) {
        errnoOut = kErrnoBadParams;
        msgOut = "参数错误";
        return false;
      }
    }
    const std::string* pkg = findParam(params, "package_id");
    const std::string* time = findParam(params, "time");
    const std::string* sig = findParam(params, "sign");
    // At most 12 digits are accepted, which keeps the std::stoll below within range.
    if (!pkg || !time || !sig || !findParam(params, "user_id") || *pkg != kPackageId || !allDigits(*time) || time->size() > 12) {
      errnoOut = kErrnoBadParams;
      msgOut = "参数错误";
      return false;
    }
    const std::string expected = platformSign(*time, config.key);
    // An empty expected value means that the digest failed and must not match an empty signature.
    // Lengths are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    if (expected.empty() || sig->size() != expected.size() || CRYPTO_memcmp(sig->data(), expected.data(), expected.size()) != 0) {
      errnoOut = kErrnoBadSign;
      msgOut = "签名错误";
      return false;
    }
    const long long sent = std::stoll(*time);
    const long long drift = sent - nowSeconds();
    // The window applies both ways and includes its limits: with 300 seconds, a request sent at
    // 1000 still passes at 1300 and is stale at 1301.
    if (drift > config.timeWindow.count() || -drift > config.timeWindow.count()) {
      errnoOut = kErrnoStale;
      msgOut = "请求已过期";
      return false;
    }
    return true;
  }

  void onLogin(const httplib::Request& req, httplib::Response& res) {
    const Params params = parseQuery(req.target);
    if (applyFaults(StandinEndpoint::Login, res, true, params, req)) return;
    int err = 0;
    std::string msg;
    if (!checkSigned(params, {}, err, msg)) {
      answer(res, StandinEndpoint::Login, params, req, err, true, json::object(), msg);
      return;
    }
    std::string userId = *findParam(params, "user_id");
    // A malformed id isn't looked up; it is treated like an unknown one and replaced by a new user
    // instead of being refused.
    int state = plausibleUserId(userId) ? userState(userId) : -1;
    if (state == -1) {
      // First run, or an id we never issued: hand out a new one.
      userId = createUser();
      state = 0;
      if (userId.empty()) {
        res.status = 500;
        res.set_content("user store failure", "text/plain");
        record(StandinEndpoint::Login, params, req, "");
        return;
      }
    }
    bool askName;
    {
      std::lock_guard lock(stateMutex);
      // A verified user isn't asked again, even with the switch on.
      askName = needRealName && state != 1;
    }
    spdlog::debug("standin: login user {} need_real_name {}", userId, askName ? 1 : 0);
    json data = {{"need_real_name", askName ? 1 : 0}, {"user_id", userId}, {"t", std::to_string(nowSeconds())}};
    answer(res, StandinEndpoint::Login, params, req, kErrnoOk, true, std::move(data), "success");
  }

  void onSetIdCard(const httplib::Request& req, httplib::Response& res) {
    const Params params = parseQuery(req.target);
    if (applyFaults(StandinEndpoint::SetIdCard, res, false, params, req)) return;
    int err = 0;
    std::string msg;
    if (!checkSigned(params, {"id_card", "true_name"}, err, msg)) {
      answer(res, StandinEndpoint::SetIdCard, params, req, err, false, json::object(), msg);
      return;
    }
    const std::string& userId = *findParam(params, "user_id");
    // Unlike login, this doesn't create a user, so the client has to use an id that login handed
    // out.
    if (!plausibleUserId(userId) || userState(userId) == -1) {
      answer(res, StandinEndpoint::SetIdCard, params, req, kErrnoNoUser, false, json::object(), "用户不存在");
      return;
    }
    const std::string name = trim(*findParam(params, "true_name"));
    const std::string idCard = trim(*findParam(params, "id_card"));
    bool reject;
    {
      std::lock_guard lock(stateMutex);
      reject = rejectRealName;
    }
    std::string refusal;
    // The limit counts bytes: Chinese characters usually take three in UTF-8, so 90 bytes hold
    // about 30 of them.
    if (name.empty() || name.size() > 90)
      refusal = "请输入真实姓名";
    else if (reject || !AdPlatformStandin::idCardValid(idCard))
      refusal = "身份证信息有误，请重新输入";
    // Only a passed check changes the store, and a later refusal doesn't take the verification
    // back.
    if (refusal.empty()) markVerified(userId);
    spdlog::debug("standin: real-name check for user {}: {}", userId, refusal.empty() ? "passed" : "refused");
    // A refused name or number is still a successful request: errno says OK, and can_entry_game
    // with its msg carries the verdict.
    json data = {{"can_entry_game", refusal.empty() ? 1 : 0}, {"msg", refusal}};
    answer(res, StandinEndpoint::SetIdCard, params, req, kErrnoOk, false, std::move(data), "success");
  }

  void onCallback(const httplib::Request& req, httplib::Response& res) {
    const Params params = parseQuery(req.target);
    if (applyFaults(StandinEndpoint::Callback, res, false, params, req)) return;
    int err = 0;
    std::string msg;
    if (!checkSigned(params, {"position"}, err, msg)) {
      answer(res, StandinEndpoint::Callback, params, req, err, false, json::object(), msg);
      return;
    }
    StandinCallback cb;
    cb.userId = *findParam(params, "user_id");
    cb.position = *findParam(params, "position");
    cb.time = *findParam(params, "time");
    // A callback for an unknown user is kept as well, marked by this flag, before the error is
    // answered.
    cb.knownUser = plausibleUserId(cb.userId) && userState(cb.userId) != -1;
    {
      std::lock_guard lock(stateMutex);
      keep(callbacks, cb);
    }
    if (cb.knownUser)
      answer(res, StandinEndpoint::Callback, params, req, kErrnoOk, false, json::object(), "success");
    else
      answer(res, StandinEndpoint::Callback, params, req, kErrnoNoUser, false, json::object(), "用户不存在");
  }

  void onTrack(const httplib::Request& req, httplib::Response& res) {
    const Params params = parseQuery(req.target);
    if (applyFaults(StandinEndpoint::Tracking, res, false, params, req)) return;
    StandinTrackingEvent ev;
    // The first capture group of the route holds the log store's name.
    ev.logStore = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
    auto value = [&](const char* name) {
      const std::string* v = findParam(params, name);
      return v ? *v : std::string();
    };
    ev.apiVersion = value("APIVersion");
    ev.accountId = value("account_id");
    ev.packageName = value("package_name");
    ev.appName = value("app_name");
    ev.event = value("event");
    // Parameter names are kept in sent order, repeats included, so the order itself can be
    // checked.
    for (const auto& p : params) ev.order.push_back(p.first);
    {
      std::lock_guard lock(stateMutex);
      keep(tracking, std::move(ev));
    }
    res.status = 200;
    res.set_content("", "text/plain");
    record(StandinEndpoint::Tracking, params, req, "");
  }
};

AdPlatformStandin::AdPlatformStandin(AdPlatformStandinConfig config) : impl_(std::make_unique<Impl>()) {
  // The key is filled in before the config is moved into place, so key() returns the one in use,
  // generated or given.
  if (config.key.empty()) config.key = randomKey();
  impl_->needRealName = config.needRealName;
  impl_->config = std::move(config);
}

AdPlatformStandin::~AdPlatformStandin() { stop(); }

bool AdPlatformStandin::start() {
  Impl& m = *impl_;
  if (m.server) return true;
  // Reached when no key was given and the random generator failed.
  if (m.config.key.empty()) {
    spdlog::error("standin: no signing key");
    return false;
  }
  if (!m.openDb()) return false;
  {
    std::lock_guard lock(m.waitMutex);
    // Clears the flag left by an earlier stop(); otherwise configured delays would end at once
    // with a 503.
    m.stopping = false;
  }

  auto server = std::make_unique<httplib::Server>();
  // One request per connection: a kept-alive idle connection would hold up stop().
  server->set_keep_alive_max_count(1);
  server->set_read_timeout(5);
  server->set_payload_max_length(64 * 1024);
  // The handlers hold a reference to Impl, which stays valid because stop() joins the server
  // thread before Impl is destroyed.
  server->Get(std::string(adplatform::kLoginPath), [&m](const httplib::Request& q, httplib::Response& r) { m.onLogin(q, r); });
  server->Get(std::string(adplatform::kSetIdCardPath),
              [&m](const httplib::Request& q, httplib::Response& r) { m.onSetIdCard(q, r); });
  server->Get(std::string(adplatform::kCallbackPath),
              [&m](const httplib::Request& q, httplib::Response& r) { m.onCallback(q, r); });
  server->Get(R"(/logstores/([A-Za-z0-9_-]+)/track)", [&m](const httplib::Request& q, httplib::Response& r) { m.onTrack(q, r); });

  int bound = -1;
  // Port 0 lets the system choose a free port, and the chosen one is kept for port() and origin().
  if (m.config.port == 0)
    bound = server->bind_to_any_port(m.config.bindHost);
  else if (server->bind_to_port(m.config.bindHost, m.config.port))
    bound = m.config.port;
  // The server is still a local here, so a failed bind leaves m.server null and start() can be
  // called again.
  if (bound <= 0) {
    spdlog::error("standin: cannot listen on {}:{}", m.config.bindHost, m.config.port);
    return false;
  }
  m.port = bound;
  m.server = std::move(server);
  // The thread uses a plain pointer; stop() joins it before resetting the server.
  httplib::Server* raw = m.server.get();
  m.thread = std::thread([raw] { raw->listen_after_bind(); });

  // stop() before the loop runs would be lost; wait until it does.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!raw->is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!raw->is_running()) {
    spdlog::error("standin: server thread did not start");
    stop();
    return false;
  }
  spdlog::info("standin: ad platform stand-in listening on {}", origin());
  return true;
}

void AdPlatformStandin::stop() {
  Impl& m = *impl_;
  if (!m.server) return;
  {
    std::lock_guard lock(m.waitMutex);
    // Handlers waiting out a delay are woken before the server stops, or the join below would last
    // until their delays ran out. Records and users remain.
    m.stopping = true;
  }
  m.waitCv.notify_all();
  m.server->stop();
  if (m.thread.joinable()) m.thread.join();
  m.server.reset();
  m.port = 0;
}

bool AdPlatformStandin::startInPage() {
  Impl& m = *impl_;
  if (m.config.key.empty()) {
    spdlog::error("standin: no signing key");
    return false;
  }
  // Opens only the store. Without it a correctly signed login can't create a user and is answered
  // with status 500.
  return m.openDb();
}

bool AdPlatformStandin::answerInPage(std::string_view target, long& status, std::string& body) {
  Impl& m = *impl_;
  // Must stay the same as the tracking route registered in start(), or the two ways in would
  // accept different paths.
  static const std::regex track(R"(/logstores/([A-Za-z0-9_-]+)/track)");
  httplib::Request req;
  httplib::Response res;
  req.method = "GET";
  req.target = std::string(target);
  // Without a '?' find gives npos, and substr then takes the whole target. The handlers read their
  // parameters from req.target, so both fields are needed.
  req.path = req.target.substr(0, req.target.find('?'));
  if (req.path == adplatform::kLoginPath)
    m.onLogin(req, res);
  else if (req.path == adplatform::kSetIdCardPath)
    m.onSetIdCard(req, res);
  else if (req.path == adplatform::kCallbackPath)
    m.onCallback(req, res);
  else if (std::regex_match(req.path, req.matches, track))
    m.onTrack(req, res);
  else
    return false;
  // In httplib -1 means that no status was set. For an unknown path the function has returned
  // false by now, with status and body untouched.
  status = res.status == -1 ? 200 : res.status;
  body = std::move(res.body);
  return true;
}

bool AdPlatformStandin::running() const { return impl_->server && impl_->server->is_running(); }

std::uint16_t AdPlatformStandin::port() const { return static_cast<std::uint16_t>(impl_->port.load()); }

std::string AdPlatformStandin::origin() const { return "http://" + trackingHost(); }

std::string AdPlatformStandin::trackingHost() const {
  const std::string& host = impl_->config.bindHost;
  // An IPv6 address needs brackets so that its colons aren't taken for the port separator: "::1"
  // with port 8080 becomes "[::1]:8080".
  const bool v6 = host.find(':') != std::string::npos;
  return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port());
}

const std::string& AdPlatformStandin::key() const { return impl_->config.key; }

void AdPlatformStandin::setNeedRealName(bool on) {
  std::lock_guard lock(impl_->stateMutex);
  impl_->needRealName = on;
}

void AdPlatformStandin::setRejectRealName(bool on) {
  std::lock_guard lock(impl_->stateMutex);
  impl_->rejectRealName = on;
}

void AdPlatformStandin::setBehaviour(StandinEndpoint endpoint, StandinBehaviour behaviour) {
  std::lock_guard lock(impl_->stateMutex);
  impl_->behaviour[static_cast<std::size_t>(endpoint)] = std::move(behaviour);
}

void AdPlatformStandin::setBehaviourAll(StandinBehaviour behaviour) {
  std::lock_guard lock(impl_->stateMutex);
  for (auto& b : impl_->behaviour) b = behaviour;
}

// Returns a copy made under the lock, so the caller can go through it while requests keep
// arriving.
std::vector<StandinCallback> AdPlatformStandin::callbacks() const {
  std::lock_guard lock(impl_->stateMutex);
  return impl_->callbacks;
}

std::vector<StandinTrackingEvent> AdPlatformStandin::trackingEvents() const {
  std::lock_guard lock(impl_->stateMutex);
  return impl_->tracking;
}

std::vector<StandinRequest> AdPlatformStandin::requests() const {
  std::lock_guard lock(impl_->stateMutex);
  return impl_->requests;
}

// Clears the records only; users, switches and faults stay as they are.
void AdPlatformStandin::clearRecords() {
  std::lock_guard lock(impl_->stateMutex);
  impl_->callbacks.clear();
  impl_->tracking.clear();
  impl_->requests.clear();
}

std::size_t AdPlatformStandin::userCount() const {
  const long long n = impl_->exec("SELECT COUNT(*) FROM users", {});
  // A closed or failing store gives -1, which is reported as no users.
  return n < 0 ? 0 : static_cast<std::size_t>(n);
}

bool AdPlatformStandin::userExists(std::string_view userId) const { return impl_->userState(userId) != -1; }

bool AdPlatformStandin::userVerified(std::string_view userId) const { return impl_->userState(userId) == 1; }

std::string AdPlatformStandin::fingerprint(std::string_view value) const { return impl_->fingerprint(value); }

std::string AdPlatformStandin::randomKey() { return randomHex(16); }

// Checks length, digits and check character only, not the region or birth date inside the number.
// The weighted sum modulo 11 picks the check character: a 1 followed by sixteen zeros sums to 7,
// and kCheck[7] is '5'.
bool AdPlatformStandin::idCardValid(std::string_view number) {
  static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCheck[] = "10X98765432";
  if (number.size() != 18) return false;
  int sum = 0;
  for (int i = 0; i < 17; ++i) {
    const char c = number[static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    sum += (c - '0') * kWeights[i];
  }
  char last = number[17];
  // A lower-case x is accepted as the check character for 10.
  if (last == 'x') last = 'X';
  return last == kCheck[sum % 11];
}

}  // namespace ws
