#pragma once
// A stand-in for the ad platform's web service, served over loopback on its
// own thread: login, real-name submission, the advert callback and the
// daily-active tracking endpoint. It checks signs and time stamps like the
// real service, issues user ids and keeps users in SQLite.
//
// Personal data: the true name and ID-card number are checked and dropped;
// a user row keeps only a verified flag and when it was set. Request records
// hold a salted hash in place of those two values. Nothing personal and not
// the key is ever logged.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ws {

enum class StandinEndpoint { Login, SetIdCard, Callback, Tracking };

// Fault switches, per endpoint; they apply from the next request on.
struct StandinBehaviour {
  // Answer with a refusal: errno 0 ("0" for login) and refuseMessage; the
  // tracking endpoint answers 403.
  bool refuse = false;
  std::string refuseMessage = "服务暂时不可用，请稍后再试";
  // HTTP 500.
  bool serverError = false;
  // 200 with a body that is not JSON.
  bool garbage = false;
  // Wait this long before answering; stop() cuts the wait short.
  std::chrono::milliseconds delay{0};
};

struct AdPlatformStandinConfig {
  // Signing key; empty means a fresh random one (see key()).
  std::string key;
  // SQLite file of the users, or ":memory:".
  std::string dbPath = ":memory:";
  // Loopback address to listen on and port (0: any free port).
  std::string bindHost = "127.0.0.1";
  std::uint16_t port = 0;
  // Accepted distance of a request's time stamp from the server clock.
  std::chrono::seconds timeWindow{300};
  // The server clock; empty reads the system clock. Tests fix it so a stamp near the edge
  // of the window cannot cross a second between being made and being checked.
  std::function<std::chrono::system_clock::time_point()> clock;
  // Whether users who have not passed the real-name check are asked for it.
  bool needRealName = true;
};

// One accepted (correctly signed) advert callback report.
struct StandinCallback {
  std::string userId;
  std::string position;
  std::string time;
  bool knownUser = false;
};

struct StandinTrackingEvent {
  std::string logStore;
  std::string apiVersion;
  std::string accountId;
  std::string packageName;
  std::string appName;
  std::string event;
  // Parameter names in the order sent.
  std::vector<std::string> order;
};

// Every request that reached an endpoint, in arrival order.
struct StandinRequest {
  StandinEndpoint endpoint = StandinEndpoint::Login;
  // Decoded parameters in the order sent; id_card and true_name values are
  // replaced by fingerprint(value).
  std::vector<std::pair<std::string, std::string>> params;
  std::string contentType;  // the request's Content-Type header
  // errno answered ("" when the answer had none: fault switch, tracking).
  std::string answeredErrno;
};

class AdPlatformStandin {
 public:
  explicit AdPlatformStandin(AdPlatformStandinConfig config = {});
  ~AdPlatformStandin();
  AdPlatformStandin(const AdPlatformStandin&) = delete;
  AdPlatformStandin& operator=(const AdPlatformStandin&) = delete;

  // Opens the store, binds and starts serving; false (and logged) on failure.
  bool start();
  // Stops serving and waits for the thread; safe to call twice.
  void stop();
  bool running() const;

  // Without a socket or a thread (the web build, where a page cannot listen): opens the
  // store, and answerInPage() serves the same endpoints. origin() is then only a name.
  bool startInPage();
  // Answers a GET of `target` (path and query) as the server would; false for an unknown
  // path.
  bool answerInPage(std::string_view target, long& status, std::string& body);

  std::uint16_t port() const;
  // "http://127.0.0.1:PORT": the `domain` to point the game at.
  std::string origin() const;
  // "127.0.0.1:PORT": the tracking host to point the game at.
  std::string trackingHost() const;
  // The signing key in use (32 lower-case hex digits when generated).
  const std::string& key() const;

  void setNeedRealName(bool on);
  // Answer every real-name submission with can_entry_game 0, valid or not.
  void setRejectRealName(bool on);
  void setBehaviour(StandinEndpoint endpoint, StandinBehaviour behaviour);
  void setBehaviourAll(StandinBehaviour behaviour);

  std::vector<StandinCallback> callbacks() const;
  std::vector<StandinTrackingEvent> trackingEvents() const;
  std::vector<StandinRequest> requests() const;
  void clearRecords();

  std::size_t userCount() const;
  bool userExists(std::string_view userId) const;
  bool userVerified(std::string_view userId) const;

  // Salted hash that stands for a personal value in the request records;
  // tests compare with it to see the value arrived intact.
  std::string fingerprint(std::string_view value) const;

  // 32 random lower-case hex digits.
  static std::string randomKey();
  // 18-character national ID number with a correct ISO 7064 MOD 11-2 check
  // character (the last may be 'X' or 'x').
  static bool idCardValid(std::string_view number);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ws
