// Per-side queries and turn steps: bases, the energy threshold and income,
// recharging spent units, sums of power.
#pragma once

class Player;
struct sGameMode;
struct sRace;

namespace PlayerCommonCommands {

int GetBasesCount(const Player& p);
int GetMaxGenerationEnergy(const Player& p);
// The threshold of a side of `race` whose units' PowerMax add up to
// `sumMaxPower`, in `mode`.
int MaxGenerationEnergy(const sRace& race, int sumMaxPower, const sGameMode& mode);
int GetOnTurnEnergyCount(const Player& player);
int GetSumMaxEnergy(const Player& player);
int GetSumEnergy(const Player& player);
int GetSumPlayerEnergy();
int GetSumAIEnergy();
int GetSumPlayerMaxEnergy();
void RechargeUnits(Player& player);
int GetPlayerUnitsAtAITerritory();
void HealAllBases(Player& player);

}  // namespace PlayerCommonCommands
