#include "core/units/Unit.h"

#include "core/flow/RaceManager.h"
#include "core/units/IUnitView.h"
#include "core/units/UnitBonusCommands.h"
#include "core/units/UnitOwnerCommands.h"

RacePerks UnitProps::LookUpPerk() const { return RaceManager::Instance()->dictionary->GetPerk(sUnit->race); }

Player* UnitProps::Owner() const { return UnitOwnerCommands::GetOwner(*unit_); }

int UnitPower::TerBonus() const { return UnitBonusCommands::GetUnitTerrBonus(*ownerUnit_); }

int UnitPower::ScienceBonus() const { return UnitBonusCommands::GetUnitScienceBonus(*ownerUnit_); }

void UnitPower::Hurt(int value, int& fact) {
  const int b = TerBonus() + ScienceBonus();
  const int effective = power + b;
  fact = effective >= value ? value : effective;
  if (power - value + b > 0) {
    power -= value;
  } else {
    // Effective power ends at exactly 0 under a positive bonus, at b otherwise.
    power = b < 1 ? 0 : -b;
  }
}

void UnitPower::Cure(int value, int& fact) {
  const int before = Power();
  power += value;
  if (power > unit_->power) power = unit_->power;
  // Bonuses are read again: the Water penalty depends on the stored power.
  fact = Power() - before;
}

Unit::Unit(const sUnit& type, const Player* /*side*/) {
  props.Setup(type, *this);
  power.Setup(*this, type);
  charge.Setup(type);
  charge.SetIsSkippedTurn(false);
}

void Unit::UpdateView() const {
  if (view) view->UpdateView();
}
