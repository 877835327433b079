#pragma once
// An advertising SDK the test drives by hand: adverts are ready on request and end only when
// the test says how, and the advertising service on an object of its own that outlives scenes.
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "online/AdAutoLoad.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/core/World.h"

namespace wstest {

class HandAds : public ws::ads::RewardedVideoService {
 public:
  bool ready = true;
  int shows = 0;
  void setDebugLog(bool) override {}
  void init(const std::string&, const std::string&) override {}
  void load(const std::string&, const std::map<std::string, std::string>&) override {}
  bool isReady(const std::string&) const override { return ready; }
  void show(const std::string&) override { ++shows; }
  enum class End { Paid, Closed, Failed };
  void finish(End how) {
    if (how == End::Failed) {
      post({ws::ads::AdEventKind::VideoPlayFailed});
    } else {
      if (how == End::Paid) post({ws::ads::AdEventKind::Reward});
      post({ws::ads::AdEventKind::Closed});
    }
    dispatchEvents();
  }
  void finish(bool paid) { finish(paid ? End::Paid : End::Closed); }
};

// Installs a HandAds as the SDK and puts the advertising service in the world.
inline HandAds* installHandAds(ws::World& w) {
  auto s = std::make_unique<HandAds>();
  HandAds* raw = s.get();
  ws::ads::installRewardedVideo(std::move(s));
  ws::AdAutoLoad::OnRewardedAdCompletedEvent.clear();
  if (!ws::AdAutoLoad::instance) w.createObject("AdAutoLoad")->addComponent<ws::AdAutoLoad>();
  ws::AdAutoLoad::instance->LoadRewardAD();  // attaches the service's handlers
  return raw;
}

// Puts the SDK back to none when the test ends.
struct HandAdsScope {
  HandAds* sdk;
  explicit HandAdsScope(ws::World& w) : sdk(installHandAds(w)) {}
  ~HandAdsScope() { ws::ads::installRewardedVideo(nullptr); }
  HandAds* operator->() const { return sdk; }
};

// Counts the reward reports sent ("Full URL" lines of the callback path) while it lives.
class ReportCounter {
 public:
  ReportCounter() : sink_(std::make_shared<Sink>()), level_(spdlog::get_level()) {
    spdlog::default_logger()->sinks().push_back(sink_);
    spdlog::set_level(spdlog::level::info);
  }
  ~ReportCounter() {
    auto& sinks = spdlog::default_logger()->sinks();
    std::erase(sinks, sink_);
    spdlog::set_level(level_);
  }
  int reports() const { return sink_->count; }

 private:
  struct Sink : spdlog::sinks::base_sink<std::mutex> {
    int count = 0;
    void sink_it_(const spdlog::details::log_msg& m) override {
      const std::string_view s(m.payload.data(), m.payload.size());
      if (s.starts_with("Full URL :") && s.find("/v1/ad/callback") != std::string_view::npos) ++count;
    }
    void flush_() override {}
  };
  std::shared_ptr<Sink> sink_;
  spdlog::level::level_enum level_;
};

}  // namespace wstest
