// libcurl multi-interface client behind ws::HttpClient.
//
// The transfers run on a worker thread of the client: libcurl can wait inside a call (its
// threaded resolver is joined when a transfer ends, so a name server that never answers
// holds that call until the resolver gives up), and no such wait may reach the frame loop.
// The requests themselves are only ever touched on the caller's thread: get() hands the
// worker a prepared transfer, poll() hands it cancellations and completes the requests whose
// outcomes it has posted.
#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/Http.h"

namespace ws {
namespace {

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  uint64_t id = 0;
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

struct Outcome {
  uint64_t id = 0;
  long status = 0;
  std::string body;
  std::string error;
};

Outcome outcomeOf(Transfer& t, CURLcode result) {
  Outcome o;
  o.id = t.id;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &o.status);
  const std::string detail = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_easy_strerror(result);
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    o.error = "too large: body over " + std::to_string(t.cap) + " bytes";
  } else if (result == CURLE_OPERATION_TIMEDOUT) {
    o.error = "timeout: " + detail;
  } else if (result != CURLE_OK) {
    o.error = "no connection: " + detail;
  } else if (o.status >= 400) {
    o.error = t.statusLine.empty() ? "HTTP " + std::to_string(o.status) : t.statusLine;
  }
  o.body = std::move(t.body);
  return o;
}

// What the client and its worker share. The worker keeps it alive: a worker still held in
// libcurl when the client goes away finishes on its own.
struct Shared {
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> incoming;
  std::vector<uint64_t> cancels;
  std::vector<Outcome> outcomes;
  bool stop = false;
  bool finished = false;
  std::condition_variable finishedCv;
};

void runTransfers(std::shared_ptr<Shared> shared) {
  Shared& sh = *shared;
  std::vector<std::unique_ptr<Transfer>> active;
  auto drop = [&](CURL* easy) {
    auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->easy == easy; });
    if (it == active.end()) return std::unique_ptr<Transfer>();
    std::unique_ptr<Transfer> t = std::move(*it);
    active.erase(it);
    curl_multi_remove_handle(sh.multi, easy);
    return t;
  };
  for (;;) {
    std::vector<std::unique_ptr<Transfer>> added;
    std::vector<uint64_t> cancels;
    {
      std::lock_guard lock(sh.mutex);
      if (sh.stop) break;
      added.swap(sh.incoming);
      cancels.swap(sh.cancels);
    }
    for (auto& t : added) {
      if (curl_multi_add_handle(sh.multi, t->easy) != CURLM_OK) {
        Outcome o{t->id, 0, {}, "no connection: could not queue request"};
        std::lock_guard lock(sh.mutex);
        sh.outcomes.push_back(std::move(o));
        continue;
      }
      active.push_back(std::move(t));
    }
    for (uint64_t id : cancels) {
      auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->id == id; });
      if (it != active.end()) drop((*it)->easy);
    }
    int running = 0;
    curl_multi_perform(sh.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(sh.multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      const CURLcode result = msg->data.result;
      if (std::unique_ptr<Transfer> t = drop(msg->easy_handle)) {
        Outcome o = outcomeOf(*t, result);
        std::lock_guard lock(sh.mutex);
        sh.outcomes.push_back(std::move(o));
      }
    }
    // Sleeps until a socket is ready, a time-out is due or the client calls.
    curl_multi_poll(sh.multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& t : active) curl_multi_remove_handle(sh.multi, t->easy);
  active.clear();
  curl_multi_cleanup(sh.multi);
  std::lock_guard lock(sh.mutex);
  sh.finished = true;
  sh.finishedCv.notify_all();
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
    shared_->multi = curl_multi_init();
    if (shared_->multi) worker_ = std::thread(runTransfers, shared_);
  }

  ~CurlHttpClient() override {
    for (auto& [id, request] : requests_) request->complete(0, {}, "cancelled");
    requests_.clear();
    if (!worker_.joinable()) return;
    std::unique_lock lock(shared_->mutex);
    shared_->stop = true;
    curl_multi_wakeup(shared_->multi);
    // A worker held in libcurl (a resolver that does not answer) is not waited for: it ends
    // by itself, with the state it shares.
    const bool ended = shared_->finishedCv.wait_for(lock, kShutdownWait, [&] { return shared_->finished; });
    lock.unlock();
    if (ended)
      worker_.join();
    else
      worker_.detach();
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
    t->id = nextId_++;
    t->cap = config_.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy || !worker_.joinable()) {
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

    requests_.emplace(t->id, request);
    {
      std::lock_guard lock(shared_->mutex);
      shared_->incoming.push_back(std::move(t));
    }
    curl_multi_wakeup(shared_->multi);
    return request;
  }

  void poll() override {
    if (requests_.empty()) return;

    // Drop transfers nobody waits for any more.
    std::vector<uint64_t> cancels;
    for (auto it = requests_.begin(); it != requests_.end();) {
      if (it->second->cancelRequested() || it->second.use_count() == 1) {
        it->second->complete(0, {}, "cancelled");
        cancels.push_back(it->first);
        it = requests_.erase(it);
      } else {
        ++it;
      }
    }

    std::vector<Outcome> outcomes;
    {
      std::lock_guard lock(shared_->mutex);
      outcomes.swap(shared_->outcomes);
      shared_->cancels.insert(shared_->cancels.end(), cancels.begin(), cancels.end());
    }
    if (!cancels.empty()) curl_multi_wakeup(shared_->multi);
    for (Outcome& o : outcomes) {
      auto it = requests_.find(o.id);
      if (it == requests_.end()) continue;  // cancelled meanwhile
      std::shared_ptr<HttpRequest> request = std::move(it->second);
      requests_.erase(it);
      request->complete(o.status, std::move(o.body), std::move(o.error));
    }
  }

  std::size_t pending() const override { return requests_.size(); }
  const HttpConfig& config() const override { return config_; }

 private:
  static constexpr auto kShutdownWait = std::chrono::milliseconds(250);

  HttpConfig config_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::thread worker_;
  uint64_t nextId_ = 1;
  std::map<uint64_t, std::shared_ptr<HttpRequest>> requests_;
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(HttpConfig config) { return std::make_unique<CurlHttpClient>(std::move(config)); }

}  // namespace ws
