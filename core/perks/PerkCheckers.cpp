/*
 * Implements the perks: when each may be used, on which cells, and what it does. IsAv and
 * HasTarget answer first, then Do carries out the effect, taking the chosen cell for aimed perks
 * and nothing for those that act at once. Perks of the second kind that work on cells mostly find
 * them through GetTargets, so the test that offers a perk also chooses what it touches. Using a
 * perk costs the turn: each Do finishes it as its last step, even when nothing changed, except
 * Degradation, where closing the message does so.
 */
#include "core/perks/PerkCheckers.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "core/Settings.h"
#include "core/board/GridGeometry.h"
#include "core/board/ICellView.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/ScienceManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/players/PlayerCommonCommands.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Engine.h"
#include "text/LSM.h"

namespace {

constexpr int kRocketDamage = 5;
constexpr int kBombDamage = 5;
constexpr int kWaveDamage = 1;
constexpr int kHelpLevel = 2;
constexpr int kCloneRadius = 4;

Player& Human() { return *UnitOwnerCommands::HumanSide(); }
Player& Opponent() { return *UnitOwnerCommands::OpponentSide(); }
UnitAnimProc& Anim() { return *UnitsManager::Instance()->animProc; }
void EndTurn() { PlayerManager::Instance()->FinishTurn(); }

void RefreshCellView(const Cell& cell) {
  if (ICellView* v = cell.View()) v->UpdateView();
}

bool HasUnitOf(const Cell& cell, const Player& side) {
  return cell.place.unit && UnitOwnerCommands::GetOwner(*cell.place.unit) == &side;
}

void Strike(Unit& unit, int damage) {
  // Holds a share of the unit until the end, since a death may drop the other owners while `unit`
  // is still in use. The unit must already be owned by a shared_ptr.
  const UnitPtr keep = unit.shared_from_this();
  UnitCommonCommands::Hurt(unit, damage);
  UnitAttackCommands::CheckDeath(unit);
}

// A unit of another level takes the unit's place, unless its type could not
// stand on the cell: then nothing changes.
void ReplaceLevel(Unit& unit, Cell& cell, int delta) {
  const Player& side = *UnitOwnerCommands::GetOwner(unit);
  // Asks for the new level, not the present one: a level 1 unit with delta +1 is tested as level 2
  // on this cell.
  if (!UnitCommonCommands::IsAvToMove(side, unit.props.Level() + delta, cell)) return;
  // Only the sign of delta counts from here on; callers pass +1 or -1.
  if (delta > 0) {
    UnitPlaceCommands::UpgradeNow(unit, cell);
  } else {
    UnitPlaceCommands::DowngradeNow(unit, cell);
  }
}

// A free cell where a new unit of the human at `level` may stand.
bool IsFreeFor(const Cell& cell, int level) {
  // The level is tested first because lastKilledUnitLevel is -1 when there is nobody to revive.
  return level >= 0 && cell.place.IsTotallyFree() && UnitCommonCommands::IsAvToMove(Human(), level, cell);
}

// The turn end a message's closing brings: once, and only while the turn that
// used the perk is still waiting for it.
std::function<void()> TurnEndOnClose() {
  const int turn = GameManager::Instance()->turnsCounter.turn;
  // Copies of a std::function copy its captures, so the flag is shared through a pointer to hold
  // for all copies together.
  auto done = std::make_shared<bool>(false);
  return [turn, done] {
    if (*done) return;
    *done = true;
    PlayerManager* human = PlayerManager::Instance();
    GameManager* game = GameManager::Instance();
    // The closing may come late: if the turn number has moved on or the turn is no longer ending,
    // nothing happens.
    if (human && game && game->turnsCounter.turn == turn && human->IsTurnEnding()) human->FinishTurn();
  };
}

// The nearest free cells, within 4, that the unit may enter.
std::vector<Cell*> CloneCells(const Unit& unit) {
  // Stops at the first distance that offers a cell: with none at 1 and three at 2, those three are
  // returned and 3 and 4 are not tried.
  for (int d = 1; d <= kCloneRadius; ++d) {
    std::vector<Cell*> cells;
    for (Cell* c : GridGeometry::GetNeighs(*unit.place.cell, d)) {
      if (c->place.IsTotallyFree() && UnitCommonCommands::IsAvToMove(unit, *c)) cells.push_back(c);
    }
    if (!cells.empty()) return cells;
  }
  return {};
}

// The free cell right behind the unit, when it may be pushed there.
Cell* CellBehind(const Unit& unit) {
  const Cell& from = *unit.place.cell;
  // Greater y lies towards the opponent's home row, so its units are pushed back the way they
  // came.
  Cell* behind = GridGeometry::GetCell(from.x(), from.y() + 1);
  if (!behind || !behind->place.IsTotallyFree() || !UnitCommonCommands::IsAvToMove(unit, *behind)) return nullptr;
  return behind;
}

}  // namespace

// ---- aimed perks ----

bool PerkCheckerRocket::HasTarget(const Cell& cell) const { return HasUnitOf(cell, Opponent()); }

void PerkCheckerRocket::Do(Cell& cell) {
  if (cell.place.unit) Strike(*cell.place.unit, kRocketDamage);
  Anim().PlayBattle(cell);
  EndTurn();
}

bool PerkCheckerHeal::HasTarget(const Cell& cell) const {
  return HasUnitOf(cell, Human()) && cell.place.unit->power.IsHurted();
}

void PerkCheckerHeal::Do(Cell& cell) {
  if (cell.place.unit) UnitCommonCommands::Restore(*cell.place.unit);
  EndTurn();
}

bool PerkCheckerUpgrade::HasTarget(const Cell& cell) const {
  if (!HasUnitOf(cell, Human())) return false;
  const int level = cell.place.unit->props.Level();
  if (level < Settings::maxLevel - 1) return true;
  // One step below maxLevel the upgrade yields a base, so it also needs room under the base limit.
  // A unit already at maxLevel is no target.
  return level == Settings::maxLevel - 1 && PlayerCommonCommands::GetBasesCount(Human()) < Settings::maxBaseCount;
}

void PerkCheckerUpgrade::Do(Cell& cell) {
  Anim().PlayBonusUpgrade(cell);
  // HasTarget does not look at the terrain, so ReplaceLevel may leave the unit as it was; the turn
  // is spent all the same.
  if (cell.place.unit) ReplaceLevel(*cell.place.unit, cell, +1);
  EndTurn();
}

bool PerkCheckerHelp::HasTarget(const Cell& cell) const { return IsFreeFor(cell, kHelpLevel); }

void PerkCheckerHelp::Do(Cell& cell) {
  Anim().PlayBonusNewUnit(cell);
  UnitPlaceCommands::CreateNew(Human(), cell, kHelpLevel);
  EndTurn();
}

bool PerkCheckerDownGrade::HasTarget(const Cell& cell) const {
  // Level 0 has nothing below it to fall to.
  return HasUnitOf(cell, Opponent()) && cell.place.unit->props.Level() >= 1;
}

void PerkCheckerDownGrade::Do(Cell& cell) {
  Anim().PlayBonusDowngrade(cell);
  if (cell.place.unit) ReplaceLevel(*cell.place.unit, cell, -1);
  EndTurn();
}

// Asks only for a remembered loss; whether some cell can take the unit is left to HasTarget.
bool PerkCheckerRevival::IsAv() const { return Human().units.lastKilledUnitLevel >= 0; }

bool PerkCheckerRevival::HasTarget(const Cell& cell) const {
  return IsFreeFor(cell, Human().units.lastKilledUnitLevel);
}

void PerkCheckerRevival::Do(Cell& cell) {
  UnitsCollection& units = Human().units;
  Anim().PlayBonusRebirth(cell);
  if (units.lastKilledUnitLevel >= 0) UnitPlaceCommands::CreateNew(Human(), cell, units.lastKilledUnitLevel);
  // Cleared after use, so one loss is revived only once.
  units.lastKilledUnitLevel = -1;
  EndTurn();
}

// Every cell is a target here, so the inherited test would offer the perk even against an empty
// army.
bool PerkCheckerNuclearBomb::IsAv() const { return !Opponent().units.units.empty(); }

bool PerkCheckerNuclearBomb::HasTarget(const Cell& /*cell*/) const { return true; }

void PerkCheckerNuclearBomb::Do(Cell& cell) {
  std::vector<Cell*> hit = GridGeometry::GetNeighs(cell, 1);
  hit.push_back(&cell);
  for (Cell* c : hit) {
    Anim().PlayBattle(*c);
    // The owner is not checked: the human's own units in the blast are hurt too.
    if (c->place.unit) Strike(*c->place.unit, kBombDamage);
  }
  EndTurn();
}

bool PerkCheckerRevolution::HasTarget(const Cell& cell) const {
  // A town without an owner qualifies as well as the opponent's.
  return cell.place.town && cell.place.town->owner != &Human();
}

void PerkCheckerRevolution::Do(Cell& cell) {
  // Whoever stands in the town is destroyed, even a unit of the human.
  if (cell.place.unit) {
    Anim().PlayBattle(cell);
    UnitCommonCommands::DestroyUnit(*cell.place.unit);
  }
  if (CellTown* town = cell.place.town.get()) {
    town->owner = &Human();
    town->isCaptured = true;
    // The town changes hands at the lowest level: one that started at level 2 drops to 0.
    town->level = 0;
  }
  Anim().PlayRevolution(cell);
  // The town's fields were written directly, so the view is told to update here.
  RefreshCellView(cell);
  EndTurn();
}

// ---- perks that act at once ----

bool PerkCheckerCloning::HasTarget(const Cell& cell) const {
  return HasUnitOf(cell, Human()) && !CloneCells(*cell.place.unit).empty();
}

void PerkCheckerCloning::Do() {
  if (Cell* from = GridGeometry::PickRandom(GetTargets())) {
    const Unit& unit = *from->place.unit;
    // PickRandom has a cell to give, because GetTargets lists only units whose CloneCells is not
    // empty and nothing has moved since.
    Cell& to = *GridGeometry::PickRandom(CloneCells(unit));
    UnitPlaceCommands::CreateNew(Human(), to, unit.props.Level());
    Anim().PlayCloning(*from);
    Anim().PlayCloning(to);
  }
  EndTurn();
}

bool PerkCheckerTreason::HasTarget(const Cell& cell) const { return HasUnitOf(cell, Opponent()); }

void PerkCheckerTreason::Do() {
  if (Cell* cell = GridGeometry::PickRandom(GetTargets())) {
    Anim().PlayTreason(*cell);
    Unit& unit = *cell->place.unit;
    // Read before the unit is destroyed, since the replacement needs it afterwards.
    const int level = unit.props.Level();
    // A traitor whose counterpart of the human's race could not stand here
    // stays where it is, on its own side.
    if (UnitCommonCommands::IsAvToMove(Human(), level, *cell)) {
      // The old unit goes first, to free the cell for its replacement.
      UnitCommonCommands::DestroyUnit(unit);
      UnitPlaceCommands::CreateNew(Human(), *cell, level);
    }
  }
  EndTurn();
}

bool PerkCheckerWave::HasTarget(const Cell& cell) const {
  return HasUnitOf(cell, Opponent()) && CellBehind(*cell.place.unit);
}

void PerkCheckerWave::Do() {
  // A separate list of shared pointers: a push may kill a unit and change the opponent's
  // collection during the loop. Units without a cell are left out because the sort reads it.
  std::vector<UnitPtr> units;
  for (const UnitPtr& u : Opponent().units.units) {
    if (u->place.cell) units.push_back(u);
  }
  // Back rows first, so each push frees the cell the unit below moves into.
  std::stable_sort(units.begin(), units.end(),
                   [](const UnitPtr& a, const UnitPtr& b) { return a->place.cell->y() > b->place.cell->y(); });
  for (const UnitPtr& u : units) {
    // Asked again for each unit, after the earlier pushes. With units at y 4 and 3 in one column
    // and y 5 free, the first moves to 5 and the second then to 4, though it was blocked at the
    // start.
    Cell* to = CellBehind(*u);
    if (!to) continue;
    Anim().PlayBonusWave(*u->place.cell);
    UnitPlaceCommands::PlaceNow(*u, *to);
    // Damage follows the move, so a unit that dies does so on its new cell; one that could not be
    // pushed is not hurt.
    Strike(*u, kWaveDamage);
    Anim().PlayBattle(*to);
  }
  EndTurn();
}

bool PerkCheckerGetAnomalies::HasTarget(const Cell& cell) const {
  return ScienceManager::Instance()->IsAvSciences() && cell.place.anomaly && HasUnitOf(cell, Human());
}

void PerkCheckerGetAnomalies::Do() {
  Player& human = Human();
  // The list is complete before the loop starts, so clearing anomalies does not disturb it.
  for (Cell* cell : GetTargets()) {
    // Worked out before the anomaly is cleared, as it needs the level: at level 2 the human gets 3
    // times the capture points.
    const int points =
        (cell->place.anomaly->level + 1) * UnitAnomalyCaptureCommands::GetPointsForAnomalyCapture(human);
    cell->place.ClearAnomaly();
    Anim().PlayGetAnomalies(*cell);
    human.scienceCounter.AddPoints(points);
    engine::bus().Broadcast(MessageKinds::ON_ANOMALY_GET, cell, points);
    RefreshCellView(*cell);
  }
  EndTurn();
}

bool PerkCheckerFullHeal::HasTarget(const Cell& cell) const {
  return HasUnitOf(cell, Human()) && cell.place.unit->power.IsHurted();
}

void PerkCheckerFullHeal::Do() {
  for (Cell* cell : GetTargets()) UnitCommonCommands::Restore(*cell->place.unit);
  EndTurn();
}

bool PerkCheckerRecharge::IsAv() const {
  const std::vector<PlayerPerk>& perks = Human().perks.perks;
  // One inactive perk is enough; with all active, or no perks, there is nothing to recharge.
  return std::any_of(perks.begin(), perks.end(), [](const PlayerPerk& p) { return !p.isActive; });
}

void PerkCheckerRecharge::Do() {
  GameSounds::Play(Sounds::Recharge);
  Human().perks.Recharge(PerksKinds::Recharge);
  EndTurn();
}

bool PerkCheckerDegradation::HasTarget(const Cell& /*cell*/) const {
  // The cell plays no part, so either the whole board qualifies or none of it. More than one
  // science is required, so the opponent is not stripped of its last.
  return ScienceManager::Instance()->IsAvSciences() && Opponent().scienceCollection.GetCurSciencesCount() > 1;
}

// Does not finish the turn itself: the callback from TurnEndOnClose does it when the message
// closes.
void PerkCheckerDegradation::Do() {
  Player& opponent = Opponent();
  opponent.scienceCollection.Dequeue();
  opponent.units.UpdateView();  // a lost science may change their power
  GameSounds::Play(Sounds::Downgrade);
  // The perk's user holds the turn until the message goes.
  FlowPorts::ShowMessageThen(LSM::S(LocalStrings::Perk_Label_PerkDegradationMessage), TurnEndOnClose());
}
