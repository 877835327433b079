// libcurl multi-interface client behind ws::HttpClient.
#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/net/Http.h"

namespace ws {
namespace {

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string statusLine;
  std::size_t cap = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->body.size() + n > t->cap) {
    t->tooLarge = true;
    return CURL_WRITEFUNC_ERROR;
  }
  t->body.append(data, n);
  return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    // A 1xx interim answer is followed by the real one; the last line wins.
    t->statusLine.assign(line);
  }
  return n;
}

struct UrlParts {
  std::string scheme;
  std::string host;
};

// Parses with curl's own parser so the check sees the host curl will use.
bool parseUrl(const std::string& url, UrlParts& out) {
  CURLU* u = curl_url();
  if (!u) return false;
  bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  char* scheme = nullptr;
  char* host = nullptr;
  if (ok) ok = curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
  if (ok) ok = curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK;
  if (ok) {
    out.scheme = scheme;
    out.host = host;
    std::transform(out.scheme.begin(), out.scheme.end(), out.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(u);
  return ok;
}

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpConfig config) : config_(std::move(config)) {
    // libcurl reads 0 as "no limit": a silent server would then hold a request for ever.
    const HttpConfig defaults;
    if (config_.connectTimeout.count() <= 0) {
      spdlog::warn("http: connect time-out must be above 0 ms; using {} ms", defaults.connectTimeout.count());
      config_.connectTimeout = defaults.connectTimeout;
    }
    if (config_.totalTimeout.count() <= 0) {
      spdlog::warn("http: time-out must be above 0 ms; using {} ms", defaults.totalTimeout.count());
      config_.totalTimeout = defaults.totalTimeout;
    }
    globalInit();
    multi_ = curl_multi_init();
  }

  ~CurlHttpClient() override {
    for (auto& t : transfers_) {
      curl_multi_remove_handle(multi_, t->easy);
      t->request->complete(0, {}, "cancelled");
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
  }

  std::shared_ptr<HttpRequest> get(std::string_view urlView, const HttpHeaders& headers, HttpGetOptions options) override {
    std::string url(urlView);
    auto request = std::make_shared<HttpRequest>(url);

    UrlParts parts;
    if (!parseUrl(url, parts)) {
      request->complete(0, {}, "refused: malformed address");
      return request;
    }
    if (parts.scheme != "https" && parts.scheme != "http") {
      request->complete(0, {}, "refused: scheme " + parts.scheme + " not supported");
      return request;
    }
    if (parts.scheme == "http" && !plainHttpAllowed(parts.host, config_, options.plainHttpListed)) {
      request->complete(0, {}, "refused: plain http to " + parts.host + " is not allowed");
      return request;
    }

    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->cap = config_.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy || !multi_) {
      request->complete(0, {}, "no connection: client not initialised");
      return request;
    }
    for (const auto& [name, value] : headers) {
      // A header with CR or LF would split the request.
      if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
        request->complete(0, {}, "refused: bad header " + name);
        return request;
      }
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      t->headers = curl_slist_append(t->headers, line.c_str());
    }

    CURL* e = t->easy;
    // Every option is checked: one refused (a bad time-out, an old libcurl) must fail
    // this request rather than send it without the limit or check it asked for.
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
      if (rc == CURLE_OK) rc = curl_easy_setopt(e, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!config_.caFile.empty()) set(CURLOPT_CAINFO, config_.caFile.c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(config_.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(config_.totalTimeout.count()));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(config_.maxBodyBytes));
    set(CURLOPT_USERAGENT, config_.userAgent.c_str());
    if (t->headers) set(CURLOPT_HTTPHEADER, t->headers);
    set(CURLOPT_WRITEFUNCTION, onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(t.get()));
    set(CURLOPT_HEADERFUNCTION, onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(t.get()));
    set(CURLOPT_ERRORBUFFER, t->errorBuffer);
    set(CURLOPT_PRIVATE, static_cast<void*>(t.get()));
    if (rc != CURLE_OK) {
      request->complete(0, {}, std::string("no connection: request options refused: ") + curl_easy_strerror(rc));
      return request;
    }

    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
      request->complete(0, {}, "no connection: could not queue request");
      return request;
    }
    transfers_.push_back(std::move(t));
    return request;
  }

  void poll() override {
    if (transfers_.empty()) return;

    // Drop transfers nobody waits for any more.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      auto& t = *it;
      if (t->request->cancelRequested() || t->request.use_count() == 1) {
        curl_multi_remove_handle(multi_, t->easy);
        t->request->complete(0, {}, "cancelled");
        it = transfers_.erase(it);
      } else {
        ++it;
      }
    }

    int running = 0;
    curl_multi_perform(multi_, &running);

    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      finish(msg->easy_handle, msg->data.result);
    }
  }

  std::size_t pending() const override { return transfers_.size(); }
  const HttpConfig& config() const override { return config_; }

 private:
  void finish(CURL* easy, CURLcode result) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->easy == easy; });
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers_.erase(it);
    curl_multi_remove_handle(multi_, easy);

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const std::string detail = t->errorBuffer[0] ? std::string(t->errorBuffer) : curl_easy_strerror(result);

    std::string error;
    if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      error = "too large: body over " + std::to_string(t->cap) + " bytes";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      error = "timeout: " + detail;
    } else if (result != CURLE_OK) {
      error = "no connection: " + detail;
    } else if (status >= 400) {
      error = t->statusLine.empty() ? "HTTP " + std::to_string(status) : t->statusLine;
    }
    t->request->complete(status, std::move(t->body), std::move(error));
  }

  HttpConfig config_;
  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(HttpConfig config) { return std::make_unique<CurlHttpClient>(std::move(config)); }

}  // namespace ws
