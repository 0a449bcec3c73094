// What lies on a cell and what a unit could do there. The values are saved.
#pragma once

enum class BonusKinds { None = 0, Heal = 1, NewUnit = 2, Upgrade = 3, Resources = 4, Science = 5 };

enum class CellAvState {
  AvForMove = 0,
  AvForAttack = 1,
  AvForMerge = 2,
  AvForBonus = 3,
  AvForHeal = 4,
  AvForMove_Target = 5,
  AvForAttack_Target = 6,
  AvForMerge_Target = 7,
  AvForBonus_Target = 8,
  AvForHeal_Target = 9,
  AvForOilCapture = 10,
  AvForOilCapture_Target = 11,
  AvForTownCapture = 12,
  AvForTownCapture_Target = 13,
  AvForMerge_NoScience = 14,
  AvForMerge_Target_NoScience = 15,
  AvForAnomalyCapture = 16,
  AvForAnomalyCapture_Target = 17,
};
inline constexpr int kCellAvStateCount = 18;
