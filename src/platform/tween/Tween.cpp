/*
 * Computes easing curves and drives tweens frame by frame. Helpers such as move() and scale() wrap
 * a transform property in a getter and a setter and hand both to to(), which queues the tween.
 * advance() then counts down the delay, reads the start value, feeds eased values to the setter
 * and, after the last loop, runs the completion action. kill() marks tweens by a flag, and the
 * sweep at the end of advance() removes them.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace ws {

// Four parabolas of equal steepness: 7.5625 is 2.75 squared, so the first reaches 1 at t = 1/2.75.
// The others are shifted to their own low point and raised so that neighbours meet at 1. For t =
// 0.5 the shift gives about -0.045 and the result is about 0.766.
static float outBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Expects t in 0..1. The Back and Elastic curves leave that range on purpose: InBack at 0.5 gives
// about -0.088, so a setter can receive values outside start and end.
float evaluateEase(Ease e, float t) {
  constexpr float pi = math::kPi;
  constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Ease::InBack:
      return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::InElastic:
      // Without the pinned ends the formula would give about -0.0005 at t = 0 instead of 0.
      return t <= 0 ? 0 : t >= 1 ? 1 : -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * pi / 3));
    case Ease::OutElastic:
      return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::InExpo:
      return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
  }
  return t;
}

// The tween is held by shared pointer, so the returned reference survives growth of tweens_, but
// not the removal of the tween. hadTarget_ tells a tween made without a target, which may run on,
// from one whose target has gone.
Tween& TweenSystem::to(const Object* target, std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& end,
                       float duration) {
  auto t = std::make_shared<Tween>();
  t->target_ = Handle<Object>(target);
  t->hadTarget_ = target != nullptr;
  t->get_ = std::move(get);
  t->set_ = std::move(set);
  t->to_ = end;
  t->duration_ = duration;
  tweens_.push_back(t);
  return *t;
}

Tween& TweenSystem::move(Transform& tr, const Vec3& end, float d) {
  // The lambdas capture a raw pointer, which is why advance() checks target_ before it calls them.
  Transform* p = &tr;
  return to(
      &tr, [p] { return Vec4(p->position(), 0); }, [p](const Vec4& v) { p->setPosition(Vec3(v)); }, Vec4(end, 0), d);
}

Tween& TweenSystem::moveLocal(Transform& tr, const Vec3& end, float d) {
  Transform* p = &tr;
  return to(
      &tr, [p] { return Vec4(p->localPosition, 0); }, [p](const Vec4& v) { p->localPosition = Vec3(v); }, Vec4(end, 0), d);
}

Tween& TweenSystem::scale(Transform& tr, const Vec3& end, float d) {
  Transform* p = &tr;
  return to(
      &tr, [p] { return Vec4(p->localScale, 0); }, [p](const Vec4& v) { p->localScale = Vec3(v); }, Vec4(end, 0), d);
}

Tween& TweenSystem::rotate(Transform& tr, const Vec3& end, float d) {
  Transform* p = &tr;
  return to(
      &tr, [p] { return Vec4(p->eulerAngles(), 0); }, [p](const Vec4& v) { p->setEulerAngles(Vec3(v)); }, Vec4(end, 0), d);
}

Tween& TweenSystem::rotateLocal(Transform& tr, const Vec3& end, float d) {
  Transform* p = &tr;
  return to(
      &tr, [p] { return Vec4(p->localEulerAngles(), 0); }, [p](const Vec4& v) { p->setLocalEulerAngles(Vec3(v)); }, Vec4(end, 0),
      d);
}

Tween& TweenSystem::value(const Object* target, float from, float to, float d, std::function<void(float)> set) {
  Tween& t = this->to(
      target, [from] { return Vec4(from, 0, 0, 0); }, [set](const Vec4& v) { set(v.x); }, Vec4(to, 0, 0, 0), d);
  return t;
}

void TweenSystem::kill(const Object* target, bool complete) {
  for (auto& t : tweens_)
    if (t->target_.get() == target && t->isActive()) {
      // Jumps to the end value without running onComplete_. A tween that has not started is
      // skipped, as a relative one still holds an offset in to_ rather than an end value.
      if (complete && t->started_) t->set_(t->to_);
      t->killed_ = true;
    }
}

bool TweenSystem::isTweening(const Object* target) const {
  for (auto& t : tweens_)
    if (t->target_.get() == target && t->isActive()) return true;
  return false;
}

void TweenSystem::advance(float scaledDt, float realDt) {
  // Tweens started by completion actions first advance next frame.
  std::vector<TweenRef> current = tweens_;
  for (auto& tw : current) {
    Tween& t = *tw;
    if (!t.isActive()) continue;
    if (t.hadTarget_ && !t.target_.get()) {
      t.killed_ = true;  // never touch what is gone
      continue;
    }
    float dt = t.realTime_ ? realDt : scaledDt;
    // With scaled time at 0 the tween stands still, delay included, unless realTime_ selects the
    // real step.
    if (dt <= 0) continue;
    if (t.delay_ > 0) {
      t.delay_ -= dt;
      if (t.delay_ > 0) continue;
      // Time left over from the delay counts towards the motion: a delay of 0.1 and a step of 0.25
      // leave dt = 0.15.
      dt = -t.delay_;
      t.delay_ = 0;
    }
    if (!t.started_) {
      t.started_ = true;
      t.from_ = t.get_();
      // Turns the offset into an absolute end value; started_ makes sure this happens once.
      if (t.relative_) t.to_ = t.from_ + t.to_;
    }
    t.elapsed_ += dt;
    bool passDone = t.duration_ <= 0 || t.elapsed_ >= t.duration_;
    // A duration of 0 would divide by zero, so such a tween goes straight to its end.
    float u = t.duration_ <= 0 ? 1.0f : math::clamp01(t.elapsed_ / t.duration_);
    // Odd passes run backwards: a quarter into the second pass, u = 0.25 is eased as 0.75.
    bool mirrored = t.loopType_ == LoopType::Yoyo && (t.completedLoops_ % 2 == 1);
    float p = evaluateEase(t.ease_, mirrored ? 1.0f - u : u);
    t.set_(t.from_ + (t.to_ - t.from_) * p);
    if (!passDone) continue;
    t.completedLoops_++;
    if (t.loops_ < 0 || t.completedLoops_ < t.loops_) {
      // Carries the overshoot into the next pass: elapsed 1.1 of duration 1 restarts at 0.1.
      t.elapsed_ = t.duration_ > 0 ? std::fmod(t.elapsed_, t.duration_) : 0;
      continue;
    }
    t.finished_ = true;
    if (t.onComplete_) {
      // Moved to a local first, so the action stays alive while it runs, whatever it does to the
      // tween list.
      auto fn = std::move(t.onComplete_);
      fn();
    }
  }
  // Drop finished tweens and those whose target is gone.
  std::erase_if(tweens_, [](const TweenRef& t) { return !t->isActive() || (t->hadTarget_ && !t->target_.get()); });
}

TweenSystem& World::tweens() { return need<TweenSystem>("tween"); }

}  // namespace ws
