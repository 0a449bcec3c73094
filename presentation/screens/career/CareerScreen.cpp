/*
 * Shows the career screen through a list of pieces and starts the next mission from it.
 * CareerScreen passes updates and closing on to the pieces in its prefab, and they read their
 * state afresh from CareerProcessor. Whether the career has ended decides what is visible: the
 * mission and its start button before the end, the ending panel and the race selection button
 * after it. Moves to other screens go through ScreenManager, which closes this one and so calls
 * the pieces' OnClose.
 */
#include "presentation/screens/career/CareerScreen.h"

#include <string>

#include "core/flow/DifManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/RaceManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "progress/career/CareerManager.h"
#include "progress/career/CareerProcessor.h"
#include "text/LSM.h"

namespace {

void OpenScreen(DialogScreenKinds kind) { ScreenManager::Instance()->OpenScreen(kind); }

const sRace& Race(RaceKinds kind) { return RaceManager::Instance()->dictionary->GetSRace(kind); }

}  // namespace

namespace CareerMissionStart {

// Sets the game up before the map opens, so the map's first refresh already finds the new game.
// Both races are looked up from the mission's race kinds.
void StartNewGame(const CareerMission& m) {
  GameManager::Instance()->StartNewGame(Race(m.racePlayer), Race(m.raceEnemy), m.diff, m.mode, GameModeTypes::Career);
  OpenScreen(DialogScreenKinds::Map);
  if (m.mode == GameModes::Tutorial) {
    // The tutorial is started with the map already open. The second opening then goes from the map
    // to itself, closing it and refreshing it.
    TutorialManager::Instance()->StartTutorial();
    // Opened again, so that its interface comes up with the tutorial running.
    OpenScreen(DialogScreenKinds::Map);
  }
}

}  // namespace CareerMissionStart

// ---- the pieces ----

void CareerScreenCompPlayerInfo::UpdateView() {
  const Rank& rank = CareerProcessor::GetCurRank();
  const int exp = CareerManager::Instance()->career.exp;
  tRank->SetText(LSM::S(rank.name));
  tRank->color = rank.tColor;
  iRank->SetSprite(rank.imageGreen);
  if (CareerProcessor::IsCareerEnded()) {
    tExp->SetText(std::to_string(exp));
    // With no next rank to count towards, the bar is simply shown full and the text gives the
    // experience alone.
    expBar->UpdateView(100, 100);
  } else {
    const int next = CareerProcessor::GetNextRank().exp;
    // With 120 points and a next rank at 200 this reads "120/200". The total is shown, not the
    // part gained since the current rank.
    tExp->SetText(std::to_string(exp) + "/" + std::to_string(next));
    expBar->UpdateView(exp, next);
  }
}

void CareerScreenCompMissionUnit::UpdateView(RaceKinds r) {
  // Kept for OnClick, which opens the information on this race's first unit, level 0.
  race = r;
  unitView->Setup(&Race(r));
  unitView->UpdateView();
}

void CareerScreenCompMissionUnit::OnClick() {
  GameSounds::Play(Sounds::Click);
  DialogsManager::Instance()->OpenDialogUnitInfo(UnitsManager::Instance()->dictionary->GetSUnit(race, 0));
}

void CareerScreenCompMissionUnit::OnClose() { unitView->OnClose(); }

void CareerScreenCompMission::UpdateView() {
  const bool shown = !CareerProcessor::IsCareerEnded();
  Switch(shown);
  // Nothing below may run once the career has ended, as it reads the current mission through a
  // pointer.
  if (!shown) return;
  // Must come first: the four updates after it read the mission it stores.
  SelectMission();
  UpdatePlayer();
  UpdateEnemy();
  UpdateDif();
  UpdateGameMode();
}

void CareerScreenCompMission::SelectMission() { mission = CareerProcessor::GetCurMission(); }
void CareerScreenCompMission::UpdatePlayer() { unitPlayer->UpdateView(mission->racePlayer); }
void CareerScreenCompMission::UpdateEnemy() { unitEnemy->UpdateView(mission->raceEnemy); }
void CareerScreenCompMission::UpdateDif() { difView->SetupDif(mission->diff); }

void CareerScreenCompMission::UpdateGameMode() {
  const sGameMode& mode = GameModeManager::Instance()->dictionary->GetGameMode(mission->mode);
  tGameMode->SetText(mode.Name());
  tGameModeWinDescr->SetText(mode.DescrWin());
}

// Reached from CareerScreen::Close, and passed on so that both unit views can end their showing.
void CareerScreenCompMission::OnClose() {
  unitPlayer->OnClose();
  unitEnemy->OnClose();
}

void CareerScreenCompPerksButton::UpdateView() { gameObject().SetActive(CareerProcessor::IsAvPerks()); }

void CareerScreenCompPerksButton::OnClick() {
  GameSounds::Play(Sounds::Click);
  // While a new perk is waiting, the button leads to choosing it; otherwise it opens the perks
  // dialog.
  if (CareerProcessor::IsAvNewPerk()) {
    DialogsManager::Instance()->OpenDialogChosePerk();
  } else {
    DialogsManager::Instance()->OpenDialogPerks();
  }
}

void CareerScreenCompStartMissionButton::UpdateView() { gameObject().SetActive(!CareerProcessor::IsCareerEnded()); }

void CareerScreenCompStartMissionButton::StartMission() {
  GameSounds::Play(Sounds::Click);
  // Asked for again here, not taken from the mission panel. Without a mission the press only makes
  // its click.
  m = CareerProcessor::GetCurMission();
  if (m) CareerMissionStart::StartNewGame(*m);
}

void CareerScreenCompCareerIsEnded::UpdateView() {
  const bool shown = CareerProcessor::IsCareerEnded();
  gameObject().SetActive(shown);
  // Plays on each refresh while the career is over, so also whenever the screen is opened again.
  if (shown) GameSounds::Play(Sounds::CareerWin);
}

void CareerScreenCompCareerIsEnded::OnClickRestart() {
  // The restart happens only through the callback. It captures this piece, which must therefore
  // still exist when the question is answered.
  DialogsManager::Instance()->OpenDialogYesNoQuestion(
      LSM::S(LocalStrings::Label_Career_RestartQuestion), [this] { Restart(); }, nullptr);
}

void CareerScreenCompCareerIsEnded::Restart() {
  CareerProcessor::RestartCareer();
  // Opens the career screen from itself, so that the pieces refresh and those for a running career
  // replace the ending ones.
  OpenScreen(DialogScreenKinds::Career);
}

void CareerScreenCompSelectRaceButton::UpdateView() { gameObject().SetActive(CareerProcessor::IsCareerEnded()); }

// Starts no mission itself; it leads to the race selection.
void CareerScreenCompSelectRaceButton::StartMission() {
  GameSounds::Play(Sounds::Click);
  OpenScreen(DialogScreenKinds::SelectRace);
}

// ---- the screen ----

void CareerScreenPrefab::OpenMainMenu() {
  GameSounds::Play(Sounds::Click);
  OpenScreen(DialogScreenKinds::MainMenu);
}

void CareerScreen::Open(DialogScreen* from) {
  prefab->Open();
  // The base activates the screen and calls UpdateView, which refreshes the pieces.
  DialogScreen::Open(from);
  // Comes last, so the dialog opens over a screen that is already up to date.
  if (CareerProcessor::IsAvNewPerk()) DialogsManager::Instance()->OpenDialogChosePerk();
}

void CareerScreen::Close() {
  // The pieces are told while the screen is still active; the base call then deactivates it.
  for (ICareerScreenComp* c : prefab->comps) c->OnClose();
  DialogScreen::Close();
}

void CareerScreen::Initialize() {
  prefab->Initialize();
  // Gives the pieces their way back to the screen; a piece added to the list after this would not
  // get it.
  for (ICareerScreenComp* c : prefab->comps) c->screen = this;
}

void CareerScreen::UpdateView() {
  for (ICareerScreenComp* c : prefab->comps) c->UpdateView();
}

// Called from the base's Update, which skips the frame in which this screen was opened.
void CareerScreen::ProcessBackButton() { OpenScreen(DialogScreenKinds::MainMenu); }
