#pragma once
// Rewards the ad platform has paid, kept in the store until they are granted.
//
// When an advert pays, its grant (what it writes to the store) is journalled under
// "RewardJournal", keyed by the id of that advert showing, before anything else happens.
// The grant then lands in one store transaction with the removal of its journal entry, so a
// game killed anywhere between the two finds the entry at its next start and grants it then,
// once: an entry that is gone was granted, and granting an id not in the journal does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/Store.h"

namespace ws {

// What a reward writes to the store, relative to what the store holds when it is granted.
struct RewardGrant {
  std::vector<std::pair<std::string, int32_t>> add;         // integer keys raised (saturating)
  std::vector<std::pair<std::string, int32_t>> set;         // integer keys set
  std::vector<std::pair<std::string, std::string>> append;  // string keys appended to
  bool empty() const { return add.empty() && set.empty() && append.empty(); }
  // The writes that pay it on top of what `store` holds now.
  std::vector<std::pair<std::string, StoredValue>> writes(Store& store) const;
};

namespace reward_journal {

struct Entry {
  std::string showing;  // id of the advert showing that paid
  std::string label;    // the reward label reported to the platform
  RewardGrant grant;
};

// A fresh id for one advert showing, unique across runs.
std::string newShowingId();

// The entries waiting; a journal that cannot be read logs a warning and reads as empty,
// and an entry that does not make sense is skipped with a warning.
std::vector<Entry> read(Store& store);
// Journals a paid reward; an id already journalled is not added again.
void record(Store& store, const Entry& entry);
// Grants the journalled entry of that showing and removes it, in one transaction.
// False (nothing written) when the journal holds no such entry.
bool grant(Store& store, const std::string& showing);
// Removes an entry without granting it.
void drop(Store& store, const std::string& showing);
// At start: grants every waiting entry, one transaction each; returns what was granted.
std::vector<Entry> replay(Store& store);

// Called at each step of paying a reward ("journalled", "granted", "reported"); tests use it
// to stop the process there.
void setStepHook(std::function<void(std::string_view step)> hook);
void step(std::string_view name);

}  // namespace reward_journal
}  // namespace ws
