// The wave estimators of the six game modes. The four modes with waves judge
// how well the human is doing, each by its own goal, and answer with bigger,
// stronger, more frequent waves; tactics and the tutorial have none.
#pragma once

#include "ai/waves/I_AI_WaveGenerationEst.h"

class AI_WaveGenEst_Survival : public I_AI_WaveGenerationEst {
 public:
  AI_WaveGenEst_Survival() : I_AI_WaveGenerationEst({11, 9, 7, 5, 3}, {1, 2, 2, 2, 2}, {0, 0, 1, 2, 2}) {}
  void Estimate(AI_WaveCounter& counter) const override;
  // From the human's kills.
  static int GetEvilFromPlayerWin();
  static int GetEvilFromPlayerPower() { return Weak(); }
  // Easy only softens the waves; Hard does not harden them.
  static int GetDifBonus();
};

class AI_WaveGenEst_OilCapture : public I_AI_WaveGenerationEst {
 public:
  AI_WaveGenEst_OilCapture() : I_AI_WaveGenerationEst({16, 16, 14, 10, 8}, {1, 1, 1, 2, 2}, {0, 0, 1, 1, 2}) {}
  void Estimate(AI_WaveCounter& counter) const override;
  // From the derricks the human holds.
  static int GetEvilFromPlayerWin();
  static int GetEvilFromPlayerPower() { return Weak(); }
};

// The difficulty plays no part here.
class AI_WaveGenEst_Towns : public I_AI_WaveGenerationEst {
 public:
  AI_WaveGenEst_Towns() : I_AI_WaveGenerationEst({14, 14, 14, 12, 10}, {1, 1, 1, 2, 2}, {0, 0, 1, 1, 2}) {}
  void Estimate(AI_WaveCounter& counter) const override;
  // From the human's population.
  static int GetEvilFromPlayerWin();
  static int GetEvilFromPlayerPower();
};

// Measured by the opponent's own research, not the human's.
class AI_WaveGenEst_Science : public I_AI_WaveGenerationEst {
 public:
  AI_WaveGenEst_Science() : I_AI_WaveGenerationEst({14, 14, 14, 12, 10}, {1, 1, 2, 2, 2}, {0, 0, 1, 1, 2}) {}
  void Estimate(AI_WaveCounter& counter) const override;
  static int GetEvilFromPlayerWin();
  static int GetEvilFromPlayerPower();
};

class AI_WaveGenEst_Tactics : public I_AI_WaveGenerationEst {
 public:
  bool IsAvNewUnits() const override { return false; }
};

class AI_WaveGenEst_Tutorial : public I_AI_WaveGenerationEst {
 public:
  bool IsAvNewUnits() const override { return false; }
};
