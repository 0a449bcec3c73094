// The tutorial's eleven steps, in the order they are played. Each keeps the
// cells it chose for its lesson until it begins again.
#pragma once

#include <memory>

#include "presentation/tutorial/ITutorialStep.h"

class Cell;
class Unit;

class TutorialStep_CreateUnit final : public ITutorialStep {
 public:
  explicit TutorialStep_CreateUnit(int num);
  void StartStepAnimation() override;
};

class TutorialStep_Move final : public ITutorialStep {
 public:
  explicit TutorialStep_Move(int num);
  void StartStepAnimation() override;
};

class TutorialStep_UnitInfo final : public ITutorialStep {
 public:
  explicit TutorialStep_UnitInfo(int num);
  void StartStepAnimation() override;
};

class TutorialStep_SkipTurn final : public ITutorialStep {
 public:
  explicit TutorialStep_SkipTurn(int num);
  void StartStepAnimation() override;
};

class TutorialStep_Merge final : public ITutorialStep {
 public:
  Cell* cellUnit = nullptr;
  Cell* cellForMerge = nullptr;

  explicit TutorialStep_Merge(int num);
  void OnStartStep() override;
  void StartStepAnimation() override;
};

class TutorialStep_Attack final : public ITutorialStep {
 public:
  Cell* cellUnit = nullptr;
  Cell* cellForAttack = nullptr;

  explicit TutorialStep_Attack(int num);
  void OnStartStep() override;
  void StartStepAnimation() override;
};

class TutorialStep_Heal final : public ITutorialStep {
 public:
  Cell* cellUnit = nullptr;
  Cell* cellBase = nullptr;

  explicit TutorialStep_Heal(int num);
  void OnStartStep() override;
  void StartStepAnimation() override;
};

class TutorialStep_Bonus final : public ITutorialStep {
 public:
  Cell* cellUnit = nullptr;
  Cell* cellBonus = nullptr;

  explicit TutorialStep_Bonus(int num);
  void OnStartStep() override;
  void StartStepAnimation() override;
};

class TutorialStep_AttackForUpgrade final : public ITutorialStep {
 public:
  // The level-1 unit of the lesson; weak, since the upgrade replaces it.
  std::weak_ptr<Unit> unit;
  Cell* cellUnit = nullptr;
  Cell* cellForAttack = nullptr;
  Cell* cellBaseUnit = nullptr;

  explicit TutorialStep_AttackForUpgrade(int num);
  void OnStartStep() override;
  void StartStepAnimation() override;
};

// Done when any allowed action leaves a unit, of either side, on the cell.
class TutorialStep_GoToEnemyTerritory final : public ITutorialStep {
 public:
  Cell* enemyTerrCell = nullptr;

  explicit TutorialStep_GoToEnemyTerritory(int num);
  void OnStartStep() override;
  void StartStepAnimation() override;
  void ProcessAction(LevelActionKinds kind, const std::function<void()>& OnFinish) override;
};

// Done when any allowed action leaves the opponent without a unit on the board.
class TutorialStep_DestroyEnemies final : public ITutorialStep {
 public:
  explicit TutorialStep_DestroyEnemies(int num);
  void OnStartStep() override;
  void StartStepAnimation() override;
  void ProcessAction(LevelActionKinds kind, const std::function<void()>& OnFinish) override;
};
