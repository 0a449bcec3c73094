/*
 * Runs the end of a battle, from the message that it is decided to the result screen. The message
 * starts the win or loss animation over the backdrop; when the animator leaves its last state, the
 * hook reports back, the animation is switched off and the map fades out. Only then does the
 * result screen open, and the backdrop fades after it. Each step starts the next through a
 * callback, so one that never reports its end stops the chain.
 */
#include "presentation/screens/map/WinFailAnim.h"

#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/Sounds.h"
#include "core/messages/MessageKinds.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/screens/map/MapScreen.h"

void WinAnim::AfterShowed() {
  if (animContr) animContr->OnWinShowed();
}

void AfterWinShowed::OnStateExit(engine::Animator& animator) {
  if (auto* win = animator.gameObject().GetComponent<WinAnim>()) win->AfterShowed();
}

void WinFailAnim::ShowWin() {
  win->gameObject().SetActive(true);
  fail->gameObject().SetActive(false);
  // Has to be set before the object is switched on: OnEnable reads it to choose the sounds.
  isWin = true;
  gameObject().SetActive(true);
}

void WinFailAnim::ShowFail() {
  win->gameObject().SetActive(false);
  fail->gameObject().SetActive(true);
  isWin = false;
  gameObject().SetActive(true);
}

void WinFailAnim::SwitchOff() {
  gameObject().SetActive(false);
  win->gameObject().SetActive(false);
  fail->gameObject().SetActive(false);
}

namespace {

// Waits add up: these sounds play 0.2, 1.2 and 3.2 seconds after the start, and those of a loss at
// about 0, 0.8 and 1.8.
constexpr EndSound kWinSounds[] = {{0.2f, Sounds::LevelWin2}, {1.0f, Sounds::LevelWin1}, {2.0f, Sounds::BattleResult}};
// The first at the next frame.
constexpr EndSound kFailSounds[] = {{0, Sounds::LevelLose2}, {0.8f, Sounds::LevelLose1}, {1.0f, Sounds::BattleResult}};

}  // namespace

void WinFailAnim::OnEnable() {
  if (isWin) {
    StartRoutine(PlaySounds(kWinSounds));
  } else {
    StartRoutine(PlaySounds(kFailSounds));
  }
}

// The span only points at the sounds, and the routine reads them across its waits, so they must
// outlive it; the constant arrays above do.
engine::Routine WinFailAnim::PlaySounds(std::span<const EndSound> sounds) {
  for (const EndSound& s : sounds) {
    co_await engine::Wait{s.wait};
    GameSounds::Play(s.sound);
  }
}

void WinFailAnimContr::Initialize() {
  anim->win->animContr = this;
  anim->fail->animContr = this;
  bg->Initialize();
  subscriptions_.Add(MessageKinds::OPEN_FINISH_SCREEN, [this] { ShowWinFail(); });
}

void WinFailAnimContr::ShowWinFail() {
  // Any state other than a win is shown as a loss.
  if (GameManager::Instance()->state == GameStates::PlayerWin) {
    anim->ShowWin();
  } else {
    anim->ShowFail();
  }
  bg->Show();
  gameObject().SetActive(true);
}

void WinFailAnimContr::OnWinShowed() {
  anim->SwitchOff();
  // A battle decided after the player left the map for another screen: the
  // map's fade cannot run there, so the result screen opens now.
  const DialogScreen* shown = ScreenManager::Instance()->currentScreen;
  // With no current screen at all the usual fade is still taken.
  if (shown && shown != mapScreen) {
    OnMapHide();
    return;
  }
  mapScreen->smoothly->Hide([this] { OnMapHide(); });
}

void WinFailAnimContr::OnMapHide() {
  const bool career = GameModeManager::Instance()->gameModeType == GameModeTypes::Career;
  // The result screen is opened first and the backdrop starts to fade afterwards, so it is still
  // up at the change.
  ScreenManager::Instance()->OpenScreen(career ? DialogScreenKinds::FinishScreenCareer : DialogScreenKinds::Finish);
  HideSlowly();
}

void WinFailAnimContr::HideSlowly() {
  bg->Hide([this] { SwitchOff(); });
}

void WinFailAnimContr::SwitchOff() { gameObject().SetActive(false); }
