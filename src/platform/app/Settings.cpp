#include "platform/app/Settings.h"

#include <spdlog/spdlog.h>
#include <toml++/toml.h>

#include <cstdlib>

namespace ws {

Settings& settings() {
  static auto* s = new Settings();
  return *s;
}

static void flatten(const toml::table& t, const std::string& prefix, std::map<std::string, std::string>& out) {
  for (auto&& [k, v] : t) {
    std::string key = prefix.empty() ? std::string(k.str()) : prefix + "." + std::string(k.str());
    if (auto* sub = v.as_table()) {
      flatten(*sub, key, out);
    } else if (auto s = v.value<std::string>()) {
      out[key] = *s;
    } else if (auto b = v.value<bool>(); b && v.is_boolean()) {
      out[key] = *b ? "true" : "false";
    } else if (auto i = v.value<int64_t>(); i && v.is_integer()) {
      out[key] = std::to_string(*i);
    } else if (auto d = v.value<double>()) {
      out[key] = std::to_string(*d);
    }
  }
}

void Settings::load(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  // toml++ reports a bad file by throwing; a broken settings file must not stop the game.
  try {
    toml::table t = toml::parse_file(file.string());
    flatten(t, "", values_);
  } catch (const toml::parse_error& e) {
    spdlog::warn("settings file {} could not be read: {}", file.string(), std::string(e.description()));
  }
}

void Settings::loadEnvironment(char** envp) {
  if (!envp) return;
  const std::string prefix = "WILDSCOPE_";
  for (char** e = envp; *e; ++e) {
    std::string kv = *e;
    if (kv.rfind(prefix, 0) != 0) continue;
    auto eq = kv.find('=');
    if (eq == std::string::npos) continue;
    std::string key = kv.substr(prefix.size(), eq - prefix.size());
    for (char& c : key) c = c == '_' ? '.' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A double underscore stands for an underscore: WILDSCOPE_ADS_APP__KEY is ads.app_key.
    std::string fixed;
    for (size_t i = 0; i < key.size(); ++i) {
      if (key[i] == '.' && i + 1 < key.size() && key[i + 1] == '.') {
        fixed += '_';
        ++i;
      } else {
        fixed += key[i];
      }
    }
    values_[fixed] = kv.substr(eq + 1);
  }
}

bool Settings::setFromArgument(const std::string& kv) {
  auto eq = kv.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  values_[kv.substr(0, eq)] = kv.substr(eq + 1);
  return true;
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

int Settings::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  char* end = nullptr;
  long v = std::strtol(it->second.c_str(), &end, 10);
  return end && *end == 0 && !it->second.empty() ? static_cast<int>(v) : fallback;
}

double Settings::getDouble(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  char* end = nullptr;
  double v = std::strtod(it->second.c_str(), &end);
  return end && *end == 0 && !it->second.empty() ? v : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string& v = it->second;
  if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
  if (v == "0" || v == "false" || v == "no" || v == "off") return false;
  return fallback;
}

std::vector<std::string> Settings::keys() const {
  std::vector<std::string> r;
  for (auto& [k, v] : values_) r.push_back(k);
  return r;
}

bool Settings::isSecret(const std::string& key) {
  auto ends = [&](const char* s) {
    std::string x = s;
    return key.size() >= x.size() && key.compare(key.size() - x.size(), x.size(), x) == 0;
  };
  return key == "key" || ends(".key") || ends("_key") || ends("secret") || ends("password") || ends("token");
}

static std::filesystem::path homeDir() {
  const char* h = std::getenv("HOME");
  return h && *h ? std::filesystem::path(h) : std::filesystem::temp_directory_path();
}

std::filesystem::path Settings::defaultConfigFile() {
  const char* x = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base = x && *x ? std::filesystem::path(x) : homeDir() / ".config";
  return base / "wildscope" / "settings.toml";
}

std::filesystem::path Settings::defaultDataDir() {
  const char* x = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base = x && *x ? std::filesystem::path(x) : homeDir() / ".local" / "share";
  return base / "wildscope";
}

}  // namespace ws
