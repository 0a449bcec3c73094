// The clip of every sound effect and jingle, one field per Sounds member.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/flow/Sounds.h"
#include "engine/Audio.h"

class SoundAssets : public engine::Component {
 public:
  engine::AudioClip Click, Boom, NewUnit, Merge, Heal, Upgrade, Move, Resources, Wave, Recharge, Downgrade, Logo,
      LevelWin1, LevelWin2, BattleResult, LevelLose1, LevelLose2, OilCaptured, NewPerk, CareerWin, GetAnomaly,
      NewAnomaly;

  // Every member but None, to the field of the same name.
  std::map<Sounds, engine::AudioClip> sounds;

  void Initialize();
  // Throws for a sound the table has no clip for (None).
  const engine::AudioClip& GetClip(Sounds sound) const;

  // Fills every field from its file, "sounds/<member>.wav".
  void LoadClips(engine::IAudioDevice& device);
  static std::string ClipPath(Sounds sound);
  // Every field's file, in field order.
  static std::vector<std::string> ClipPaths();
};
