#pragma once
// Timed routines as C++20 coroutines. A routine runs synchronously up to its first wait;
// the world resumes it when the wait is over.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace ws {

class Routine {
 public:
  enum class WaitKind { None, Scaled, Real, NextFrame, Until, Child };
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    uint64_t frame = 0;
    std::function<bool()> condition;
    std::coroutine_handle<promise_type> child;
    std::coroutine_handle<promise_type> parent;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return bool(h_); }

  // Awaiting another routine runs it to completion first.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// GCC 12 destroys the temporaries of a co_await expression twice. So a condition written
// in place, `co_await WaitUntil{[&] {...}}`, may capture only what is trivially destroyed
// (references, pointers, numbers); a condition that owns something (a shared_ptr, a string)
// is bound to a name first: `WaitUntil done{[req] {...}}; co_await done;`. The awaiter itself
// survives being destroyed twice.
class WaitUntil {
 public:
  template <class F>
  explicit WaitUntil(F&& f) : condition_(new std::function<bool()>(std::forward<F>(f))) {}
  WaitUntil(WaitUntil&& o) noexcept : condition_(std::exchange(o.condition_, nullptr)) {}
  WaitUntil(const WaitUntil&) = delete;
  WaitUntil& operator=(const WaitUntil&) = delete;
  ~WaitUntil() {
    auto* c = condition_;
    condition_ = nullptr;
    delete c;
  }
  bool await_ready() const { return !condition_ || (*condition_)(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::function<bool()>* condition_;
};

}  // namespace ws
