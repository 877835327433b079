#pragma once
// Settings of the online services.
//
// Every address and secret comes from ws::settings(); an empty value counts
// as not set. The signing key and the SDK key are never logged or shown.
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
inline constexpr const char* kPolicyServer = "policy.server";  // origin of the policy pages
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

}  // namespace ws::online
