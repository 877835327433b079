#pragma once
// A rewarded-video advertising SDK as the game sees it: initialise, load a
// placement, ask whether it is ready, show it, and eight events.
//
// Events are raised through post() from whatever thread the SDK uses and
// reach their handlers only in dispatchEvents(), which the frame loop calls
// on the main thread. Handlers may therefore touch the scene, the HUD and the
// store.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ws::ads {

enum class AdEventKind { Loaded, LoadFailed, VideoStarted, VideoEnded, VideoPlayFailed, Clicked, Reward, Closed };
const char* adEventName(AdEventKind kind);

// What an event carries. Failure events fill errorCode and errorMessage.
struct AdEvent {
  AdEventKind kind = AdEventKind::Loaded;
  std::string placementId;
  int errorCode = 0;
  std::string errorMessage;
  // The SDK's callback information (ad source, reward name, ...); never
  // holds the application key.
  std::map<std::string, std::string> details;
};

// The details of an event as one line of JSON, for the log.
std::string detailsJson(const AdEvent& event);

class RewardedVideoService;
using AdHandler = std::function<void(RewardedVideoService& sender, const AdEvent& event)>;

// The single rewarded-video service of the SDK.
class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;

  // Handlers are kept in the order added; every event runs each of its
  // handlers once per time it was added.
  void addHandler(AdEventKind kind, AdHandler handler);
  size_t handlerCount(AdEventKind kind) const;

  virtual void setDebugLog(bool on) = 0;
  virtual void init(const std::string& appId, const std::string& appKey) = 0;
  // Ends in a Loaded or a LoadFailed event.
  virtual void load(const std::string& placementId, const std::map<std::string, std::string>& extras) = 0;
  virtual bool isReady(const std::string& placementId) const = 0;
  // Plays the advert: VideoStarted, Reward (when watched far enough),
  // VideoEnded and Closed, or VideoPlayFailed.
  virtual void show(const std::string& placementId) = 0;

  // Advances the SDK's own work by one frame (real seconds).
  virtual void update(float realDelta) {}

  // Queues an event; safe from any thread.
  void post(AdEvent event);
  // Runs the handlers of every queued event, in order. Main thread only.
  void dispatchEvents();
  size_t queuedEvents() const;

  // Different for every service made in this process (addresses get reused).
  uint64_t serial() const { return serial_; }

 private:
  static uint64_t nextSerial();
  const uint64_t serial_ = nextSerial();
  mutable std::mutex queueMutex_;
  std::vector<AdEvent> queue_;
  std::map<AdEventKind, std::vector<AdHandler>> handlers_;
};

// The process-wide service. Until one is installed it is a service that
// never fills (every load fails), so callers always see "not ready".
RewardedVideoService& rewardedVideo();
void installRewardedVideo(std::unique_ptr<RewardedVideoService> service);

}  // namespace ws::ads
