#pragma once
// The list of reward actions waiting for the current advert.
//
// Every change swaps in a new list as a whole, so whoever runs the actions
// sees either the list before or the list after a change, never one half
// made. Each action has an owner and a name (owner and name together say
// which action it is, so the same action can be taken off again); an action
// whose owner has gone (destroyed, or its scene unloaded) never runs and is
// dropped.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace ws {

class Component;

class RewardEvent {
 public:
  using Action = std::function<void()>;
  using Id = uint64_t;
  struct Entry {
    Id id = 0;
    Handle<Component> owner;
    std::string name;
    Action action;
  };
  using List = std::vector<Entry>;

  RewardEvent();
  RewardEvent(const RewardEvent&) = delete;
  RewardEvent& operator=(const RewardEvent&) = delete;

  // Adds an action for its owner; returns an id for unsubscribe(Id). A null
  // owner or an empty action is not added (returns 0). Adding the same
  // owner and name twice subscribes it twice.
  Id subscribe(const Component* owner, std::string name, Action action);
  // Removes the most recent subscription of that owner's named action.
  void unsubscribe(const Component* owner, const std::string& name);
  // Removes one subscription; unknown ids are ignored.
  void unsubscribe(Id id);
  // Removes every action of an owner.
  void unsubscribeAll(const Component* owner);
  void clear();

  // Drops actions whose owner has gone; true when something was dropped.
  bool dropOrphans();
  // Actions whose owner is still there.
  size_t size() const;
  bool contains(Id id) const;

  // The current list, for running it.
  std::shared_ptr<const List> snapshot() const { return list_.load(); }

  // Runs every action of the current list whose owner is still there, in
  // the order subscribed; drops the rest. Returns how many ran.
  size_t invoke();

 private:
  template <class Edit>
  void change(Edit edit);

  std::atomic<std::shared_ptr<const List>> list_;
  std::atomic<Id> next_{1};
};

}  // namespace ws
