/*
 * Records in a coroutine's promise what it waits for, so that the World can decide when to resume
 * it.
 */
#include "platform/core/Routine.h"

#include <spdlog/spdlog.h>

#include "platform/core/World.h"

namespace ws {

void Routine::promise_type::unhandled_exception() { spdlog::error("a routine threw; it stops here"); }

bool Routine::await_suspend(Handle parent) {
  Handle child = h_;
  h_ = {};  // the parent's chain owns it now
  child.promise().parent = parent;
  // The child runs at once up to its first wait. If it finishes without waiting, its frame is
  // destroyed here and returning false lets the parent continue without suspending.
  child.resume();
  if (child.done()) {
    child.destroy();
    return false;
  }
  parent.promise().child = child;
  parent.promise().wait = WaitKind::Child;
  return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::WaitKind::Scaled;
  h.promise().until = World::current().time().time + seconds;
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::WaitKind::Real;
  h.promise().until = World::current().time().realtimeSinceStartup + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::WaitKind::NextFrame;
  h.promise().frame = World::current().time().frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::WaitKind::Until;
  // The promise keeps its own copy of the condition, independent of the awaiter's lifetime.
  h.promise().condition = condition_ ? *condition_ : std::function<bool()>();
}

}  // namespace ws
