// A side's perks in the current battle: the career's perks, each usable once.
#pragma once

#include <vector>

#include "core/perks/PerksKinds.h"

struct PlayerPerk {
  PlayerPerk(PerksKinds kind, bool active) : perkKind(kind), isActive(active) {}
  PerksKinds perkKind;
  bool isActive;
};

// Where a new battle takes its perks from: the career's perk list.
class ICareerPerksSource {
 public:
  virtual ~ICareerPerksSource() = default;
  virtual std::vector<PerksKinds> CareerPerks() const = 0;
};

class PlayerPerks {
 public:
  // Installed by the career; without one a battle starts with no perks.
  static inline const ICareerPerksSource* careerSource = nullptr;

  std::vector<PlayerPerk> perks;

  void OnStartNewGame();
  void OnUse(PerksKinds perk);
  // Every perk but `perkExclusive` becomes usable again.
  void Recharge(PerksKinds perkExclusive);
  PlayerPerk& Get(PerksKinds perk);
  bool Has(PerksKinds perk) const;
  void Clear() { perks.clear(); }
};
