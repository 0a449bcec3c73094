/*
 * Fills a side's perk list from the career at battle start, then marks perks used or usable by
 * flipping a flag; a used perk stays in the list, so Has still finds it.
 */
#include "core/perks/PlayerPerks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void PlayerPerks::OnStartNewGame() {
  // Cleared before the source is tested, so perks of the previous battle do not linger when no
  // career is installed.
  perks.clear();
  if (!careerSource) return;
  for (PerksKinds kind : careerSource->CareerPerks()) perks.emplace_back(kind, true);
}

PlayerPerk& PlayerPerks::Get(PerksKinds perk) {
  auto it = std::find_if(perks.begin(), perks.end(), [perk](const PlayerPerk& p) { return p.perkKind == perk; });
  if (it == perks.end()) throw std::out_of_range("the side has no perk " + std::to_string(static_cast<int>(perk)));
  return *it;
}

void PlayerPerks::OnUse(PerksKinds perk) { Get(perk).isActive = false; }

void PlayerPerks::Recharge(PerksKinds perkExclusive) {
  for (PlayerPerk& p : perks) {
    if (p.perkKind != perkExclusive) p.isActive = true;
  }
}

bool PlayerPerks::Has(PerksKinds perk) const {
  return std::any_of(perks.begin(), perks.end(), [perk](const PlayerPerk& p) { return p.perkKind == perk; });
}
