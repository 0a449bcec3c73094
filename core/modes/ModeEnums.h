// The rule columns of the mode table. Their member order differs from GameModes.
#pragma once

enum class LevelBuildStrategy { Survival = 0, Tutorial = 1, OilCapture = 2, Tactics = 3, Towns = 4, Science = 5 };
enum class WaveKinds { Survival = 0, Tutorial = 1, OilCapture = 2, Tactics = 3, Towns = 4, Science = 5 };
enum class WinConditionsKinds { Survival = 0, Tutorial = 1, OilCapture = 2, Tactics = 3, Towns = 4, Science = 5 };
enum class LevelActionsProcessorKinds { Survival = 0, Tutorial = 1 };
// Which opponent scorer a mode uses.
enum class AI_Types { Survival = 0, Tutorial = 1, OilCapture = 2, None = 3, Tactics = 4, Towns = 5, Science = 6 };
