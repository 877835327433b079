/*
 * Holds at most one waiting action, matched by its showing's text, and checks the owner's handle
 * before giving the action out.
 */
#include "online/RewardEvent.h"

#include "platform/core/Object.h"

namespace ws {

void RewardEvent::bind(std::string showing, const Component* owner, std::string name, RewardOffer offer) {
  // Cleared before the checks, so a bind without owner or showing still discards the previous
  // action.
  entry_.reset();
  if (!owner || showing.empty()) return;
  entry_ = Entry{std::move(showing), Handle<Component>(owner), std::move(name), std::move(offer)};
}

std::optional<RewardEvent::Entry> RewardEvent::take(const std::string& showing) {
  if (!entry_ || entry_->showing != showing) return std::nullopt;
  std::optional<Entry> e = std::move(entry_);
  // A moved-from optional still holds a value; without the reset the same reward could be taken
  // twice.
  entry_.reset();
  if (!e->owner) return std::nullopt;
  return e;
}

void RewardEvent::drop(const std::string& showing) {
  if (entry_ && entry_->showing == showing) entry_.reset();
}

bool RewardEvent::dropOrphans() {
  if (!entry_ || entry_->owner) return false;
  entry_.reset();
  return true;
}

std::string RewardEvent::showingOf(const Component* owner) const {
  return entry_ && entry_->owner && entry_->owner.get() == owner ? entry_->showing : std::string();
}

}  // namespace ws
