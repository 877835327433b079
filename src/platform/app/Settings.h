#pragma once
// Settings: a TOML file in the user's config directory, overridden by the environment
// (WILDSCOPE_<KEY>, dots as underscores, upper case) and then by the command line.
// Secrets (signing key, SDK keys) come only from here and are never logged.
// This is ws::Settings, the program's settings; the menu's settings panel component is
// ws::frontend::Settings (frontend/Settings.h), a different class with the same name.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ws {

class Settings {
 public:
  // Bounds of a settings file, checked before it is parsed: a bigger or deeper file is
  // refused with a warning and its values are not used.
  static constexpr size_t kMaxFileBytes = 64 * 1024;
  static constexpr int kMaxNesting = 32;

  // Loads the file (missing file: nothing), then the environment.
  void load(const std::filesystem::path& file);
  // The same for text already read; `origin` names it in warnings.
  void loadText(const std::string& text, const std::string& origin);
  // How deeply the TOML text nests tables (dotted keys, headers, inline tables and
  // arrays), found without parsing it.
  static int nestingOf(const std::string& text);
  void loadEnvironment(char** envp);
  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  // "key=value" from the command line.
  bool setFromArgument(const std::string& kv);

  bool has(const std::string& key) const { return values_.count(key) > 0; }
  std::string get(const std::string& key, const std::string& fallback = {}) const;
  // Numbers: a value that is not a number, or lies outside [min, max], logs a warning
  // and gives the fallback.
  int getInt(const std::string& key, int fallback) const;
  int getInt(const std::string& key, int fallback, int min, int max) const;
  double getDouble(const std::string& key, double fallback) const;
  double getDouble(const std::string& key, double fallback, double min, double max) const;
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
