// Sound effects on one source and the music, under one on/off switch. The
// rules reach it through GameSounds; the screens through Instance().
#pragma once

#include "core/flow/Sounds.h"
#include "engine/Audio.h"
#include "engine/Manager.h"
#include "presentation/sound/MainThemeProcessor.h"
#include "presentation/sound/SoundAssets.h"

class SoundManager : public engine::Manager<SoundManager>, public ISoundPlayer {
 public:
  ~SoundManager() override;

  SoundAssets* soundAssets = nullptr;       // set by the scene
  engine::AudioSource* player = nullptr;    // the effects source on this object
  MainThemeProcessor* mainTheme = nullptr;  // set by the scene

  bool isSound() const { return isSound_; }

  void Initialize() override;
  void Play(Sounds sound) override;
  // The same, `delay` seconds from now; switching sound off drops it.
  void Play(Sounds sound, float delay);
  void SwitchSound(bool on);

  bool IsSound() const override { return isSound_; }
  void SetSound(bool on) override { SwitchSound(on); }

 private:
  engine::Routine PlayLater(Sounds sound, float delay);

  bool isSound_ = true;
};
