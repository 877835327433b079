/*
 * Keeps the one process-wide client, made on first use or installed, and decides which hosts may
 * be reached without TLS.
 */
#include "platform/net/Http.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace ws {

void HttpRequest::complete(long status, std::string body, std::string error) {
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  // ok() reads done_ together with an empty error_, so a failure must pass a non-empty error text.
  done_ = true;
}

namespace {

std::unique_ptr<HttpClient>& processClient() {
  static std::unique_ptr<HttpClient> client;
  return client;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal would otherwise read past a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

HttpClient& http() {
  auto& client = processClient();
  if (!client) client = makeHttpClient();
  return *client;
}

// Assigning destroys the old client, so references obtained from http() must not be kept across
// this call. Installing null makes the next http() build a default one.
void installHttp(std::unique_ptr<HttpClient> client) { processClient() = std::move(client); }

bool plainHttpAllowed(std::string_view host, const HttpConfig& config, bool listedHosts) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host.empty()) return false;
  // A trailing dot names the same host.
  if (host.back() == '.') host.remove_suffix(1);
  if (equalsIgnoreCase(host, "localhost")) return true;

  // inet_pton needs a terminated string, which a string_view does not promise.
  const std::string text(host);
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
    const auto first = reinterpret_cast<const unsigned char*>(&v4.s_addr)[0];
    if (first == 127) return true;
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6)) return true;

  return listedHosts && std::any_of(config.plainHttpHosts.begin(), config.plainHttpHosts.end(), [&](const std::string& allowed) {
           return !allowed.empty() && equalsIgnoreCase(allowed, host);
         });
}

}  // namespace ws
