// States of the game, modes and difficulties. The values are saved.
#pragma once

// Numbers the states, modes, difficulties, events and actions that the battle flow shares, each
// value written out so that inserting a name cannot shift the others.
enum class GameStates { NoGame = 0, PlayerTurn = 1, AITurn = 2, PlayerWin = 3, AIWin = 4 };

enum class GameModes { Tutorial = 0, Survival = 1, OilCapture = 2, Tactics = 3, Towns = 4, Science = 5 };
// Must grow with the enum above, whose values run from 0 to 5 without gaps.
inline constexpr int kGameModeCount = 6;

enum class GameModeTypes { OneBattle = 0, Career = 1 };

enum class DifKinds { Easy = 0, Norm = 1, Hard = 2 };
inline constexpr int kDifCount = 3;

enum class CheckEventsType { NewLevel = 0 };

enum class LevelActionKinds {
  CreateNewUnit = 0,
  SkipTurn = 1,
  CountingEnergy = 2,
  Move = 3,
  Merge = 4,
  Attack = 5,
  Heal = 6,
  TakeBonus = 7,
  None = 8,
  OpenUnitInfo = 9,
  ShowMessageHasNoPower = 10,
};
