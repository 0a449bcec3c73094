/*
 * Names the sciences; None serves both as "no prerequisite" and as "nothing to pick".
 */
#pragma once

enum class ScienceKinds {
  None = 0,
  Army2 = 1,
  Army3 = 2,
  Army4 = 3,
  Army5 = 4,
  LaserWeapon = 5,
  SuperBombs = 6,
  PilotsEducation = 7,
  Contrattack = 8,
  Mountains = 9,
  Ships = 10,
  ModernMedicine = 11,
  AncientPower = 12,
  WaterPower = 13,
  PoisonFang = 14,
  SuperGrowth = 15,
  ScienceBreakthrough = 16,
  Win = 17,
};
