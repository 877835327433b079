#include <spdlog/spdlog.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/Automation.h"
#include "app/WaitSteps.h"
#include "app/scenes/Scenes.h"
#include "content/Assets.h"
#include "content/prefabs/LayerTable.h"
#include "frontend/PlayerChoices.h"
#include "online/OnlineSettings.h"
#include "platform/ads/DesktopRewardedVideo.h"
#include "platform/app/Settings.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/physics/Physics.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiBuilder.h"
#include "standin/AdPlatformStandin.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebHttp.h"
#endif

namespace ws::scenes {

namespace {

// Lives for the world's whole life: drives the HTTP client and the advert
// SDK once a frame, and owns the loopback ad platform when the game runs
// one itself.
class OnlineServicesHost : public Component {
  WS_COMPONENT(OnlineServicesHost)
 public:
  explicit OnlineServicesHost(std::unique_ptr<AdPlatformStandin> standin) : standin_(std::move(standin)) {}
  ~OnlineServicesHost() override {
    if (standin_) {
      online::setLocalPlatform(std::nullopt);
#ifdef __EMSCRIPTEN__
      web::setInPageOrigin({}, {});
#endif
      standin_->stop();
    }
  }
  void update() override {
    // Saves queued behind another program's lock on the file are tried again.
    store().retryPending();
    http().poll();
    ads::RewardedVideoService& sdk = ads::rewardedVideo();
    sdk.update(world().time().unscaledDeltaTime);
    sdk.dispatchEvents();
  }

 private:
  std::unique_ptr<AdPlatformStandin> standin_;
};

// "host:port" -> "host"; bracketed IPv6 and bare names stay as they are.
std::string hostName(const std::string& host) {
  const auto colon = host.rfind(':');
  if (colon == std::string::npos || host.find(']') != std::string::npos) return host;
  const std::string port = host.substr(colon + 1);
  const bool digits = !port.empty() && port.find_first_not_of("0123456789") == std::string::npos;
  return digits ? host.substr(0, colon) : host;
}

std::unique_ptr<AdPlatformStandin> startLocalPlatform(bool headless) {
  const Settings& s = settings();
  AdPlatformStandinConfig cfg;
  // Users are kept between windowed runs, so a player passes the real-name check once.
  std::string db = s.get("standin.db");
  if (db.empty()) db = headless ? ":memory:" : (Settings::defaultDataDir() / "adplatform-standin.db").string();
  cfg.dbPath = db;
  cfg.needRealName = s.getBool("standin.need_real_name", true);
  auto standin = std::make_unique<AdPlatformStandin>(cfg);
#ifdef __EMSCRIPTEN__
  // A page cannot listen: the stand-in answers the page's own requests to its origin.
  if (!standin->startInPage()) {
    spdlog::error("the local ad platform did not start; online services are unavailable");
    return nullptr;
  }
  AdPlatformStandin* raw = standin.get();
  web::setInPageOrigin(standin->origin(), [raw](std::string_view target, long& status, std::string& body) {
    return raw->answerInPage(target, status, body);
  });
#else
  if (!standin->start()) {
    spdlog::error("the local ad platform did not start; online services are unavailable");
    return nullptr;
  }
#endif
  standin->setRejectRealName(s.getBool("standin.reject_real_name", false));
  online::setLocalPlatform(online::LocalPlatform{standin->origin(), standin->key(), standin->trackingHost()});
  return standin;
}

void installHttpFromSettings() {
  const Settings& s = settings();
  HttpConfig cfg;
  // 0 would mean no time-out at all to libcurl: a request could then hang for ever.
  constexpr int kMaxTimeoutMs = 600'000;
  cfg.connectTimeout = std::chrono::milliseconds(s.getInt("net.connect_timeout_ms", 5000, 1, kMaxTimeoutMs));
  cfg.totalTimeout = std::chrono::milliseconds(s.getInt("net.timeout_ms", 15000, 1, kMaxTimeoutMs));
  cfg.caFile = s.get("net.ca_file");
  // The log service's tracking interface speaks plain http only.
  const std::string tracking = online::OnlineConfig::fromSettings().trackingHost;
  if (!tracking.empty()) cfg.plainHttpHosts.push_back(hostName(tracking));
  installHttp(makeHttpClient(cfg));
}

void installAdsFromSettings() {
  const Settings& s = settings();
  ads::DesktopAdConfig cfg;
  cfg.fill = s.getBool("ads.standin.fill", true);
  cfg.loadFailure = s.getBool("ads.standin.load_failure", false);
  cfg.playFailure = s.getBool("ads.standin.play_failure", false);
  cfg.earlyClose = s.getBool("ads.standin.early_close", false);
  cfg.loadSeconds = static_cast<float>(s.getDouble("ads.standin.load_seconds", 0.5, 0, 600));
  cfg.advertSeconds = static_cast<float>(s.getDouble("ads.standin.seconds", 5.0, 0, 600));
  ads::installRewardedVideo(std::make_unique<ads::DesktopRewardedVideo>(cfg));
}

// A save that cannot be written is played from a copy: the player is told, at the top of the
// screen for the first seconds, that this run's progress is not kept. It takes no touches.
void showNotSavingNotice(World& w) {
  constexpr float kShownSeconds = 12.0f;
  GameObject* c = uib::canvas(w, "StoreNotice", 950);
  w.dontDestroyOnLoad(c);
  Image* band = uib::image(c, "Band", uib::kBottom, Vec2(0, 40), Vec2(1100, 64), {}, Vec4(0.05f, 0.05f, 0.08f, 0.8f));
  band->raycastTarget = false;
  uib::text(band->gameObject(), {.name = "NoticeText",
                                 .size = {1080, 60},
                                 .text = "进度未保存  PROGRESS IS NOT BEING SAVED",
                                 .fontSize = 36,
                                 .color = Vec4(1, 0.85f, 0.3f, 1)});
  w.destroy(c, kShownSeconds);
}

const bool kStepsAdded = [] {
  registerWaitSteps();
  return true;
}();

}  // namespace

void installEngine(World& w, bool headless) {
  (void)kStepsAdded;
  // Sounds and pictures first: scene builders look them up by name.
  content::layers::define();
  content::registerAssets();
  // Shots, walls and the ground animals' footing all need physics, in both runtimes.
  installPhysics(w);
  // The player's volumes and look choices from the last run.
  PlayerChoices::load().apply(w);
  // With no platform configured the game runs its own on loopback, so it
  // plays with no network at all.
  std::unique_ptr<AdPlatformStandin> standin;
  if (online::settingText(online::setting::kDomain).empty()) standin = startLocalPlatform(headless);
  installHttpFromSettings();
  installAdsFromSettings();
  GameObject* host = w.createObject("OnlineServices");
  host->addComponent<OnlineServicesHost>(std::move(standin));
  w.dontDestroyOnLoad(host);
  if (store().readOnlyCopy()) showNotSavingNotice(w);
}

}  // namespace ws::scenes
