/*
 * Keeps the battle HUD's pieces in step with the game. A piece subscribes to the messages that
 * concern it, and on each one reads the current figures from the managers again, so it stores no
 * copy that could go stale. UpdateView first settles whether the piece belongs to this mode or
 * goal, and stops there if not, which also protects the reads that follow. Taps go the other way,
 * to the dialogs, the tutorial or the player's turn command.
 */
#include "presentation/hud/HudPieces.h"

#include <algorithm>

#include "ai/targets/AIManager.h"
#include "ai/waves/AI_WaveGenerationCommands.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/HumanActionCommands.h"
#include "core/flow/LevelManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitTownCaptureCommands.h"
#include "presentation/assets/AssetsManager.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "text/LSM.h"

namespace {

// Looked up at each call, so a replaced player is picked up at once. The manager and its player
// must exist by then.
Player& Human() { return *PlayerManager::Instance()->player; }
GameModes CurrentMode() { return GameModeManager::Instance()->CurrentMode; }
GameStates State() { return GameManager::Instance()->state; }

}  // namespace

// Done and wanted, as in "3/5".
std::string CounterText(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

// ---- energy ----

void PlayerEnergyCounter::Initialize() {
  subscriptions_.Add(MessageKinds::ON_PLAYER_ENERGY_CHANGE, [this] { UpdateView(); });
}

void PlayerEnergyCounter::UpdateView() {
  const EnergyCounter& energy = Human().energy;
  bar->UpdateView(energy.cur, energy.Max());
}

// ---- new-unit slot ----

void PlayerNewUnitView::Initialize() {
  // The tutorial's first step drags its cursor from the figure, as a finger would.
  if (TutorialManager* steps = TutorialManager::Instance()) steps->hudNewUnitSlot = unitPlace;
  subscriptions_.Add(MessageKinds::ON_PLAYER_ENERGY_CHANGE, [this] { UpdateView(); });
}

// The game mode decides whether the slot exists at all; in a mode without new units neither the
// energy nor the figure is touched.
void PlayerNewUnitView::UpdateView() {
  const bool shown = GameModeManager::Instance()->GetCurGameMode().isAvNewPlayerUnits;
  SetShown(shown);
  if (!shown) return;
  bg->SetSprite(Human().energy.IsAvNewUnit() ? bgActive : bgInActive);
  UpdatePrefabView();
}

// Keeps the figure on the slot matched to the player's race. A figure of the right kind is reused,
// another kind is handed back before its successor is fetched, and all these paths end by choosing
// the animation.
void PlayerNewUnitView::UpdatePrefabView() {
  if (!Human().race.race) return;  // no battle has set the sides yet
  const UnitKinds kind = UnitsManager::Instance()->dictionary->GetSUnit(Human().race.RaceKind(), 0).kind;
  if (!prefabUnitView) {
    CreateUnit(kind);
  } else if (prefabUnitView->unitKind != kind) {
    FreeUnit();
    CreateUnit(kind);
  } else {
    prefabUnitView->PlayAnim(UnitViewImageAnimKinds::NoAnim);
  }
  UpdatePrefabUnitAnimState();
}

void PlayerNewUnitView::CreateUnit(UnitKinds unitKind) {
  PrefabUnitView& figure = PrefabsManager::Pool().GetPrefab(unitKind);
  engine::Transform& t = figure.transform();
  // The false keeps the figure's local values instead of its place in the world. A pooled figure
  // may still carry the scale and position of its last use, so both are reset and unitPlace alone
  // decides size and place.
  t.SetParent(unitPlace, false);
  t.SetLocalScale({1, 1, 1});
  t.SetLocalPosition({0, 0, 0});
  figure.Switch(true);
  prefabUnitView = &figure;
}

void PlayerNewUnitView::FreeUnit() {
  if (!prefabUnitView) return;
  prefabUnitView->Free();
  // Forgotten at once, since the pool may lend the figure to someone else; this also makes a
  // second call harmless.
  prefabUnitView = nullptr;
}

void PlayerNewUnitView::UpdatePrefabUnitAnimState() {
  if (!prefabUnitView) return;
  // The figure moves only while the energy is enough for a new unit, matching the lit background.
  prefabUnitView->PlayAnim(Human().energy.IsAvNewUnit() ? UnitViewImageAnimKinds::Stand
                                                        : UnitViewImageAnimKinds::NoAnim);
}

// ---- turn sign ----

void PlayerTurnInfo::Initialize() {
  if (TutorialManager* steps = TutorialManager::Instance()) steps->hudTurnButton = &image->transform();
  // Draws the enemy's sign directly: going through UpdateView would bring the player's sign back
  // for as long as the state is not yet AITurn.
  subscriptions_.Add(MessageKinds::PRE_FINISH_PLAYER_TURN, [this] { SwitchUnactive(); });
}

void PlayerTurnInfo::UpdateView() {
  // Both must hold, so the enemy's sign also appears in the player's own turn while the level
  // forbids skipping it.
  Draw(State() != GameStates::AITurn && LevelManager::Instance()->IsAvAction(LevelActionKinds::SkipTurn));
}

void PlayerTurnInfo::SwitchUnactive() { Draw(false); }

void PlayerTurnInfo::Draw(bool playerSign) {
  image->SetSprite(playerSign ? sPlayer : sEnemy);
  if (label) label->SetText(LSM::S(playerSign ? LocalStrings::Label_Player_Turn : LocalStrings::Label_Enemy_Turn));
}

void PlayerTurnInfo::NextTurn() {
  // The rules' own entry decides: it also refuses while a turn end is pending.
  if (!HumanActionCommands::MaySkipTurn()) return;
  // Played only after the check, so a refused tap stays silent.
  GameSounds::Play(Sounds::Click);
  HumanActionCommands::SkipTurn();
}

// ---- the opponent's waves ----

void AIEnergyCounter::Listen() {
  subscriptions_.Add(MessageKinds::UPDATE_ENEMY_COUNTER, [this] { UpdateView(); });
}

void AIEnergyCounter::UpdateView() {
  // The one check for a missing wave counter: the three updates below use it unchecked, so they
  // may run only after this has passed.
  const bool shown = AIManager::Instance()->waveCounter && AI_WaveGenerationCommands::IsAvNewUnitsInGameMode();
  SetShown(shown);
  if (!shown) return;
  UpdateBar();
  UpdateEvilLevel();
  UpdateEvilsCount();
}

void AIEnergyCounter::UpdateBar() {
  const AI_WaveCounter& counter = *AIManager::Instance()->waveCounter;
  bar->UpdateView(counter.curValue, counter.maxValue);
}

void AIEnergyCounter::UpdateEvilLevel() {
  const auto& icons = UnitsManager::Instance()->assets->icons;
  // A level beyond the icons takes the last one: with five icons, level 7 gives index 4, and a
  // negative level gives 0.
  const int level = std::clamp(AIManager::Instance()->waveCounter->level, 0, static_cast<int>(icons.size()) - 1);
  sEvilLevel->SetSprite(icons.at(static_cast<std::size_t>(level)));
}

void AIEnergyCounter::UpdateEvilsCount() {
  const AI_WaveCounter& counter = *AIManager::Instance()->waveCounter;
  const engine::Sprite& evil = AssetsManager::Instance()->ai->Get_sAIEvilState(std::clamp(counter.evilState, 0, 4));
  for (std::size_t i = 0; i < sEvilsCount.size(); ++i) {
    engine::UIImage* icon = sEvilsCount[i];
    // The first `count` icons are lit: a count of 2 shows icons 0 and 1, and a count above the
    // number of icons shows them all.
    icon->gameObject().SetActive(static_cast<int>(i) < counter.count);
    icon->SetSprite(evil);
  }
}

void AIEnergyCounter::OnClick() { DialogsManager::Instance()->OpenAICounter(); }

// ---- goals ----

bool GoalCounter::ShowFor(int winConditionsKind) {
  const auto& conditions = LevelManager::Instance()->winConditions;
  // Without win conditions no goal is shown. The result tells the caller whether it may go on to
  // read the goal's figures.
  const bool shown = conditions && static_cast<int>(conditions->kind) == winConditionsKind;
  SetShown(shown);
  return shown;
}

void GoalCounter::OnClick() {
  GameSounds::Play(Sounds::Click);
  DialogsManager::Instance()->OpenDialogMissionInfo(CurrentMode());
}

// Never below zero: with 10 kills needed and 12 made it gives 0, not -2. It reads the win
// conditions unchecked, so ShowFor has to succeed first, as it does in UpdateView.
int PlayerKilledEnemiesCounter::EnemiesLeft() {
  const int left =
      LevelManager::Instance()->winConditions->CountUnitsForWin() - Human().enemiesCounter.killedEnemiesCount;
  return std::max(left, 0);
}

void PlayerKilledEnemiesCounter::Listen() {
  subscriptions_.Add(MessageKinds::ON_ENEMY_COUNTER_CHANGE, [this] { UpdateView(); });
}

void PlayerKilledEnemiesCounter::UpdateView() {
  if (!ShowFor(static_cast<int>(WinConditionsKinds::Survival))) return;
  value->SetText(std::to_string(EnemiesLeft()));
}

void PlayerCapturedDerricksCounter::Listen() {
  subscriptions_.Add(MessageKinds::ON_OIL_CAPTURE, [this] { UpdateView(); });
}

void PlayerCapturedDerricksCounter::UpdateView() {
  if (!ShowFor(static_cast<int>(WinConditionsKinds::OilCapture))) return;
  value->SetText(CounterText(UnitOilCaptureCommands::GetCapturedDerricksCount(Human()),
                             UnitOilCaptureCommands::GetDerricksCount()));
}

// Capture, growth and loss can each change the head count. The cell and the number sent along are
// ignored, as all three lead to the same call.
void PlayerCapturedPeopleCounter::Listen() {
  subscriptions_.Add(MessageKinds::ON_TOWN_CAPTURE, [this] { OnTownChange(); });
  subscriptions_.Add(MessageKinds::ON_TOWN_GROWTH, [this](Cell*) { OnTownChange(); });
  subscriptions_.Add(MessageKinds::ON_TOWN_DOWN, [this](Cell*, int) { OnTownChange(); });
}

void PlayerCapturedPeopleCounter::UpdateView() {
  if (!ShowFor(static_cast<int>(WinConditionsKinds::Towns))) return;
  value->SetText(CounterText(UnitTownCaptureCommands::GetPopulation(Human()),
                             UnitTownCaptureCommands::GetTargetPopulation()));
}

// The result of ShowFor is dropped because there is no number to write.
void PlayerTacticsCouner::UpdateView() { ShowFor(static_cast<int>(WinConditionsKinds::Tactics)); }

// ---- science ----

void PlayerScienceCounterView::Initialize() {
  subscriptions_.Add(MessageKinds::ON_SCIENCE_COUNTER_UP, [this](Player* p) { OnScienceChange(p); });
  subscriptions_.Add(MessageKinds::ON_NEW_SCIENCE_SELECT, [this](Player* p) { OnScienceChange(p); });
}

// These messages name the player they concern; another player's science must not redraw this
// counter.
void PlayerScienceCounterView::OnScienceChange(Player* player) {
  if (player == &Human()) UpdateView();
}

void PlayerScienceCounterView::UpdateView() {
  const bool shown = CurrentMode() == GameModes::Science;
  SetShown(shown);
  if (!shown) return;
  UpdateBar();
  UpdateButton();
}

void PlayerScienceCounterView::UpdateBar() {
  // The full bar stands for the price of the next science, so the scale changes when that price
  // does.
  bar->UpdateView(Human().scienceCounter.curPoints, ScienceCommandsProcessor::GetNextSciencePrice(Human()));
}

void PlayerScienceCounterView::UpdateButton() {
  const bool fresh = ScienceCommandsProcessor::IsAvNewScience(Human());
  buttonImage->SetSprite(fresh ? spriteButtonNewScience : spriteButton);
  // Sets the picture and the pulse from the same answer, so they cannot disagree. Setting false is
  // needed too, as it is what ends the looping pulse.
  if (barAnimator) barAnimator->SetBool(sNewScience, fresh);
}

void PlayerScienceCounterView::OnClick() {
  GameSounds::Play(Sounds::Click);
  // Asked again at the tap instead of trusting the picture: with a science to pick the choice
  // opens, otherwise the list of those already held.
  if (ScienceCommandsProcessor::IsAvNewScience(Human())) {
    DialogsManager::Instance()->OpenDialogChoseScience();
  } else {
    DialogsManager::Instance()->OpenDialogCurSciences();
  }
}

// ---- tutorial ----

void TutorialInfoButton::UpdateView() { SetShown(CurrentMode() == GameModes::Tutorial); }

void TutorialInfoButton::OnClick() {
  GameSounds::Play(Sounds::Click);
  TutorialManager::Instance()->processor.ShowCurrentTask();
}

void InterfaceViewTutorialAnimationComp::UpdateView() {
  // Hidden once the tutorial is finished, even though the mode is still Tutorial.
  SetShown(CurrentMode() == GameModes::Tutorial && !TutorialManager::Instance()->processor.IsFinished);
}

// Checks the mode itself, since the object can be switched on before UpdateView has had a chance
// to hide it. Without a current step there is nothing to show or animate.
void InterfaceViewTutorialAnimationComp::OnEnable() {
  TutorialStepsProcessor& steps = TutorialManager::Instance()->processor;
  if (CurrentMode() != GameModes::Tutorial || !steps.curStep) return;
  steps.ShowCurrentTask();
  steps.curStep->StartStepAnimation();
}

void InterfaceViewTutorialAnimationComp::OnDisable() {
  // Stops the cursor along with the piece, or its animation could run on after the task is hidden.
  // There may be no cursor at all, hence the test.
  if (ICursorAnimProcessor* cursor = TutorialManager::Instance()->cursorAnimProcessor) cursor->Stop();
}
