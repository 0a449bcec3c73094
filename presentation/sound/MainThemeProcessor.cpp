#include "presentation/sound/MainThemeProcessor.h"

#include "engine/Random.h"
#include "presentation/sound/SoundManager.h"

namespace {

bool IsSoundOn() {
  const SoundManager* manager = SoundManager::Instance();
  return manager && manager->isSound();
}

}  // namespace

void MainThemeProcessor::Update(float) {
  if (!curPlayer->isPlaying() && curPlayer->enabled()) {
    PlayMainTheme();
  } else if (!isChangingPlayers && curPlayer->isPlaying() && curPlayer->clipLength() - curPlayer->time() < fadeTime) {
    ChangeThemes();
  } else if (isChangingPlayers) {
    ProcessChangeThemes();
  }
  RestUntilDue();
}

void MainThemeProcessor::RestUntilDue() {
  if (curPlayer->enabled() && !curPlayer->isPlaying()) return;  // a theme to start
  if (!curPlayer->enabled()) {
    // Silent, and a fade under way stays where it is, until the switch.
    SetUpdating(false);
    return;
  }
  if (isChangingPlayers) return;
  // Woken two frames early, so the fade starts in the frame it would have.
  const float frame = 1.0f / static_cast<float>(gameObject().scene().scheduler().FrameRate());
  const float wait = curPlayer->clipLength() - curPlayer->time() - fadeTime - 2 * frame;
  if (wait <= 0) return;
  SetUpdating(false);
  if (wake_) StopRoutine(wake_);
  wake_ = StartRoutine(WakeAfter(wait));
}

void MainThemeProcessor::Wake() {
  if (wake_) StopRoutine(wake_);
  wake_ = 0;
  SetUpdating(true);
}

engine::Routine MainThemeProcessor::WakeAfter(float seconds) {
  co_await engine::Wait{seconds};
  wake_ = 0;
  SetUpdating(true);
}

void MainThemeProcessor::PlayMainTheme() {
  Wake();
  if (!IsSoundOn() || curPlayer->isPlaying() || mainThemes.empty()) return;
  curPlayer->clip = GetRandomTheme();
  curPlayer->Play();
  curPlayer->SetVolume(maxVolume);
}

void MainThemeProcessor::ChangeThemes() {
  Wake();
  ChangeCurPlayer();
  isChangingPlayers = true;
  curPlayer->clip = GetRandomTheme();
  curPlayer->Play();
}

void MainThemeProcessor::ChangeCurPlayer() {
  Wake();
  secPlayer = curPlayer;
  curPlayer = curPlayer == players[1] ? players[0] : players[1];
  curPlayer->SetEnabled(true);
  secPlayer->SetEnabled(true);
  curPlayer->SetVolume(0);
  secPlayer->SetVolume(maxVolume);
}

void MainThemeProcessor::ProcessChangeThemes() {
  // The fade is measured by the new theme's playback; while sound is off the
  // new theme is stopped and the old one keeps the volume it had reached.
  if (!curPlayer->isPlaying()) return;
  const float t = curPlayer->time();
  if (t < fadeTime) {
    const float in = t * maxVolume / fadeTime;
    curPlayer->SetVolume(in);
    secPlayer->SetVolume(maxVolume - in);
    return;
  }
  isChangingPlayers = false;
  secPlayer->SetEnabled(false);
  curPlayer->SetVolume(maxVolume);
}

void MainThemeProcessor::SwitchSound(bool on) {
  Wake();
  curPlayer->SetMute(!on);
  curPlayer->SetEnabled(on);
}

const engine::AudioClip& MainThemeProcessor::GetRandomTheme() const {
  return mainThemes.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(mainThemes.size()))));
}
