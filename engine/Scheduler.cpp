/*
 * Runs coroutines as tasks, each holding a stack of nested frames of which the innermost is
 * resumed. Start steps a new task at once, and ResumeWoken steps those whose wake time and frame
 * have both come. An awaiter leaves its wait or child in the task, where Step reads it once resume
 * returns. Dead tasks stay listed until Compact moves them to spare_ for reuse.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Micros ToMicros(float seconds) {
  // Written this way round so that NaN gives 0 as well as zero and negative times.
  if (!(seconds > 0)) return 0;
  // 0.6f is slightly more than 0.6 as a double; rounding drops the excess.
  return static_cast<Micros>(std::llround(static_cast<double>(seconds) * 1e6));
}

void Routine::WaitAwaiter::await_suspend(Handle h) noexcept { h.promise().task->requestedWait = wait; }

void Routine::ChildAwaiter::await_suspend(Handle h) noexcept { h.promise().task->requestedChild = child; }

Scheduler::~Scheduler() {
  for (auto& t : tasks_) DestroyFrames(*t);
}

void Scheduler::SetFrameRate(int fps) {
  if (fps <= 0) throw std::invalid_argument("frame rate must be positive");
  fps_ = fps;
  // Whole division: 60 frames a second gives 16666.
  frameMicros_ = 1000000 / fps;
}

RoutineId Scheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  std::unique_ptr<RoutineTask> task;
  if (spare_.empty()) {
    task = std::make_unique<RoutineTask>();
  } else {
    task = std::move(spare_.back());
    spare_.pop_back();
  }
  task->id = nextId_++;
  task->owner = owner;
  task->stack.push_back(h);
  // Stays valid if the step starts more routines, as tasks_ may move its pointers but not the
  // tasks.
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  Step(ref);
  const RoutineId id = ref.id;
  // Read before Compact, which may retire the task and reset its flag.
  const bool alive = !ref.dead;
  // During a pass ResumeWoken finds the earliest wake itself, and compacting would shift the list
  // under its walk.
  if (alive && !resuming_ && !wakeStale_ && ref.wakeAt < wake_) wake_ = ref.wakeAt;
  if (!resuming_) Compact();
  return alive ? id : 0;
}

void Scheduler::Stop(RoutineId id) {
  for (auto& t : tasks_) {
    if (t->id == id && !t->dead) {
      t->dead = true;
      wakeStale_ = deadKept_ = true;
      // A running task's frames are still executing, so Step destroys them once control returns to
      // it.
      if (!t->running) DestroyFrames(*t);
    }
  }
}

void Scheduler::StopAll(const Component* owner) {
  for (auto& t : tasks_) {
    if (t->owner == owner && !t->dead) {
      t->dead = true;
      wakeStale_ = deadKept_ = true;
      if (!t->running) DestroyFrames(*t);
    }
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [id](const auto& t) { return t->id == id && !t->dead; });
}

std::size_t Scheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->dead; }));
}

void Scheduler::ResumeWoken() {
  if (NextWake() > now_) {
    Compact();
    return;
  }
  resuming_ = true;
  // Cleared before the walk, so that a stop made during it shows afterwards.
  wakeStale_ = false;
  Micros earliest = kNever;
  // Routines started during this pass already ran their first step and wait
  // for a later frame, so walking by index over the growing list is safe.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.dead) continue;
    // The frame test makes even a wait of 0 last until the next frame.
    if (t.wakeFrame <= frame_ && t.wakeAt <= now_) {
      try {
        Step(t);
      } catch (...) {
        // Tasks not reached yet keep their wake times, and the stale mark makes the next call look
        // for them again.
        resuming_ = false;
        wakeStale_ = true;
        Compact();
        throw;
      }
      if (t.dead) continue;
    }
    earliest = std::min(earliest, t.wakeAt);
  }
  resuming_ = false;
  // A routine stopped during the walk leaves the earliest wake to be found again.
  if (!wakeStale_) wake_ = earliest;
  Compact();
}

Micros Scheduler::RecomputeWake() const {
  Micros best = kNever;
  for (const auto& t : tasks_) {
    if (!t->dead) best = std::min(best, t->wakeAt);
  }
  wake_ = best;
  wakeStale_ = false;
  return best;
}

void Scheduler::Step(RoutineTask& task) {
  task.running = true;
  while (!task.dead && !task.stack.empty()) {
    Routine::Handle h = task.stack.back();
    h.promise().task = &task;
    task.requestedWait.reset();
    task.requestedChild = {};
    h.resume();
    if (h.promise().error) {
      // Copied first, because DestroyFrames frees the promise that holds it. The whole stack goes,
      // so a parent cannot catch its child's error.
      std::exception_ptr error = h.promise().error;
      task.dead = deadKept_ = true;
      task.running = false;
      DestroyFrames(task);
      std::rethrow_exception(error);
    }
    if (task.dead) break;
    if (h.done()) {
      h.destroy();
      task.stack.pop_back();
      continue;  // the parent goes on in the same step
    }
    if (task.requestedChild) {
      task.stack.push_back(task.requestedChild);
      continue;  // a nested routine runs its first step at once
    }
    // Suspending without a request counts as a wait of 0.
    const Wait w = task.requestedWait.value_or(Wait{0});
    task.wakeFrame = frame_ + 1;
    task.wakeAt = now_ + ToMicros(w.seconds);
    break;
  }
  task.running = false;
  if (task.stack.empty()) task.dead = true;
  if (task.dead) deadKept_ = true;
  if (task.dead) DestroyFrames(task);
}

void Scheduler::DestroyFrames(RoutineTask& task) {
  // Innermost first, so a child goes before the parent that awaits it.
  while (!task.stack.empty()) {
    task.stack.back().destroy();
    task.stack.pop_back();
  }
}

void Scheduler::Compact() {
  if (!deadKept_) return;
  deadKept_ = false;
  auto keep = tasks_.begin();
  for (auto& t : tasks_) {
    if (t->dead && !t->running) {
      Retire(std::move(t));
      continue;
    }
    if (t->dead) deadKept_ = true;  // still running: freed by a later pass
    // Survivors move down in order, so tasks keep the order they were started in.
    if (&*keep != &t) *keep = std::move(t);
    ++keep;
  }
  tasks_.erase(keep, tasks_.end());
}

void Scheduler::Retire(std::unique_ptr<RoutineTask> task) {
  // Clearing keeps the stack's capacity for the next routine.
  task->stack.clear();
  task->owner = nullptr;
  task->wakeAt = 0;
  task->wakeFrame = 0;
  task->dead = false;
  task->requestedWait.reset();
  task->requestedChild = {};
  spare_.push_back(std::move(task));
}

}  // namespace engine
