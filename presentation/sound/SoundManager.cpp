#include "presentation/sound/SoundManager.h"

#include <stdexcept>

SoundManager::~SoundManager() {
  if (GameSounds::player == this) GameSounds::player = nullptr;
}

void SoundManager::Initialize() {
  isSound_ = true;
  isloaded = false;
  Publish();
  KeepAlive();
  player = GetComponent<engine::AudioSource>();
  if (!player || !soundAssets || !mainTheme) throw std::logic_error("the sound manager's object is not set up");
  soundAssets->Initialize();
  // Silent until the save's setting is applied: a player who turned sound off
  // must not hear the music start while the game loads.
  mainTheme->SwitchSound(false);
  GameSounds::player = this;
  isloaded = true;
}

void SoundManager::Play(Sounds sound) {
  if (sound == Sounds::None || !isSound_) return;
  player->PlayOneShot(soundAssets->GetClip(sound));
}

void SoundManager::Play(Sounds sound, float delay) {
  if (sound == Sounds::None || !isSound_) return;
  StartRoutine(PlayLater(sound, delay));
}

engine::Routine SoundManager::PlayLater(Sounds sound, float delay) {
  co_await engine::Wait{delay};
  player->PlayOneShot(soundAssets->GetClip(sound));
}

void SoundManager::SwitchSound(bool on) {
  isSound_ = on;
  mainTheme->SwitchSound(on);
  StopAllRoutines();
}
