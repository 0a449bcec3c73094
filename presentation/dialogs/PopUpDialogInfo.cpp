/*
 * Fills the widgets of the information dialogs from the game's managers. A Setup first stores a
 * pointer to its subject (a race, a mode, a cell or the wave counter) and then runs the update
 * methods, which follow that pointer without a null check, so they may run only after Setup. The
 * subject is not copied and has to outlive those updates. Levels count from zero in the data and
 * from one on screen.
 */
#include "presentation/dialogs/PopUpDialogInfo.h"

#include <string>

#include "ai/targets/AIManager.h"
#include "ai/waves/AI_WaveGenerationCommands.h"
#include "core/Settings.h"
#include "core/board/Cell.h"
#include "core/flow/DifManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/RaceManager.h"
#include "core/players/Player.h"
#include "presentation/assets/AssetsManager.h"
#include "text/LSM.h"
#include "text/TextCase.h"

namespace {

std::string S(LocalStrings key) { return LSM::S(key); }
std::string N(int value) { return std::to_string(value); }

}  // namespace

void PopUpDialogRaceInfo::Setup(RaceKinds raceKind) {
  race = &RaceManager::Instance()->dictionary->GetSRace(raceKind);
  UpdateView();
}

void PopUpDialogRaceInfo::UpdateView() {
  UpdateRaceName();
  UpdateRacveDescr();
}

void PopUpDialogRaceInfo::UpdateRaceName() { tName->SetText(text::ToUpper(race->Name())); }

void PopUpDialogRaceInfo::UpdateRacveDescr() { tDescription->SetText(race->Descr()); }

void PopUpDialogMissionInfo::Setup(GameModes mode) {
  gameMode = &GameModeManager::Instance()->dictionary->GetGameMode(mode);
  UpdateView();
}

void PopUpDialogMissionInfo::UpdateView() {
  tGameModeName->SetText(text::ToUpper(gameMode->Name()));
  tWin->SetText(gameMode->DescrWin());
  tFail->SetText(gameMode->DescrFail());
  const sDiff* dif = DifManager::Instance()->curDif;
  // With no current difficulty the skulls fall back to Easy instead of following a null pointer.
  difSkulls->SetupDif(dif ? dif->kind : DifKinds::Easy);
}

void PopUpDialogTown::Setup(Cell& townCell) {
  cell = &townCell;
  SetupPopulation();
  SetupOwner();
}

// The cell must hold a town. Level and maximum are both raised by one: a stored level of 2 with a
// maximum of 4 reads 3/5 after the label.
void PopUpDialogTown::SetupPopulation() {
  tPopulation->SetText(S(LocalStrings::Label_CityPopup_Population) + N(cell->place.town->level + 1) + "/" +
                       N(Settings::maxTownLevel + 1));
}

void PopUpDialogTown::SetupOwner() {
  const CellTown& town = *cell->place.town;
  // Both the flag and the pointer are needed: the owner is followed for its race name only when
  // this holds, and otherwise a dash is shown.
  const bool held = town.isCaptured && town.owner;
  tOwner->SetText(S(LocalStrings::Label_CityPopup_Owner) + (held ? town.owner->race.race->Name() : "-"));
}

void PopUpDialogAnomalyInfo::Setup(Cell& anomalyCell) {
  cell = &anomalyCell;
  SetupLevel();
}

void PopUpDialogAnomalyInfo::SetupLevel() {
  tLevel->SetText(S(LocalStrings::Label_AnomalyPopup_Level) + N(cell->place.anomaly->level + 1) + "/" +
                  N(Settings::maxAnomalyLevel + 1));
}

void PopUpDialogAICounter::Setup() {
  // A borrowed pointer: the manager keeps the counter, so if it replaces the counter, this one is
  // stale until the next Setup. It is set first because the updates below read it.
  counter = AIManager::Instance()->waveCounter.get();
  UpdateEvilState();
  UpdateCount();
  UpdateCounter();
  UpdateLevel();
  UpdateResources();
}

void PopUpDialogAICounter::SetStateColour(engine::UIText& line) const {
  // Only the hue follows the state; the line keeps its own alpha, so a translucent line stays
  // translucent.
  line.color = AssetsManager::Instance()->ai->Get_cAIEvilState(counter->evilState).WithAlpha(line.color.a);
}

void PopUpDialogAICounter::UpdateEvilState() {
  const AssetsAI& ai = *AssetsManager::Instance()->ai;
  tEvilState->SetText(ai.Get_tAIEvilState(counter->evilState));
  SetStateColour(*tEvilState);
  sEvilState->SetSprite(ai.Get_sAIEvilState(counter->evilState));
}

void PopUpDialogAICounter::UpdateCount() {
  tCount->SetText(S(LocalStrings::Label_AI_WavesCounterDialog_Count) + N(counter->count));
  SetStateColour(*tCount);
}

void PopUpDialogAICounter::UpdateCounter() {
  tCounter->SetText(S(LocalStrings::Label_AI_WavesCounterDialog_Counter) + N(counter->curValue) + "/" +
                    N(counter->maxValue));
  SetStateColour(*tCounter);
}

void PopUpDialogAICounter::UpdateLevel() {
  tLevel->SetText(S(LocalStrings::Label_AI_WavesCounterDialog_Level) + N(counter->level + 1));
  SetStateColour(*tLevel);
}

void PopUpDialogAICounter::UpdateResources() {
  // These three figures come from the wave generation estimate, not from the counter, and their
  // lines keep the colour they have.
  const I_AI_WaveGenerationEst& est = AI_WaveGenerationCommands::GetWaveGenEst();
  tRes->SetText(S(LocalStrings::Label_AI_WavesCounterDialog_Res) + N(est.GetEnergyPerTurn()));
  tResBase->SetText(S(LocalStrings::Label_AI_WavesCounterDialog_ResBase) + N(est.GetEnergyPerTurnBase()));
  tResOil->SetText(S(LocalStrings::Label_AI_WavesCounterDialog_ResOil) + N(est.GetEnergyPerTurnOil()));
}
