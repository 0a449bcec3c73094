// The audio device over SDL_mixer. Each audio source gets a channel of its
// own; one-shots take any free channel, so they overlap.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public IAudioDevice {
 public:
  // Opens the system's sound output. Where there is none, SDL's dummy driver
  // takes its place with one log line, and the game runs silent. Only one
  // device may be open at a time; throws when none can be opened.
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", "disk", ...).
  const std::string& driver() const { return driver_; }

  // A missing or unreadable clip throws naming its path. Long clips (the
  // themes) are read when they first play and let go when nothing plays them.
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
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Voice {
    int channel = 0;
    float length = 0;
    bool loop = false;
    // Bytes the mixer thread has mixed since the play: the playback position.
    std::atomic<long long> mixed{0};
  };
  static void CountMixed(int channel, void* stream, int len, void* voice);
  Mix_Chunk& Chunk(const std::string& path);
  static bool ReadOnPlay(const std::filesystem::path& file);
  void LetGoOfSilentThemes();
  float LengthOf(const Mix_Chunk& chunk) const;
  Voice& Get(VoiceId voice) const;
  int FreeShotChannel();

  std::string driver_;
  int frequency_ = 0;
  int bytesPerFrame_ = 0;
  int channels_ = 0;  // mixing channels allocated; the first kVoiceChannels serve voices
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> chunks_;
  std::set<std::string, std::less<>> readOnPlay_;  // clips read when they play
  std::map<VoiceId, std::unique_ptr<Voice>> voices_;
  std::vector<bool> voiceChannelTaken_;
  VoiceId nextVoice_ = 1;
};

// What the game calls at start-up:
//   engine::Engine engine(std::make_unique<engine::DesktopDevice>(), engine::OpenSdlAudio());
std::unique_ptr<IAudioDevice> OpenSdlAudio();

}  // namespace engine
