#pragma once
// Persistent key/value store: 32-bit integers and strings by case-sensitive key.
//
// A key never written reads as 0 (int) or "" (string). Integer and string
// values live side by side: setInt("a", 1) and setString("a", "x") are two
// separate values, and neither write changes what the other getter returns.
// Every write is visible to later reads at once; on the file store it is also
// on disk when the call returns.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ws {

using StoredValue = std::variant<int32_t, std::string>;

class Store {
 public:
  virtual ~Store() = default;

  virtual int32_t getInt(const std::string& key) = 0;
  virtual void setInt(const std::string& key, int32_t value) = 0;
  virtual std::string getString(const std::string& key) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  // Several writes that stand or fall together: on the file store they are one transaction,
  // so a process killed half way leaves either all of them or none on disk.
  virtual void setAll(const std::vector<std::pair<std::string, StoredValue>>& writes) = 0;

  // A copy of a save that cannot be written (another game on it, locked, read-only, full, or
  // from a newer game): the run plays on, and nothing it does is saved.
  virtual bool readOnlyCopy() const { return false; }

  // Tries again the writes a file store holds queued behind another program's lock; the
  // frame loop calls it once a frame. Cheap when nothing waits.
  virtual void retryPending() {}

  // Every value ever written, sorted by key; where a key holds both an int and
  // a string, the int comes first. Meant for state dumps, not for game logic.
  virtual std::vector<std::pair<std::string, StoredValue>> writtenKeys() = 0;
};

// The SQLite file store. Creates the file (and its directory) when missing.
// A damaged or foreign file is renamed aside and a fresh one started; if the
// file can't be used at all, a warning is logged and an in-memory store is
// returned, so this never returns null and the game plays on either way.
std::unique_ptr<Store> openSqliteStore(const std::filesystem::path& file);

// A store that lives only as long as the object; for tests and fallbacks.
std::unique_ptr<Store> makeMemoryStore();

// The process-wide store used by game code. Until setStore() is called it is
// a memory store. setStore(nullptr) installs a fresh memory store. A reference
// from store() is invalid after the next setStore().
Store& store();
void setStore(std::unique_ptr<Store> next);

// $XDG_DATA_HOME/wildscope if XDG_DATA_HOME is an absolute path, otherwise
// ~/.local/share/wildscope.
std::filesystem::path defaultDataDir();
// defaultDataDir() / "progress.db".
std::filesystem::path defaultStoreFile();

}  // namespace ws
