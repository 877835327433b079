#pragma once
// Tweens: move, scale, rotate or any value over time with an ease, a delay, loops and a
// completion action. The default ease is out-quad. A tween reads its start value when it
// first advances (after its delay) and is dropped once its target is gone.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Facility.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ws {

class Transform;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InExpo,
  OutExpo
};
float evaluateEase(Ease e, float t);

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  Tween& setEase(Ease e) {
    ease_ = e;
    return *this;
  }
  Tween& setDelay(float d) {
    delay_ = d;
    return *this;
  }
  // -1 loops forever; 1 plays once.
  Tween& setLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops, loopType_ = type;
    return *this;
  }
  Tween& onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }
  Tween& setIgnoreTimeScale(bool v = true) {
    realTime_ = v;
    return *this;
  }
  Tween& setRelative(bool v = true) {
    relative_ = v;
    return *this;
  }
  void kill() { killed_ = true; }
  bool isActive() const { return !killed_ && !finished_; }
  float duration() const { return duration_; }

 private:
  friend class TweenSystem;
  Handle<Object> target_;
  std::function<Vec4()> get_;
  std::function<void(const Vec4&)> set_;
  Vec4 from_{0}, to_{0};
  bool started_ = false;
  float duration_ = 0, delay_ = 0, elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1, completedLoops_ = 0;
  LoopType loopType_ = LoopType::Restart;
  bool realTime_ = false, relative_ = false, killed_ = false, finished_ = false, hadTarget_ = false;
  std::function<void()> onComplete_;
};
using TweenRef = std::shared_ptr<Tween>;

class TweenSystem : public Facility {
 public:
  // A value tween: target keeps it alive (an empty target lives forever).
  Tween& to(const Object* target, std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& end,
            float duration);
  Tween& move(Transform& t, const Vec3& worldEnd, float duration);
  Tween& moveLocal(Transform& t, const Vec3& localEnd, float duration);
  Tween& scale(Transform& t, const Vec3& end, float duration);
  Tween& rotate(Transform& t, const Vec3& eulerEnd, float duration);
  Tween& rotateLocal(Transform& t, const Vec3& eulerEnd, float duration);
  Tween& value(const Object* target, float from, float to, float duration, std::function<void(float)> set);
  // Kills every tween on this target (optionally completing them first).
  void kill(const Object* target, bool complete = false);
  bool isTweening(const Object* target) const;
  size_t count() const { return tweens_.size(); }
  void clear() { tweens_.clear(); }

  void advance(float scaledDt, float realDt);
  void afterLateUpdate(const Time& t) override { advance(t.deltaTime, t.unscaledDeltaTime); }

 private:
  std::vector<TweenRef> tweens_;
};

}  // namespace ws
