/*
 * Passes advert events from a service to its handlers through a queue, and holds the one service
 * the program uses. post() only stores an event under the mutex; dispatchEvents() later runs the
 * handlers on its caller's thread. The handler table is not covered by that mutex, so handlers
 * have to be added on the dispatching thread.
 */
#include "platform/ads/RewardedVideo.h"

#include <atomic>
#include <nlohmann/json.hpp>

namespace ws::ads {

const char* adEventName(AdEventKind kind) {
  switch (kind) {
    case AdEventKind::Loaded:
      return "loaded";
    case AdEventKind::LoadFailed:
      return "load failed";
    case AdEventKind::VideoStarted:
      return "video started";
    case AdEventKind::VideoEnded:
      return "video ended";
    case AdEventKind::VideoPlayFailed:
      return "video failed to play";
    case AdEventKind::Clicked:
      return "clicked";
    case AdEventKind::Reward:
      return "reward";
    case AdEventKind::Closed:
      return "closed";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

std::string detailsJson(const AdEvent& event) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : event.details) j[k] = v;
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

uint64_t RewardedVideoService::nextSerial() {
  // One counter for all services, starting at 1, so 0 is never handed out at the start.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

void RewardedVideoService::addHandler(AdEventKind kind, AdHandler handler) {
  // An empty handler is dropped, since calling it in dispatchEvents() would throw.
  if (handler) handlers_[kind].push_back(std::move(handler));
}

size_t RewardedVideoService::handlerCount(AdEventKind kind) const {
  auto it = handlers_.find(kind);
  return it == handlers_.end() ? 0 : it->second.size();
}

void RewardedVideoService::post(AdEvent event) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(event));
}

size_t RewardedVideoService::queuedEvents() const {
  std::lock_guard lock(queueMutex_);
  return queue_.size();
}

void RewardedVideoService::dispatchEvents() {
  std::vector<AdEvent> events;
  {
    // The lock covers only the swap, because a handler that calls post() needs the same mutex.
    // What it posts lands in the emptied queue and waits for the next dispatch.
    std::lock_guard lock(queueMutex_);
    events.swap(queue_);
  }
  for (const AdEvent& e : events) {
    auto it = handlers_.find(e.kind);
    if (it == handlers_.end()) continue;
    // A handler may add handlers or post events; those wait for later.
    const std::vector<AdHandler> current = it->second;
    for (const AdHandler& h : current) h(*this, e);
  }
}

namespace {

// No SDK: every load fails at once, nothing is ever ready.
class NoFillService final : public RewardedVideoService {
 public:
  void setDebugLog(bool) override {}
  void init(const std::string&, const std::string&) override {}
  void load(const std::string& placementId, const std::map<std::string, std::string>&) override {
    AdEvent e;
    e.kind = AdEventKind::LoadFailed;
    e.placementId = placementId;
    e.errorCode = -1;
    e.errorMessage = "no advertising SDK";
    post(std::move(e));
  }
  bool isReady(const std::string&) const override { return false; }
  void show(const std::string& placementId) override {
    AdEvent e;
    e.kind = AdEventKind::VideoPlayFailed;
    e.placementId = placementId;
    e.errorCode = -1;
    e.errorMessage = "no advertising SDK";
    post(std::move(e));
  }
};

std::unique_ptr<RewardedVideoService>& slot() {
  // Never deleted, so an installed service is not destroyed during static destruction at exit.
  static auto* s = new std::unique_ptr<RewardedVideoService>();
  return *s;
}

}  // namespace

RewardedVideoService& rewardedVideo() {
  auto& s = slot();
  if (!s) s = std::make_unique<NoFillService>();
  return *s;
}

// The previous service is destroyed here with its handlers and queued events, so references from
// rewardedVideo() end and handlers must be added again. Installing null brings back the no-fill
// service at the next rewardedVideo().
void installRewardedVideo(std::unique_ptr<RewardedVideoService> service) { slot() = std::move(service); }

}  // namespace ws::ads
