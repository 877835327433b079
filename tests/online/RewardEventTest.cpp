// The reward-action list: swapped as a whole, named actions, owners that leave.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "../core/Fixture.h"
#include "online/RewardEvent.h"

namespace ws {
namespace {

class Owner : public Component {
  WS_COMPONENT(Owner)
};

class RewardEventTest : public wstest::WorldTest {
 protected:
  Owner* owner(const std::string& name) { return world.createObject(name)->addComponent<Owner>(); }
  RewardEvent event;
  std::vector<std::string> ran;
  RewardEvent::Action note(const std::string& s) {
    return [this, s] { ran.push_back(s); };
  }
};

TEST_F(RewardEventTest, ChangesSwapTheListAndLeaveEarlierSnapshotsAlone) {
  load();
  Owner* a = owner("a");
  Owner* b = owner("b");
  event.subscribe(a, "Pay", note("a1"));
  auto before = event.snapshot();
  event.subscribe(b, "Pay", note("b"));
  event.subscribe(a, "Pay", note("a2"));
  EXPECT_EQ(before->size(), 1u);
  EXPECT_EQ(event.snapshot()->size(), 3u);

  // Taking a named action off removes its latest subscription only.
  event.unsubscribe(a, "Pay");
  EXPECT_EQ(event.invoke(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b"}));
  event.unsubscribe(a, "Other");
  event.unsubscribe(b, "Pay");
  event.unsubscribe(a, "Pay");
  EXPECT_EQ(event.size(), 0u);
  EXPECT_EQ(event.subscribe(nullptr, "Pay", note("x")), 0u);
  EXPECT_EQ(event.subscribe(a, "Pay", {}), 0u);
  EXPECT_EQ(event.size(), 0u);
}

TEST_F(RewardEventTest, ARunUsesTheListAsItWasWhenTheRewardCame) {
  load();
  Owner* a = owner("a");
  Owner* b = owner("b");
  // The first action pays, takes itself and the other one off; both were
  // waiting when the reward came, so both run this time, neither next time.
  event.subscribe(a, "Pay", [&] {
    ran.push_back("a");
    event.unsubscribe(a, "Pay");
    event.unsubscribe(b, "Pay");
  });
  event.subscribe(b, "Pay", note("b"));
  EXPECT_EQ(event.invoke(), 2u);
  EXPECT_EQ(event.invoke(), 0u);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(RewardEventTest, ActionsOfDestroyedOwnersNeverRunAndAreDropped) {
  load();
  Owner* a = owner("a");
  Owner* b = owner("b");
  Owner* c = owner("c");
  event.subscribe(a, "Pay", note("a"));
  event.subscribe(b, "Pay", note("b"));
  event.subscribe(c, "Pay", note("c"));
  world.destroy(a->gameObject());
  frames(1);
  EXPECT_EQ(event.size(), 2u);
  EXPECT_TRUE(event.dropOrphans());
  EXPECT_FALSE(event.dropOrphans());
  EXPECT_EQ(event.snapshot()->size(), 2u);
  world.destroy(c->gameObject());
  frames(1);
  EXPECT_EQ(event.invoke(), 1u);
  EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
  EXPECT_EQ(event.snapshot()->size(), 1u);
}

// Another thread subscribing and unsubscribing while lists are read: every
// list seen is one that existed, never a half-changed one.
TEST_F(RewardEventTest, ListsReadDuringChangesOnAnotherThreadAreWhole) {
  load();
  Owner* a = owner("a");
  Owner* b = owner("b");
  event.subscribe(a, "First", [] {});
  std::atomic<bool> stop{false}, reading{false};
  std::thread changer([&] {
    // The changes start once the reader reads, so the two really overlap.
    while (!reading) std::this_thread::yield();
    for (int i = 0; i < 20000 && !stop; ++i) {
      event.subscribe(b, "Pay", [] {});
      event.unsubscribe(b, "Pay");
    }
    stop = true;
  });
  size_t bad = 0, reads = 0;
  while (!stop) {
    auto l = event.snapshot();
    ++reads;
    reading = true;
    if (l->empty() || l->size() > 2 || l->front().name != "First" || (l->size() == 2 && l->back().name != "Pay")) ++bad;
  }
  changer.join();
  EXPECT_GT(reads, 1u) << "the reader never read while the lists changed";
  EXPECT_EQ(bad, 0u) << "of " << reads;
  EXPECT_EQ(event.snapshot()->size(), 1u);
}

}  // namespace
}  // namespace ws
