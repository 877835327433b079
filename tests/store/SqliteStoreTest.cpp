// The file store's own promises: writes survive the process dying at any
// moment, a damaged file is set aside instead of crashing the game, and a
// path that can't hold a database falls back to memory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <thread>

#include "StoreTestSupport.h"
#include "platform/sqlite/SqliteStore.h"
#include "platform/store/Store.h"

namespace ws {
namespace {

namespace fs = std::filesystem;
using Outcome = SqliteOpenReport::Outcome;
using testing::LogCapture;
using testing::readFile;
using testing::ScratchDir;
using testing::writeFile;

void sqlExec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  std::string message = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::string randomBytes(size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(gen() & 0xff);
  return out;
}

class SqliteStoreFile : public ::testing::Test {
 public:
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

  std::unique_ptr<SqliteStore> open(Outcome expected) {
    SqliteOpenReport report;
    auto s = SqliteStore::open(file_, &report);
    EXPECT_EQ(report.outcome, expected) << report.problem;
    return s;
  }

  // Writes a few values through the store and closes it again.
  void writeProgress() {
    auto s = open(Outcome::Opened);
    ASSERT_TRUE(s);
    s->setInt("Level_Number", 4);
    s->setInt("TotalCoins", 990);
    s->setString("UnlockGuns", "03");
  }

 protected:
  std::vector<fs::path> setAsideFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_.path()))
      if (e.path().filename().string().find(".broken-") != std::string::npos) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }

  ScratchDir dir_;
  fs::path file_ = dir_ / "progress.db";
};

TEST_F(SqliteStoreFile, CreatesMissingDirectoriesAndRunsInWalMode) {
  file_ = dir_ / "data" / "wildscope" / "progress.db";
  auto s = open(Outcome::Opened);
  ASSERT_TRUE(s);
  s->setInt("Level_Unlock", 1);
  std::string header = readFile(file_);
  ASSERT_GE(header.size(), 100u);
  EXPECT_EQ(header.substr(0, 16), std::string("SQLite format 3\0", 16));
  // Bytes 18 and 19 of the header are 2 for a WAL database.
  EXPECT_EQ(header[18], 2);
  EXPECT_EQ(header[19], 2);
  EXPECT_TRUE(fs::exists(dir_ / "data" / "wildscope" / "progress.db-wal"));
}

enum class Death { Exit, Abort, Kill };

class SqliteStoreDeath : public SqliteStoreFile, public ::testing::WithParamInterface<Death> {};

// The child writes and dies without closing its connection; nothing it wrote
// before the write returned may be missing.
TEST_P(SqliteStoreDeath, WritesSurviveTheProcessDyingRightAfter) {
  writeProgress();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(ready[0]);
    struct rlimit noCore {
      0, 0
    };
    setrlimit(RLIMIT_CORE, &noCore);
    SqliteStore* s = SqliteStore::open(file_).release();  // never closed
    if (!s) _exit(3);
    s->setInt("TotalCoins", 1234);
    s->setString("UnlockGuns", "035");
    s->setInt("Level_Unlock", 5);
    switch (GetParam()) {
      case Death::Exit:
        _exit(0);
      case Death::Abort:
        abort();
      case Death::Kill:
        if (write(ready[1], "k", 1) != 1) _exit(4);
        for (;;) pause();
    }
  }
  close(ready[1]);
  if (GetParam() == Death::Kill) {
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(pid, SIGKILL);
  }
  close(ready[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  if (GetParam() == Death::Exit)
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  else
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

  auto s = open(Outcome::Opened);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->getInt("TotalCoins"), 1234);
  EXPECT_EQ(s->getString("UnlockGuns"), "035");
  EXPECT_EQ(s->getInt("Level_Unlock"), 5);
  EXPECT_EQ(s->getInt("Level_Number"), 4);
  EXPECT_TRUE(setAsideFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Deaths, SqliteStoreDeath, ::testing::Values(Death::Exit, Death::Abort, Death::Kill),
                         [](const auto& info) {
                           switch (info.param) {
                             case Death::Exit:
                               return std::string("Exit");
                             case Death::Abort:
                               return std::string("Abort");
                             case Death::Kill:
                               return std::string("Kill");
                           }
                           return std::string();
                         });

class SqliteStoreBurstKill : public SqliteStoreFile, public ::testing::WithParamInterface<int> {};

// A child writes as fast as it can and reports each completed write; it is
// killed at an arbitrary point, often in the middle of a write or a WAL
// checkpoint. The file must open cleanly holding the last reported value (or
// the one after it, whose report was cut off).
TEST_P(SqliteStoreBurstKill, KillMidBurstKeepsEveryReportedWrite) {
  const int killAfter = GetParam();
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(acks[0]);
    SqliteStore* s = SqliteStore::open(file_).release();
    if (!s) _exit(3);
    for (int32_t i = 1;; ++i) {
      s->setInt("n", i);
      s->setString("s" + std::to_string(i % 50), std::string(200, static_cast<char>('a' + i % 26)));
      if (write(acks[1], &i, sizeof i) != sizeof i) _exit(4);
    }
  }
  close(acks[1]);
  int32_t last = 0, got = 0;
  while (last < killAfter && read(acks[0], &got, sizeof got) == sizeof got) last = got;
  kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself: " << status;
  while (read(acks[0], &got, sizeof got) == sizeof got) last = got;
  close(acks[0]);
  ASSERT_GE(last, killAfter);

  auto s = open(Outcome::Opened);
  ASSERT_TRUE(s);
  const int32_t n = s->getInt("n");
  EXPECT_TRUE(n == last || n == last + 1) << "stored " << n << ", last reported " << last;
  EXPECT_EQ(s->getString("s" + std::to_string(last % 50)), std::string(200, static_cast<char>('a' + last % 26)));
}

// 1 and 40 die while the log is short; 1500 is past the first automatic checkpoint.
INSTANTIATE_TEST_SUITE_P(KillPoints, SqliteStoreBurstKill, ::testing::Values(1, 40, 1500));

struct Damage {
  const char* name;
  std::function<void(SqliteStoreFile&, const fs::path&)> apply;
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class SqliteStoreDamage : public SqliteStoreFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(SqliteStoreDamage, DamagedFileIsSetAsideAndAFreshStoreStarts) {
  GetParam().apply(*this, file_);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const std::string original = readFile(file_);

  LogCapture log;
  SqliteOpenReport report;
  auto s = SqliteStore::open(file_, &report);
  ASSERT_TRUE(s);
  EXPECT_EQ(report.outcome, Outcome::Recovered);
  EXPECT_FALSE(report.problem.empty());

  ASSERT_EQ(setAsideFiles().size(), 1u);
  EXPECT_EQ(report.setAsideAs, setAsideFiles()[0]);
  EXPECT_TRUE(std::regex_match(report.setAsideAs.filename().string(), std::regex(R"(progress\.db\.broken-\d{8}T\d{6}Z)")))
      << report.setAsideAs;
  EXPECT_TRUE(readFile(report.setAsideAs) == original) << "set-aside copy differs from the damaged file";
  EXPECT_TRUE(log.contains("warning", report.setAsideAs.string())) << ::testing::PrintToString(log.lines());

  // The fresh store starts empty and keeps what is written to it.
  EXPECT_TRUE(s->writtenKeys().empty());
  EXPECT_EQ(s->getInt("TotalCoins"), 0);
  s->setInt("TotalCoins", 10);
  s.reset();
  auto again = open(Outcome::Opened);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getInt("TotalCoins"), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, SqliteStoreDamage,
    ::testing::Values(Damage{"RandomBytes", [](SqliteStoreFile&, const fs::path& f) { writeFile(f, randomBytes(8192, 7)); }},
                      Damage{"ShortText", [](SqliteStoreFile&, const fs::path& f) { writeFile(f, "not a database"); }},
                      Damage{"HeaderThenGarbage",
                             [](SqliteStoreFile&, const fs::path& f) {
                               writeFile(f, std::string("SQLite format 3\0", 16) + randomBytes(3 * 4096, 11));
                             }},
                      Damage{"ForeignDatabase",
                             [](SqliteStoreFile&, const fs::path& f) {
                               sqlExec(f,
                                       "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1,'a');");
                             }},
                      Damage{"MissingTable",
                             [](SqliteStoreFile& t, const fs::path& f) {
                               t.writeProgress();
                               sqlExec(f, "DROP TABLE strings");
                             }},
                      Damage{"OverwrittenTablePage",
                             [](SqliteStoreFile& t, const fs::path& f) {
                               t.writeProgress();
                               std::string bytes = readFile(f);
                               ASSERT_GE(bytes.size(), 3u * 4096);
                               bytes.replace(4096, 4096, std::string(4096, '\xff'));
                               writeFile(f, bytes);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// One odd value is skipped with a warning; the file, its integrity intact and ours, is kept
// with everything else in it.
TEST_F(SqliteStoreFile, AnOddValueIsSkippedAndTheSaveKept) {
  struct Case {
    const char* what;
    const char* sql;
    const char* skippedKey;
  };
  const Case cases[] = {
      {"text in an integer row", "UPDATE ints SET value = 'abc' WHERE key = 'Level_Number'", "Level_Number"},
      {"beyond 32 bits under an unused key", "INSERT INTO ints VALUES('Unused', 9999999999)", "Unused"},
      {"a fraction in an integer row", "UPDATE ints SET value = 2.5 WHERE key = 'Level_Number'", "Level_Number"},
      {"a blob in a string row", "INSERT INTO strings VALUES('Blob', x'00ff')", "Blob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file_);
    writeProgress();
    sqlExec(file_, c.sql);
    LogCapture log;
    auto s = open(Outcome::Opened);
    ASSERT_TRUE(s);
    EXPECT_TRUE(setAsideFiles().empty());
    EXPECT_EQ(s->getInt("TotalCoins"), 990);
    EXPECT_EQ(s->getString("UnlockGuns"), "03");
    EXPECT_EQ(s->getInt(c.skippedKey), 0);
    EXPECT_TRUE(log.contains("warning", c.skippedKey)) << ::testing::PrintToString(log.lines());
    // The key is ours to write again.
    s->setInt(c.skippedKey, 5);
    s.reset();
    EXPECT_EQ(open(Outcome::Opened)->getInt(c.skippedKey), 5);
  }
}

// A save from a newer game is neither damaged nor ours to change: played read-only.
TEST_F(SqliteStoreFile, ASaveFromANewerGameIsPlayedReadOnly) {
  writeProgress();
  sqlExec(file_, "PRAGMA user_version = 2");
  const std::string before = readFile(file_);
  LogCapture log;
  EXPECT_EQ(open(Outcome::Unavailable), nullptr);
  auto s = openSqliteStore(file_);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->getInt("TotalCoins"), 990);
  s->setInt("TotalCoins", 1);
  s.reset();
  EXPECT_TRUE(setAsideFiles().empty());
  EXPECT_TRUE(readFile(file_) == before) << "the newer save was changed";
  EXPECT_TRUE(log.contains("warning", "not being saved"));
}

// A data directory that cannot be written at start (read-only, or the file locked by
// another program) plays on a read-only copy of what the file holds, and says so.
TEST_F(SqliteStoreFile, AnUnwritableSavePlaysOnAReadOnlyCopy) {
  if (geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
  writeProgress();
  {
    auto s = open(Outcome::Opened);
    s->setInt("TotalCoins", 4321);
    s->setInt("Level_Number", 7);
  }
  fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(file_, fs::perms::owner_read);
  LogCapture log;
  auto s = openSqliteStore(file_);
  fs::permissions(dir_.path(), fs::perms::owner_all);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->getInt("TotalCoins"), 4321);
  EXPECT_EQ(s->getInt("Level_Number"), 7);
  EXPECT_TRUE(log.contains("warning", "not being saved")) << ::testing::PrintToString(log.lines());
  EXPECT_TRUE(setAsideFiles().empty());
}

// Another program holding the file's lock never holds a write: it returns at once, reads see
// it, and it reaches the file in order once the lock is gone; one that never can warns once.
TEST_F(SqliteStoreFile, WritesMeetingALockQueueAndLandInOrder) {
  for (bool released : {true, false}) {
    SCOPED_TRACE(released ? "lock released" : "lock kept");
    fs::remove(file_);
    writeProgress();
    auto s = open(Outcome::Opened);
    ASSERT_TRUE(s);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    const auto t0 = std::chrono::steady_clock::now();
    s->setInt("TotalCoins", 1);
    s->setAll({{"TotalCoins", int32_t{2}}, {"UnlockGuns", std::string("031")}});
    s->setInt("TotalCoins", 3);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(ms, 100.0) << "the writes waited for the lock";
    EXPECT_EQ(s->getInt("TotalCoins"), 3);
    EXPECT_EQ(s->waitingWrites(), 3u);
    if (released) {
      sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      s->retryPending();
      EXPECT_EQ(s->waitingWrites(), 0u);
      sqlite3_close(other);
      s.reset();
      auto again = open(Outcome::Opened);
      EXPECT_EQ(again->getInt("TotalCoins"), 3) << "an earlier write landed after a later one";
      EXPECT_EQ(again->getString("UnlockGuns"), "031");
      EXPECT_FALSE(log.contains("warning", "could not be saved"));
    } else {
      s.reset();  // its last try waits 2 s for the lock
      const std::vector<std::string> lines = log.lines();
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                              [](const auto& l) { return l.find("could not be saved") != std::string::npos; }),
                1);
      sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(other);
      auto again = open(Outcome::Opened);
      EXPECT_EQ(again->getInt("TotalCoins"), 990) << "nothing half written";
    }
  }
}

TEST_F(SqliteStoreFile, DamagedFileTakesItsLogAndSharedMemoryFilesAside) {
  const std::string wal = randomBytes(5000, 3), shm = randomBytes(32768, 5);
  writeFile(file_, randomBytes(8192, 1));
  writeFile(dir_ / "progress.db-wal", wal);
  writeFile(dir_ / "progress.db-shm", shm);
  SqliteOpenReport report;
  auto s = SqliteStore::open(file_, &report);
  ASSERT_TRUE(s);
  ASSERT_EQ(report.outcome, Outcome::Recovered);
  EXPECT_TRUE(readFile(report.setAsideAs.string() + "-wal") == wal) << "-wal not set aside intact";
  EXPECT_TRUE(readFile(report.setAsideAs.string() + "-shm") == shm) << "-shm not set aside intact";
  // Whatever log sits beside the fresh file now is its own.
  if (fs::exists(dir_ / "progress.db-wal")) {
    EXPECT_FALSE(readFile(dir_ / "progress.db-wal") == wal) << "the damaged log is still beside the fresh file";
  }
  s->setString("UserId", "u1");
  s.reset();
  auto again = open(Outcome::Opened);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getString("UserId"), "u1");
}

TEST_F(SqliteStoreFile, SecondDamageInTheSameSecondKeepsBothCopies) {
  writeFile(file_, "first damage");
  ASSERT_TRUE(open(Outcome::Recovered));
  writeFile(file_, "second damage");
  ASSERT_TRUE(open(Outcome::Recovered));
  auto aside = setAsideFiles();
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {readFile(aside[0]), readFile(aside[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(SqliteStoreFile, EmptyFileIsANewStoreNotDamage) {
  // What a process killed before its first write can leave behind.
  writeFile(file_, "");
  auto s = open(Outcome::Opened);
  ASSERT_TRUE(s);
  s->setInt("isFirst", 1);
  EXPECT_TRUE(setAsideFiles().empty());
}

// Another connection (a second game, a backup tool) holds the file's lock: the file is
// healthy, so it is never set aside; the game plays on from memory and the progress is there
// once the lock is gone.
struct Lock {
  const char* name;
  const char* sql;  // run and held open by the other connection
};
void PrintTo(const Lock& l, std::ostream* os) { *os << l.name; }

class SqliteStoreLocked : public SqliteStoreFile, public ::testing::WithParamInterface<Lock> {};

TEST_P(SqliteStoreLocked, ALockedFileIsLeftAloneAndKeepsItsProgress) {
  writeProgress();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, GetParam().sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);

  LogCapture log;
  SqliteOpenReport report;
  EXPECT_EQ(SqliteStore::open(file_, &report), nullptr);
  EXPECT_EQ(report.outcome, Outcome::Unavailable) << report.problem;
  EXPECT_TRUE(setAsideFiles().empty());
  auto fallback = openSqliteStore(file_);
  ASSERT_TRUE(fallback);
  EXPECT_TRUE(log.contains("warning", "memory"));
  // Played from what the file holds, not as a new player.
  EXPECT_EQ(fallback->getInt("TotalCoins"), 990);
  EXPECT_EQ(fallback->getString("UnlockGuns"), "03");
  fallback.reset();

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  auto again = open(Outcome::Opened);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getInt("TotalCoins"), 990);
  EXPECT_EQ(again->getString("UnlockGuns"), "03");
}

INSTANTIATE_TEST_SUITE_P(
    Locks, SqliteStoreLocked,
    ::testing::Values(Lock{"ExclusiveLockingMode",
                           "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE ints SET value = 1 WHERE key = 'x';"},
                      Lock{"WriteTransactionHeld", "BEGIN EXCLUSIVE; UPDATE ints SET value = 1 WHERE key = 'x';"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnusablePath {
  const char* name;
  std::function<fs::path(const ScratchDir&)> make;
};
void PrintTo(const UnusablePath& p, std::ostream* os) { *os << p.name; }

class SqliteStoreUnusable : public ::testing::TestWithParam<UnusablePath> {
 protected:
  ScratchDir dir_;
};

TEST_P(SqliteStoreUnusable, FallsBackToMemoryWithoutTouchingThePath) {
  const fs::path file = GetParam().make(dir_);
  const auto before = fs::status(file).type();

  LogCapture log;
  SqliteOpenReport report;
  EXPECT_EQ(SqliteStore::open(file, &report), nullptr);
  EXPECT_EQ(report.outcome, Outcome::Unavailable);
  EXPECT_FALSE(report.problem.empty());
  EXPECT_TRUE(log.contains("error", file.string())) << ::testing::PrintToString(log.lines());
  EXPECT_EQ(fs::status(file).type(), before);

  auto s = openSqliteStore(file);
  ASSERT_TRUE(s);
  s->setInt("TotalCoins", 30);
  EXPECT_EQ(s->getInt("TotalCoins"), 30);
  EXPECT_TRUE(log.contains("warning", "memory"));
}

INSTANTIATE_TEST_SUITE_P(Paths, SqliteStoreUnusable,
                         ::testing::Values(UnusablePath{"PathIsADirectory",
                                                        [](const ScratchDir& d) {
                                                          fs::create_directories(d / "progress.db" / "inside");
                                                          return d / "progress.db";
                                                        }},
                                           UnusablePath{"ParentIsAFile",
                                                        [](const ScratchDir& d) {
                                                          writeFile(d / "wildscope", "a file where the data dir should be");
                                                          return d / "wildscope" / "progress.db";
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets an environment variable for one scope, or unsets it with nullptr.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvOverride() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StoreDataDir, FollowsXdgDataHomeOrFallsBackToHome) {
  struct Case {
    const char* xdg;
    const char* expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/xdg/data/wildscope"},
      {nullptr, "/home/hunter/.local/share/wildscope"},
      {"", "/home/hunter/.local/share/wildscope"},
      {"relative/data", "/home/hunter/.local/share/wildscope"},
  };
  EnvOverride home("HOME", "/home/hunter");
  for (const Case& c : cases) {
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(defaultDataDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    EXPECT_EQ(defaultStoreFile(), fs::path(c.expected) / "progress.db");
  }
}

TEST(CurrentStore, SwapsBetweenFileAndMemoryStores) {
  ScratchDir dir;
  setStore(nullptr);
  store().setInt("Level_Number", 7);
  EXPECT_EQ(store().getInt("Level_Number"), 7);

  setStore(openSqliteStore(dir / "progress.db"));
  EXPECT_EQ(store().getInt("Level_Number"), 0);
  store().setInt("TotalCoins", 120);

  setStore(nullptr);  // closes the file store
  EXPECT_TRUE(store().writtenKeys().empty());
  auto reopened = SqliteStore::open(dir / "progress.db");
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->getInt("TotalCoins"), 120);
}

}  // namespace
}  // namespace ws

namespace ws {
namespace {

// Several game instances on one data directory: each write waits for the others'
// locks instead of being dropped.
TEST_F(SqliteStoreFile, ConcurrentInstancesLoseNoWrite) {
  constexpr int kInstances = 3, kWrites = 100;
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> children;
  for (int c = 0; c < kInstances; ++c) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(go[1]);
      char x;
      if (read(go[0], &x, 1) != 0) _exit(5);  // all start together, when the pipe closes
      auto s = SqliteStore::open(file_);
      if (!s) _exit(3);
      for (int i = 0; i < kWrites; ++i) {
        s->setInt("k" + std::to_string(c) + "_" + std::to_string(i), i + 1);
        s->setString("last", std::to_string(c));
      }
      // A write that met another instance's lock waits in the queue until the store closes.
      s.reset();
      _exit(0);
    }
    children.push_back(pid);
  }
  close(go[0]);
  close(go[1]);
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  auto s = open(Outcome::Opened);
  ASSERT_TRUE(s);
  int missing = 0;
  for (int c = 0; c < kInstances; ++c)
    for (int i = 0; i < kWrites; ++i) missing += s->getInt("k" + std::to_string(c) + "_" + std::to_string(i)) != i + 1;
  EXPECT_EQ(missing, 0);
  EXPECT_TRUE(setAsideFiles().empty());
}

// The system's file layer with chosen calls on "progress.db" failing, as a full disk, a
// failing disk or missing rights make them fail. Installed as SQLite's default while it
// lives.
class FaultyDisk {
 public:
  enum class Fault { None, Open, Read, Write, SharedMemory };
  explicit FaultyDisk(Fault f) {
    fault_ = f;
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "ws-faulty-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &FaultyDisk::open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }

 private:
  // Each file keeps its own table: the system gives different kinds of file different
  // ones, some without shared memory.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    bool target;
    sqlite3_io_methods methods;
  };
  static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* real(sqlite3_file* f) { return of(f)->real; }
  static const sqlite3_io_methods& r(sqlite3_file* f) { return *of(f)->real->pMethods; }
  static bool failing(sqlite3_file* f, Fault which) { return of(f)->target && fault_ == which; }

  static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File* f = of(file);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const std::string n = name ? name : "";
    // The save and its log: in WAL mode writes go to the log.
    f->target = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)) && n.find("progress.db") != std::string::npos;
    if (f->target && fault_ == Fault::Open) return SQLITE_CANTOPEN;
    int rc = real_->xOpen(real_, name, f->real, flags, outFlags);
    if (rc != SQLITE_OK || !f->real->pMethods) return rc;
    sqlite3_io_methods& m = f->methods;
    m = *f->real->pMethods;
    m.xClose = [](sqlite3_file* x) { return r(x).xClose(real(x)); };
    m.xRead = [](sqlite3_file* x, void* b, int n, sqlite3_int64 o) {
      return failing(x, Fault::Read) ? SQLITE_IOERR_READ : r(x).xRead(real(x), b, n, o);
    };
    m.xWrite = [](sqlite3_file* x, const void* b, int n, sqlite3_int64 o) {
      return failing(x, Fault::Write) ? SQLITE_FULL : r(x).xWrite(real(x), b, n, o);
    };
    m.xTruncate = [](sqlite3_file* x, sqlite3_int64 n) { return r(x).xTruncate(real(x), n); };
    m.xSync = [](sqlite3_file* x, int fl) { return r(x).xSync(real(x), fl); };
    m.xFileSize = [](sqlite3_file* x, sqlite3_int64* n) { return r(x).xFileSize(real(x), n); };
    m.xLock = [](sqlite3_file* x, int l) { return r(x).xLock(real(x), l); };
    m.xUnlock = [](sqlite3_file* x, int l) { return r(x).xUnlock(real(x), l); };
    m.xCheckReservedLock = [](sqlite3_file* x, int* res) { return r(x).xCheckReservedLock(real(x), res); };
    m.xFileControl = [](sqlite3_file* x, int op, void* a) { return r(x).xFileControl(real(x), op, a); };
    m.xSectorSize = [](sqlite3_file* x) { return r(x).xSectorSize(real(x)); };
    m.xDeviceCharacteristics = [](sqlite3_file* x) { return r(x).xDeviceCharacteristics(real(x)); };
    if (m.iVersion >= 2 && m.xShmMap) {
      // A full disk shows first where the shared-memory file has to grow.
      m.xShmMap = [](sqlite3_file* x, int page, int size, int extend, void volatile** p) {
        return failing(x, Fault::SharedMemory) ? SQLITE_IOERR_SHMSIZE : r(x).xShmMap(real(x), page, size, extend, p);
      };
      m.xShmLock = [](sqlite3_file* x, int o, int n, int fl) { return r(x).xShmLock(real(x), o, n, fl); };
      m.xShmBarrier = [](sqlite3_file* x) { r(x).xShmBarrier(real(x)); };
      m.xShmUnmap = [](sqlite3_file* x, int d) { return r(x).xShmUnmap(real(x), d); };
    }
    if (m.iVersion >= 3 && m.xFetch) {
      m.xFetch = [](sqlite3_file* x, sqlite3_int64 o, int n, void** p) { return r(x).xFetch(real(x), o, n, p); };
      m.xUnfetch = [](sqlite3_file* x, sqlite3_int64 o, void* p) { return r(x).xUnfetch(real(x), o, p); };
    }
    f->base.pMethods = &m;
    return SQLITE_OK;
  }

  static inline Fault fault_ = Fault::None;
  static inline sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

// Only a file proven damaged or not ours is set aside. A full or failing disk, or a file
// that can't be opened, leaves the save as it is and the game plays on from memory; once
// the fault is gone every value is there again.
TEST_F(SqliteStoreFile, DiskFaultsLeaveAHealthySaveAlone) {
  struct Case {
    const char* what;
    FaultyDisk::Fault fault;
  };
  const Case cases[] = {
      {"disk full (shared memory cannot grow)", FaultyDisk::Fault::SharedMemory},
      {"disk full (writes fail)", FaultyDisk::Fault::Write},
      {"read error", FaultyDisk::Fault::Read},
      {"cannot open (no rights)", FaultyDisk::Fault::Open},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    file_ = dir / "progress.db";
    writeProgress();
    const std::string saved = readFile(file_);
    {
      FaultyDisk disk(c.fault);
      LogCapture log;
      SqliteOpenReport report;
      auto s = SqliteStore::open(file_, &report);
      // A write fault may let the open through; then the writes fail and are logged.
      if (c.fault == FaultyDisk::Fault::Write && s) {
        EXPECT_EQ(s->getInt("TotalCoins"), 990);
        s->setInt("TotalCoins", 5);
        EXPECT_TRUE(log.contains("error", "TotalCoins"));
      } else {
        EXPECT_EQ(s, nullptr);
        EXPECT_EQ(report.outcome, Outcome::Unavailable) << report.problem;
        auto fallback = openSqliteStore(file_);
        ASSERT_TRUE(fallback);
        fallback->setInt("TotalCoins", 5);
        EXPECT_TRUE(log.contains("warning", "memory"));
      }
    }
    bool aside = false;
    for (const auto& e : fs::directory_iterator(dir.path())) aside |= e.path().string().find(".broken-") != std::string::npos;
    EXPECT_FALSE(aside);
    EXPECT_TRUE(readFile(file_) == saved) << "the save was changed";
    auto again = open(Outcome::Opened);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getInt("Level_Number"), 4);
    EXPECT_EQ(again->getInt("TotalCoins"), 990);
    EXPECT_EQ(again->getString("UnlockGuns"), "03");
  }
}

TEST_F(SqliteStoreFile, AnUnreadableFileIsLeftAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
  writeProgress();
  fs::permissions(file_, fs::perms::none);
  EXPECT_EQ(SqliteStore::open(file_), nullptr);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(setAsideFiles().empty());
  auto again = open(Outcome::Opened);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getInt("TotalCoins"), 990);
}

// A second game on the same data directory is told one is running; it starts from the
// saved progress but writes nothing, so neither overwrites the other's progress.
TEST_F(SqliteStoreFile, ASecondInstancePlaysOnACopyInMemory) {
  auto first = openSqliteStore(file_);
  first->setInt("TotalCoins", 990);
  LogCapture log;
  auto second = openSqliteStore(file_);
  ASSERT_TRUE(second);
  EXPECT_EQ(dynamic_cast<SqliteStore*>(second.get()), nullptr);
  EXPECT_TRUE(log.contains("warning", "already running")) << ::testing::PrintToString(log.lines());
  EXPECT_EQ(second->getInt("TotalCoins"), 990);
  second->setInt("TotalCoins", 1);
  first->setInt("Level_Number", 2);
  second.reset();
  first.reset();
  auto third = openSqliteStore(file_);
  EXPECT_NE(dynamic_cast<SqliteStore*>(third.get()), nullptr) << "the lock outlived the first game";
  EXPECT_EQ(third->getInt("TotalCoins"), 990);
  EXPECT_EQ(third->getInt("Level_Number"), 2);
}

}  // namespace
}  // namespace ws
