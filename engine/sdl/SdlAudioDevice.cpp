/*
 * Plays clips through SDL_mixer, whose channels are split in two: the first kVoiceChannels belong
 * to voices, one each, and the rest serve one-shots. Load gives a clip's path and length; Play and
 * PlayOneShot get the samples through Chunk, which reads a file once and keeps it in chunks_. Long
 * clips are dropped from there by LetGoOfSilentThemes, run on Play and Stop, and read again on the
 * next play. The mixer's thread counts the bytes it mixes into each Voice, and Time turns that
 * count into seconds.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Wav.h"

namespace engine {
namespace {

constexpr int kVoiceChannels = 16;
constexpr int kFirstShotChannels = 16;
constexpr int kMostChannels = 64;
// Clips longer than this on disk (the themes) are read when they are first
// played and let go once nothing plays them; the rest are read at once.
constexpr std::uintmax_t kReadOnPlay = 1u << 20;

// Set only once the constructor can no longer fail to open an output, so a failed attempt may be
// repeated.
bool g_open = false;

// Volumes outside 0 to 1 are clamped, and the rest scaled to the mixer's range: 0.5 becomes 64 of
// 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The game's clips are mono, 16 bits at 44.1 kHz: mixed in their own
  // format, a loaded clip is its file's samples, not a converted copy four
  // times the size; SDL widens the mix for the device.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    // Undoes the successful init above, so a failed open leaves nothing for the caller to close
    // and the retry starts afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

void SdlAudioDevice::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudioDevice::SdlAudioDevice() {
  if (g_open) throw std::logic_error("the SDL audio device is already open");
  if (!OpenMixer()) {
    // Copied now, because the second attempt may overwrite SDL's error text.
    const std::string why = SDL_GetError();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenMixer();
    // The override is meant for that one attempt and is lifted whether or not it succeeded.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) throw std::runtime_error(std::string("cannot open any audio output: ") + SDL_GetError());
    Log::Line("No sound device (" + why + "); the game runs silent.");
  }
  g_open = true;
  driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
  Uint16 format = 0;
  int outChannels = 0;
  // Lengths and positions are computed from what the mixer reports. For 16-bit mono a frame is 16
  // / 8 * 1 = 2 bytes.
  Mix_QuerySpec(&frequency_, &format, &outChannels);
  bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * outChannels;
  channels_ = Mix_AllocateChannels(kVoiceChannels + kFirstShotChannels);
  Mix_ReserveChannels(kVoiceChannels);
  voiceChannelTaken_.assign(kVoiceChannels, false);
}

SdlAudioDevice::~SdlAudioDevice() {
  // Order matters: halting comes first so that the mixer no longer counts into the voices or reads
  // the chunks freed next, and the chunks go while the mixer is still open.
  Mix_HaltChannel(-1);
  voices_.clear();
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

Mix_Chunk& SdlAudioDevice::Chunk(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return *it->second;
  const std::filesystem::path file = Resources::Require(path);
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  // Thrown before anything is stored, so a failed read leaves no entry and a later call tries the
  // file again.
  if (!chunk) throw std::runtime_error("unreadable sound: " + path + " (" + Mix_GetError() + ")");
  return *chunks_.emplace(path, chunk).first->second;
}

bool SdlAudioDevice::ReadOnPlay(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // The limit is 1048576 bytes, about 11.9 seconds of 16-bit mono at 44.1 kHz; a file of exactly
  // that size is read at once. If the size cannot be had, the clip is treated as short.
  return !ec && size > kReadOnPlay;
}

void SdlAudioDevice::LetGoOfSilentThemes() {
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    bool playing = false;
    for (int ch = 0; ch < channels_ && !playing; ++ch) {
      // Mix_GetChunk still names the last chunk of a channel that has stopped, so Mix_Playing has
      // to be asked too.
      playing = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.get();
    }
    // Only clips listed in readOnPlay_ go; short ones stay until the device closes. The name stays
    // listed, so the clip can be dropped again after its next play.
    if (!playing && readOnPlay_.contains(it->first)) {
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
}

float SdlAudioDevice::LengthOf(const Mix_Chunk& chunk) const {
  // Whole frames over the rate: 88200 bytes at 2 bytes a frame and 44100 Hz are 1 second.
  return static_cast<float>(chunk.alen / static_cast<Uint32>(bytesPerFrame_)) / static_cast<float>(frequency_);
}

AudioClip SdlAudioDevice::Load(std::string_view path) {
  const std::string key(path);
  const std::filesystem::path file = Resources::Require(key);
  if (!ReadOnPlay(file)) return {key, LengthOf(Chunk(key))};
  // Its length from its header; its samples when it plays.
  const std::optional<WavInfo> info = ReadWavInfo(file);
  if (!info) throw std::runtime_error("unreadable sound: " + key);
  readOnPlay_.insert(key);
  return {key, info->seconds()};
}

// The position of the first free flag is the channel number. Channels are reused after CloseVoice
// but ids are not, so an old id never reaches a newer voice.
VoiceId SdlAudioDevice::OpenVoice() {
  auto free = std::find(voiceChannelTaken_.begin(), voiceChannelTaken_.end(), false);
  if (free == voiceChannelTaken_.end()) throw std::runtime_error("more audio sources than mixing channels");
  *free = true;
  auto voice = std::make_unique<Voice>();
  voice->channel = static_cast<int>(free - voiceChannelTaken_.begin());
  voices_.emplace(nextVoice_, std::move(voice));
  return nextVoice_++;
}

void SdlAudioDevice::CloseVoice(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  // A halted channel drops its effects, so the mixer no longer counts into it.
  Mix_HaltChannel(it->second->channel);
  voiceChannelTaken_[static_cast<std::size_t>(it->second->channel)] = false;
  voices_.erase(it);
}

// Called on the mixer's thread, hence the atomic counter; it leaves the sound itself untouched.
void SdlAudioDevice::CountMixed(int, void*, int len, void* voice) {
  static_cast<Voice*>(voice)->mixed += len;
}

void SdlAudioDevice::Play(VoiceId id, const AudioClip& clip, float volume, bool loop) {
  Voice& v = Get(id);
  // Done before the new chunk is fetched, as one loaded but not yet playing would be dropped at
  // once. This channel is not halted yet either, so restarting the theme it plays finds it still
  // in memory.
  LetGoOfSilentThemes();
  Mix_Chunk& chunk = Chunk(clip.path);
  Mix_HaltChannel(v.channel);
  // Reset after the halt, when the old play can no longer add to it.
  v.mixed = 0;
  v.length = LengthOf(chunk);
  v.loop = loop;
  Mix_Volume(v.channel, MixVolume(volume));
  // Counted from the first mixed byte: the effect is in place before the play.
  Mix_UnregisterAllEffects(v.channel);
  Mix_RegisterEffect(v.channel, &SdlAudioDevice::CountMixed, nullptr, &v);
  Mix_PlayChannel(v.channel, &chunk, loop ? -1 : 0);
}

void SdlAudioDevice::SetVolume(VoiceId id, float volume) { Mix_Volume(Get(id).channel, MixVolume(volume)); }

void SdlAudioDevice::Stop(VoiceId id) {
  Mix_HaltChannel(Get(id).channel);
  LetGoOfSilentThemes();
}

bool SdlAudioDevice::IsPlaying(VoiceId id) const { return Mix_Playing(Get(id).channel) != 0; }

float SdlAudioDevice::Time(VoiceId id) const {
  const Voice& v = Get(id);
  if (!Mix_Playing(v.channel)) return 0;
  const double t = static_cast<double>(v.mixed.load() / bytesPerFrame_) / frequency_;
  // A loop keeps counting across its repeats: 5 seconds mixed of a 2-second clip is position 1. A
  // clip played once is capped at its length instead.
  if (v.loop && v.length > 0) return static_cast<float>(std::fmod(t, v.length));
  return static_cast<float>(std::min<double>(t, v.length));
}

// Finds an idle channel past those of the voices, or doubles the total up to kMostChannels: with
// all 32 busy it grows to 64 and returns 32, the first new one. Gives -1 when no more can be had.
int SdlAudioDevice::FreeShotChannel() {
  for (int ch = kVoiceChannels; ch < channels_; ++ch) {
    if (!Mix_Playing(ch)) return ch;
  }
  if (channels_ >= kMostChannels) return -1;
  const int first = channels_;
  channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMostChannels));
  return first < channels_ ? first : -1;
}

void SdlAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
  if (clip.empty()) return;
  // Fetched before a channel is sought, so a missing clip throws even when the sound would not
  // have been heard.
  Mix_Chunk& chunk = Chunk(clip.path);
  const int ch = FreeShotChannel();
  if (ch < 0) return;  // every channel busy: this one is not heard
  Mix_Volume(ch, MixVolume(volume));
  Mix_PlayChannel(ch, &chunk, 0);
}

// An unknown or closed id throws here, whereas CloseVoice ignores it, so closing twice is
// harmless.
SdlAudioDevice::Voice& SdlAudioDevice::Get(VoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) throw std::logic_error("no audio voice " + std::to_string(id));
  return *it->second;
}

std::unique_ptr<IAudioDevice> OpenSdlAudio() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace engine
