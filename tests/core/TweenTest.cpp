/*
 * Checks that tweens started through world.tweens() move a transform over stepped frames and leave
 * the list when they finish or lose their target. Each test begins with one Box from SetUp,
 * configures tweens by chained calls and then steps time. Expected positions follow from elapsed
 * time, mostly with linear easing so that they can be worked out by hand.
 */
#include "Fixture.h"
#include "platform/tween/Tween.h"

using namespace ws;
using namespace wstest;

class TweenTest : public WorldTest {
 protected:
  GameObject* box = nullptr;
  void SetUp() override {
    content = [&](World& w, Scene&) { box = w.createObject("Box"); };
    load();
  }
};

TEST_F(TweenTest, MovesWithTheDefaultEaseAndReadsItsStartAfterTheDelay) {
  Transform& t = box->transform();
  bool done = false;
  world.tweens().move(t, Vec3(10, 0, 0), 1.0f).setDelay(0.5f).onComplete([&] { done = true; });
  frames(15);                    // 0.25 s into the delay
  t.setPosition(Vec3(2, 0, 0));  // the start is read once the delay is over
  frames(15 + 30);               // half way
  // The default ease has covered 0.75 of the way at half time: 2 + 8 * 0.75 = 8. A start read at
  // creation would give 7.5.
  EXPECT_NEAR(t.position().x, 2 + 8 * 0.75f, 0.05f);
  EXPECT_FALSE(done);
  frames(31);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(t.position().x, 10.0f);
  EXPECT_EQ(world.tweens().count(), 0u);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroRealTimeOnesGoOn) {
  GameObject* other = world.createObject("Other");
  world.tweens().scale(box->transform(), Vec3(7), 0.5f).setEase(Ease::Linear);
  world.tweens().scale(other->transform(), Vec3(3), 0.5f).setEase(Ease::Linear).setIgnoreTimeScale();
  world.setTimeScale(0);
  frames(60);
  EXPECT_FLOAT_EQ(box->transform().localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(other->transform().localScale.x, 3.0f);
}

TEST_F(TweenTest, LoopsRestartOrMirror) {
  GameObject* yoyo = world.createObject("Yoyo");
  world.tweens().moveLocal(box->transform(), Vec3(0, 4, 0), 1.0f).setEase(Ease::Linear).setLoops(2, LoopType::Restart);
  world.tweens().moveLocal(yoyo->transform(), Vec3(0, 4, 0), 1.0f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
  frames(90);  // 1.5 s: second pass half way
  // Both modes pass 2 here, one going up and one coming back, so only the check at 1.95 s tells
  // them apart.
  EXPECT_NEAR(box->transform().localPosition.y, 2.0f, 0.1f);
  EXPECT_NEAR(yoyo->transform().localPosition.y, 2.0f, 0.1f);
  frames(27);  // 1.95 s: restart near the end, mirror near the start
  EXPECT_NEAR(box->transform().localPosition.y, 3.8f, 0.1f);
  EXPECT_NEAR(yoyo->transform().localPosition.y, 0.2f, 0.1f);
  frames(600);
  EXPECT_FLOAT_EQ(box->transform().localPosition.y, 4.0f);
  EXPECT_EQ(world.tweens().count(), 1u);  // the endless one
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneIsDropped) {
  world.tweens().move(box->transform(), Vec3(5), 1.0f);
  frames(10);
  world.destroy(box);
  // Only 12 of the 60 frames have passed, so the tween can't have left the list by finishing.
  frames(2);
  EXPECT_EQ(world.tweens().count(), 0u);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothWriteAndTheLaterWins) {
  world.tweens().moveLocal(box->transform(), Vec3(10, 0, 0), 1.0f).setEase(Ease::Linear);
  world.tweens().moveLocal(box->transform(), Vec3(-10, 0, 0), 2.0f).setEase(Ease::Linear);
  frames(60);
  // The first tween has reached 10 and the second is half way to -10. Reading -5 shows that the
  // one created later writes last, with no blending.
  EXPECT_NEAR(box->transform().localPosition.x, -5.0f, 0.1f);
  frames(60);
  EXPECT_NEAR(box->transform().localPosition.x, -10.0f, 0.1f);
}
