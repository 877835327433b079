/*
 * Keeps paid rewards as one JSON array under a single store key and turns it back into entries.
 * Every change is a read-modify-write of the whole array: read() parses and checks it, the change
 * is made on a vector, and text() produces what is stored next. grant() sends the reward's writes
 * and the shortened journal to the store as one list, and replay() runs grant() for each entry it
 * reads.
 */
#include "online/RewardJournal.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/Math.h"
#include "progress/StoredKeys.h"

namespace ws {

// Each pair is worked out from the store as it is now, not from earlier pairs in the list, so the
// result has to be written before those keys change. With 100 stored, adding 5 gives 105; a second
// add of 7 to the same key would give 107, not 112, so a key belongs in a grant once.
std::vector<std::pair<std::string, StoredValue>> RewardGrant::writes(Store& store) const {
  std::vector<std::pair<std::string, StoredValue>> out;
  for (const auto& [key, by] : add) out.emplace_back(key, math::saturatingAdd(store.getInt(key), by));
  for (const auto& [key, value] : set) out.emplace_back(key, value);
  for (const auto& [key, tail] : append) out.emplace_back(key, store.getString(key) + tail);
  return out;
}

namespace reward_journal {
namespace {

using nlohmann::json;

// The journal is ours and holds a few entries at most; anything bigger was not written by us.
constexpr size_t kMaxText = 64 * 1024;
constexpr size_t kMaxEntries = 32;
constexpr size_t kMaxName = 64;

std::function<void(std::string_view)>& hook() {
  static std::function<void(std::string_view)> h;
  return h;
}

bool goodName(const std::string& s) { return !s.empty() && s.size() <= kMaxName; }

// A null stands for an absent member and leaves the list empty. On false, `out` may already hold
// some pairs; read() then discards the whole entry.
bool readInts(const json& j, std::vector<std::pair<std::string, int32_t>>& out) {
  if (j.is_null()) return true;
  if (!j.is_object()) return false;
  for (const auto& [k, v] : j.items()) {
    if (!goodName(k) || !v.is_number_integer()) return false;
    const int64_t n = v.get<int64_t>();
    // The number is read at 64 bits so that 2147483648 is refused here instead of being narrowed
    // to a negative amount.
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
    out.emplace_back(k, static_cast<int32_t>(n));
  }
  return true;
}

bool readEntry(const json& j, Entry& e) {
  if (!j.is_object()) return false;
  // A missing member comes back as null and so fails the string test below. value() throws on
  // anything but an object, hence the check before it.
  const json id = j.value("id", json());
  const json label = j.value("label", json());
  if (!id.is_string() || !goodName(id.get<std::string>()) || !label.is_string() || label.get<std::string>().size() > kMaxName)
    return false;
  e.showing = id.get<std::string>();
  e.label = label.get<std::string>();
  if (!readInts(j.value("add", json()), e.grant.add) || !readInts(j.value("set", json()), e.grant.set)) return false;
  const json append = j.value("append", json());
  if (append.is_null()) return true;
  if (!append.is_object()) return false;
  for (const auto& [k, v] : append.items()) {
    if (!goodName(k) || !v.is_string() || v.get<std::string>().size() > kMaxName) return false;
    e.grant.append.emplace_back(k, v.get<std::string>());
  }
  return true;
}

json toJson(const Entry& e) {
  json j = {{"id", e.showing}, {"label", e.label}};
  // Empty lists are left out; readEntry() reads a missing one as empty.
  if (!e.grant.add.empty()) {
    json a = json::object();
    for (const auto& [k, v] : e.grant.add) a[k] = v;
    j["add"] = a;
  }
  if (!e.grant.set.empty()) {
    json s = json::object();
    for (const auto& [k, v] : e.grant.set) s[k] = v;
    j["set"] = s;
  }
  if (!e.grant.append.empty()) {
    json s = json::object();
    for (const auto& [k, v] : e.grant.append) s[k] = v;
    j["append"] = s;
  }
  return j;
}

std::string text(const std::vector<Entry>& entries) {
  // No entries give an empty string, not "[]", which read() and replay() take as no journal.
  if (entries.empty()) return {};
  json list = json::array();
  for (const Entry& e : entries) list.push_back(toJson(e));
  // Invalid UTF-8 is replaced; the default handler would throw.
  return list.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::vector<Entry> without(std::vector<Entry> entries, const std::string& showing) {
  std::erase_if(entries, [&](const Entry& e) { return e.showing == showing; });
  return entries;
}

}  // namespace

std::string newShowingId() {
  static std::mt19937_64 gen{[] {
    std::random_device rd;
    return (uint64_t{rd()} << 32) ^ rd();
  }()};
  static const char* kHex = "0123456789abcdef";
  std::string id(16, '0');
  uint64_t v = gen();
  // Four bits make one digit, lowest first: a value of 0x1a starts the id with "a1" and the rest
  // stays "0".
  for (char& c : id) {
    c = kHex[v & 15];
    v >>= 4;
  }
  return id;
}

std::vector<Entry> read(Store& store) {
  const std::string raw = store.getString(keys::kRewardJournal);
  if (raw.empty()) return {};
  if (raw.size() > kMaxText) {
    spdlog::warn("rewards: the reward journal is {} bytes, not ours; it is ignored", raw.size());
    return {};
  }
  // With exceptions off, bad text gives a discarded value, which is no array.
  const json list = json::parse(raw, nullptr, false);
  if (!list.is_array()) {
    spdlog::warn("rewards: the reward journal cannot be read; it is ignored");
    return {};
  }
  std::vector<Entry> out;
  for (const json& j : list) {
    Entry e;
    if (out.size() >= kMaxEntries || !readEntry(j, e)) {
      spdlog::warn("rewards: an entry of the reward journal makes no sense; it is skipped");
      continue;
    }
    out.push_back(std::move(e));
  }
  return out;
}

void record(Store& store, const Entry& entry) {
  std::vector<Entry> entries = read(store);
  if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.showing == entry.showing; })) return;
  entries.push_back(entry);
  store.setString(keys::kRewardJournal, text(entries));
}

bool grant(Store& store, const std::string& showing) {
  const std::vector<Entry> entries = read(store);
  auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.showing == showing; });
  if (it == entries.end()) return false;
  auto writes = it->grant.writes(store);
  // The journal without this entry joins the same setAll() as the reward, so neither lands alone.
  writes.emplace_back(keys::kRewardJournal, text(without(entries, showing)));
  store.setAll(writes);
  return true;
}

void drop(Store& store, const std::string& showing) {
  const std::vector<Entry> entries = read(store);
  const std::vector<Entry> rest = without(entries, showing);
  if (rest.size() != entries.size()) store.setString(keys::kRewardJournal, text(rest));
}

std::vector<Entry> replay(Store& store) {
  std::vector<Entry> done;
  // The loop walks a copy while grant() rewrites the journal. Each grant sees the one before it:
  // two entries adding 10 to a stored 5 give 15, then 25.
  for (const Entry& e : read(store))
    if (grant(store, e.showing)) {
      spdlog::info("rewards: a reward paid before the game stopped is granted now ({})", e.label);
      done.push_back(e);
    }
  // What could not be read stays no longer: it would be skipped at every start.
  if (!store.getString(keys::kRewardJournal).empty() && read(store).empty()) store.setString(keys::kRewardJournal, "");
  return done;
}

void setStepHook(std::function<void(std::string_view)> h) { hook() = std::move(h); }

void step(std::string_view name) {
  if (hook()) hook()(name);
}

}  // namespace reward_journal
}  // namespace ws
