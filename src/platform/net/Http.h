#pragma once
// Asynchronous HTTP GET, polled once per frame. Nothing here blocks: get()
// queues a transfer and returns at once, poll() advances every transfer a
// little and returns.
//
// Error texts start with a word saying what went wrong:
//   "HTTP/1.1 500 Internal Server Error"   status >= 400 (the status line as sent)
//   "timeout: ..."                         connect or total time-out
//   "no connection: ..."                   resolve, connect, TLS or transfer failure
//   "refused: ..."                         address not allowed (plain http to a
//                                          non-loopback host not on the list, bad URL)
//   "too large: ..."                       body larger than the configured cap
//   "cancelled"                            cancel() or the client went away
// Error texts never contain the query of the address (it may carry personal data).

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ws {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpConfig {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{15000};
  std::size_t maxBodyBytes = 1 << 20;
  // Hosts (exact, case-insensitive names) that requests marked
  // HttpGetOptions::plainHttpListed may reach over plain http besides
  // loopback: the tracking host, which only speaks http.
  std::vector<std::string> plainHttpHosts;
  // Extra CA bundle for https (empty: the system store).
  std::string caFile;
  std::string userAgent = "Wildscope/1.0";
};

class HttpRequest {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  bool done() const { return done_; }
  // Finished with a status below 400 (and within the body cap).
  bool ok() const { return done_ && error_.empty(); }
  // HTTP status of the answer, 0 when none arrived.
  long status() const { return status_; }
  // Empty while pending and on success.
  const std::string& error() const { return error_; }
  const std::string& body() const { return body_; }

  // Stops the transfer at the next poll; the request ends with "cancelled".
  void cancel() { cancelRequested_ = true; }
  bool cancelRequested() const { return cancelRequested_; }

  // For HttpClient implementations: marks the request finished.
  void complete(long status, std::string body, std::string error);

 private:
  std::string url_;
  std::string body_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
  bool cancelRequested_ = false;
};

struct HttpGetOptions {
  // May use plain http to a host on HttpConfig::plainHttpHosts. Only the
  // request that needs it sets this: every other one to such a host still
  // needs https, so a listed host never lets personal data go in the clear.
  bool plainHttpListed = false;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a GET. A request refused up front (bad or disallowed address) is
  // returned already done. Dropping every reference to a pending request
  // aborts its transfer at the next poll.
  virtual std::shared_ptr<HttpRequest> get(std::string_view url, const HttpHeaders& headers = {},
                                           HttpGetOptions options = {}) = 0;
  // Advances all transfers without waiting; call once per frame.
  virtual void poll() = 0;
  // Transfers still running.
  virtual std::size_t pending() const = 0;
  virtual const HttpConfig& config() const = 0;
};

// The libcurl client (multi interface).
std::unique_ptr<HttpClient> makeHttpClient(HttpConfig config = {});

// The process-wide client polled by the frame loop. Made with the default
// config on first use unless one was installed.
HttpClient& http();
// Replaces the process-wide client (e.g. with one built from settings).
// Requests of the old one end as "cancelled".
void installHttp(std::unique_ptr<HttpClient> client);

// Whether plain http may be used for this host: loopback (127.0.0.0/8, ::1,
// "localhost"), or listed in config.plainHttpHosts when `listedHosts` (a
// request marked plainHttpListed). Host as in a URL, IPv6 in brackets or not.
bool plainHttpAllowed(std::string_view host, const HttpConfig& config, bool listedHosts = true);

}  // namespace ws
