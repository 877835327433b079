/*
 * Pins the numeric conventions that rotation, clamping, random and easing code relies on. Fixed
 * inputs are pushed through the math functions and compared with hand-worked results, within a
 * tolerance where rounding matters. Rotations are mostly judged by where they send a vector,
 * because two quaternions of opposite sign describe the same turn. No state passes from one test
 * to the next.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

using namespace ws;

static void expectVec(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, AxisTurnsFollowTheLeftHandedConventions) {
  struct Case {
    Vec3 euler, in, out;
  } cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},                             // yaw right
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},                            // positive pitch looks down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},                             // roll turns right into up
      {{30, 90, 0}, {0, 0, 1}, {std::cos(math::kPi / 6), -0.5f, 0}},  // z, then x, then y
  };
  // The last case shows the order: pitch 30 tips forward to (0, -0.5, 0.866), then yaw 90 swings
  // that to (0.866, -0.5, 0).
  for (auto& c : cases) expectVec(math::rotate(math::euler(c.euler), c.in), c.out);
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 written, read;
  } cases[] = {{{-10, 0, 0}, {350, 0, 0}}, {{100, 0, 0}, {80, 180, 180}},  {{10, 20, 30}, {10, 20, 30}},
               {{0, -90, 0}, {0, 270, 0}}, {{45, 370, -5}, {45, 10, 355}}, {{0, 0, 0}, {0, 0, 0}}};
  // Angles are compared as plain numbers, so 359.999 would fail against 0. A pitch of 100 lies
  // past the pole and reads back as 80 with yaw and roll both turned by 180.
  for (auto& c : cases) expectVec(math::eulerAngles(math::euler(c.written)), c.read, 2e-3f);
}

TEST(Math, RoundTripsThroughQuaternions) {
  Random r(3);
  for (int i = 0; i < 200; ++i) {
    // Pitch stops short of 90, where yaw and roll turn about the same axis and can't be told
    // apart.
    Vec3 e(r.range(-89.0f, 89.0f), r.range(-360.0f, 360.0f), r.range(-180.0f, 180.0f));
    Quat q = math::euler(e);
    Quat back = math::euler(math::eulerAngles(q));
    EXPECT_LT(math::angle(q, back), 0.1f) << e.x << " " << e.y << " " << e.z;
  }
}

TEST(Math, LookFromToAndInterpolation) {
  expectVec(math::rotate(math::lookRotation({1, 0, 0}), {0, 0, 1}), {1, 0, 0});
  // A zero direction has no heading, so forward must stay forward.
  expectVec(math::rotate(math::lookRotation({0, 0, 0}), {0, 0, 1}), {0, 0, 1});
  Quat up = math::fromToRotation({0, 0, 1}, {0, 1, 0});
  expectVec(math::rotate(up, {0, 0, 1}), {0, 1, 0});
  expectVec(math::rotate(math::fromToRotation({0, 0, 1}, {0, 0, -1}), {0, 0, 1}), {0, 0, -1});
  // Slerp clamps t and takes the short way round.
  Quat a = math::euler(0, 10, 0), b = math::euler(0, 350, 0);
  // 10 and 350 are 20 degrees apart through 0; the long way round would give 180.
  EXPECT_NEAR(math::eulerAngles(math::slerp(a, b, 0.5f)).y, 0.0f, 1e-3f);
  EXPECT_LT(math::angle(math::slerp(a, b, 2.0f), b), 1e-3f);
  EXPECT_EQ(math::moveTowards(Vec3(0), Vec3(1, 0, 0), 1.5f), Vec3(1, 0, 0));
  expectVec(math::moveTowards(Vec3(0), Vec3(4, 0, 0), 1.0f), {1, 0, 0});
  EXPECT_EQ(math::clamp(5, 10, 0), 10);  // no swap
  struct Clamp {
    float in, lo, hi, out;
  } clamps[] = {{-400, -360, 360, -40}, {400, -60, 60, 40}, {-30, -60, 60, -30}, {-700, -60, 60, -60}};
  // One full turn at most is added or removed: -700 becomes -340 and is cut to -60, where full
  // wrapping would give 20.
  for (auto& c : clamps) EXPECT_FLOAT_EQ(math::clampAngle(c.in, c.lo, c.hi), c.out) << c.in;
}

TEST(Random, IntegerRangeExcludesTheUpperBoundInEitherOrder) {
  Random r(11);
  struct Case {
    int a, b, lo, hi;
  } cases[] = {{175, 54, 54, 174}, {54, 175, 54, 174}, {0, -60, -60, -1}, {-90, 90, -90, 89}, {0, 2, 0, 1}};
  for (auto& c : cases) {
    int mn = 1 << 30, mx = -(1 << 30);
    // The widest case has 180 values, so 20000 draws practically ensure that both extremes turn
    // up.
    for (int i = 0; i < 20000; ++i) {
      int v = r.range(c.a, c.b);
      mn = std::min(mn, v), mx = std::max(mx, v);
    }
    EXPECT_EQ(mn, c.lo) << c.a << "," << c.b;
    EXPECT_EQ(mx, c.hi) << c.a << "," << c.b;
  }
  EXPECT_EQ(r.range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = r.range(2.0f, 3.0f);
    EXPECT_TRUE(f >= 2.0f && f <= 3.0f);
    EXPECT_LE(glm::length(r.insideUnitSphere()), 1.0f);
  }
  Random x(99), y(99);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(x.next(), y.next());
}

TEST(Ease, NamedEasesAtAFewPoints) {
  struct Case {
    Ease e;
    float t, v;
  } cases[] = {{Ease::OutBounce, 0.25f, 0.4727f}, {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutBounce, 0.75f, 0.9727f},
               {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InSine, 0.5f, 0.2929f},    {Ease::OutSine, 0.5f, 0.7071f},
               {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::Linear, 0.3f, 0.3f}};
  for (auto& c : cases) EXPECT_NEAR(evaluateEase(c.e, c.t), c.v, 1e-4f) << int(c.e) << " @" << c.t;
  for (Ease e : {Ease::OutBounce, Ease::OutQuad, Ease::InSine, Ease::OutBack, Ease::OutElastic}) {
    EXPECT_NEAR(evaluateEase(e, 0), 0, 1e-5f);
    EXPECT_NEAR(evaluateEase(e, 1), 1, 1e-5f);
  }
}
