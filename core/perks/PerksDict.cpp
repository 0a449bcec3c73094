/*
 * Builds the perk table at construction: each macro line below makes a row with its kind, type,
 * text keys, level, sprites and a new checker, and the add lambda records the kind's place in the
 * table order before moving the row into the map.
 */
#include "core/perks/PerksDict.h"

#include <stdexcept>

#include "core/perks/PerkCheckers.h"
#include "text/LSM.h"

// The row holds only keys; the text is looked up again on each call.
std::string sPerk::Name() const { return LSM::S(name); }
std::string sPerk::Descr() const { return LSM::S(descr); }
std::string sPerk::Error() const { return LSM::S(error); }

PerksDict::PerksDict(const PerksAssets& a) {
  // emplace keeps the first row of a repeated kind while order_ would list that kind twice, so
  // each kind gets exactly one line below.
  const auto add = [this](sPerk row) {
    order_.push_back(row.kind);
    perks.emplace(row.kind, std::move(row));
  };
  // Each perk's texts, pictures and checker are all named after it.
#define PERK_ROW(perk, type, level)                                                                         \
  add({PerksKinds::perk, PerkTypes::type, LocalStrings::Perk_##perk##_n, LocalStrings::Perk_##perk##_d,     \
       LocalStrings::Perk_##perk##_e, level, a.s##perk##Active, a.s##perk##Passive, a.s##perk##Chosen,      \
       std::make_unique<PerkChecker##perk>()})
  PERK_ROW(Rocket, Local, 1);
  PERK_ROW(Heal, Local, 1);
  PERK_ROW(Cloning, Common, 1);
  PERK_ROW(Upgrade, Local, 2);
  PERK_ROW(Help, Local, 2);
  PERK_ROW(Treason, Common, 2);
  PERK_ROW(DownGrade, Local, 3);
  PERK_ROW(Wave, Common, 3);
  PERK_ROW(GetAnomalies, Common, 3);
  PERK_ROW(Revival, Local, 4);
  PERK_ROW(FullHeal, Common, 4);
  PERK_ROW(Revolution, Local, 4);
  PERK_ROW(Recharge, Common, 5);
  PERK_ROW(NuclearBomb, Local, 5);
  PERK_ROW(Degradation, Common, 5);
#undef PERK_ROW
}

const sPerk& PerksDict::Get(PerksKinds kind) const {
  auto it = perks.find(kind);
  if (it == perks.end()) throw std::out_of_range("no perk " + std::to_string(static_cast<int>(kind)));
  return it->second;
}
