/*
 * Drives the scene, the scheduler and the input together, one frame at a time. The frame's length
 * goes to the scheduler first, and simulated time is a loop of such frames. A new engine becomes
 * the current one and, on destruction, hands that place back to the one before it.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(std::unique_ptr<IDevice> device, std::unique_ptr<IAudioDevice> audio)
    : device_(std::move(device)),
      audio_(audio ? std::move(audio) : std::make_unique<NullAudioDevice>(scheduler_)),
      previous_(g_current) {
  g_current = this;
}

Engine::~Engine() {
  scene_.FlushDestroyed();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::RunFrame(float dt) { RunFrameMicros(ToMicros(dt)); }

void Engine::RunFrameMicros(Micros dt) {
  scheduler_.BeginFrame(dt);
  input_.Dispatch();
  scene_.RunStarts();
  scene_.RunUpdates(scheduler_.DeltaTime());
  scheduler_.ResumeDue();
  scene_.FlushDestroyed();
}

void Engine::Advance(float seconds) { AdvanceMicros(ToMicros(seconds)); }

void Engine::AdvanceMicros(Micros span) {
  const Micros target = scheduler_.NowMicros() + span;
  // The body runs before the test, so a span of zero still plays one frame, of length 0.
  do {
    const Micros now = scheduler_.NowMicros();
    Micros step = target - now;
    const Micros wake = scheduler_.NextWake();
    const bool everyFrame =
        scene_.HasLiveUpdaters() || scene_.HasPendingStarts() || input_.pointerHeld() || wake <= now;
    if (everyFrame) step = std::min(step, scheduler_.FrameMicros());
    // Ends the frame exactly on the wake: with 16 ms frames and a routine due in 10 ms, the step
    // is 10 ms.
    if (wake > now) step = std::min(step, wake - now);
    RunFrameMicros(std::max<Micros>(step, 0));
  } while (scheduler_.NowMicros() < target);
}

}  // namespace engine
