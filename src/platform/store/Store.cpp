/*
 * Holds the one current store of the process in a function-local static and works out where the
 * save file goes. store() fills the empty slot with a memory store on first use; setStore()
 * replaces the content, which destroys the previous store.
 */
#include "platform/store/Store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace ws {
namespace {

std::unique_ptr<Store>& currentStore() {
  static std::unique_ptr<Store> current;
  return current;
}

std::filesystem::path homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // No HOME (started by a service manager, say): ask the user database.
  struct passwd pw {};
  struct passwd* found = nullptr;
  char buffer[4096];
  // The call also returns 0 when the user has no entry, hence the test of found. pw_dir points
  // into buffer, so it is copied into the returned path.
  if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return {};
}

}  // namespace

Store& store() {
  auto& current = currentStore();
  if (!current) current = makeMemoryStore();
  return *current;
}

void setStore(std::unique_ptr<Store> next) { currentStore() = next ? std::move(next) : makeMemoryStore(); }

std::filesystem::path defaultDataDir() {
  // Relative XDG paths are to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    std::filesystem::path p(xdg);
    if (p.is_absolute()) return p / "wildscope";
  }
  return homeDir() / ".local" / "share" / "wildscope";
}

std::filesystem::path defaultStoreFile() { return defaultDataDir() / "progress.db"; }

}  // namespace ws
