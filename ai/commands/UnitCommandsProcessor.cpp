/*
 * Plays each action as a chain of callbacks: Do stores the arguments and starts a glide, and the
 * arrival handler applies the rules, spends the charge and completes. A glide moves only the view,
 * so a unit's place.cell still names its home until a handler places it elsewhere. Handlers move
 * units and callbacks out of the members before completing, because completion may start the next
 * sequence on the same command object.
 */
#include "ai/commands/UnitCommandsProcessor.h"

#include <stdexcept>
#include <utility>

#include "ai/waves/AI_WaveGenerationCommands.h"
#include "core/board/Cell.h"
#include "core/board/ICellView.h"
#include "core/flow/BonusManager.h"
#include "core/flow/EventsCheckManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Engine.h"

namespace {

constexpr float kFinishDelay = 0.5f;

UnitAnimProc& AnimProc() { return *UnitsManager::Instance()->animProc; }

// The unit's view glides to the cell's view; the unit stays where it stands.
void Glide(Unit& u, const Cell& to, AfterActionFn then) {
  ICellView* view = to.View();
  if (!view) throw std::logic_error("a glide needs the board's views");
  AnimProc().moving->Move(u, view->transform(), std::move(then));
}

// The sequence's one completion: the stored callback is used up.
void CallNow(AfterActionFn& afterAction) {
  // The member is emptied before the call, not after it: the callback may start this command again
  // and store a new AfterAction, which a later reset would wipe out.
  AfterActionFn call = std::exchange(afterAction, nullptr);
  call();
}

void CallAfter(AfterActionFn& afterAction, float delay) {
  DifActionFinishCor::FinishAction(std::exchange(afterAction, nullptr), delay);
}

}  // namespace

// ---- one unit, one cell ----

void UnitCellCommand::GlideTo(Unit& u, Cell& c, AfterActionFn afterAction, AfterActionFn arrived) {
  // All members are set before the glide starts, since the arrival handler reads them. The unit
  // must already be owned by a shared pointer, or shared_from_this throws.
  unit = u.shared_from_this();
  cell = &c;
  AfterAction = std::move(afterAction);
  Glide(u, c, std::move(arrived));
}

void UnitCellCommand::AfterGoBack() {
  // The local pointer keeps the unit alive to the end of the handler while the member is already
  // free for the next sequence.
  const UnitPtr u = std::exchange(unit, nullptr);
  UnitCommonCommands::SpendCharge(*u);
  CallNow(AfterAction);
}

// ---- move ----

void UnitCommandGoToCell::Do(Unit& u, Cell& c, AfterActionFn afterAction) {
  GlideTo(u, c, std::move(afterAction), [this] { AfterMoving(); });
}

void UnitCommandGoToCell::AfterMoving() {
  const UnitPtr u = std::exchange(unit, nullptr);
  UnitCommonCommands::SpendCharge(*u);
  UnitPlaceCommands::PlaceNow(*u, *cell);
  CallNow(AfterAction);
}

// ---- merge ----

void UnitCommandMerge::Do(Unit& u1, Unit& u2, AfterActionFn afterAction) {
  targetCell = u2.place.cell;
  // Done before the glide, while u1 still stands on the cell it is about to leave.
  UnitPlaceCommands::ResetAllCapturings(*u1.place.cell);
  unit1 = u1.shared_from_this();
  unit2 = u2.shared_from_this();
  AfterAction = std::move(afterAction);
  Glide(u1, *targetCell, [this] { AfterMoving(); });
}

void UnitCommandMerge::AfterMoving() {
  const UnitPtr u1 = std::exchange(unit1, nullptr);
  const UnitPtr u2 = std::exchange(unit2, nullptr);
  // Off its cell first, so no claim on a site under it outlives the unit.
  UnitPlaceCommands::RemUnitFromCell(u1->place.cell);
  UnitPlaceCommands::MergeNow(*u1, *u2);
  CallAfter(AfterAction, kFinishDelay);
}

// ---- bonus ----

void UnitCommandTakeBonus::Do(Unit& u, Cell& c, AfterActionFn afterAction) {
  GlideTo(u, c, std::move(afterAction), [this] { AfterTakeBonus(); });
}

void UnitCommandTakeBonus::AfterTakeBonus() {
  const BonusKinds kind = cell->place.bonus;
  BonusManager& bonuses = *BonusManager::Instance();
  switch (kind) {
    case BonusKinds::NewUnit:
      // The unit goes home; the new one rises on the bonus cell meanwhile.
      Glide(*unit, *unit->place.cell, [this] { AfterGoBack(); });
      // The unit is still needed here, so this case leaves it in the member for AfterGoBack to
      // take. That handler also spends the charge and completes, which is why neither happens in
      // this branch. The glide must therefore not arrive before this call returns.
      bonuses.ProcessBonus(kind, *cell, *unit, true);
      break;
    case BonusKinds::Resources: {
      const UnitPtr u = std::exchange(unit, nullptr);
      engine::bus().Broadcast(MessageKinds::ON_ENEMY_COLLECT_RES);
      UnitCommonCommands::SpendCharge(*u);
      bonuses.ProcessBonus(kind, *cell, *u);
      AI_WaveGenerationCommands::FinishEnergy();
      CallNow(AfterAction);
      break;
    }
    default: {
      const UnitPtr u = std::exchange(unit, nullptr);
      UnitCommonCommands::SpendCharge(*u);
      bonuses.ProcessBonus(kind, *cell, *u);
      CallAfter(AfterAction, kFinishDelay);
      break;
    }
  }
}

// ---- attack ----

void UnitCommandAttack::Do(Unit& unit, Cell& c, AfterActionFn afterAction) {
  UnitPlaceCommands::ResetAllCapturings(*unit.place.cell);
  uA = unit.shared_from_this();
  // A shared copy, so the defender object outlives its removal from the cell until AfterGo
  // releases it.
  uD = c.place.unit;
  cell = &c;
  AfterAction = std::move(afterAction);
  Glide(unit, c, [this] { AfterGo(); });
}

void UnitCommandAttack::AfterGo() {
  // Both blows are worked out before either is dealt, so neither can depend on the wound the other
  // makes.
  const int damage = UnitAttackCommands::GetDamage(*uA, *uD);
  const int contrDamage = UnitAttackCommands::GetContrDamage(*uA, *uD);
  Cell& dCell = *uD->place.cell;
  // The attacker's loss is kept in factContrDamage and announced by AfterGoBack: a loss of 3 is
  // broadcast there as -3.
  UnitCommonCommands::HurtNoMessage(*uA, contrDamage, factContrDamage);
  UnitCommonCommands::Hurt(*uD, damage);
  AnimProc().PlayBattle(dCell);
  // The command object is reused, so a flag left from an earlier kill would otherwise upgrade this
  // attacker.
  isUp = false;

  bool movedIn = false;
  if (uD->power.IsALive()) {
    UnitAttackCommands::CheckDeath(*uD);
    GlideBack();
  } else {
    const int levelD = uD->props.Level();
    const int levelA = uA->props.Level();
    PlayerManager::Instance()->player->units.OnUnitKilled(levelD);
    // A level 1 attacker that kills a level 2 unit qualifies if 1 is below maxLevel - 1; killing a
    // unit of its own level earns nothing. AfterGoBack still checks that the attacker lives and
    // that the ground suits its next level.
    isUp = levelD > levelA && levelA < Settings::maxLevel - 1;
    Player& side = *UnitOwnerCommands::GetOwner(*uA);
    if (uA->props.Perk() == RacePerks::Deadness) {
      // This attacker goes home even when it could move in, which leaves the defender's cell to
      // the new unit.
      GlideBack();
      UnitAttackCommands::CheckDeath(*uD);
      // No zombie rises where a zombie could not stand.
      if (UnitCommonCommands::IsAvToMove(side, 0, dCell)) UnitPlaceCommands::CreateNew(side, dCell);
    } else {
      // The dead defender is dealt with before the attacker is tested against its cell and placed
      // there.
      UnitAttackCommands::CheckDeath(*uD);
      movedIn = !UnitAttackCommands::IsDistanceUnit(*uA) && UnitCommonCommands::IsAvToMove(*uA, dCell);
      if (movedIn) {
        UnitPlaceCommands::PlaceNow(*uA, dCell);
      } else {
        GlideBack();
      }
    }
  }
  uD.reset();
  // Bombs go off before the attacker is done: only a distance attacker
  // carries them, and it never moves in.
  UnitAttackCommands::CheckSuperBombsScienceAttack(*uA, dCell);
  // A unit that moved in has no glide to wait for, so the last step is called directly. It has to
  // stay last: AfterGoBack empties uA, which the bomb check still reads. For the same reason a
  // glide back must not arrive before AfterGo returns.
  if (movedIn) AfterGoBack();
}

void UnitCommandAttack::GlideBack() {
  Glide(*uA, *uA->place.cell, [this] { AfterGoBack(); });
}

void UnitCommandAttack::AfterGoBack() {
  const UnitPtr u = std::exchange(uA, nullptr);
  UnitCommonCommands::SpendCharge(*u);
  if (factContrDamage > 0) engine::bus().Broadcast(MessageKinds::ON_UNIT_POWER_CHANGE, u.get(), -factContrDamage);
  UnitAttackCommands::CheckDeath(*u);
  // The counter blow may have killed the attacker, and a dead unit is not upgraded. The upgrade
  // path completes after a delay and returns, so the immediate completion below cannot run as
  // well.
  if (isUp && u->power.IsALive()) {
    Cell& standing = *u->place.cell;
    // Nor does a kill upgrade a unit onto ground its next type cannot hold.
    if (UnitCommonCommands::IsAvToMove(*UnitOwnerCommands::GetOwner(*u), u->props.Level() + 1, standing)) {
      UnitPlaceCommands::UpgradeNow(*u, standing);
      AnimProc().PlayUpgrade(standing);
      CallAfter(AfterAction, kFinishDelay);
      return;
    }
  }
  CallNow(AfterAction);
}

// ---- heal ----

void UnitCommandHeal::Do(Unit& u, Cell& c, AfterActionFn afterAction) {
  GlideTo(u, c, std::move(afterAction), [this] { AfterGo(); });
}

void UnitCommandHeal::AfterGo() {
  // The patient is cured while the healer is already gliding home; the inherited AfterGoBack then
  // spends the charge and completes.
  Glide(*unit, *unit->place.cell, [this] { AfterGoBack(); });
  UnitCommonCommands::CureRand(*cell->place.unit, Settings::maxHeal);
}
