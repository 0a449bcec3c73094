// Time and timed routines. One scheduler drives every routine of the game:
// the window's frame loop calls RunFrame with the real frame time; tests call
// Advance, which plays simulated frames and never sleeps.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;

using RoutineId = std::uint64_t;
using Micros = std::int64_t;

// Whole microseconds keep simulated waits exact: 0.6 s is always 600000.
Micros ToMicros(float seconds);

struct RoutineTask {
  RoutineId id = 0;
  Component* owner = nullptr;
  std::vector<Routine::Handle> stack;  // innermost nested routine last
  Micros wakeAt = 0;
  std::uint64_t wakeFrame = 0;
  bool dead = false;
  bool running = false;
  // Set by the awaiters while the routine suspends.
  std::optional<Wait> requestedWait;
  Routine::Handle requestedChild;
};

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  Micros NowMicros() const { return now_; }
  double Now() const { return static_cast<double>(now_) / 1e6; }
  float DeltaTime() const { return delta_; }
  std::uint64_t Frame() const { return frame_; }

  void SetFrameRate(int fps);
  int FrameRate() const { return fps_; }
  Micros FrameMicros() const { return frameMicros_; }

  // Runs the routine at once up to its first wait. Returns 0 when it finished
  // in that first step.
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  std::size_t RunningCount() const;

  // Frame parts, driven by the engine's frame.
  void BeginFrame(Micros dt) {
    now_ += dt;
    delta_ = static_cast<float>(dt) / 1e6f;
    ++frame_;
  }
  void ResumeDue() {
    // Nothing is due before the earliest wake: most frames end here.
    if (!wakeStale_ && wake_ > now_) {
      if (deadKept_) Compact();
      return;
    }
    ResumeWoken();
  }

  // The earliest time a waiting routine wants to wake; kNever when none waits.
  static constexpr Micros kNever = std::numeric_limits<Micros>::max();
  Micros NextWake() const { return wakeStale_ ? RecomputeWake() : wake_; }

 private:
  void Step(RoutineTask& task);
  static void DestroyFrames(RoutineTask& task);
  void Compact();
  void ResumeWoken();
  Micros RecomputeWake() const;
  void Retire(std::unique_ptr<RoutineTask> task);

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  // Finished tasks kept for reuse, their stacks' room with them.
  std::vector<std::unique_ptr<RoutineTask>> spare_;
  // The earliest wake of the live tasks, exact unless wakeStale_. A plain
  // number with kNever for none: every frame asks it.
  mutable Micros wake_ = kNever;
  mutable bool wakeStale_ = false;
  bool deadKept_ = false;  // a dead task is still listed
  Micros now_ = 0;
  float delta_ = 0;
  std::uint64_t frame_ = 0;
  int fps_ = 60;
  Micros frameMicros_ = 1000000 / 60;  // asked every frame: no division there
  RoutineId nextId_ = 1;
  bool resuming_ = false;
};

}  // namespace engine
