/*
 * Checks the career from the first mission to the last rank: experience and promotions, the perks
 * held on the way, and what a rank opens. Tests write rank, experience and mission straight into
 * the shared PlayerCareer, call CareerProcessor and read the same object back, while a bus
 * listener counts promotions. The rank and mission tables are checked too, since their experience
 * values have to agree for a career to end at 3000.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/flow/EventsCheckManager.h"
#include "core/messages/MessageKinds.h"
#include "progress/career/CareerManager.h"
#include "progress/career/CareerProcessor.h"
#include "progress/career/MissonsManager.h"
#include "tests/support/World.h"
#include "text/LSM.h"

namespace {

class CareerTest : public ::testing::Test {
 protected:
  // Every check event on the bus adds one to promotions and must be NewLevel, so an event of
  // another kind fails the test.
  CareerTest() {
    world.engine().bus().AddListener(MessageKinds::ON_CHECK_EVENT, [this](CheckEventsType e) {
      EXPECT_EQ(e, CheckEventsType::NewLevel);
      ++promotions;
    });
  }
  // Nothing is validated, so a test can start from a state the thresholds would not give, such as
  // 25 experience at rank 0.
  void Set(int rank, int exp, int mission) {
    career.curRank = rank;
    career.exp = exp;
    career.curMission = mission;
  }

  // World stands before career because members are built in this order, and career is bound
  // through CareerManager::Instance().
  World world;
  // A reference, so what CareerProcessor changes is seen here at once.
  PlayerCareer& career = CareerManager::Instance()->career;
  int promotions = 0;
};

TEST_F(CareerTest, TheRankTableHasItsThresholdsAndNames) {
  const RanksDictionary& ranks = *CareerManager::Instance()->ranksDictionary;
  const int thresholds[] = {0, 10, 30, 100, 300, 1000, 3000};
  const char* names[] = {"Dogface", "War-dog", "Warrior", "Commander", "General", "Destroyer", "Master"};
  ASSERT_EQ(ranks.ranks.size(), 7u);
  // Index, kind and num have to agree, because the career stores its rank as a plain number.
  for (int i = 0; i < 7; ++i) {
    const Rank& rank = ranks.GetRank(i);
    EXPECT_EQ(static_cast<int>(rank.kind), i);
    EXPECT_EQ(rank.num, i);
    EXPECT_EQ(rank.exp, thresholds[i]);
    EXPECT_EQ(LSM::S(rank.name), names[i]);
    EXPECT_EQ(ranks.IsMaxRank(rank), i == 6);
  }
}

TEST_F(CareerTest, TheWholeCareerInOrderEndsAtTheLastRankWithThreeThousand) {
  EXPECT_EQ(career.curMission, 0);
  std::vector<int> promotedOn;
  while (!CareerProcessor::IsCareerEnded()) {
    // This refers to the table entry itself, so it can still be compared after the win has moved
    // curMission on.
    const CareerMission& mission = *CareerProcessor::GetCurMission();
    EXPECT_EQ(static_cast<int>(mission.rank), career.curRank) << "mission " << mission.num;
    const int before = promotions;
    CareerProcessor::OnMissionWin();
    if (promotions != before) promotedOn.push_back(mission.num);
    if (!CareerProcessor::IsCareerEnded()) {
      EXPECT_EQ(career.curMission, mission.num + 1);
      EXPECT_EQ(CareerProcessor::GetPrevMission(), &mission);
    }
    // Seven ranks allow six promotions, so a seventh stops the loop.
    ASSERT_LE(promotedOn.size(), 6u);
  }
  // The first promotion falls on mission 4 because missions 0 to 4 add up to 10, the threshold of
  // rank 1.
  EXPECT_EQ(promotedOn, (std::vector<int>{4, 9, 16, 23, 31, 41}));
  EXPECT_EQ(career.exp, 3000);
  EXPECT_EQ(career.curRank, 6);
  // The last win leaves curMission at 41, as there is no mission 42 to move to.
  EXPECT_EQ(career.curMission, 41);
  EXPECT_EQ(promotions, 6);
}

TEST_F(CareerTest, AWinAddsItsExperienceAndPromotesOneStepAtMost) {
  struct Case {
    int rank, exp, mission;
    int wantExp, wantRank, wantMission, wantPromotions;
  };
  // Mission 3 is worth 3, so 9 + 3 = 12 passes 10. Mission 10 is worth 10, so 25 + 10 = 35 passes
  // both 10 and 30, yet the rank only goes from 0 to 1. Mission 41 is worth 300, so 2700 becomes
  // 3000, and meeting a threshold exactly counts as reaching it.
  const Case cases[] = {
      // reaches rank 1
      {.rank = 0, .exp = 9, .mission = 3, .wantExp = 12, .wantRank = 1, .wantMission = 4, .wantPromotions = 1},
      // short of the threshold
      {.rank = 0, .exp = 0, .mission = 1, .wantExp = 1, .wantRank = 0, .wantMission = 2, .wantPromotions = 0},
      // past two thresholds: one step
      {.rank = 0, .exp = 25, .mission = 10, .wantExp = 35, .wantRank = 1, .wantMission = 11, .wantPromotions = 1},
      // ends the career, the mission stays
      {.rank = 5, .exp = 2700, .mission = 41, .wantExp = 3000, .wantRank = 6, .wantMission = 41, .wantPromotions = 1},
      // an ended career only gains experience
      {.rank = 6, .exp = 3000, .mission = 41, .wantExp = 3300, .wantRank = 6, .wantMission = 41, .wantPromotions = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank << " exp " << c.exp << " mission " << c.mission);
    Set(c.rank, c.exp, c.mission);
    // The listener keeps counting through the whole test, so each case starts again from zero.
    promotions = 0;
    CareerProcessor::OnMissionWin();
    EXPECT_EQ(career.exp, c.wantExp);
    EXPECT_EQ(career.curRank, c.wantRank);
    EXPECT_EQ(career.curMission, c.wantMission);
    EXPECT_EQ(promotions, c.wantPromotions);
  }
}

TEST_F(CareerTest, APromotionIsPendingForTheResultScreen) {
  Set(0, 9, 3);
  CareerProcessor::OnMissionWin();
  // The event is kept as well as broadcast, so it can still be asked for after the win has been
  // handled.
  EXPECT_TRUE(EventsCheckManager::Instance()->IsEvent(CheckEventsType::NewLevel));
}

TEST_F(CareerTest, RestartBeginsAfterTheTutorialWithNothingKept) {
  Set(6, 3000, 41);
  career.perks.Add(PerksKinds::Rocket);
  CareerProcessor::RestartCareer();
  EXPECT_EQ(career.curRank, 0);
  // Mission 0 is the tutorial, so a restart goes to mission 1 and leaves 1 experience, not 0.
  EXPECT_EQ(career.exp, 1);
  EXPECT_EQ(career.curMission, 1);
  EXPECT_TRUE(career.perks.perks.empty());
  EXPECT_FALSE(CareerProcessor::IsCareerEnded());
}

TEST_F(CareerTest, PerksAreOfferedUpToTheRankNumberAndFiveAtMost) {
  struct Case {
    int rank, perks;
    bool av;
  };
  // A perk is available while the number held is below both the rank and five: rank 3 with 2 may
  // take one, with 3 it may not, and rank 6 stops at 5.
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {3, 2, true},
                        {3, 3, false}, {5, 4, true}, {6, 4, true},  {6, 5, false}};
  // The kinds are all different, because Add ignores one already held and the count would fall
  // short.
  const PerksKinds kinds[] = {PerksKinds::Rocket, PerksKinds::Heal, PerksKinds::Upgrade, PerksKinds::Wave,
                              PerksKinds::Recharge};
  for (const Case& c : cases) {
    career.curRank = c.rank;
    career.perks.Reset();
    for (int i = 0; i < c.perks; ++i) career.perks.Add(kinds[i]);
    EXPECT_EQ(CareerProcessor::IsAvNewPerk(), c.av) << "rank " << c.rank << " with " << c.perks;
  }
}

TEST_F(CareerTest, CareerPerksHoldEachKindOnceInTheOrderChosen) {
  CareerPerks& perks = career.perks;
  perks.Add(PerksKinds::Heal);
  perks.Add(PerksKinds::Rocket);
  // The repeated Heal adds nothing, and Heal keeps its first place.
  perks.Add(PerksKinds::Heal);
  EXPECT_EQ(perks.perks, (std::vector<PerksKinds>{PerksKinds::Heal, PerksKinds::Rocket}));
  perks.Del(PerksKinds::Heal);
  // Deleting a kind that is not held leaves the list alone.
  perks.Del(PerksKinds::Wave);
  perks.Add(PerksKinds::Treason);
  EXPECT_EQ(perks.perks, (std::vector<PerksKinds>{PerksKinds::Rocket, PerksKinds::Treason}));
}

TEST_F(CareerTest, ANewBattleTakesTheCareerPerksAllUsable) {
  career.perks.Add(PerksKinds::Upgrade);
  career.perks.Add(PerksKinds::Rocket);
  // The perks have to be in the career before this call, which hands them to both players, the
  // opponent included, in the same order.
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  for (Player* side : {&world.human(), &world.opponent()}) {
    ASSERT_EQ(side->perks.perks.size(), 2u);
    EXPECT_EQ(side->perks.perks[0].perkKind, PerksKinds::Upgrade);
    EXPECT_EQ(side->perks.perks[1].perkKind, PerksKinds::Rocket);
    EXPECT_TRUE(side->perks.perks[0].isActive && side->perks.perks[1].isActive);
  }
}

TEST_F(CareerTest, RanksOpenTheRacesBattlesAndPerks) {
  EXPECT_FALSE(CareerProcessor::IsAvBattles());
  EXPECT_FALSE(CareerProcessor::IsAvPerks());
  EXPECT_TRUE(CareerProcessor::IsAvRace(RaceKinds::Humans));
  EXPECT_FALSE(CareerProcessor::IsAvRace(RaceKinds::Aliens));
  // Writing the rank is enough to open these; no win or promotion event is needed.
  career.curRank = 3;
  EXPECT_TRUE(CareerProcessor::IsAvBattles());
  EXPECT_TRUE(CareerProcessor::IsAvPerks());
  EXPECT_TRUE(CareerProcessor::IsAvRace(RaceKinds::Robots));
  EXPECT_FALSE(CareerProcessor::IsAvRace(RaceKinds::Zombiez));
  EXPECT_EQ(CareerProcessor::GetNextRank().num, 4);
  career.curRank = 6;
  EXPECT_TRUE(CareerProcessor::IsAvRace(RaceKinds::Atlants));
}

TEST_F(CareerTest, TheMissionTableEndsAtFortyOne) {
  const CareerMissionsDictionary& missions = MissonsManager::Instance()->missionsDictionary;
  EXPECT_EQ(missions.Count(), 42);
  const CareerMission* last = missions.GetMission(41);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->num, 41);
  EXPECT_EQ(last->mode, GameModes::Science);
  EXPECT_EQ(last->RacePlayer().kind, RaceKinds::Humans);
  EXPECT_EQ(last->RaceEnemy().kind, RaceKinds::Atlants);
  EXPECT_EQ(last->diff, DifKinds::Hard);
  EXPECT_EQ(last->exp, 300);
  // Numbers outside 0 to 41 give null instead of throwing, so a caller has to test the result.
  EXPECT_EQ(missions.GetMission(42), nullptr);
  EXPECT_EQ(missions.GetMission(-1), nullptr);
  EXPECT_EQ(missions.GetMission(0)->mode, GameModes::Tutorial);
  EXPECT_EQ(CareerProcessor::GetPrevMission(), nullptr) << "nothing before the tutorial";

  // The running sum ties this table to the rank thresholds: 10 after mission 4 reaches rank 1, and
  // 3000 after all 42 reaches the last rank. Changing the experience of one mission needs a
  // matching change in another.
  int total = 0;
  for (int i = 0; i < missions.Count(); ++i) {
    EXPECT_NE(missions.GetMission(i)->racePlayer, missions.GetMission(i)->raceEnemy) << i;
    total += missions.GetMission(i)->exp;
    if (i == 4) {
      EXPECT_EQ(total, 10);
    }
  }
  EXPECT_EQ(total, 3000);
}

}  // namespace
