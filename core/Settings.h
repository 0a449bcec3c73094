// Constants of the battle rules, read everywhere.
#pragma once

namespace Settings {

// Times gridY this makes 30 cells; the path finder keeps the board in 32-bit masks, so the product
// must not pass 32.
inline constexpr int gridX = 5;
inline constexpr int gridY = 6;
inline constexpr int maxLevel = 4;
inline constexpr int maxHeal = 5;
inline constexpr int maxKilledEnemy = 99;
inline constexpr int maxBaseCount = 2;
inline constexpr int stepsTillOilCaptureMax = 3;
inline constexpr int stepsTillTownCaptureMax = 3;
inline constexpr int stepsTillAnomalyCaptureMax = 3;
inline constexpr int maxRank = 6;
// Levels start at 0, so a town can be upgraded four times.
inline constexpr int maxTownLevel = 4;
inline constexpr int maxAnomalyLevel = 2;
inline constexpr int maxOneKindBonusKind = 2;

}  // namespace Settings
