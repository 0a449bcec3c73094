// Sound: clips, the device that plays them, and the audio source component
// the scene holds. The window backend plays through SDL_mixer; headless, the
// null device records what was played and runs clip time on the engine clock.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

// A sound by its resource path ("sounds/Click.wav") and its length.
struct AudioClip {
  std::string path;
  float length = 0;  // seconds

  bool empty() const { return path.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

// A voice plays one clip at a time for one audio source; one-shots are fire
// and forget and overlap freely.
using VoiceId = std::uint32_t;

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  // The clip at a resource path. A clip that exists but cannot be read, or
  // that a real device cannot find, is a set-up error naming the path.
  virtual AudioClip Load(std::string_view path) = 0;

  virtual VoiceId OpenVoice() = 0;
  virtual void CloseVoice(VoiceId voice) = 0;
  // Starts the clip from its beginning, cutting what the voice played.
  virtual void Play(VoiceId voice, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip; 0 when the voice plays nothing.
  virtual float Time(VoiceId voice) const = 0;

  virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
};

// Plays nothing and remembers everything. Clip time is the engine's simulated
// time since the play, so a test that advances the clock sees a clip end.
class NullAudioDevice : public IAudioDevice {
 public:
  explicit NullAudioDevice(const Scheduler& clock) : clock_(&clock) {}

  struct Played {
    std::string path;
    float volume = 0;
    double time = 0;  // engine seconds when it started
    VoiceId voice = 0;  // 0 for a one-shot
  };
  std::vector<Played> played;

  // Used when a clip's file is missing; a file's own header wins.
  float defaultLength = 1.0f;
  void SetLength(const std::string& path, float seconds) { lengths_[path] = seconds; }

  int Count(std::string_view path) const;
  // The volume the voice plays at now (0 when it plays nothing).
  float Volume(VoiceId voice) const;

  AudioClip Load(std::string_view path) override;
  VoiceId OpenVoice() override;
  void CloseVoice(VoiceId voice) override;
  void Play(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  float Time(VoiceId voice) const override;
  void PlayOneShot(const AudioClip& clip, float volume) override;

 private:
  struct Voice {
    AudioClip clip;
    Micros startedAt = 0;
    float volume = 0;
    bool loop = false;
    bool started = false;
  };
  double Elapsed(const Voice& v) const;
  const Voice* Find(VoiceId voice) const;
  Voice& Get(VoiceId voice);

  const Scheduler* clock_;
  std::map<std::string, float, std::less<>> lengths_;
  std::map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
};

// A sound source on a scene object. While disabled or inactive it is stopped
// and plays nothing.
class AudioSource : public Component {
 public:
  // On the current engine's device.
  AudioSource();
  explicit AudioSource(IAudioDevice& device) : device_(&device) {}
  ~AudioSource() override;

  AudioClip clip;
  bool loop = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Plays `clip` from its start on this source's voice.
  void Play();
  // An extra sound over whatever plays; Stop does not cut it.
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1.0f);
  void Stop();
  bool isPlaying() const;
  float time() const;
  float clipLength() const { return clip.length; }

 protected:
  void OnDisable() override { Stop(); }

 private:
  float Audible() const { return mute_ ? 0.0f : volume_; }

  IAudioDevice* device_;
  VoiceId voice_ = 0;
  float volume_ = 1.0f;
  bool mute_ = false;
};

}  // namespace engine
