#pragma once
// The reward action waiting for the advert being shown.
//
// Each advert showing carries its one action: the caller hands it over with the show, the
// advert's reward takes it (so it runs once, and only that one), and an advert that closes
// or fails without paying drops it. An action whose owner has gone (destroyed, or its scene
// unloaded) never runs.
#include <functional>
#include <optional>
#include <string>

#include "online/RewardJournal.h"
#include "platform/core/Handle.h"

namespace ws {

class Component;

// What one advert showing pays.
struct RewardOffer {
  // The reward label reported to the ad platform.
  std::string label;
  // What it writes to the store; journalled until granted (empty: it lives in the level only).
  RewardGrant grant;
  // Asked when the advert pays: can the reward still be granted? Unset means yes.
  std::function<bool()> accept;
  // Runs after the grant is in the store: the level's own part and the screen.
  std::function<void()> granted;
};

class RewardEvent {
 public:
  struct Entry {
    std::string showing;
    Handle<Component> owner;
    std::string name;
    RewardOffer offer;
  };

  // The action of a new showing; one advert shows at a time, so it replaces any other.
  void bind(std::string showing, const Component* owner, std::string name, RewardOffer offer);
  // Takes the action of that showing off, for its reward; none when it is not waiting or
  // its owner has gone.
  std::optional<Entry> take(const std::string& showing);
  // The showing ended without its reward.
  void drop(const std::string& showing);
  void clear() { entry_.reset(); }

  // Drops an action whose owner has gone; true when something was dropped.
  bool dropOrphans();
  // 1 while an action of a live owner waits.
  size_t size() const { return entry_ && entry_->owner ? 1 : 0; }
  // The showing whose action waits for that owner ("" when none).
  std::string showingOf(const Component* owner) const;

 private:
  std::optional<Entry> entry_;
};

}  // namespace ws
