#include "online/RewardEvent.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace ws {

RewardEvent::RewardEvent() : list_(std::make_shared<const List>()) {}

template <class Edit>
void RewardEvent::change(Edit edit) {
  std::shared_ptr<const List> old = list_.load();
  for (;;) {
    auto next = std::make_shared<List>(*old);
    edit(*next);
    if (list_.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(next)))) return;
  }
}

RewardEvent::Id RewardEvent::subscribe(const Component* owner, std::string name, Action action) {
  if (!owner || !action) return 0;
  const Id id = next_.fetch_add(1);
  Entry e;
  e.id = id;
  e.owner = owner;
  e.name = std::move(name);
  e.action = std::move(action);
  change([&](List& l) { l.push_back(e); });
  return id;
}

void RewardEvent::unsubscribe(Id id) {
  if (!contains(id)) return;
  change([id](List& l) { std::erase_if(l, [id](const Entry& e) { return e.id == id; }); });
}

void RewardEvent::unsubscribe(const Component* owner, const std::string& name) {
  change([&](List& l) {
    for (auto it = l.rbegin(); it != l.rend(); ++it)
      if (it->owner.get() == owner && it->name == name) {
        l.erase(std::next(it).base());
        return;
      }
  });
}

void RewardEvent::unsubscribeAll(const Component* owner) {
  change([owner](List& l) { std::erase_if(l, [owner](const Entry& e) { return e.owner.get() == owner; }); });
}

void RewardEvent::clear() { list_.store(std::make_shared<const List>()); }

bool RewardEvent::dropOrphans() {
  const auto l = snapshot();
  if (std::all_of(l->begin(), l->end(), [](const Entry& e) { return bool(e.owner); })) return false;
  change([](List& x) { std::erase_if(x, [](const Entry& e) { return !e.owner; }); });
  return true;
}

size_t RewardEvent::size() const {
  const auto l = snapshot();
  return static_cast<size_t>(std::count_if(l->begin(), l->end(), [](const Entry& e) { return bool(e.owner); }));
}

bool RewardEvent::contains(Id id) const {
  const auto l = snapshot();
  return std::any_of(l->begin(), l->end(), [id](const Entry& e) { return e.id == id; });
}

size_t RewardEvent::invoke() {
  dropOrphans();
  const auto l = snapshot();
  size_t ran = 0;
  for (const Entry& e : *l) {
    // An earlier action may have destroyed a later one's owner.
    if (!e.owner) continue;
    e.action();
    ++ran;
  }
  return ran;
}

}  // namespace ws
