/*
 * Fills and runs the single-battle result. Opening the screen reads the outcome from the game
 * state, the races from both players, and the mode's name and score, so the battle's data must
 * still be in place at that moment. Both ways out go through EndBattleAndOpen, which clears the
 * state. FinishCounter picks the score view for the mode, and the value views differ only in the
 * text they return from Value().
 */
#include "presentation/screens/finish/FinishScreen.h"

#include <string>

#include "core/flow/DifManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/IAIManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/Sounds.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitTownCaptureCommands.h"
#include "presentation/assets/AssetsManager.h"
#include "presentation/screens/ScreenManager.h"
#include "text/LSM.h"

namespace {

const Player& Human() { return *PlayerManager::Instance()->player; }

// The state is reset before the screen opens, so the next screen already finds no battle running.
// From then on the outcome can no longer be read from it.
void EndBattleAndOpen(DialogScreenKinds kind) {
  GameManager::Instance()->state = GameStates::NoGame;
  ScreenManager::Instance()->OpenScreen(kind);
}

}  // namespace

// ---- the score ----

void FinishCounterValueView::Show() {
  // Text and skulls are set before the base call activates the object, so the view does not appear
  // with an old score.
  value->SetText(Value());
  dif->SetupDif(DifManager::Instance()->curDif->kind);
  IFinishCounterView::Show();
}

std::string FinishCounterViewSurvival::Value() const {
  return std::to_string(Human().enemiesCounter.killedEnemiesCount);
}

// Captured derricks over all derricks: 4 of 9 gives "4/9".
std::string FinishCounterViewOilCapture::Value() const {
  return std::to_string(UnitOilCaptureCommands::GetCapturringDerricksCount(Human())) + "/" +
         std::to_string(UnitOilCaptureCommands::GetDerricksCount());
}

std::string FinishCounterViewTowns::Value() const {
  return std::to_string(UnitTownCaptureCommands::GetPopulation(Human()));
}

std::string FinishCounterViewScience::Value() const {
  return std::to_string(Human().scienceCollection.GetCurSciencesCount()) + "/" +
         std::to_string(ScienceCommandsProcessor::GetTargetSciencesCount(Human()));
}

void FinishCounter::CloseAll() {
  for (IFinishCounterView* v : {survival, oilCapture, tutorial, towns, science}) v->Hide();
}

void FinishCounter::UpdateView() {
  CloseAll();
  // All views are hidden by now, so a mode without a case would leave the counter empty. Tactics
  // shares the kill count with Survival.
  switch (GameModeManager::Instance()->CurrentMode) {
    case GameModes::Tutorial: tutorial->Show(); break;
    case GameModes::OilCapture: oilCapture->Show(); break;
    case GameModes::Towns: towns->Show(); break;
    case GameModes::Science: science->Show(); break;
    case GameModes::Survival:
    case GameModes::Tactics: survival->Show(); break;
  }
}

// ---- the screen's content ----

void FinishScreenPrefab::Open() {
  UpdatePlayerInfo();
  UpdateAIInfo();
  finishCounter->UpdateView();
  UpdateMissionInfo();
  SetupButtonPlayAgain();
  smoothly->Show();
  // Hidden until ShowButtons has waited kButtonsDelay, 2 seconds. The back key is not delayed by
  // this, since FinishScreen handles it without the buttons.
  buttons->SetActive(false);
  StartRoutine(ShowButtons());
}

engine::Routine FinishScreenPrefab::ShowButtons() {
  co_await engine::Wait{kButtonsDelay};
  buttons->SetActive(true);
}

void FinishScreenPrefab::Close() {
  unitPlayer->OnClose();
  unitAI->OnClose();
}

void FinishScreenPrefab::UpdatePlayerInfo() {
  unitPlayer->Setup(Human().race.race);
  unitPlayer->UpdateView();
  // Any state other than PlayerWin reads as a loss, so this must run before the state is reset.
  const bool won = GameManager::Instance()->state == GameStates::PlayerWin;
  const AssetsColors& colors = *AssetsManager::Instance()->colors;
  titlePlayer->SetText(LSM::S(won ? LocalStrings::Label_Winner : LocalStrings::Label_Loser));
  titlePlayer->color = won ? colors.Win : colors.Fail;
}

void FinishScreenPrefab::UpdateAIInfo() {
  unitAI->Setup(IAIManager::Instance()->player->race.race);
  unitAI->UpdateView();
}

void FinishScreenPrefab::UpdateMissionInfo() {
  tMissionN->SetText(GameModeManager::Instance()->GetCurGameMode().Name());
}

void FinishScreenPrefab::SetupButtonPlayAgain() {
  // Only the label depends on the mode; the button leads to the race selection either way.
  const bool tutorial = GameModeManager::Instance()->CurrentMode == GameModes::Tutorial;
  tButtonPlayAgain->SetText(LSM::S(tutorial ? LocalStrings::Button_StartGame : LocalStrings::Button_ToTrains));
}

void FinishScreenPrefab::OpenSelectRaceScreen() {
  GameSounds::Play(Sounds::Click);
  EndBattleAndOpen(DialogScreenKinds::SelectRace);
}

void FinishScreenPrefab::OpenMainMenu() {
  GameSounds::Play(Sounds::Click);
  EndBattleAndOpen(DialogScreenKinds::MainMenu);
}

void FinishScreen::Open(DialogScreen* from) {
  DialogScreen::Open(from);
  prefab->Open();
}

void FinishScreen::Close() {
  prefab->Close();
  DialogScreen::Close();
}

void FinishScreen::Initialize() { prefab->Initialize(); }

// The back key's way out; unlike the prefab's method of the same name it plays no click.
void FinishScreen::OpenMainMenu() { EndBattleAndOpen(DialogScreenKinds::MainMenu); }
