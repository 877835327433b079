/*
 * Collects the online services' settings into one OnlineConfig, filling gaps from a locally
 * started platform if one was registered. Since fromSettings() returns a copy, setLocalPlatform()
 * must run before it to have any effect.
 */
#include "online/OnlineSettings.h"

#include <spdlog/spdlog.h>

#include "online/AdPlatformRequest.h"
#include "platform/app/Settings.h"

namespace ws::online {

std::string settingText(const char* name) { return settings().get(name); }

// Allocated once and never freed, so it stays usable while other statics are destroyed at exit.
static std::optional<LocalPlatform>& localPlatform() {
  static auto* p = new std::optional<LocalPlatform>();
  return *p;
}

void setLocalPlatform(std::optional<LocalPlatform> platform) { localPlatform() = std::move(platform); }

OnlineConfig OnlineConfig::fromSettings() {
  OnlineConfig c;
  c.domain = settingText(setting::kDomain);
  // Addresses are joined as domain + path: a trailing "/" would double it.
  while (!c.domain.empty() && c.domain.back() == '/') c.domain.pop_back();
  c.key = settingText(setting::kKey);
  c.placementId = settingText(setting::kPlacementId);
  c.appId = settingText(setting::kAppId);
  c.appKey = settingText(setting::kAppKey);
  c.trackingHost = settingText(setting::kTrackingHost);
  if (c.trackingHost.empty()) {
    const std::string project = settingText(setting::kTrackingProject);
    const std::string endpoint = settingText(setting::kTrackingEndpoint);
    // Needs both halves; with one missing the host stays empty rather than becoming something like
    // "project.".
    if (!project.empty() && !endpoint.empty()) c.trackingHost = adplatform::trackingHost(project, endpoint);
  }
  // Domain and key switch together, because a key from the settings would not match the local
  // platform's signatures. A tracking host already found is kept.
  if (c.domain.empty() && localPlatform()) {
    c.domain = localPlatform()->domain;
    c.key = localPlatform()->key;
    if (c.trackingHost.empty()) c.trackingHost = localPlatform()->trackingHost;
  }
  c.policyServer = settingText(setting::kPolicyServer);
  while (!c.policyServer.empty() && c.policyServer.back() == '/') c.policyServer.pop_back();
  return c;
}

}  // namespace ws::online
