// The browser's Fetch API behind ws::HttpClient. Answers arrive between frames; poll() hands
// them to their requests, so a request completes inside poll() as with the desktop client.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <list>

#include "platform/net/Http.h"
#include "platform/web/WebHttp.h"

namespace ws {
namespace {

struct InPage {
  std::string origin;
  web::InPageHandler handler;
};

InPage& inPage() {
  // One instance for the whole page, shared by setInPageOrigin and every client. get() consults it
  // on each request, so a change affects later requests only.
  static InPage p;
  return p;
}

// Must stay alive and at the same address while its fetch runs, because the fetch's userData
// points at it. The header strings live here for the same reason: the request is given pointers
// into them.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  emscripten_fetch_t* fetch = nullptr;
  double started = 0;
  long timeoutMs = 0;
  std::size_t cap = 0;
  bool finished = false;
  long status = 0;
  std::string body;
  std::string error;
  std::vector<std::string> headerStore;
  std::vector<const char*> headerPointers;
};

// "http://host:port/path" -> scheme and host (without port); false when malformed.
bool splitUrl(const std::string& url, std::string& scheme, std::string& host) {
  const auto colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return false;
  scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::string authority = url.substr(colon + 3, url.find_first_of("/?#", colon + 3) - (colon + 3));
  // An '@' would put user information before the host, and cutting at the first ':' would then
  // return the user name as the host.
  if (authority.empty() || authority.find('@') != std::string::npos) return false;
  // A bracketed IPv6 address contains colons itself, so it is cut at ']' instead: "[::1]:80" gives
  // "[::1]", brackets kept.
  if (authority[0] == '[') {
    const auto end = authority.find(']');
    if (end == std::string::npos) return false;
    host = authority.substr(0, end + 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  return !host.empty();
}

class FetchHttpClient final : public HttpClient {
 public:
  explicit FetchHttpClient(HttpConfig config) : config_(std::move(config)) {
    const HttpConfig defaults;
    // A zero or negative time-out falls back to the default; with zero, the elapsed test in onDone
    // would label every failed connection a time-out.
    if (config_.totalTimeout.count() <= 0) config_.totalTimeout = defaults.totalTimeout;
  }

  ~FetchHttpClient() override {
    for (auto& t : transfers_) {
      if (t->fetch) close(*t);
      // Callers may still hold their requests after the client is gone, so each one is completed
      // here rather than left waiting forever.
      t->request->complete(0, {}, "cancelled");
    }
  }

  std::shared_ptr<HttpRequest> get(std::string_view urlView, const HttpHeaders& headers, HttpGetOptions options) override {
    std::string url(urlView);
    auto request = std::make_shared<HttpRequest>(url);
    std::string scheme, host;
    if (!splitUrl(url, scheme, host)) {
      request->complete(0, {}, "refused: malformed address");
      return request;
    }
    if (scheme != "https" && scheme != "http") {
      request->complete(0, {}, "refused: scheme " + scheme + " not supported");
      return request;
    }
    if (scheme == "http" && !plainHttpAllowed(host, config_, options.plainHttpListed)) {
      request->complete(0, {}, "refused: plain http to " + host + " is not allowed");
      return request;
    }
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->timeoutMs = static_cast<long>(config_.totalTimeout.count());
    t->cap = config_.maxBodyBytes;
    for (const auto& [name, value] : headers) {
      // A line break in a name or value could start a header of its own, and a colon in a name
      // would shift where the value begins. This runs before the in-page branch, so both routes
      // refuse the same headers.
      if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
        request->complete(0, {}, "refused: bad header " + name);
        return request;
      }
    }

    const InPage& p = inPage();
    if (p.handler && url.starts_with(p.origin) && (url.size() == p.origin.size() || url[p.origin.size()] == '/')) {
      std::string target = url.substr(p.origin.size());
      if (target.empty()) target = "/";
      std::string body;
      long status = 0;
      if (!p.handler(target, status, body)) status = 404;
      // The handler has already run, but the request is left incomplete; marking the transfer
      // finished lets poll() deliver it like a network answer. There is no fetch to close.
      t->finished = true;
      t->status = status;
      finishAnswer(*t, std::move(body), status >= 400 ? "HTTP/1.1 " + std::to_string(status) : std::string());
      transfers_.push_back(std::move(t));
      return request;
    }

    for (const auto& [name, value] : headers) {
      t->headerStore.push_back(name);
      t->headerStore.push_back(value);
    }
    // Pointers are taken only once headerStore is full, since a later push_back could reallocate
    // it and leave them dangling.
    for (const auto& s : t->headerStore) t->headerPointers.push_back(s.c_str());
    t->headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(config_.totalTimeout.count());
    // The array runs name, value, and so on up to a null: one header makes three entries, none
    // makes just the null, and then no array is passed.
    attr.requestHeaders = t->headerPointers.size() > 1 ? t->headerPointers.data() : nullptr;
    attr.userData = t.get();
    attr.onsuccess = onDone;
    attr.onerror = onDone;
    t->started = emscripten_get_now();
    t->fetch = emscripten_fetch(&attr, url.c_str());
    if (!t->fetch) {
      request->complete(0, {}, "no connection: the browser refused the request");
      return request;
    }
    transfers_.push_back(std::move(t));
    return request;
  }

  void poll() override {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      Transfer& t = **it;
      // A use count of 1 means only this transfer still holds the request, so nobody is left to
      // read the answer. Cancellation is tested before finished, so an answer that has arrived but
      // was not yet delivered is still reported as cancelled.
      if (t.request->cancelRequested() || t.request.use_count() == 1) {
        if (t.fetch) close(t);
        t.request->complete(0, {}, "cancelled");
        it = transfers_.erase(it);
      } else if (t.finished) {
        if (t.fetch) close(t);
        t.request->complete(t.status, std::move(t.body), std::move(t.error));
        it = transfers_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::size_t pending() const override { return transfers_.size(); }
  const HttpConfig& config() const override { return config_; }

 private:
  // Gives in-page answers the same size limit and error form as onDone gives network ones. An
  // oversized body is dropped, but the status already set stays.
  void finishAnswer(Transfer& t, std::string body, std::string statusError) {
    if (body.size() > config_.maxBodyBytes) {
      t.error = "too large: body over " + std::to_string(config_.maxBodyBytes) + " bytes";
      return;
    }
    t.body = std::move(body);
    t.error = std::move(statusError);
  }

  // Called by the browser (or by close() for a fetch still running).
  static void onDone(emscripten_fetch_t* f) {
    auto* t = static_cast<Transfer*>(f->userData);
    // A null userData marks a fetch being closed after its answer was taken; the finished test
    // keeps a second call from overwriting the first result.
    if (!t || t->finished) return;
    t->finished = true;
    t->status = f->status == 0xffff ? 0 : f->status;
    const double elapsed = emscripten_get_now() - t->started;
    if (f->status == 0) {
      // No answer at all: the browser does not say why beyond a time-out.
      t->error = elapsed >= double(t->timeoutMs) ? "timeout: no answer in " + std::to_string(t->timeoutMs) + " ms"
                                                 : "no connection: the browser's request failed";
      return;
    }
    // Copied out because closing the fetch frees its data, and poll() closes it before completing
    // the request.
    std::string body(f->data ? f->data : "", f->data ? std::size_t(f->numBytes) : 0);
    if (body.size() > t->cap) {
      t->error = "too large: body over " + std::to_string(t->cap) + " bytes";
      return;
    }
    // An error status keeps its body too, so the request receives both the server's answer and an
    // error such as "HTTP/1.1 404 Not Found".
    t->body = std::move(body);
    if (f->status >= 400)
      t->error = "HTTP/1.1 " + std::to_string(f->status) + (f->statusText[0] ? std::string(" ") + f->statusText : "");
  }

  static void close(Transfer& t) {
    emscripten_fetch_t* f = t.fetch;
    t.fetch = nullptr;
    // Closing a running fetch calls onDone, which needs a live transfer, so callers close before
    // they erase. For a finished one the pointer is cleared so that onDone returns at once.
    f->userData = t.finished ? nullptr : &t;
    emscripten_fetch_close(f);
  }

  HttpConfig config_;
  std::list<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(HttpConfig config) { return std::make_unique<FetchHttpClient>(std::move(config)); }

namespace web {
void setInPageOrigin(std::string origin, InPageHandler handler) {
  inPage().origin = std::move(origin);
  inPage().handler = std::move(handler);
}
}  // namespace web

}  // namespace ws
