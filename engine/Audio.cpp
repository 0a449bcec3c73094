/*
 * Holds a device that simulates playback and the component that drives a device. The null device
 * keeps only a start time per voice and works out from the clock, when asked, whether a clip still
 * plays and how far it is. AudioSource opens its voice on the first Play and reuses it until it is
 * destroyed.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Wav.h"

namespace engine {

// ---- NullAudioDevice ----

AudioClip NullAudioDevice::Load(std::string_view path) {
  if (auto file = Resources::Find(path)) {
    auto info = ReadWavInfo(*file);
    if (!info) throw std::runtime_error("unreadable sound: " + std::string(path));
    return {std::string(path), info->seconds()};
  }
  // Reached only when no file was found: a length given by SetLength comes first, then
  // defaultLength.
  auto it = lengths_.find(path);
  return {std::string(path), it != lengths_.end() ? it->second : defaultLength};
}

VoiceId NullAudioDevice::OpenVoice() {
  voices_[nextVoice_] = {};
  // Ids start at 1, as 0 stands for no voice in AudioSource and for a one-shot in `played`.
  return nextVoice_++;
}

void NullAudioDevice::CloseVoice(VoiceId voice) { voices_.erase(voice); }

void NullAudioDevice::Play(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
  // Replaces the whole record, so replaying a voice also resets its start time.
  Get(voice) = {clip, clock_->NowMicros(), volume, loop, true};
  played.push_back({clip.path, volume, clock_->Now(), voice});
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) { Get(voice).volume = volume; }

void NullAudioDevice::Stop(VoiceId voice) { Get(voice).started = false; }

double NullAudioDevice::Elapsed(const Voice& v) const {
  return static_cast<double>(clock_->NowMicros() - v.startedAt) / 1e6;
}

// A one-second clip no longer plays at exactly 1.0 seconds, while a loop plays until stopped. An
// unknown voice gives false here, whereas Get throws.
bool NullAudioDevice::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->started && (v->loop || Elapsed(*v) < v->clip.length);
}

float NullAudioDevice::Time(VoiceId voice) const {
  if (!IsPlaying(voice)) return 0;
  const Voice& v = *Find(voice);
  const double t = Elapsed(v);
  // A looping two-second clip reads 1 after 5 seconds. The length check keeps fmod from dividing
  // by zero, which would give NaN.
  return static_cast<float>(v.loop && v.clip.length > 0 ? std::fmod(t, v.clip.length) : t);
}

void NullAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
  played.push_back({clip.path, volume, clock_->Now(), 0});
}

int NullAudioDevice::Count(std::string_view path) const {
  return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const Played& p) { return p.path == path; }));
}

float NullAudioDevice::Volume(VoiceId voice) const { return IsPlaying(voice) ? Find(voice)->volume : 0.0f; }

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

NullAudioDevice::Voice& NullAudioDevice::Get(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) throw std::logic_error("no audio voice " + std::to_string(voice));
  return it->second;
}

// ---- AudioSource ----

AudioSource::AudioSource() : device_(&audio()) {}

// The device is not owned and has to outlive a source that has opened a voice.
AudioSource::~AudioSource() {
  if (voice_) device_->CloseVoice(voice_);
}

// The volume is stored even while muted, so unmuting brings back the latest value.
void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_) device_->SetVolume(voice_, Audible());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_) device_->SetVolume(voice_, Audible());
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() || clip.empty()) return;
  if (!voice_) voice_ = device_->OpenVoice();
  // A muted source still starts, at volume 0, so unmuting lets it be heard partway through.
  device_->Play(voice_, clip, Audible(), loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  // A muted one-shot is dropped, since it has no voice whose volume could be raised later.
  if (!isActiveAndEnabled() || shot.empty() || mute_) return;
  device_->PlayOneShot(shot, volume_ * std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::Stop() {
  if (voice_) device_->Stop(voice_);
}

bool AudioSource::isPlaying() const { return voice_ && device_->IsPlaying(voice_); }

float AudioSource::time() const { return voice_ ? device_->Time(voice_) : 0.0f; }

}  // namespace engine
