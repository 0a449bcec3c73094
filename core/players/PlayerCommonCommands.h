// Per-side queries and turn steps: bases, the energy threshold and income,
// recharging spent units, sums of power.
#pragma once

class Player;

namespace PlayerCommonCommands {

int GetBasesCount(const Player& p);
int GetMaxGenerationEnergy(const Player& p);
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
