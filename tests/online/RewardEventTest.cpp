// The action an advert showing carries: taken once by its own reward, dropped when the
// showing ends without one, never run for an owner that left.
#include <gtest/gtest.h>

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
  RewardOffer offer(const std::string& label) { return {.label = label}; }
  RewardEvent event;
};

TEST_F(RewardEventTest, EachShowingPaysOnlyItsOwnActionOnce) {
  load();
  Owner* a = owner("a");
  Owner* b = owner("b");
  event.bind("s1", a, "Pay", offer("first"));
  // A second showing replaces the first: one advert, one action.
  event.bind("s2", b, "Pay", offer("second"));
  EXPECT_FALSE(event.take("s1")) << "the earlier showing's action is gone";
  EXPECT_EQ(event.showingOf(b), "s2");
  EXPECT_EQ(event.showingOf(a), "");
  auto paid = event.take("s2");
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->offer.label, "second");
  EXPECT_FALSE(event.take("s2")) << "a second reward of one showing pays nothing";
  EXPECT_EQ(event.size(), 0u);
}

TEST_F(RewardEventTest, AShowingEndingWithoutRewardDropsOnlyItsOwnAction) {
  load();
  Owner* a = owner("a");
  event.bind("s1", a, "Pay", offer("x"));
  event.drop("other");
  EXPECT_EQ(event.size(), 1u);
  event.drop("s1");
  EXPECT_EQ(event.size(), 0u);
  EXPECT_FALSE(event.take("s1"));
  event.bind("s2", nullptr, "Pay", offer("x"));
  EXPECT_EQ(event.size(), 0u) << "no owner, no action";
}

TEST_F(RewardEventTest, ActionsOfDestroyedOwnersNeverRunAndAreDropped) {
  load();
  Owner* a = owner("a");
  event.bind("s1", a, "Pay", offer("x"));
  world.destroy(a->gameObject());
  frames(1);
  EXPECT_EQ(event.size(), 0u);
  EXPECT_FALSE(event.take("s1"));
  event.bind("s2", owner("b"), "Pay", offer("x"));
  world.destroy(world.find("b"));
  frames(1);
  EXPECT_TRUE(event.dropOrphans());
  EXPECT_FALSE(event.dropOrphans());
}

}  // namespace
}  // namespace ws
