/*
 * Keeps settings as text under dotted keys in one map, filled from a TOML file, the environment
 * and single arguments. A later source replaces the same key from an earlier one, so the order of
 * the load calls decides which wins. File text passes a size and a nesting check before the parser
 * sees it, and is merged only after it has been read whole. Conversion to numbers and bools
 * happens at each read, where text that does not fit gives the caller's fallback.
 */
#include "platform/app/Settings.h"

#include <spdlog/spdlog.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <vector>

namespace ws {

// Never deleted, so settings can still be read while other statics are destroyed.
Settings& settings() {
  static auto* s = new Settings();
  return *s;
}

// Joins nested table names with dots: c = 1 under [a.b] becomes "a.b.c" with the text "1". Arrays
// and dates match no branch and leave no entry. It recurses once per table level, which the
// nesting check in loadText() limits.
static void flatten(const toml::table& t, const std::string& prefix, std::map<std::string, std::string>& out) {
  for (auto&& [k, v] : t) {
    std::string key = prefix.empty() ? std::string(k.str()) : prefix + "." + std::string(k.str());
    // The kind first: reading a float as an integer is undefined for big values.
    if (auto* sub = v.as_table()) {
      flatten(*sub, key, out);
    } else if (auto* text = v.as_string()) {
      out[key] = text->get();
    } else if (auto* b = v.as_boolean()) {
      out[key] = b->get() ? "true" : "false";
    } else if (auto* i = v.as_integer()) {
      out[key] = std::to_string(i->get());
    } else if (auto* d = v.as_floating_point()) {
      char buf[40];
      // 17 significant digits let getDouble() read back the same double; 0.1 is stored as
      // 0.10000000000000001.
      std::snprintf(buf, sizeof buf, "%.17g", d->get());
      out[key] = buf;
    }
  }
}

namespace {

// Moves i past the string that starts at text[i] (basic, literal or multi-line).
void skipString(const std::string& text, size_t& i) {
  // The caller must stand on a quote. An unclosed multi-line string runs to the end of the text;
  // an unclosed single-line one stops at the newline, which is left for the caller to handle.
  const char q = text[i];
  if (text.compare(i, 3, std::string(3, q)) == 0) {
    const size_t end = text.find(std::string(3, q), i + 3);
    i = end == std::string::npos ? text.size() : end + 3;
    return;
  }
  // A backslash escapes the next character only in double-quoted strings; literal strings have no
  // escapes.
  for (++i; i < text.size() && text[i] != q && text[i] != '\n'; ++i)
    if (q == '"' && text[i] == '\\') ++i;
  if (i < text.size() && text[i] == q) ++i;
}

}  // namespace

// Measures depth in one pass without recursion, as header parts plus open brackets plus key parts.
// Under [a.b], the line c.d = [[1]] notes 2 + 2 = 4 at the equals sign, then 2 + 1 + 1 = 4 and 2 +
// 2 + 1 = 5 at the brackets, so the result is 5.
int Settings::nestingOf(const std::string& text) {
  int deepest = 0;
  int header = 0;          // parts of the last [table] header
  std::vector<char> open;  // '{' and '[' of the value being read
  bool lineStart = true;
  bool inKey = true;  // reading a key: at a line's start, or after '{' or ',' in an inline table
  int keyParts = 1;
  auto note = [&](int depth) { deepest = std::max(deepest, depth); };
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      skipString(text, i);
      lineStart = false;
    } else if (c == '#') {
      while (i < n && text[i] != '\n') ++i;
    } else if (c == '\n') {
      ++i;
      // Inside an open bracket a newline does not end the value, so no new key or header can start
      // there.
      if (open.empty()) {
        lineStart = inKey = true;
        keyParts = 1;
      }
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (lineStart && open.empty() && c == '[') {
      // [a.b.c] or [[a.b.c]]
      int parts = 1;
      for (++i; i < n && text[i] != ']' && text[i] != '\n';) {
        if (text[i] == '"' || text[i] == '\'') {
          skipString(text, i);
          continue;
        }
        // The second bracket of an array of tables counts as a level of its own: [[a.b]] gives 3.
        // Quoted parts are skipped above, so dots inside them do not count.
        if (text[i] == '.' || text[i] == '[') ++parts;
        ++i;
      }
      header = parts;
      note(header);
      lineStart = inKey = false;
    } else if (inKey) {
      lineStart = false;
      if (c == '.') ++keyParts;
      if (c == '=') {
        // For x = { a.b = 1 } the inner equals sign notes 0 + 1 + 2 = 3.
        note(header + static_cast<int>(open.size()) + keyParts);
        inKey = false;
        keyParts = 1;
      }
      ++i;
    } else {
      if (c == '{' || c == '[') {
        open.push_back(c);
        note(header + static_cast<int>(open.size()) + 1);
        if (c == '{') {
          inKey = true;
          keyParts = 1;
        }
      } else if ((c == '}' || c == ']') && !open.empty()) {
        open.pop_back();
      } else if (c == ',' && !open.empty() && open.back() == '{') {
        // After a comma an inline table expects another key, while an array expects another value.
        inKey = true;
        keyParts = 1;
      }
      ++i;
    }
  }
  return deepest;
}

// A missing file is normal and passes silently; one that exists but can't be opened or is too big
// is logged. In each case the values already held stay.
void Settings::load(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    spdlog::warn("settings file {} could not be opened; using the defaults", file.string());
    return;
  }
  // Read no more than one byte past the bound.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  // The extra byte tells a file of exactly the allowed size from a longer one.
  if (text.size() > kMaxFileBytes) {
    spdlog::warn("settings file {} is larger than {} bytes and was not read; using the defaults", file.string(), kMaxFileBytes);
    return;
  }
  loadText(text, file.string());
}

void Settings::loadText(const std::string& text, const std::string& origin) {
  // Checked here as well because text can arrive without going through load().
  if (text.size() > kMaxFileBytes) {
    spdlog::warn("settings file {} is larger than {} bytes and was not read; using the defaults", origin, kMaxFileBytes);
    return;
  }
  // The TOML parser recurses once per level: a deep file must not reach it.
  if (nestingOf(text) > kMaxNesting) {
    spdlog::warn("settings file {} nests deeper than {} levels and was not read; using the defaults", origin, kMaxNesting);
    return;
  }
  // toml++ reports a bad file by throwing; a broken settings file must not stop the game.
  try {
    toml::table t = toml::parse(text, origin);
    // Flattened into a map of its own, so a failure on the way leaves values_ untouched. Keys the
    // file does not name keep their earlier values.
    std::map<std::string, std::string> read;
    flatten(t, "", read);
    for (auto& [k, v] : read) values_[k] = v;
  } catch (const toml::parse_error& e) {
    spdlog::warn("settings file {} could not be read: {}", origin, std::string(e.description()));
  } catch (const std::exception& e) {
    spdlog::warn("settings file {} could not be read: {}", origin, e.what());
  }
}

// Takes the variables with the prefix and turns the rest of each name into a key. Names are
// lowercased, so a key with capitals can't be set this way.
void Settings::loadEnvironment(char** envp) {
  if (!envp) return;
  const std::string prefix = "WILDSCOPE_";
  for (char** e = envp; *e; ++e) {
    std::string kv = *e;
    if (kv.rfind(prefix, 0) != 0) continue;
    // The first equals sign ends the name; later ones belong to the value.
    auto eq = kv.find('=');
    if (eq == std::string::npos) continue;
    std::string key = kv.substr(prefix.size(), eq - prefix.size());
    for (char& c : key) c = c == '_' ? '.' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A double underscore stands for an underscore: WILDSCOPE_ADS_APP__KEY is ads.app_key.
    std::string fixed;
    // Pairs are taken from the left, so three underscores in a row give an underscore and then a
    // dot: A___B becomes a_.b.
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

// False means the text is not a key=value pair. A secret returns true although nothing is stored,
// since the argument was understood and a warning tells where to put it.
bool Settings::setFromArgument(const std::string& kv) {
  auto eq = kv.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  const std::string key = kv.substr(0, eq);
  if (isSecret(key)) {
    // The process list shows a command line to every user of the machine.
    std::string env = "WILDSCOPE_";
    // The reverse of the name mapping in loadEnvironment(); change the two together, or the
    // warning names a variable that sets another key.
    for (char c : key)
      env += c == '.'   ? std::string("_")
             : c == '_' ? std::string("__")
                        : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    spdlog::warn(
        "the secret setting {} was given on the command line, where every user can read it; it is ignored: "
        "put it in the settings file or in {}",
        key, env);
    return true;
  }
  values_[key] = kv.substr(eq + 1);
  return true;
}

// A key set to empty text returns that empty text, not the fallback, unlike the number getters.
std::string Settings::get(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

int Settings::getInt(const std::string& key, int fallback) const {
  return getInt(key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// A number out of range is not clamped: with a range of 0 to 10 and a fallback of 5, the text "11"
// gives 5.
int Settings::getInt(const std::string& key, int fallback, int min, int max) const {
  auto it = values_.find(key);
  // An empty value counts as not set.
  if (it == values_.end() || it->second.empty()) return fallback;
  const std::string& text = it->second;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would reject
  // a good number.
  errno = 0;
  // Parsed as long long so the range is checked before narrowing to int. The end pointer must
  // reach the terminator: "12abc" is refused.
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || !end || *end != 0 || errno == ERANGE || v < min || v > max) {
    // The value itself is left out: it may be a secret or garbage.
    spdlog::warn("setting {} is not a whole number from {} to {}; using {}", key, min, max, fallback);
    return fallback;
  }
  return static_cast<int>(v);
}

double Settings::getDouble(const std::string& key, double fallback) const {
  // The lower bound is minus max() because min() of a double is the smallest positive normal
  // value.
  return getDouble(key, fallback, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

double Settings::getDouble(const std::string& key, double fallback, double min, double max) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.empty()) return fallback;
  const std::string& text = it->second;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // NaN fails both comparisons, infinity the range.
  if (text.empty() || !end || *end != 0 || !(v >= min && v <= max)) {
    spdlog::warn("setting {} is not a number from {} to {}; using {}", key, min, max, fallback);
    return fallback;
  }
  return v;
}

// Matching is exact and in lower case: "TRUE" gives the fallback, without a warning. The words
// include the "true" and "false" that flatten() stores for TOML booleans.
bool Settings::getBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string& v = it->second;
  if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
  if (v == "0" || v == "false" || v == "no" || v == "off") return false;
  return fallback;
}

// Names only, in sorted order as the map holds them.
std::vector<std::string> Settings::keys() const {
  std::vector<std::string> r;
  for (auto& [k, v] : values_) r.push_back(k);
  return r;
}

// Judges by the end of the name: "ads.app_key" is secret, "ui.hotkey" is not, because "key" needs
// a dot or underscore before it. setFromArgument() relies on this to refuse values.
bool Settings::isSecret(const std::string& key) {
  auto ends = [&](const char* s) {
    std::string x = s;
    // The length test must come first: the sizes are unsigned, and a shorter key would wrap the
    // subtraction.
    return key.size() >= x.size() && key.compare(key.size() - x.size(), x.size(), x) == 0;
  };
  return key == "key" || ends(".key") || ends("_key") || ends("secret") || ends("password") || ends("token");
}

// An empty HOME counts as unset, and the system's temporary directory takes its place.
static std::filesystem::path homeDir() {
  const char* h = std::getenv("HOME");
  return h && *h ? std::filesystem::path(h) : std::filesystem::temp_directory_path();
}

// Only builds the path: nothing is created or checked here. An empty XDG_CONFIG_HOME counts as
// unset.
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
