// The fifteen perks: their kind, level, texts, pictures and checkers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/perks/IPerkChecker.h"
#include "core/perks/PerksKinds.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "text/LocalStrings.h"

// One row of the table. The unique_ptr member makes it movable but not copyable, so users work
// through the reference that PerksDict::Get returns.
struct sPerk {
  // The three text keys share one type, as do the three sprites, so the compiler cannot notice two
  // of them swapped; the order here must match the braces in PERK_ROW.
  sPerk(PerksKinds kind, PerkTypes type, LocalStrings name, LocalStrings descr, LocalStrings error, int level,
        engine::Sprite imageActive, engine::Sprite imagePassive, engine::Sprite imageChosen,
        std::unique_ptr<IPerkChecker> checker)
      : kind(kind),
        type(type),
        name(name),
        descr(descr),
        error(error),
        level(level),
        imageActive(std::move(imageActive)),
        imagePassive(std::move(imagePassive)),
        imageChosen(std::move(imageChosen)),
        checker(std::move(checker)) {}

  PerksKinds kind;
  // Decides how the perk is fired: Local runs Do(cell) on a chosen cell, Common runs Do() without
  // one.
  PerkTypes type;
  LocalStrings name;
  LocalStrings descr;
  LocalStrings error;  // shown when the perk cannot be used now
  int level;           // the career rank that offers it, 1 to 5
  engine::Sprite imageActive;
  engine::Sprite imagePassive;
  engine::Sprite imageChosen;
  // Owned by the row, so a raw pointer taken from it is valid only while the dictionary keeps the
  // row.
  std::unique_ptr<IPerkChecker> checker;

  std::string Name() const;
  std::string Descr() const;
  std::string Error() const;
};

// Three pictures per perk: usable, used, aimed.
class PerksAssets : public engine::Component {
 public:
  // PERK_ROW pastes these names together from the perk's enumerator, so Rocket needs
  // sRocketActive, sRocketPassive and sRocketChosen; renaming one side alone breaks the build.
  engine::Sprite sRocketActive, sRocketPassive, sRocketChosen;
  engine::Sprite sHealActive, sHealPassive, sHealChosen;
  engine::Sprite sUpgradeActive, sUpgradePassive, sUpgradeChosen;
  engine::Sprite sHelpActive, sHelpPassive, sHelpChosen;
  engine::Sprite sDownGradeActive, sDownGradePassive, sDownGradeChosen;
  engine::Sprite sWaveActive, sWavePassive, sWaveChosen;
  engine::Sprite sRevivalActive, sRevivalPassive, sRevivalChosen;
  engine::Sprite sFullHealActive, sFullHealPassive, sFullHealChosen;
  engine::Sprite sRechargeActive, sRechargePassive, sRechargeChosen;
  engine::Sprite sNuclearBombActive, sNuclearBombPassive, sNuclearBombChosen;
  engine::Sprite sDegradationActive, sDegradationPassive, sDegradationChosen;
  engine::Sprite sGetAnomaliesActive, sGetAnomaliesPassive, sGetAnomaliesChosen;
  engine::Sprite sTreasonActive, sTreasonPassive, sTreasonChosen;
  engine::Sprite sCloningActive, sCloningPassive, sCloningChosen;
  engine::Sprite sRevolutionActive, sRevolutionPassive, sRevolutionChosen;
};

class PerksDict {
 public:
  explicit PerksDict(const PerksAssets& assets);
  // Throws for a kind without a row (None).
  const sPerk& Get(PerksKinds kind) const;
  // The kinds in the order the table was built.
  const std::vector<PerksKinds>& Order() const { return order_; }

  // Iterates by enum value, so Upgrade (3) comes third here, whereas Order() has Cloning (14) in
  // third place.
  std::map<PerksKinds, sPerk> perks;

 private:
  std::vector<PerksKinds> order_;
};
