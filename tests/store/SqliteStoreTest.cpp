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
    ::testing::Values(
        Damage{"RandomBytes", [](SqliteStoreFile&, const fs::path& f) { writeFile(f, randomBytes(8192, 7)); }},
        Damage{"ShortText", [](SqliteStoreFile&, const fs::path& f) { writeFile(f, "not a database"); }},
        Damage{"HeaderThenGarbage",
               [](SqliteStoreFile&, const fs::path& f) {
                 writeFile(f, std::string("SQLite format 3\0", 16) + randomBytes(3 * 4096, 11));
               }},
        Damage{"ForeignDatabase",
               [](SqliteStoreFile&, const fs::path& f) {
                 sqlExec(f, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1,'a');");
               }},
        Damage{"NewerSchemaVersion",
               [](SqliteStoreFile& t, const fs::path& f) {
                 t.writeProgress();
                 sqlExec(f, "PRAGMA user_version = 2");
               }},
        Damage{"MissingTable",
               [](SqliteStoreFile& t, const fs::path& f) {
                 t.writeProgress();
                 sqlExec(f, "DROP TABLE strings");
               }},
        Damage{"IntValueIsText",
               [](SqliteStoreFile& t, const fs::path& f) {
                 t.writeProgress();
                 sqlExec(f, "UPDATE ints SET value = 'abc' WHERE key = 'TotalCoins'");
               }},
        Damage{"IntValueOutOfRange",
               [](SqliteStoreFile& t, const fs::path& f) {
                 t.writeProgress();
                 sqlExec(f, "UPDATE ints SET value = 1099511627776 WHERE key = 'TotalCoins'");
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
