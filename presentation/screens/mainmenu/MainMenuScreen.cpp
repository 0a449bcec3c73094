/*
 * Brings the main menu up to date at each opening and turns its buttons into screen changes,
 * dialogs and settings. MainMenuScreen opens its prefab, which starts the fade and has the parts
 * redraw themselves from the game, career, sound and language managers. The parts keep no copy of
 * that state; the logo alone remembers something, namely whether its opening has been shown.
 */
#include "presentation/screens/mainmenu/MainMenuScreen.h"

#include "core/flow/GameManager.h"
#include "core/flow/Sounds.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/sound/SoundManager.h"
#include "progress/career/CareerManager.h"
#include "text/LSM.h"
#include "text/LangManager.h"

namespace {

void OpenScreen(DialogScreenKinds kind) { ScreenManager::Instance()->OpenScreen(kind); }

}  // namespace

// ---- the start buttons ----

void MainMenuStartGameButtons::UpdateView() {
  // All four go off first, so the one chosen below is the only one left on: with exp 0 and a
  // running battle that is gr1a.
  for (engine::GameObject* g : {gr1, gr1a, gr2, gr3}) g->SetActive(false);
  const bool running = GameManager::Instance()->IsActiveGame();
  if (CareerManager::Instance()->career.exp == 0) {
    (running ? gr1a : gr1)->SetActive(true);
  } else {
    (running ? gr3 : gr2)->SetActive(true);
  }
}

void MainMenuStartGameButtons::StartBattle() {
  GameSounds::Play(Sounds::Click);
  OpenScreen(DialogScreenKinds::SelectRace);
}

void MainMenuStartGameButtons::OpenCareerScreen() {
  GameSounds::Play(Sounds::Click);
  OpenScreen(DialogScreenKinds::Career);
}

void MainMenuStartGameButtons::Resume() {
  GameSounds::Play(Sounds::Click);
  OpenScreen(DialogScreenKinds::Map);
}

void MainMenuStartGameButtons::Capitulate() {
  // Nothing changes until the dialog calls back; the other answer has no handler.
  DialogsManager::Instance()->OpenDialogYesNoQuestion(
      LSM::S(LocalStrings::Label_CapitulateQuestion), [this] { RestartMission(); }, nullptr);
}

void MainMenuStartGameButtons::RestartMission() {
  // The order matters: the running state is dropped first, and the loss is processed only after
  // the map has been asked to open.
  GameManager::Instance()->state = GameStates::NoGame;
  OpenScreen(DialogScreenKinds::Map);
  GameManager::Instance()->winLoseProcessor->ProcessFail();
}

// ---- the logo ----

void LogoView::UpdateState() {
  // The animator gets the old value of isShowed: false on the first call, which plays the opening,
  // true afterwards. The flag may therefore be raised only at the end.
  animator->SetBool(kShownParameter, isShowed);
  if (!isShowed) StartRoutine(PlaySoundCor());
  isShowed = true;
}

void LogoView::PlaySound() {
  if (!isShowed) StartRoutine(PlaySoundCor());
}

engine::Routine LogoView::PlaySoundCor() {
  // Puts the sound 0.2 s into the opening clip of 0.9 s.
  co_await engine::Wait{0.2f};
  GameSounds::Play(Sounds::Logo);
}

// ---- the sound switch ----

void ButtonSound::UpdateView() { image->SetSprite(SoundManager::Instance()->isSound() ? sActive : sInactive); }

void ButtonSound::OnClick() {
  SoundManager& sound = *SoundManager::Instance();
  sound.SwitchSound(!sound.isSound());
  // Tested after the switch: turning the sound on is confirmed by a click, turning it off stays
  // silent.
  if (sound.isSound()) GameSounds::Play(Sounds::Click);
  UpdateView();
}

// ---- the language ----

void LocalSelectorView::UpdateView() { value->SetText(LangManager::Instance()->GetCurLocal().name); }

void LocalSelectorView::Next() {
  GameSounds::Play(Sounds::Click);
  LangManager& lang = *LangManager::Instance();
  // The language is changed before UpdateView, which reads the name back from the manager.
  lang.ChoseLocal(lang.NextLocal(lang.local()));
  UpdateView();
}

void LocalSelectorView::Prev() {
  GameSounds::Play(Sounds::Click);
  LangManager& lang = *LangManager::Instance();
  lang.ChoseLocal(lang.PreviousLocal(lang.local()));
  UpdateView();
}

// ---- the privacy page ----

namespace PrivacyPolicy {

const char* PagePath(Locals local) {
  // Any language other than Rus gets the English page.
  return local == Locals::Rus ? "privacy/privacy_ru.html" : "privacy/privacy_en.html";
}

std::string Address(Locals local) {
  const auto page = engine::Resources::Find(PagePath(local));
  if (!page) return {};
  std::error_code error;
  // A file address needs an absolute path. Passing an error_code turns a failure into an empty
  // result instead of an exception, and generic_string writes forward slashes.
  const std::filesystem::path whole = std::filesystem::absolute(*page, error);
  if (error) return {};
  return "file://" + whole.generic_string();
}

}  // namespace PrivacyPolicy

// ---- the menu ----

void MainMenuPrefab::Open() {
  smoothly->Show();
  localSelectorView->UpdateView();
  buttonSound->UpdateView();
  startGameButtons->UpdateView();
  logo->UpdateState();
}

void MainMenuPrefab::ShowTitles() {
  GameSounds::Play(Sounds::Click);
  DialogsManager::Instance()->OpenDialogTitles();
}

void MainMenuPrefab::OpenPrivacyPolicy() {
  const Locals local = LangManager::Instance()->local();
  const std::string address = PrivacyPolicy::Address(local);
  if (address.empty()) {
    engine::Log::Line(std::string("the privacy page is missing: ") + PrivacyPolicy::PagePath(local));
    return;
  }
  engine::device().OpenURL(address);
}

void MainMenuScreen::Open(DialogScreen* from) {
  DialogScreen::Open(from);
  // Runs at every opening, so the prefab's Initialize has to bear being repeated.
  prefab->Initialize();
  prefab->Open();
}

void MainMenuScreen::ProcessBackButton() { engine::device().Quit(); }
