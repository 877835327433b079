/*
 * Keeps the process's one AppServices object and implements its non-virtual half. The setters
 * record what was asked and then call a virtual hook, which a runtime overrides to act on the
 * system. Web addresses are checked before they reach the browser hook, the device identifier is
 * derived from machine files, and the log switch works on spdlog's global level.
 */
#include "platform/app/AppServices.h"

#include <openssl/evp.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/app/Settings.h"

namespace ws {

// Made on first use and never deleted, so the services stay reachable while other statics are
// destroyed. Since setAppServices() ignores null, the slot is never empty; replacing the services
// destroys the old ones, so don't keep a reference across it.
static std::unique_ptr<AppServices>& slot() {
  static auto* s = new std::unique_ptr<AppServices>(std::make_unique<AppServices>());
  return *s;
}

AppServices& appServices() { return *slot(); }
void setAppServices(std::unique_ptr<AppServices> s) {
  if (s) slot() = std::move(s);
}

bool isWebUrl(const std::string& url) {
  std::string lower(url.size(), ' ');
  std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  size_t start = 0;
  if (lower.rfind("http://", 0) == 0)
    start = 7;
  else if (lower.rfind("https://", 0) == 0)
    start = 8;
  else
    return false;
  // Unsigned matters here: as signed chars, UTF-8 bytes would be negative and be refused as
  // control bytes.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  size_t hostEnd = url.find_first_of("/?#", start);
  std::string host = url.substr(start, hostEnd == std::string::npos ? std::string::npos : hostEnd - start);
  // Drop any user part so that the host itself is tested: u@h:80 leaves h:80, while :80 alone has
  // no host and is refused.
  if (auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
  return !host.empty() && host[0] != ':';
}

bool AppServices::openUrl(const std::string& url) {
  if (!isWebUrl(url)) {
    spdlog::warn("app: refused to open a non-web address");
    return false;
  }
  // Recorded before the launch, so the list also holds addresses whose launch failed.
  opened_.push_back(url);
  return launchBrowser(url);
}

void AppServices::setKeepScreenAwake(bool on) {
  awake_ = on;
  applyKeepScreenAwake(on);
}

void AppServices::setBusyIndicator(bool on) {
  busy_ = on;
  applyBusyIndicator(on);
}

void AppServices::setCursorLock(CursorLock mode) {
  if (mode == cursorLock_) return;
  cursorLock_ = mode;
  applyCursor(cursorLock_, cursorVisible_);
}

void AppServices::setCursorVisible(bool visible) {
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  applyCursor(cursorLock_, cursorVisible_);
}

std::string AppServices::productName() const { return settings().get("app.product_name", "Wildscope"); }
std::string AppServices::packageName() const { return settings().get("app.package_name", "org.wildscope.game"); }

static std::string readFirstLine(const char* path) {
  std::ifstream f(path);
  std::string line;
  if (f) std::getline(f, line);
  return line;
}

// Uses the first source that gives text. The result is the first 16 bytes of a SHA-256 digest as
// 32 hex digits, byte 0xA7 becoming "a7". Changing the product name setting changes the
// identifier.
std::string AppServices::deviceId() const {
  std::string machine = readFirstLine("/etc/machine-id");
  if (machine.empty()) machine = readFirstLine("/var/lib/dbus/machine-id");
  if (machine.empty()) machine = readFirstLine("/proc/sys/kernel/hostname");
  std::string text = machine + ":" + productName();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned len = 0;
  EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < 16 && i < len; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

void AppServices::setLogEnabled(bool on) {
  // A second "off" must not get further: it would save the level "off" and the log could not be
  // restored.
  if (on == logOn_) return;
  logOn_ = on;
  if (!on) {
    savedLevel_ = int(spdlog::get_level());
    spdlog::set_level(spdlog::level::off);
  } else {
    spdlog::set_level(savedLevel_ >= 0 ? spdlog::level::level_enum(savedLevel_) : spdlog::level::info);
  }
}

}  // namespace ws
