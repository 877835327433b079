#include "online/OnlineSettings.h"

#include <spdlog/spdlog.h>

#include <fstream>

#include "online/AdPlatformRequest.h"
#include "platform/app/Settings.h"
#include "platform/net/Md5.h"

namespace ws::online {

std::string settingText(const char* name) { return settings().get(name); }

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
    if (!project.empty() && !endpoint.empty()) c.trackingHost = adplatform::trackingHost(project, endpoint);
  }
  if (c.domain.empty() && localPlatform()) {
    c.domain = localPlatform()->domain;
    c.key = localPlatform()->key;
    if (c.trackingHost.empty()) c.trackingHost = localPlatform()->trackingHost;
  }
  c.policyServer = settingText(setting::kPolicyServer);
  while (!c.policyServer.empty() && c.policyServer.back() == '/') c.policyServer.pop_back();
  return c;
}

static AppHooks& hooks() {
  static auto* h = new AppHooks();
  return *h;
}

void setAppHooks(AppHooks h) { hooks() = std::move(h); }

void openUrl(const std::string& url) {
  if (hooks().openUrl) {
    hooks().openUrl(url);
    return;
  }
  spdlog::info("open in browser: {}", url);
}

void quitApplication() {
  if (hooks().quit) {
    hooks().quit();
    return;
  }
  spdlog::info("quit requested");
}

static std::string readFirstLine(const char* path) {
  std::ifstream f(path);
  std::string line;
  if (f) std::getline(f, line);
  return line;
}

std::string deviceId() {
  std::string id = settingText(setting::kDeviceId);
  if (!id.empty()) return id;
  static const std::string derived = [] {
    std::string machine = readFirstLine("/etc/machine-id");
    if (machine.empty()) machine = readFirstLine("/var/lib/dbus/machine-id");
    if (machine.empty()) return std::string("unknown");
    return md5Hex(packageName() + ":" + machine);
  }();
  return derived;
}

std::string packageName() {
  std::string p = settingText(setting::kPackageName);
  return p.empty() ? std::string("com.wildscope.hunting") : p;
}

std::string productName() {
  std::string p = settingText(setting::kProductName);
  return p.empty() ? std::string("Wildscope") : p;
}

}  // namespace ws::online
