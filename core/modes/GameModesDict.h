// The six game modes: how each one builds its board, plays its opponent and
// decides its end.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/board/BoardEnums.h"
#include "core/flow/GameEnums.h"
#include "core/modes/ModeEnums.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "text/LocalStrings.h"

class I_AI_WaveGenerationEst;

struct sGameMode {
  GameModes mode;
  LocalStrings name;
  LocalStrings descrWin;
  LocalStrings descrFail;
  LevelBuildStrategy levelBuildStrategy;
  bool isBonusesAutoGeneration;
  bool isShowInMenu;
  bool isAvNewPlayerUnits;
  AI_Types AI_Type;
  LevelActionsProcessorKinds levelActionsProcessor;
  WaveKinds wave;
  WinConditionsKinds win;
  std::vector<BonusKinds> avBonuses;  // the roll draws from this order
  int energyFain;                     // added to the new-unit threshold
  bool isNeededPopulationToProduceUnits;
  int probUpgradeTownProb;
  int maxTownsCount;
  // The opponent's wave estimator of this mode, shared by all its battles;
  // the opponent installs it (it lives with the opponent's rules).
  I_AI_WaveGenerationEst* waveEstimator = nullptr;

  std::string Name() const;
  std::string DescrWin() const;
  std::string DescrFail() const;
};

class GameModesDict {
 public:
  GameModesDict();
  const sGameMode& GetGameMode(GameModes mode) const;
  sGameMode& GetGameMode(GameModes mode);

  std::map<GameModes, sGameMode> dictionary;
  // The rows in the order they were added: the selection screen's order.
  std::vector<GameModes> order;
};

class GameModeAssets : public engine::Component {
 public:
  engine::Sprite iSurvival, iTactics, iOilCapture, iPeople, iScience;
  const engine::Sprite& GetIcon(GameModes mode) const;
};
