#include "platform/sqlite/SqliteStore.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <thread>
#include <utility>

#include "platform/store/WrittenKeys.h"

namespace fs = std::filesystem;

namespace ws {
namespace {

// Marks a file as ours ("WSPR") so a stranger's database is not mistaken for progress.
constexpr int32_t kApplicationId = 0x57535052;
constexpr int32_t kSchemaVersion = 1;
// How long a write waits for another connection's lock. SQLite's waits back off up to
// 100 ms, so under steady writes from others a second was not always enough; only a
// second process on the file (a tool, a game started on a copy) ever makes it wait.
constexpr int kBusyTimeoutMs = 5000;
// How long the writes still queued when the store closes wait for the lock.
constexpr int kLastTryMs = 2000;
constexpr auto kOpenRetryTime = std::chrono::milliseconds(2000);

constexpr const char* kCreateSchema =
    "CREATE TABLE ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE strings(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
    "PRAGMA application_id = 1465077842;"  // kApplicationId
    "PRAGMA user_version = 1;";            // kSchemaVersion
static_assert(kApplicationId == 1465077842);

constexpr const char* kPutInt =
    "INSERT INTO ints(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kPutString =
    "INSERT INTO strings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

enum class Verdict { Ok, Damaged, Unavailable };

// What to do about a failed open: set the file aside only when it is proven
// damaged or not ours. Anything else (a lock, no rights, a full disk, an I/O
// error, no memory, a code we don't know) leaves the file as it is.
Verdict classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    case SQLITE_ERROR:  // SQL that fits our schema failing: tables missing or changed
      return Verdict::Damaged;
    default:
      return Verdict::Unavailable;
  }
}

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

struct OpenedFile {
  sqlite3* db = nullptr;
  sqlite3_stmt* putInt = nullptr;
  sqlite3_stmt* putString = nullptr;
  std::map<std::string, int32_t> ints;
  std::map<std::string, std::string> strings;
};

std::string columnText(sqlite3_stmt* stmt, int col) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  if (!text) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
}

// Reads both tables into the maps. A value of the wrong kind (text in an integer row, a
// number beyond 32 bits, a blob) is skipped with a warning: one odd value is no reason to
// set a whole save aside. Returns SQLITE_DONE, or the failing code with `step` set.
int readRows(sqlite3* db, const fs::path& file, std::map<std::string, int32_t>& ints, std::map<std::string, std::string>& strings,
             std::string& step) {
  Statement in;
  step = "read ints";
  int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM ints", -1, &in.stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(in.stmt)) == SQLITE_ROW) {
    const int64_t v = sqlite3_column_int64(in.stmt, 1);
    if (sqlite3_column_type(in.stmt, 1) != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max()) {
      spdlog::warn("store: the integer under '{}' in {} is not a 32-bit integer; it is skipped",
                   columnText(in.stmt, 0).substr(0, 64), file.string());
      continue;
    }
    ints[columnText(in.stmt, 0)] = static_cast<int32_t>(v);
  }
  if (rc != SQLITE_DONE) return rc;

  Statement st;
  step = "read strings";
  rc = sqlite3_prepare_v2(db, "SELECT key, value FROM strings", -1, &st.stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
    if (sqlite3_column_type(st.stmt, 1) != SQLITE_TEXT) {
      spdlog::warn("store: the string under '{}' in {} is not text; it is skipped", columnText(st.stmt, 0).substr(0, 64),
                   file.string());
      continue;
    }
    strings[columnText(st.stmt, 0)] = columnText(st.stmt, 1);
  }
  return rc;
}

class Opener {
 public:
  explicit Opener(const fs::path& file) : file_(file) {
    std::error_code ec;
    existed_ = fs::is_regular_file(file_, ec);
  }
  ~Opener() {
    sqlite3_finalize(out_.putInt);
    sqlite3_finalize(out_.putString);
    sqlite3_close_v2(out_.db);
  }

  Verdict run() {
    // A file that isn't SQLite at all is judged before SQLite opens it, so its
    // -wal/-shm companions are set aside exactly as they were found.
    if (existed_ && !hasSqliteHeader()) return damaged("not an SQLite database");
    int rc = sqlite3_open_v2(file_.c_str(), &out_.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_extended_result_codes(out_.db, 1);
    sqlite3_busy_timeout(out_.db, kBusyTimeoutMs);

    // The first statement is what reads the header: garbage shows up here.
    std::string check;
    if (rc = quickCheck(check); rc != SQLITE_OK) return fail(rc, "integrity check");
    if (check != "ok") return damaged("integrity check reports: " + check);
    // Decide whose file this is before changing anything in it.
    if (Verdict v = checkOwner(nullptr); v != Verdict::Ok) return v;

    std::string mode;
    if (rc = queryText("PRAGMA journal_mode = WAL", mode); rc != SQLITE_OK) return fail(rc, "journal mode");
    if (mode != "wal") spdlog::warn("store: {} runs in journal mode '{}', not WAL", file_.string(), mode);
    if (rc = sqlite3_exec(out_.db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr); rc != SQLITE_OK)
      return fail(rc, "synchronous mode");

    if (Verdict v = ensureSchema(); v != Verdict::Ok) return v;
    if (rc = sqlite3_prepare_v2(out_.db, kPutInt, -1, &out_.putInt, nullptr); rc != SQLITE_OK)
      return fail(rc, "prepare int write");
    if (rc = sqlite3_prepare_v2(out_.db, kPutString, -1, &out_.putString, nullptr); rc != SQLITE_OK)
      return fail(rc, "prepare string write");
    return load();
  }

  OpenedFile take() { return std::exchange(out_, OpenedFile{}); }
  const std::string& problem() const { return problem_; }
  // The open failed on another connection's lock (worth trying again).
  bool busy() const { return busy_; }

 private:
  bool hasSqliteHeader() const {
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL
    std::error_code ec;
    if (fs::file_size(file_, ec) == 0 && !ec) return true;  // empty: a new database
    std::FILE* f = std::fopen(file_.c_str(), "rb");
    if (!f) return true;  // let SQLite report why it can't be read
    char head[sizeof kMagic] = {};
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0;
  }

  Verdict fail(int rc, const std::string& step) {
    problem_ = step + ": " + (out_.db ? sqlite3_errmsg(out_.db) : sqlite3_errstr(rc));
    busy_ = isBusy(rc);
    return classify(rc);
  }
  Verdict damaged(std::string why) {
    problem_ = std::move(why);
    return Verdict::Damaged;
  }

  int queryText(const char* sql, std::string& out) {
    Statement s;
    int rc = sqlite3_prepare_v2(out_.db, sql, -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(s.stmt);
    if (rc == SQLITE_ROW) {
      out = columnText(s.stmt, 0);
      return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // "ok", or the first few problems found, joined.
  int quickCheck(std::string& out) {
    Statement s;
    int rc = sqlite3_prepare_v2(out_.db, "PRAGMA quick_check(4)", -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    out.clear();
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) out += (out.empty() ? "" : "; ") + columnText(s.stmt, 0);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  Verdict ensureSchema() {
    // One transaction, so a process killed while creating the schema leaves
    // either an empty file or a complete one.
    int rc = sqlite3_exec(out_.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "begin");
    Verdict v = checkOrCreate();
    if (v != Verdict::Ok) {
      sqlite3_exec(out_.db, "ROLLBACK", nullptr, nullptr, nullptr);
      return v;
    }
    rc = sqlite3_exec(out_.db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "commit");
    return Verdict::Ok;
  }

  // Ours, or empty (sets *fresh), or somebody else's (damaged).
  Verdict checkOwner(bool* fresh) {
    // One statement, so one snapshot: read one by one, the three could straddle another
    // instance creating the schema and make a new file look like a stranger's.
    Statement st;
    int rc = sqlite3_prepare_v2(out_.db,
                                "SELECT (SELECT application_id FROM pragma_application_id()), "
                                "(SELECT user_version FROM pragma_user_version()), (SELECT count(*) FROM sqlite_schema)",
                                -1, &st.stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st.stmt);
    if (rc != SQLITE_ROW) return fail(rc == SQLITE_DONE ? SQLITE_ERROR : rc, "read schema");
    const int64_t appId = sqlite3_column_int64(st.stmt, 0);
    const int64_t version = sqlite3_column_int64(st.stmt, 1);
    const int64_t objects = sqlite3_column_int64(st.stmt, 2);
    if (fresh) *fresh = appId == 0 && version == 0 && objects == 0;
    if (appId == kApplicationId && version == kSchemaVersion) return Verdict::Ok;
    // Ours, from a newer game: it is not ours to change, nor damaged. Left alone, and played
    // from a copy.
    if (appId == kApplicationId && version > kSchemaVersion) {
      problem_ = "saved by a newer version of the game (version " + std::to_string(version) + ")";
      return Verdict::Unavailable;
    }
    if (appId == 0 && version == 0 && objects == 0) return Verdict::Ok;
    return damaged("not a progress file of this game (application id " + std::to_string(appId) + ", version " +
                   std::to_string(version) + ", " + std::to_string(objects) + " schema objects)");
  }

  Verdict checkOrCreate() {
    // Checked again under the write lock: another instance may have created it meanwhile.
    bool fresh = false;
    if (Verdict v = checkOwner(&fresh); v != Verdict::Ok) return v;
    if (!fresh) return Verdict::Ok;
    int rc = sqlite3_exec(out_.db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "create schema");
    return Verdict::Ok;
  }

  Verdict load() {
    std::string step;
    const int rc = readRows(out_.db, file_, out_.ints, out_.strings, step);
    return rc == SQLITE_DONE ? Verdict::Ok : fail(rc, step);
  }

  fs::path file_;
  bool existed_ = false;
  bool busy_ = false;
  OpenedFile out_;
  std::string problem_;
};

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  gmtime_r(&now, &t);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &t);
  return buf;
}

fs::path withSuffix(const fs::path& p, const std::string& suffix) { return fs::path(p.native() + suffix); }

// Renames file, file-wal and file-shm to file.broken-<UTC stamp>[-n]{,-wal,-shm}.
bool moveAside(const fs::path& file, fs::path& movedTo, std::string& problem) {
  const std::string base = ".broken-" + utcStamp();
  std::error_code ec;
  fs::path target = withSuffix(file, base);
  for (int n = 1; fs::exists(target, ec) || fs::exists(withSuffix(target, "-wal"), ec); ++n)
    target = withSuffix(file, base + "-" + std::to_string(n));
  fs::rename(file, target, ec);
  if (ec) {
    problem = "cannot rename " + file.string() + ": " + ec.message();
    return false;
  }
  movedTo = target;
  for (const char* side : {"-wal", "-shm"}) {
    fs::path from = withSuffix(file, side);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, withSuffix(target, side), ec);
    // A stale log left next to a fresh file would be replayed into it.
    if (ec && !fs::remove(from, ec)) {
      problem = "cannot move " + from.string() + " aside";
      return false;
    }
  }
  return true;
}

// An exclusive lock on "<file>.lock" while a connection is being opened; waits up to a
// few seconds for it, then goes ahead without (the store still copes, only slower).
class OpenTurn {
 public:
  explicit OpenTurn(const fs::path& file) {
    fd_ = ::open(withSuffix(file, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > giveUp) {
        close(fd_);
        fd_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ~OpenTurn() {
    if (fd_ >= 0) close(fd_);
  }
  OpenTurn(const OpenTurn&) = delete;
  OpenTurn& operator=(const OpenTurn&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file, SqliteOpenReport* report) {
  SqliteOpenReport local;
  SqliteOpenReport& r = report ? *report : local;
  r = SqliteOpenReport{};

  auto unavailable = [&](std::string why) -> std::unique_ptr<SqliteStore> {
    r.outcome = SqliteOpenReport::Outcome::Unavailable;
    r.problem = std::move(why);
    spdlog::error("store: cannot use {}: {}", file.string(), r.problem);
    return nullptr;
  };

  std::error_code ec;
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) return unavailable("cannot create directory " + file.parent_path().string() + ": " + ec.message());
  }
  if (auto st = fs::status(file, ec); fs::exists(st) && !fs::is_regular_file(st)) return unavailable("not a regular file");

  auto make = [&](Opener& opener) {
    OpenedFile o = opener.take();
    auto s = std::unique_ptr<SqliteStore>(new SqliteStore(file, o.db, o.putInt, o.putString));
    s->ints_ = std::move(o.ints);
    s->strings_ = std::move(o.strings);
    return s;
  };

  // Two connections opening one new file at once can deadlock on SQLite's locks while it
  // is switched to WAL (each waits for the other until its time-out); opens take turns.
  OpenTurn turn(file);
  // Another instance opening the same file at once holds locks the busy handler does not
  // wait for (switching to WAL, recovering its log): try again for a while.
  const auto giveUp = std::chrono::steady_clock::now() + kOpenRetryTime;
  for (;;) {
    Opener first(file);
    Verdict v = first.run();
    if (v == Verdict::Ok) {
      r.outcome = SqliteOpenReport::Outcome::Opened;
      return make(first);
    }
    if (v == Verdict::Unavailable && first.busy() && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    if (v == Verdict::Unavailable) return unavailable(first.problem());
    r.problem = first.problem();
    break;
  }  // the connection must be closed before its file is renamed

  std::string moveProblem;
  if (!moveAside(file, r.setAsideAs, moveProblem)) return unavailable(r.problem + "; " + moveProblem);
  spdlog::warn("store: {} could not be read ({}); it was set aside as {} and progress starts fresh", file.string(), r.problem,
               r.setAsideAs.string());

  Opener second(file);
  if (second.run() != Verdict::Ok) return unavailable("fresh file failed too: " + second.problem());
  r.outcome = SqliteOpenReport::Outcome::Recovered;
  return make(second);
}

SqliteStore::SqliteStore(fs::path file, sqlite3* db, sqlite3_stmt* putInt, sqlite3_stmt* putString)
    : file_(std::move(file)), db_(db), putInt_(putInt), putString_(putString) {
  // Writes come from frame code: one never waits for another program's lock, it waits in
  // the queue instead (opening has waited its turn already).
  sqlite3_busy_timeout(db_, 0);
}

SqliteStore::~SqliteStore() {
  {
    std::lock_guard lock(mutex_);
    if (!pending_.empty()) {
      // The last chance for queued writes: now they may wait for the lock a while.
      sqlite3_busy_timeout(db_, kLastTryMs);
      if (!flushPending())
        spdlog::warn("store: {} writes to {} could not be saved: the file stayed locked", pending_.size(), file_.string());
    }
  }
  sqlite3_finalize(putInt_);
  sqlite3_finalize(putString_);
  sqlite3_close_v2(db_);
  if (instanceLock_ >= 0) close(instanceLock_);
}

int SqliteStore::put(const std::string& key, const StoredValue& value) {
  sqlite3_stmt* stmt = putInt_;
  sqlite3_bind_text64(putInt_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int64(putInt_, 2, *i);
  } else {
    const std::string& v = std::get<std::string>(value);
    stmt = putString_;
    sqlite3_bind_text64(putString_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text64(putString_, 2, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc;
}

// Every queued write, in the order made, as one transaction. Another program's lock keeps
// them queued for the next try; any other failure drops them (they still hold in memory for
// this run) with one error until writes work again.
bool SqliteStore::flushPending() {
  if (pending_.empty()) return true;
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  std::string failedKey;
  if (rc == SQLITE_OK) {
    for (const Writes& unit : pending_) {
      for (const auto& [key, value] : unit) {
        rc = put(key, value);
        if (rc != SQLITE_DONE) {
          failedKey = key;
          break;
        }
      }
      if (rc != SQLITE_DONE) break;
    }
    if (rc == SQLITE_DONE) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK || rc == SQLITE_DONE) {
    if (writeFailing_ || waiting_) spdlog::info("store: writes to {} work again", file_.string());
    writeFailing_ = waiting_ = false;
    pending_.clear();
    return true;
  }
  const std::string error = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (isBusy(rc)) {
    if (!waiting_)
      spdlog::info("store: {} is locked by another program; {} writes wait and are tried again", file_.string(), pending_.size());
    waiting_ = true;
    return false;
  }
  if (failedKey.empty() && !pending_.front().empty()) failedKey = pending_.front().front().first;
  if (!writeFailing_)
    spdlog::error("store: writing{} to {} failed: {}", failedKey.empty() ? "" : " '" + failedKey + "'", file_.string(), error);
  writeFailing_ = true;
  pending_.clear();
  return false;
}

void SqliteStore::write(Writes writes) {
  std::lock_guard lock(mutex_);
  for (const auto& [key, value] : writes) {
    if (const int32_t* i = std::get_if<int32_t>(&value))
      ints_[key] = *i;
    else
      strings_[key] = std::get<std::string>(value);
  }
  // Behind any that wait, so the file never sees a later value before an earlier one.
  pending_.push_back(std::move(writes));
  flushPending();
}

void SqliteStore::retryPending() {
  std::lock_guard lock(mutex_);
  if (pending_.empty()) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < nextRetry_) return;
  nextRetry_ = now + kRetryEvery;
  flushPending();
}

size_t SqliteStore::waitingWrites() {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

int32_t SqliteStore::getInt(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto it = ints_.find(key);
  return it == ints_.end() ? 0 : it->second;
}

void SqliteStore::setInt(const std::string& key, int32_t value) { write({{key, value}}); }

std::string SqliteStore::getString(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto it = strings_.find(key);
  return it == strings_.end() ? std::string() : it->second;
}

void SqliteStore::setString(const std::string& key, const std::string& value) { write({{key, value}}); }

// One transaction: the commit's fsync makes all of them durable together, and a process
// killed before it leaves none of them in the file.
void SqliteStore::setAll(const std::vector<std::pair<std::string, StoredValue>>& writes) { write(writes); }

std::vector<std::pair<std::string, StoredValue>> SqliteStore::writtenKeys() {
  std::lock_guard lock(mutex_);
  return detail::mergeWrittenKeys(ints_, strings_);
}

namespace {

// One game per data directory: the first holds an exclusive lock on the directory for
// as long as its store is open (the system drops it when the process dies). Returns the
// descriptor, or -1 with `taken` set when another process holds it; -1 alone when no
// lock can be had there (the store then reports what is wrong with the place).
int takeInstanceLock(const fs::path& file, bool& taken) {
  taken = false;
  std::error_code ec;
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  fs::create_directories(dir, ec);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    taken = errno == EWOULDBLOCK;
    close(fd);
    return -1;
  }
  return fd;
}

// A copy in memory that says it is one.
class CopyStore final : public Store {
 public:
  explicit CopyStore(std::unique_ptr<Store> inner) : inner_(std::move(inner)) {}
  int32_t getInt(const std::string& key) override { return inner_->getInt(key); }
  void setInt(const std::string& key, int32_t value) override { inner_->setInt(key, value); }
  std::string getString(const std::string& key) override { return inner_->getString(key); }
  void setString(const std::string& key, const std::string& value) override { inner_->setString(key, value); }
  void setAll(const std::vector<std::pair<std::string, StoredValue>>& writes) override { inner_->setAll(writes); }
  std::vector<std::pair<std::string, StoredValue>> writtenKeys() override { return inner_->writtenKeys(); }
  bool readOnlyCopy() const override { return true; }

 private:
  std::unique_ptr<Store> inner_;
};

// What the file holds, read without changing it in any way. When it cannot be read the
// ordinary way (another connection's exclusive lock, a read-only place with no room for the
// log's index), its main file is read as it stands.
std::unique_ptr<Store> memoryCopyOf(const fs::path& file) {
  auto copy = makeMemoryStore();
  std::map<std::string, int32_t> ints;
  std::map<std::string, std::string> strings;
  bool read = false;
  for (bool asItStands : {false, true}) {
    std::string uri = "file:";
    for (char c : file.string()) {
      if (c == '%' || c == '?' || c == '#') {
        static const char* kHex = "0123456789ABCDEF";
        uri += '%';
        uri += kHex[(static_cast<unsigned char>(c) >> 4) & 15];
        uri += kHex[static_cast<unsigned char>(c) & 15];
      } else {
        uri += c;
      }
    }
    uri += asItStands ? "?immutable=1" : "?mode=ro";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, asItStands ? 0 : 1000);
      ints.clear();
      strings.clear();
      std::string step;
      read = readRows(db, file, ints, strings, step) == SQLITE_DONE;
    }
    sqlite3_close_v2(db);
    if (read) break;
  }
  if (!read) spdlog::warn("store: {} could not be read either; progress starts fresh for this run", file.string());
  for (const auto& [k, v] : ints) copy->setInt(k, v);
  for (const auto& [k, v] : strings) copy->setString(k, v);
  return std::make_unique<CopyStore>(std::move(copy));
}

}  // namespace

std::unique_ptr<Store> openSqliteStore(const fs::path& file) {
  bool taken = false;
  const int lock = takeInstanceLock(file, taken);
  if (taken) {
    // Two games writing one file would overwrite each other's progress with what
    // each remembers; the second one plays on a copy and saves nothing.
    spdlog::warn(
        "store: Wildscope is already running with the data in {}; this game starts from its saved progress but "
        "keeps what changes in memory only",
        file.parent_path().string());
    return memoryCopyOf(file);
  }
  if (auto s = SqliteStore::open(file)) {
    if (lock >= 0) s->holdLock(lock);
    return s;
  }
  if (lock >= 0) close(lock);
  // Read-only, full, locked, newer: play on what the file holds rather than as a new player.
  spdlog::warn("store: progress is not being saved: this run plays on a copy of {} kept in memory only", file.string());
  return memoryCopyOf(file);
}

}  // namespace ws
