// The base of the wave estimators, one per game mode: whether the mode has
// waves at all, the wave energy the opponent gathers per turn, and, from the
// evil state, what the next wave costs, how many units it brings and of which
// level.
#pragma once

#include <array>

#include "ai/waves/AI_WaveCounter.h"

class I_AI_WaveGenerationEst {
 public:
  using EvilTable = std::array<int, 5>;
  static constexpr int maxEvil = 4;

  // By evil state 0 to 4.
  EvilTable maxEnergyEvilStates{11, 9, 7, 5, 3};
  EvilTable countEvilStates{1, 1, 2, 2, 2};
  EvilTable levelEvilStates{0, 1, 1, 2, 2};

  I_AI_WaveGenerationEst() = default;
  virtual ~I_AI_WaveGenerationEst() = default;

  // After a wave: the next one, from how well the human is doing. The base
  // leaves the evil state and asks little.
  virtual void Estimate(AI_WaveCounter& counter) const;
  // A new battle: evil state 0 and a full counter, so the first turn brings
  // a wave.
  void EstimateOnStart(AI_WaveCounter& counter) const;
  virtual bool IsAvNewUnits() const { return true; }
  int GetEnergyPerTurn() const { return GetEnergyPerTurnBase() + GetEnergyPerTurnOil(); }
  int GetEnergyPerTurnBase() const { return 1; }
  // One more for every derrick the opponent has finished taking.
  int GetEnergyPerTurnOil() const;
  // The counter set from the tables at `evilState`, clamped; nothing gathered.
  void EstFromEvilState(AI_WaveCounter& counter, int evilState) const;
  static int ControlMaxEvil(int evil);

 protected:
  I_AI_WaveGenerationEst(EvilTable cost, EvilTable count, EvilTable level)
      : maxEnergyEvilStates(cost), countEvilStates(count), levelEvilStates(level) {}

  // The terms the modes share; sums of effective power, divisions truncate.
  static int SumH();
  static int SumA();
  // -1 on Easy, 0 on Norm, +1 on Hard.
  static int DifBonus();
  // 1 while the opponent's power is below a quarter of the human's.
  static int Weak();
  // 2 for a human far stronger than the opponent, 1 for one twice as strong.
  // Early in the battle (`early`) "far stronger" is measured against a fixed
  // opponent power, later against a share of the human's.
  struct StrengthRule {
    int earlyMinH, earlyMaxA;  // early: sumH >= earlyMinH and sumA < earlyMaxA
    int minH, share;           // later: sumH >= minH and sumA < sumH / share
  };
  static int Strength(bool early, const StrengthRule& rule);
};
