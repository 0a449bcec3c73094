/*
 * Fills the table of game modes in the constructor and answers lookups in it. A row holds no
 * behaviour, only enum values that the level, wave, action and win factories turn into objects, so
 * a mode with new rules needs a row here and a case in those factories. Names and descriptions are
 * kept as string keys and resolved through LSM at each call.
 */
#include "core/modes/GameModesDict.h"

#include <stdexcept>

#include "text/LSM.h"

std::string sGameMode::Name() const { return LSM::S(name); }
std::string sGameMode::DescrWin() const { return LSM::S(descrWin); }
std::string sGameMode::DescrFail() const { return LSM::S(descrFail); }

GameModesDict::GameModesDict() {
  using L = LocalStrings;
  using B = BonusKinds;
  // Keeps the map and the menu order in step. A mode added twice would keep its first row in the
  // map, because emplace does not overwrite, yet stand twice in the order.
  const auto add = [this](sGameMode row) {
    order.push_back(row.mode);
    dictionary.emplace(row.mode, std::move(row));
  };
  // Values fill sGameMode by position, so a new field must be matched in every row; waveEstimator
  // is left out and stays null.
  add({GameModes::Survival, L::GameMode_Survival_n, L::GameMode_Survival_d_win, L::GameMode_Survival_d_fail,
       LevelBuildStrategy::Survival, true, true, true, AI_Types::Survival, LevelActionsProcessorKinds::Survival,
       WaveKinds::Survival, WinConditionsKinds::Survival, {B::Heal, B::NewUnit, B::Resources, B::Upgrade}, 0, false,
       0, 0});
  add({GameModes::OilCapture, L::GameMode_Oil_Capture_n, L::GameMode_Oil_Capture_d_win,
       L::GameMode_Oil_Capture_d_fail, LevelBuildStrategy::OilCapture, true, true, true, AI_Types::OilCapture,
       LevelActionsProcessorKinds::Survival, WaveKinds::OilCapture, WinConditionsKinds::OilCapture,
       {B::Heal, B::NewUnit, B::Upgrade}, 5, false, 0, 0});
  add({GameModes::Tutorial, L::GameMode_Tutorial_n, L::GameMode_Tutorial_d_win, L::GameMode_Tutorial_d_fail,
       LevelBuildStrategy::Tutorial, false, false, true, AI_Types::Tutorial, LevelActionsProcessorKinds::Tutorial,
       WaveKinds::Tutorial, WinConditionsKinds::Tutorial, {}, 0, false, 0, 0});
  add({GameModes::Tactics, L::GameMode_Tactics_n, L::GameMode_Tactics_d_win, L::GameMode_Tactics_d_fail,
       LevelBuildStrategy::Tactics, true, true, false, AI_Types::Tactics, LevelActionsProcessorKinds::Survival,
       WaveKinds::Tactics, WinConditionsKinds::Tactics, {B::Heal, B::NewUnit, B::Upgrade}, 0, false, 0, 0});
  // The tail 5, true, 30, 8 sets energyFain, isNeededPopulationToProduceUnits, probUpgradeTownProb
  // and maxTownsCount.
  add({GameModes::Towns, L::GameMode_Towns_n, L::GameMode_Towns_d_win, L::GameMode_Towns_d_fail,
       LevelBuildStrategy::Towns, true, true, true, AI_Types::Towns, LevelActionsProcessorKinds::Survival,
       WaveKinds::Towns, WinConditionsKinds::Towns, {B::Heal, B::NewUnit, B::Upgrade}, 5, true, 30, 8});
  add({GameModes::Science, L::GameMode_Science_n, L::GameMode_Science_d_win, L::GameMode_Science_d_fail,
       LevelBuildStrategy::Science, true, true, true, AI_Types::Science, LevelActionsProcessorKinds::Survival,
       WaveKinds::Science, WinConditionsKinds::Science, {B::Heal, B::Upgrade, B::Science}, 5, true, 18, 0});
}

const sGameMode& GameModesDict::GetGameMode(GameModes mode) const {
  auto it = dictionary.find(mode);
  if (it == dictionary.end()) throw std::out_of_range("no game mode " + std::to_string(static_cast<int>(mode)));
  return it->second;
}

sGameMode& GameModesDict::GetGameMode(GameModes mode) {
  // The cast to const picks the other overload; without it this method would call itself forever.
  return const_cast<sGameMode&>(static_cast<const GameModesDict&>(*this).GetGameMode(mode));
}

const engine::Sprite& GameModeAssets::GetIcon(GameModes mode) const {
  switch (mode) {
    case GameModes::OilCapture: return iOilCapture;
    case GameModes::Tactics: return iTactics;
    case GameModes::Towns: return iPeople;
    case GameModes::Science: return iScience;
    // Survival and Tutorial share this icon.
    default: return iSurvival;
  }
}
