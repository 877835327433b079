#pragma once
// The whole game (headless, memory store) pointed at a stand-in ad platform
// the test owns, over real HTTP on loopback. The platform answers on its own
// thread, so frames are stepped with short real pauses until something has
// happened, with a cap.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "online/AdAutoLoad.h"
#include "online/AdPlatformRequest.h"
#include "online/Test.h"
#include "platform/ads/DesktopRewardedVideo.h"
#include "platform/app/Settings.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"
#include "standin/AdPlatformStandin.h"

namespace ws::onlinetest {

inline constexpr const char* kPlacement = "pl0123456789ab";
inline constexpr const char* kAppId = "ap0123456789ab";
inline constexpr const char* kAppKey = "k0123456789abcdefghijklmnopqrstuv";

// Captures every log line written while it lives.
class LogCapture {
 public:
  LogCapture() {
    sink_ = std::make_shared<spdlog::sinks::ostream_sink_mt>(out_);
    spdlog::default_logger()->sinks().push_back(sink_);
    level_ = spdlog::get_level();
    spdlog::set_level(spdlog::level::trace);
  }
  ~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    spdlog::set_level(level_);
  }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
  std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
  spdlog::level::level_enum level_;
};

class OnlineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    // One hand-stepped clock for the game's time stamps and the platform's check of them.
    clockSeconds = kStartSeconds;
    adplatform::setClock(clock);
    AdPlatformStandinConfig cfg;
    cfg.clock = clock;
    cfg.needRealName = false;
    platform = std::make_unique<AdPlatformStandin>(cfg);
    ASSERT_TRUE(platform->start());
    set("adplatform.domain", platform->origin());
    set("adplatform.key", platform->key());
    set("tracking.host", platform->trackingHost());
    set("ads.placement_id", kPlacement);
    set("ads.app_id", kAppId);
    set("ads.app_key", kAppKey);
    set("ads.standin.seconds", "5");
    set("ads.standin.load_seconds", "0.5");
    AdAutoLoad::OnRewardedAdCompletedEvent.clear();
  }

  void TearDown() override {
    game.reset();
    platform->stop();
    // Empty counts as not set.
    for (const std::string& k : written) settings().set(k, "");
    AdAutoLoad::OnRewardedAdCompletedEvent.clear();
    adplatform::setClock({});
  }

  void set(const std::string& key, const std::string& value) {
    settings().set(key, value);
    written.push_back(key);
  }

  // Makes the game (after the settings are final) and shows the start-up scene.
  void startGame(const std::function<void()>& beforeStart = {}) {
    GameOptions o;
    o.headless = true;
    o.memoryStore = true;
    game = std::make_unique<Game>(o);
    if (beforeStart) beforeStart();
    game->start();
  }

  World& world() { return game->world(); }
  ads::DesktopRewardedVideo& adSdk() { return dynamic_cast<ads::DesktopRewardedVideo&>(ads::rewardedVideo()); }

  // One frame of game time; counts the frames that end with a web request still in flight.
  // A client that blocked would finish its requests inside the frame, so a request that
  // takes a while is seen in flight over many frames only when nothing blocks.
  void frame() {
    world().frame(kFrame);
    if (http().pending() > 0) ++framesInFlight;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  // Frames with short real pauses until done() (true) or the cap (false).
  bool until(const std::function<bool()>& done, double capSeconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  GameObject* find(const std::string& nameOrPath) { return world().find(nameOrPath); }
  bool active(const std::string& name) { return find(name) != nullptr; }
  std::string text(const std::string& name) {
    GameObject* go = find(name);
    return go ? uiTextOf(go) : std::string("<missing " + name + ">");
  }
  Vec4 colour(const std::string& name) {
    GameObject* go = find(name);
    Text* t = go ? go->getComponent<Text>() : nullptr;
    return t ? t->color : Vec4(-1);
  }
  void click(const std::string& name) {
    GameObject* go = find(name);
    ASSERT_TRUE(go) << name;
    Button* b = go->getComponent<Button>();
    ASSERT_TRUE(b && b->isInteractable()) << name;
    b->click();
    frame();
  }
  void type(const std::string& field, const std::string& s) {
    GameObject* go = find(field);
    ASSERT_TRUE(go) << field;
    InputField* f = go->getComponent<InputField>();
    ASSERT_TRUE(f) << field;
    f->focus();
    f->setText("");
    f->appendText(s);
    f->blur();
    frame();
  }
  std::string scene() { return world().activeSceneName(); }

  // Agree and wait until the login has an answer that changed the screen.
  bool agreeAndReachMenu() {
    click("Agree");
    return until([&] { return scene() == ws::Test::kMenuScene && !world().isLoadPending(); });
  }

  std::vector<StandinRequest> requestsTo(StandinEndpoint e) const {
    std::vector<StandinRequest> r;
    for (auto& q : platform->requests())
      if (q.endpoint == e) r.push_back(q);
    return r;
  }

  std::unique_ptr<AdPlatformStandin> platform;
  std::unique_ptr<Game> game;
  std::vector<std::string> written;
  int framesInFlight = 0;

  static constexpr long long kStartSeconds = 1767000000;
  static inline std::atomic<long long> clockSeconds{kStartSeconds};
  static std::chrono::system_clock::time_point clock() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(clockSeconds.load()));
  }
};

inline std::string param(const StandinRequest& r, const std::string& name) {
  for (auto& [k, v] : r.params)
    if (k == name) return v;
  return "<absent>";
}
inline std::vector<std::string> names(const StandinRequest& r) {
  std::vector<std::string> n;
  for (auto& [k, v] : r.params) n.push_back(k);
  return n;
}

}  // namespace ws::onlinetest
