// The restore at start-up: a saved tree put back into the live game, once per
// run, after every manager has initialised. The settings and the career come
// back always; a battle only when the tree holds one that can be rebuilt.
#pragma once

#include <optional>

#include "progress/state/lGameState.h"

class Player;

class GameStateSaveLoader {
 public:
  void Load(const lGameState& state);
  // The running battle the tree holds, whatever its mode; the tree must hold
  // one that can be rebuilt (SavedStateCheck::CanRebuildBattle).
  void LoadBattle(const lGameState& state);

  void LoadSound(const lGameState& state);
  void LoadTutorialFinishedState(const lGameState& state);
  void LoadAchievs(const lAchievs& achievs);
  void LoadCareer(const lCareer& career);
  void LoadCareerPerks(const lCareerPerks& careerPerks);
  void LoadDif(const lGameState& state);
  void LoadTurn(const lGameState& state);
  void LoadGameState(const lGameState& state);
  void LoadGameMode(const lGameState& state);
  void LoadMap(const lField& field);
  void LoadBonuses(const lBonuses& bonuses);
  void LoadDerricks(const lDerricks& derricks);
  void LoadTowns(const lTowns& towns);
  void LoadScience(const lScience& science);
  void LoadPlayerScience(Player& side, const lPlayerScience& science);
  void LoadMapAnomalies(const lMapAnomalies& anomalies);
  // Empties the human's battle perks, then adds the saved ones.
  void LoadPlayerPerks(const std::optional<lPlayerPerks>& perks);
  void LoadPlayer(const lPlayer& record, Player& side);
  void LoadPlayer(const lPlayer& record);
  void LoadAI(const lPlayer& record);
  void LoadLevel(const lLevel& level);
  // Without a saved counter the mode's estimator makes one.
  void LoadWaveCounter(const std::optional<lAIWaveCounter>& counter);
};
