/*
 * One table ties each sound to its name and its clip field, and loading and path building both
 * walk it. LoadClips has to run before Initialize, which copies the fields into the map that
 * GetClip reads. A sound missing from the table or the map ends in std::out_of_range.
 */
#include "presentation/sound/SoundAssets.h"

#include <array>
#include <stdexcept>

namespace {

struct Field {
  Sounds sound;
  const char* name;
  engine::AudioClip SoundAssets::*clip;
};

// The member's spelling becomes the file name: Click gives "sounds/Click.wav", so renaming a
// member changes the path it loads.
#define SOUND_FIELD(member) Field{Sounds::member, #member, &SoundAssets::member}
// The size must match the rows: with too few, the rest are zeroed entries whose null member
// pointer Initialize and LoadClips would dereference.
constexpr std::array<Field, 22> kFields = {
    SOUND_FIELD(Click),        SOUND_FIELD(Boom),       SOUND_FIELD(NewUnit),     SOUND_FIELD(Merge),
    SOUND_FIELD(Heal),         SOUND_FIELD(Upgrade),    SOUND_FIELD(Move),        SOUND_FIELD(Resources),
    SOUND_FIELD(Wave),         SOUND_FIELD(Recharge),   SOUND_FIELD(Downgrade),   SOUND_FIELD(Logo),
    SOUND_FIELD(LevelWin1),    SOUND_FIELD(LevelWin2),  SOUND_FIELD(BattleResult), SOUND_FIELD(LevelLose1),
    SOUND_FIELD(LevelLose2),   SOUND_FIELD(OilCaptured), SOUND_FIELD(NewPerk),    SOUND_FIELD(CareerWin),
    SOUND_FIELD(GetAnomaly),   SOUND_FIELD(NewAnomaly),
};
#undef SOUND_FIELD

std::out_of_range NoClip(Sounds sound) {
  return std::out_of_range("no sound clip for sound " + std::to_string(static_cast<int>(sound)));
}

const Field& FieldOf(Sounds sound) {
  for (const Field& f : kFields) {
    if (f.sound == sound) return f;
  }
  throw NoClip(sound);
}

}  // namespace

void SoundAssets::Initialize() {
  sounds.clear();
  for (const Field& f : kFields) sounds[f.sound] = this->*f.clip;
}

const engine::AudioClip& SoundAssets::GetClip(Sounds sound) const {
  auto it = sounds.find(sound);
  if (it == sounds.end()) throw NoClip(sound);
  return it->second;
}

void SoundAssets::LoadClips(engine::IAudioDevice& device) {
  for (const Field& f : kFields) this->*f.clip = device.Load(ClipPath(f.sound));
}

std::string SoundAssets::ClipPath(Sounds sound) { return std::string("sounds/") + FieldOf(sound).name + ".wav"; }

std::vector<std::string> SoundAssets::ClipPaths() {
  std::vector<std::string> paths;
  for (const Field& f : kFields) paths.push_back(ClipPath(f.sound));
  return paths;
}
