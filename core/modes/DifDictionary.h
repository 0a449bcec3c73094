// The three difficulties and what each one tunes.
#pragma once

#include <map>

#include "core/flow/GameEnums.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "text/LocalStrings.h"

// One row of tuning numbers per difficulty, keyed by its kind in DifDictionary. The current row
// steers the battle: enemiesTillWin is the Survival kill goal, and startOilCaptureDefenders is how
// many level 0 units the site boards try to give the opponent.
struct sDiff {
  DifKinds kind;
  LocalStrings name;
  int MOD_AiLevelGenerationProb;
  float MOD_AiGenerationProbPerTurnStep;
  int enemiesTillWin;
  int startOilCaptureDefenders;
  int targetPopulationPeopleMode;
  int winScienceLevel;
  int winScienceLevelAI;
  int peopleDecrOnTownCapture;
};

class DifDictionary {
 public:
  DifDictionary();
  const sDiff& GetSDiff(DifKinds kind) const;

  std::map<DifKinds, sDiff> dict;
};

class DifAssets : public engine::Component {
 public:
  engine::Sprite sEasy, sNorm, sHard;
  engine::Color cEasy, cNorm, cHard;
  // A kind other than Hard or Norm falls through to the Easy sprite.
  const engine::Sprite& GetImage(DifKinds kind) const {
    return kind == DifKinds::Hard ? sHard : kind == DifKinds::Norm ? sNorm : sEasy;
  }
  const engine::Color& GetColor(DifKinds kind) const {
    return kind == DifKinds::Hard ? cHard : kind == DifKinds::Norm ? cNorm : cEasy;
  }
};
