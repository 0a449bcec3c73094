// Who has won a battle, one test per mode. The tests only read the game.
#pragma once

#include <memory>

#include "core/modes/ModeEnums.h"

class IWinConditions {
 public:
  explicit IWinConditions(WinConditionsKinds k) : kind(k) {}
  virtual ~IWinConditions() = default;

  const WinConditionsKinds kind;

  virtual bool IsPlayerWin() const { return false; }
  virtual bool IsAIWin() const { return false; }
  // The kills the Survival mode asks for; the HUD counts down from it.
  int CountUnitsForWin() const;
};

class WinConditionsSurvive final : public IWinConditions {
 public:
  WinConditionsSurvive() : IWinConditions(WinConditionsKinds::Survival) {}
  bool IsPlayerWin() const override;
  bool IsAIWin() const override;
};

class WinConditionsTutorial final : public IWinConditions {
 public:
  WinConditionsTutorial() : IWinConditions(WinConditionsKinds::Tutorial) {}
  bool IsPlayerWin() const override;
  bool IsAIWin() const override { return false; }
};

class WinConditionsOilCapture final : public IWinConditions {
 public:
  WinConditionsOilCapture() : IWinConditions(WinConditionsKinds::OilCapture) {}
  bool IsPlayerWin() const override;
  bool IsAIWin() const override;
};

class WinConditionsTactics final : public IWinConditions {
 public:
  WinConditionsTactics() : IWinConditions(WinConditionsKinds::Tactics) {}
  bool IsPlayerWin() const override;
  bool IsAIWin() const override;
};

class WinConditionsTowns final : public IWinConditions {
 public:
  WinConditionsTowns() : IWinConditions(WinConditionsKinds::Towns) {}
  bool IsPlayerWin() const override;
  bool IsAIWin() const override;
};

class WinConditionsScience final : public IWinConditions {
 public:
  WinConditionsScience() : IWinConditions(WinConditionsKinds::Science) {}
  bool IsPlayerWin() const override;
  bool IsAIWin() const override;
};

namespace WinConditionsFactory {
// Null for a value outside the enum.
std::unique_ptr<IWinConditions> GetWinConditions(WinConditionsKinds win);
}  // namespace WinConditionsFactory
