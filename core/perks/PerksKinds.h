/*
 * Numbers the perks; the values set the iteration order of the map in PerksDict and appear in
 * lookup error texts.
 */
#pragma once

enum class PerksKinds {
  None = 0,
  Rocket = 1,
  Heal = 2,
  Upgrade = 3,
  Help = 4,
  DownGrade = 5,
  Wave = 6,
  Revival = 7,
  FullHeal = 8,
  Recharge = 9,
  NuclearBomb = 10,
  Degradation = 11,
  GetAnomalies = 12,
  Treason = 13,
  Cloning = 14,
  Revolution = 15,
};

enum class PerkTypes { Local = 0, Common = 1 };
