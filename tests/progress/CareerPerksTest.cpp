/*
 * Checks which perks a career offers, comparing each list in exact order. New offers depend on the
 * current rank held by CareerManager, while an exchange looks up the level of the perk passed in.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "progress/career/CareerManager.h"
#include "progress/career/CareerProcessor.h"
#include "tests/support/World.h"

namespace {

using P = PerksKinds;
using Perks = std::vector<PerksKinds>;

TEST(CareerPerkOffers, EachRankOffersThePerksOfItsLevelInTableOrder) {
  World world;
  const Perks offers[] = {
      {},
      {P::Rocket, P::Heal, P::Cloning},
      {P::Upgrade, P::Help, P::Treason},
      {P::DownGrade, P::Wave, P::GetAnomalies},
      {P::Revival, P::FullHeal, P::Revolution},
      {P::Recharge, P::NuclearBomb, P::Degradation},
      {},
  };
  // The array index is the rank: ranks 0 and 6 offer nothing, ranks 1 to 5 three perks each.
  for (int rank = 0; rank <= 6; ++rank) {
    CareerManager::Instance()->career.curRank = rank;
    EXPECT_EQ(CareerProcessor::GetNewPerks(), offers[rank]) << "rank " << rank;
  }
}

TEST(CareerPerkOffers, AChangeOffersThePerksOfTheSameLevelItselfIncluded) {
  World world;
  EXPECT_EQ(CareerProcessor::GetPerksForChange(P::Help), (Perks{P::Upgrade, P::Help, P::Treason}));
  EXPECT_EQ(CareerProcessor::GetPerksForChange(P::Degradation), (Perks{P::Recharge, P::NuclearBomb, P::Degradation}));
  // None belongs to no level, so the lookup throws.
  EXPECT_THROW(CareerProcessor::GetPerksForChange(P::None), std::out_of_range);
}

}  // namespace
