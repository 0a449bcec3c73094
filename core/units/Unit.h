// A unit on the board: its type, its cell, its stored power, its charge and its
// view. Effective power adds the terrain and science bonuses of where it stands
// and what its side has researched, recomputed on every read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/units/UnitEnums.h"
#include "core/units/UnitsDictionary.h"

class Cell;
class IUnitView;
class Player;
class Unit;

class UnitProps {
 public:
  const ::sUnit* sUnit = nullptr;

  void Setup(const ::sUnit& type, Unit& u) {
    sUnit = &type;
    unit_ = &u;
    perkKnown_ = false;
  }
  int Speed() const { return sUnit->speed; }
  int Level() const { return sUnit->level; }
  int AttackDistance() const { return sUnit->attackDistance; }
  const std::vector<SurfaceKinds>& AvSurfaces() const { return sUnit->avSurfaces; }
  UnitKinds Kind() const { return sUnit->kind; }
  UnitType Type() const { return sUnit->unitType; }
  RaceKinds Race() const { return sUnit->race; }
  std::string Name() const { return sUnit->Name(); }
  std::string Descr() const { return sUnit->Descr(); }
  // The race's perk, looked up once: a unit's race never changes, and every
  // power query asks it.
  RacePerks Perk() const {
    if (!perkKnown_) {
      perk_ = LookUpPerk();
      perkKnown_ = true;
    }
    return perk_;
  }
  Player* Owner() const;

 private:
  RacePerks LookUpPerk() const;

  Unit* unit_ = nullptr;
  mutable RacePerks perk_{};
  mutable bool perkKnown_ = false;
};

class UnitPower {
 public:
  int power = 0;  // stored power

  void Setup(Unit& owner, const ::sUnit& type) {
    unit_ = &type;
    ownerUnit_ = &owner;
    power = type.power;
  }

  int TerBonus() const;
  int ScienceBonus() const;
  int Power() const { return power + TerBonus() + ScienceBonus(); }
  int PowerMax() const { return unit_->power + TerBonus() + ScienceBonus(); }
  bool IsALive() const { return Power() > 0; }
  bool IsHurted() const { return power < unit_->power; }
  int HurtSum() const { return unit_->power - power; }
  void SetPower(int value) { power = value; }

  // Lowers the power by `value` (> 0); `fact` is the loss actually suffered.
  void Hurt(int value, int& fact);
  // Raises the stored power by `value`, never above the type's; `fact` is the
  // gain in effective power.
  void Cure(int value, int& fact);
  void Restore(int& fact) { Cure(20, fact); }

 private:
  const sUnit* unit_ = nullptr;
  Unit* ownerUnit_ = nullptr;
};

// A unit may act while charged; after acting it rests through two turn ends
// of its side.
class UnitCharge {
 public:
  const sUnit* unit = nullptr;

  void Setup(const sUnit& type) {
    unit = &type;
    isCharged_ = true;
  }
  bool IsCharged() const { return isCharged_; }
  void SetIsCharged(bool v) { isCharged_ = v; }
  bool IsSkippedTurn() const { return isSkippedTurn_; }
  void SetIsSkippedTurn(bool v) { isSkippedTurn_ = v; }

  void SpendCharge() {
    isCharged_ = false;
    isSkippedTurn_ = false;
  }
  void Recharge() {
    if (isSkippedTurn_) {
      isCharged_ = true;
    } else {
      isSkippedTurn_ = true;
    }
  }

 private:
  bool isCharged_ = true;
  bool isSkippedTurn_ = false;
};

struct UnitPlace {
  Cell* cell = nullptr;
  void Setup(Cell* c) { cell = c; }
  void Clear() { cell = nullptr; }
};

class Unit : public std::enable_shared_from_this<Unit> {
 public:
  // The side is not stored: a unit belongs to the side of its race.
  Unit(const sUnit& type, const Player* side);
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  UnitProps props;
  UnitPlace place;
  UnitPower power;
  UnitCharge charge;
  IUnitView* view = nullptr;

  void SetupView(IUnitView* v) { view = v; }
  // Refreshes the view, when the unit has one.
  void UpdateView() const;
};

using UnitPtr = std::shared_ptr<Unit>;
