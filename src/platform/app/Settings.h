#pragma once
// Settings: a TOML file in the user's config directory, overridden by the environment
// (WILDSCOPE_<KEY>, dots as underscores, upper case) and then by the command line.
// Secrets (signing key, SDK keys) come only from here and are never logged.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ws {

class Settings {
 public:
  // Loads the file (missing file: nothing), then the environment.
  void load(const std::filesystem::path& file);
  void loadEnvironment(char** envp);
  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  // "key=value" from the command line.
  bool setFromArgument(const std::string& kv);

  bool has(const std::string& key) const { return values_.count(key) > 0; }
  std::string get(const std::string& key, const std::string& fallback = {}) const;
  int getInt(const std::string& key, int fallback) const;
  double getDouble(const std::string& key, double fallback) const;
  bool getBool(const std::string& key, bool fallback) const;
  std::vector<std::string> keys() const;
  // Names that hold secrets: never printed.
  static bool isSecret(const std::string& key);

  static std::filesystem::path defaultConfigFile();
  static std::filesystem::path defaultDataDir();

 private:
  std::map<std::string, std::string> values_;
};

// The settings of this run.
Settings& settings();

}  // namespace ws
