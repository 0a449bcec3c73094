// The music: themes in random order on two sources, each new theme fading in
// over the end of the last one.
#pragma once

#include <array>
#include <vector>

#include "engine/Audio.h"

class MainThemeProcessor : public engine::Component {
 public:
  MainThemeProcessor() { WantsUpdate(); }

  std::vector<engine::AudioClip> mainThemes;
  std::array<engine::AudioSource*, 2> players{};
  engine::AudioSource* curPlayer = nullptr;
  engine::AudioSource* secPlayer = nullptr;
  float fadeTime = 3.0f;
  float maxVolume = 0.6f;
  bool isChangingPlayers = false;

  // A random theme on the current source at full volume, unless sound is off
  // or it already plays.
  void PlayMainTheme();
  void ChangeThemes();
  void ChangeCurPlayer();
  void ProcessChangeThemes();
  // Mutes and stops the current source, or lets it play again.
  void SwitchSound(bool on);
  const engine::AudioClip& GetRandomTheme() const;

 protected:
  void OnEnable() override { Wake(); }
  void Update(float dt) override;

 private:
  // Between fades there is nothing to do each frame: the updates rest until
  // shortly before the next fade, or until the sound is switched on.
  void RestUntilDue();
  void Wake();
  engine::Routine WakeAfter(float seconds);
  engine::RoutineId wake_ = 0;
};
