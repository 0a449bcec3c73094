// Timed routines: C++20 coroutines that a component starts and the scheduler
// resumes from the frame loop.
//
//   engine::Routine Blink() {
//     Show();
//     co_await engine::Wait{0.4f};  // resumes on the first frame 0.4 s later
//     Hide();
//     co_await engine::Wait{0};     // resumes on the next frame
//     co_await FadeOut();           // runs a nested routine to its end
//   }
//
// Starting a routine runs it at once up to its first wait. A routine dies with
// its owner, when its owner's object goes inactive, and on StopAllRoutines.
// Coroutine lambdas must not capture: their captures die with the lambda
// object. Write routines as member or free functions taking parameters by value.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct Wait {
  float seconds = 0;
};

class Scheduler;
struct RoutineTask;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait w) noexcept { return {w}; }
    ChildAwaiter await_transform(Routine&& child) noexcept { return {child.Release()}; }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

}  // namespace engine
