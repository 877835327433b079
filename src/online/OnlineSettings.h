#pragma once
// Settings of the online services, and the application services they use
// (open a page, quit, who this device and app are).
//
// Every address and secret comes from ws::settings(); an empty value counts
// as not set. The signing key and the SDK key are never logged or shown.
#include <functional>
#include <optional>
#include <string>

namespace ws::online {

namespace setting {
inline constexpr const char* kDomain = "adplatform.domain";      // https origin of the ad platform
inline constexpr const char* kKey = "adplatform.key";            // signing key (secret)
inline constexpr const char* kPlacementId = "ads.placement_id";  // rewarded-video placement
inline constexpr const char* kAppId = "ads.app_id";              // application id at the SDK
inline constexpr const char* kAppKey = "ads.app_key";            // application key at the SDK (secret)
inline constexpr const char* kTrackingHost = "tracking.host";    // whole host; wins over the two below
inline constexpr const char* kTrackingProject = "tracking.project";
inline constexpr const char* kTrackingEndpoint = "tracking.endpoint";
inline constexpr const char* kPolicyServer = "policy.server";    // origin of the policy pages
inline constexpr const char* kStorePage = "links.store_page";    // the game's own store page
inline constexpr const char* kDeviceId = "app.device_id";
inline constexpr const char* kPackageName = "app.package_name";
inline constexpr const char* kProductName = "app.product_name";
}  // namespace setting

// A setting's value; "" when absent or empty.
std::string settingText(const char* name);

struct OnlineConfig {
  std::string domain;
  std::string key;
  std::string placementId;
  std::string appId;
  std::string appKey;
  // "project.endpoint", or tracking.host when set; "" when neither is.
  std::string trackingHost;
  std::string policyServer;

  static OnlineConfig fromSettings();
};

// A platform started by the game itself (the loopback stand-in), used when
// adplatform.domain is not set. Its key is kept here, never in the settings.
struct LocalPlatform {
  std::string domain;
  std::string key;
  std::string trackingHost;
};
void setLocalPlatform(std::optional<LocalPlatform> platform);

// Application services. Until the runtime wires real ones, opening a page
// and quitting are only logged.
struct AppHooks {
  std::function<void(const std::string& url)> openUrl;
  std::function<void()> quit;
};
void setAppHooks(AppHooks hooks);
void openUrl(const std::string& url);
void quitApplication();

// A stable id of this device for this game: app.device_id when set, else a
// hash of the machine id with the package name (the raw machine id never
// leaves the machine).
std::string deviceId();
std::string packageName();
std::string productName();

}  // namespace ws::online
