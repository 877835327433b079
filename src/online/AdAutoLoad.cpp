#include "online/AdAutoLoad.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

#include "platform/core/World.h"

namespace ws {
namespace {

struct Subscription {
  Handle<Component> owner;
  std::string action;
  std::function<void()> fn;
};
using Subscriptions = std::vector<Subscription>;

// Replaced as a whole on every change, so a reader always sees a complete list.
std::shared_ptr<const Subscriptions>& event() {
  static auto* e = new std::shared_ptr<const Subscriptions>(std::make_shared<Subscriptions>());
  return *e;
}

}  // namespace

void AdAutoLoad::awake() {
  if (instance && instance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  instance = this;
  world().dontDestroyOnLoad(gameObject());
}

void AdAutoLoad::showAutoAd() {
  spdlog::info("ShowReward");
  if (!hasReady()) spdlog::info("ad not ready, check your log");
}

void AdAutoLoad::subscribe(Component* owner, const std::string& action, std::function<void()> fn) {
  auto next = std::make_shared<Subscriptions>();
  for (const Subscription& s : *event())
    if (s.owner) next->push_back(s);
  next->push_back({Handle<Component>(owner), action, std::move(fn)});
  event() = std::move(next);
}

void AdAutoLoad::unsubscribe(Component* owner, const std::string& action) {
  auto next = std::make_shared<Subscriptions>(*event());
  for (auto it = next->rbegin(); it != next->rend(); ++it)
    if (it->owner.get() == owner && it->action == action) {
      next->erase(std::next(it).base());
      break;
    }
  event() = std::move(next);
}

int AdAutoLoad::subscriberCount() {
  int n = 0;
  for (const Subscription& s : *event())
    if (s.owner) ++n;
  return n;
}

}  // namespace ws
