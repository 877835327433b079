#pragma once
// The file store behind openSqliteStore(), exposed for start-up code and tests
// that want to know what happened to the file.
//
// File layout: two tables, ints(key, value) and strings(key, value), keyed by
// the exact bytes of the key (binary collation, so keys are case-sensitive).
// The file is marked with its own application id and schema version, so a
// database written by something else is recognised as not ours.
//
// WAL journal with synchronous=FULL: each write is its own committed
// transaction, fsynced before the call returns, and a process killed at any
// point leaves a file that opens with every completed write in it. A write
// never waits for another program's lock on the file: it is queued, with
// every later write behind it, and tried again with the next write and by
// retryPending(); what is still queued when the store closes gets a last,
// waiting try and one warning if that fails too.
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/store/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ws {

struct SqliteOpenReport {
  enum class Outcome {
    Opened,       // the file was usable (or new)
    Recovered,    // the file was unreadable, renamed aside, and a fresh one started
    Unavailable,  // nothing usable at that path (directory, no rights, locked, ...)
  };
  Outcome outcome = Outcome::Unavailable;
  std::filesystem::path setAsideAs;  // Recovered: where the old file now is
  std::string problem;               // Recovered/Unavailable: what went wrong
};

class SqliteStore final : public Store {
 public:
  // Returns null only with Outcome::Unavailable.
  static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file, SqliteOpenReport* report = nullptr);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int32_t getInt(const std::string& key) override;
  void setInt(const std::string& key, int32_t value) override;
  std::string getString(const std::string& key) override;
  void setString(const std::string& key, const std::string& value) override;
  void setAll(const std::vector<std::pair<std::string, StoredValue>>& writes) override;
  std::vector<std::pair<std::string, StoredValue>> writtenKeys() override;

  void retryPending() override;
  // Writes queued behind another program's lock.
  size_t waitingWrites();

  const std::filesystem::path& file() const { return file_; }
  // Keeps an open file descriptor (the instance lock) until the store closes.
  void holdLock(int fd) { instanceLock_ = fd; }

 private:
  SqliteStore(std::filesystem::path file, sqlite3* db, sqlite3_stmt* putInt, sqlite3_stmt* putString);
  using Writes = std::vector<std::pair<std::string, StoredValue>>;
  void write(Writes writes);
  int put(const std::string& key, const StoredValue& value);
  bool flushPending();
  static constexpr auto kRetryEvery = std::chrono::milliseconds(100);

  std::filesystem::path file_;
  sqlite3* db_;
  sqlite3_stmt* putInt_;
  sqlite3_stmt* putString_;
  // Reads are served from memory: the whole table is loaded at open and every
  // write updates it first, so a failed disk write still shows for this run.
  std::map<std::string, int32_t> ints_;
  std::map<std::string, std::string> strings_;
  bool writeFailing_ = false;
  bool waiting_ = false;
  std::deque<Writes> pending_;
  std::chrono::steady_clock::time_point nextRetry_{};
  int instanceLock_ = -1;
  std::mutex mutex_;
};

}  // namespace ws
