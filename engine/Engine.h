// The engine: one scene, one scheduler, one bus, one device and one audio
// device, and the frame that drives them. The game reaches them through the free accessors below;
// exactly one Engine is current at a time (the game's, or a test's).
#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Bus.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

class Engine {
 public:
  // Without an audio device the engine plays on a NullAudioDevice.
  explicit Engine(std::unique_ptr<IDevice> device = std::make_unique<FakeDevice>(),
                  std::unique_ptr<IAudioDevice> audio = nullptr);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static bool HasCurrent();

  Scene& scene() { return scene_; }
  Scheduler& scheduler() { return scheduler_; }
  Bus& bus() { return bus_; }
  IDevice& device() { return *device_; }
  IAudioDevice& audio() { return *audio_; }
  Input& input() { return input_; }

  // One frame of the given length: pointer events, starts, updates, routines,
  // then the objects destroyed during the frame are freed.
  void RunFrame(float dt);
  void RunFrameMicros(Micros dt);

  // Simulated time: plays frames until `seconds` have passed. Frames come at
  // the frame rate while anything needs every frame (a live update, a routine
  // waiting for the next frame, a pending start, a held pointer); otherwise time jumps straight
  // to the next routine that wakes. A routine due at time t runs in a frame at
  // exactly t.
  void Advance(float seconds);
  void AdvanceMicros(Micros span);

 private:
  // Destroyed in reverse: the scene first, while the bus, the scheduler and
  // the audio device its components talk to still exist.
  std::unique_ptr<IDevice> device_;
  Bus bus_;
  Scheduler scheduler_;
  std::unique_ptr<IAudioDevice> audio_;
  Input input_;
  Scene scene_{scheduler_};
  Engine* previous_ = nullptr;
};

inline Scene& scene() { return Engine::Current().scene(); }
inline Bus& bus() { return Engine::Current().bus(); }
inline Scheduler& scheduler() { return Engine::Current().scheduler(); }
inline IDevice& device() { return Engine::Current().device(); }
inline IAudioDevice& audio() { return Engine::Current().audio(); }
inline Input& input() { return Engine::Current().input(); }

}  // namespace engine
