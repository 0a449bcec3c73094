#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ai/targets/AIManager.h"
#include "core/board/Cell.h"
#include "tests/support/World.h"

namespace {

using K = AI_TargetKinds;
using R = RaceKinds;

// A unit on the board: 'h' the human's, 'e' the opponent's; power -1 is full.
struct Piece {
  char side;
  int level;
  int x, y;
  int power = -1;
};

struct ScoreCase {
  std::string name;
  AI_Types ai;
  R human, opponent;
  std::vector<Piece> pieces;  // the acting opponent unit first
  K kind;
  int tx, ty;  // the target cell
  bool reachable;
  int distance;
  int expected;
  BonusKinds bonus = BonusKinds::None;  // laid on the target cell
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class TargetScore : public ::testing::TestWithParam<ScoreCase> {
 protected:
  World world;
};

TEST_P(TargetScore, IsWhatTheModesFormulaGives) {
  const ScoreCase& c = GetParam();
  world.SetupSides(c.human, c.opponent);
  Unit* acting = nullptr;
  for (const Piece& p : c.pieces) {
    Unit& u = world.Put(p.side == 'h' ? world.human() : world.opponent(), p.level, p.x, p.y);
    if (p.power >= 0) u.power.power = p.power;
    if (!acting) acting = &u;
  }
  Cell& target = world.cell(c.tx, c.ty);
  target.place.bonus = c.bonus;
  AI_Target t;
  t.Setup(c.kind, acting, &target, c.reachable, c.distance, 0);
  const std::vector<AI_Target*> list{&t};
  AIManager::Instance()->targetsFinder.estFactory.GetEstimator(c.ai).Estimate(world.opponent(), list);
  EXPECT_EQ(t.estimate, c.expected);
}

// Opponent Aliens (moving bases) against Robots (bases that are no rocket
// bases) unless a case says otherwise. Aliens: soldier 2, tank 3, plane 5,
// fighter 7, base 12. Robots: 1, 3, plane 5, launcher 8, base 12.
const ScoreCase kSurvival[] = {
    {"AttackOnAnOrdinaryBase", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 1, 2, 1}, {'h', 4, 2, 0}},
     K::Attack, 2, 0, true, 1, 3 + 5},
    {"AttackOnARocketBaseCountsItsLoss", AI_Types::Survival, R::Humans, R::Aliens,
     {{'e', 1, 2, 1}, {'h', 4, 2, 0, 7}}, K::Attack, 2, 0, true, 1, 2 * 3 + 2 * 3 - 7 + 12},
    {"AttackOnAHurtPlane", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 1, 2, 2}, {'h', 2, 2, 1, 2}}, K::Attack,
     2, 1, true, 1, 2 * 3 + 2 * 3 - 2 + 12},
    {"AttackBeyondReachNegativeGivesThree", AI_Types::Survival, R::Robots, R::Aliens,
     {{'e', 0, 2, 5}, {'h', 3, 2, 1}}, K::Attack, 2, 1, false, 4, 3},
    {"AttackBeyondReachZeroGivesThree", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 0, 2, 5}, {'h', 1, 2, 2}},
     K::Attack, 2, 2, false, 3, 3},
    {"AttackBeyondReachOneStaysOne", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'h', 1, 2, 2}},
     K::Attack, 2, 2, false, 2, 1},
    {"AttackBeyondReachFourStaysFour", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'h', 0, 2, 2}},
     K::Attack, 2, 2, false, 2, 3 + 3 - 1 - 2 + 2},
    {"AttackBeyondReachOfAUnitThatCannotMove", AI_Types::Survival, R::Aliens, R::Humans,
     {{'e', 4, 2, 5}, {'h', 0, 2, 3}}, K::Attack, 2, 3, false, 2, 0},
    {"AttackWithinReachOfAUnitThatCannotMove", AI_Types::Survival, R::Aliens, R::Humans,
     {{'e', 4, 2, 5}, {'h', 0, 2, 4}}, K::Attack, 2, 4, true, 1, 2 * 10 + 0 - 2 + 12},
    {"HealOfAWeakFriendWithinReach", AI_Types::Survival, R::Humans, R::Robots, {{'e', 0, 2, 4}, {'e', 3, 2, 3, 4}},
     K::Heal, 2, 3, true, 1, 8 - 4 + 10},
    {"HealOfAWeakFriendBeyondReach", AI_Types::Survival, R::Humans, R::Robots, {{'e', 0, 2, 4}, {'e', 3, 2, 2, 4}},
     K::Heal, 2, 2, false, 2, 8 - 4 + 4},
    {"HealOfAFriendAboveHalf", AI_Types::Survival, R::Humans, R::Robots, {{'e', 0, 2, 4}, {'e', 3, 2, 3, 5}},
     K::Heal, 2, 3, true, 1, 8 - 5 + 4},
    {"MergeOfTheOnlyTwoUnhurtTanks", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 3, 4}},
     K::Merge, 3, 4, true, 1, -1},
    {"MergeOfTheOnlyTwoTanksOneHurt", AI_Types::Survival, R::Robots, R::Aliens,
     {{'e', 1, 2, 4}, {'e', 1, 3, 4, 2}}, K::Merge, 3, 4, true, 1, 1 + 8},
    {"MergeOfTwoOfThreeTanks", AI_Types::Survival, R::Robots, R::Aliens,
     {{'e', 1, 2, 4}, {'e', 1, 3, 4}, {'e', 0, 0, 5}}, K::Merge, 3, 4, true, 1, 1 + 8},
    {"MergeIntoABaseOfARaceThatRaisesNone", AI_Types::Survival, R::Aliens, R::Robots,
     {{'e', 3, 2, 4}, {'e', 3, 3, 4}, {'e', 0, 0, 5}}, K::Merge, 3, 4, true, 1, -10},
    {"MergeIntoAMovingBase", AI_Types::Survival, R::Robots, R::Aliens,
     {{'e', 3, 2, 4}, {'e', 3, 3, 4}, {'e', 0, 0, 5}}, K::Merge, 3, 4, true, 1, 3 + 8},
    {"MergeIntoAThirdMovingBase", AI_Types::Survival, R::Robots, R::Aliens,
     {{'e', 3, 2, 4}, {'e', 3, 3, 4}, {'e', 4, 0, 5}, {'e', 4, 4, 5}}, K::Merge, 3, 4, true, 1, -10},
    {"MergeIntoAMovingBaseOfTheOnlyTwoUnhurt", AI_Types::Survival, R::Robots, R::Aliens,
     {{'e', 3, 2, 4}, {'e', 3, 3, 4}}, K::Merge, 3, 4, true, 1, -10},
    {"MergeIntoASecondRocketBase", AI_Types::Survival, R::Robots, R::Humans,
     {{'e', 3, 2, 4}, {'e', 3, 3, 4}, {'e', 4, 0, 5}}, K::Merge, 3, 4, true, 1, -10},
    {"HealBonusForAWeakUnitWithinReach", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 2, 2, 4, 2}}, K::Bonus, 2,
     3, true, 1, 5 - 2 + 10, BonusKinds::Heal},
    {"HealBonusForAWeakUnitBeyondReach", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 2, 2, 4, 2}}, K::Bonus, 2,
     1, false, 3, 5 - 2 + 4, BonusKinds::Heal},
    {"NewUnitBonus", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1, 7,
     BonusKinds::NewUnit},
    {"ResourcesBonus", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1, 5,
     BonusKinds::Resources},
    {"ScienceBonusIsWorthNothing", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true,
     1, 0, BonusKinds::Science},
    {"UpgradeBonusForAPlane", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1, 9,
     BonusKinds::Upgrade},
    {"UpgradeBonusForAFighterOfARaceThatRaisesNoBase", AI_Types::Survival, R::Aliens, R::Robots, {{'e', 3, 2, 4}},
     K::Bonus, 2, 3, true, 1, -10, BonusKinds::Upgrade},
    {"UpgradeBonusForAFighterOfMovingBases", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 3, 2, 4}}, K::Bonus, 2,
     3, true, 1, 9, BonusKinds::Upgrade},
    {"PlainMove", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Go, 2, 3, true, 1, 1},
    {"CaptureIsWorthNothing", AI_Types::Survival, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3, true,
     1, 0},
};
INSTANTIATE_TEST_SUITE_P(Survival, TargetScore, ::testing::ValuesIn(kSurvival),
                         [](const auto& info) { return info.param.name; });

const ScoreCase kTactics[] = {
    {"AttackAsInSurvival", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 1, 2, 2}, {'h', 2, 2, 1, 2}}, K::Attack, 2,
     1, true, 1, 22},
    {"AttackBeyondReachNegativeGivesThree", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 0, 2, 5}, {'h', 3, 2, 1}},
     K::Attack, 2, 1, false, 4, 3},
    {"HealAsInSurvival", AI_Types::Tactics, R::Humans, R::Robots, {{'e', 0, 2, 4}, {'e', 3, 2, 3, 4}}, K::Heal, 2, 3,
     true, 1, 14},
    {"MergeOfSoldiers", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'e', 0, 3, 4}}, K::Merge, 3, 4,
     true, 1, 8},
    {"MergeOfTanks", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 3, 4}}, K::Merge, 3, 4, true,
     1, 9},
    {"MergeOfUnhurtPlanes", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4}, {'e', 2, 3, 4}}, K::Merge, 3,
     4, true, 1, -20},
    {"MergeOfPlanesTheMoverHurtByTwo", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4, 3}, {'e', 2, 3, 4}},
     K::Merge, 3, 4, true, 1, 10},
    {"MergeOfPlanesThePartnerHurtByTwo", AI_Types::Tactics, R::Robots, R::Aliens,
     {{'e', 2, 2, 4}, {'e', 2, 3, 4, 3}}, K::Merge, 3, 4, true, 1, 10},
    {"MergeOfPlanesBothHurtByOne", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4, 4}, {'e', 2, 3, 4, 4}},
     K::Merge, 3, 4, true, 1, -20},
    {"MergeIntoABase", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 3, 2, 4, 1}, {'e', 3, 3, 4}}, K::Merge, 3, 4,
     true, 1, -20},
    {"HealBonusForAUnitHurtByOneWithinReach", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4, 4}}, K::Bonus,
     2, 3, true, 1, 1 + 15, BonusKinds::Heal},
    {"HealBonusForAHurtUnitBeyondReach", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4, 4}}, K::Bonus, 2, 1,
     false, 3, 1 + 4, BonusKinds::Heal},
    {"HealBonusForAnUnhurtUnit", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1,
     4, BonusKinds::Heal},
    {"NewUnitBonus", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1, 40,
     BonusKinds::NewUnit},
    {"ResourcesBonus", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1, 5,
     BonusKinds::Resources},
    {"UpgradeBonusForAPlane", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1, 40,
     BonusKinds::Upgrade},
    {"UpgradeBonusForAFighterOfMovingBases", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 3, 2, 4}}, K::Bonus, 2,
     3, true, 1, 40, BonusKinds::Upgrade},
    {"UpgradeBonusForALauncherOfOtherBases", AI_Types::Tactics, R::Aliens, R::Robots, {{'e', 3, 2, 4}}, K::Bonus, 2,
     3, true, 1, -20, BonusKinds::Upgrade},
    {"UpgradeBonusForABase", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 4, 2, 4}}, K::Bonus, 2, 3, true, 1, -20,
     BonusKinds::Upgrade},
    {"ScienceBonusIsWorthNothing", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1,
     0, BonusKinds::Science},
    {"PlainMove", AI_Types::Tactics, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Go, 2, 3, true, 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Tactics, TargetScore, ::testing::ValuesIn(kTactics),
                         [](const auto& info) { return info.param.name; });

// The home-defence term is -10 while the opponent's power sum falls far
// behind the human's and its unit would leave its home rows (y >= 3) for a
// victim outside them.
const ScoreCase kTutorial[] = {
    {"AttackOnABaseWithinReach", AI_Types::Tutorial, R::Robots, R::Aliens, {{'e', 1, 2, 1}, {'h', 4, 2, 0}},
     K::Attack, 2, 0, true, 1, 3 + 20},
    {"AttackWithinReach", AI_Types::Tutorial, R::Robots, R::Aliens, {{'e', 1, 2, 2}, {'h', 2, 2, 1, 2}}, K::Attack, 2,
     1, true, 1, 2 * 3 + 2 + 2 * 3 - 2 + 10},
    {"AttackFromHomeWhileFarBehind", AI_Types::Tutorial, R::Robots, R::Aliens,
     {{'e', 0, 2, 3}, {'h', 0, 2, 2}, {'h', 4, 0, 0}, {'h', 4, 4, 0}}, K::Attack, 2, 2, true, 1,
     2 * 2 - 10 + 0 - 1 + 10},
    {"AttackBeyondReachFromHomeWhileFarBehind", AI_Types::Tutorial, R::Robots, R::Aliens,
     {{'e', 0, 2, 3}, {'h', 0, 2, 1}, {'h', 4, 0, 0}, {'h', 4, 4, 0}}, K::Attack, 2, 1, false, 2, 2 + 2 - 1 - 2 - 10},
    {"AttackBeyondReachOutsideHomeWhileFarBehind", AI_Types::Tutorial, R::Robots, R::Aliens,
     {{'e', 0, 2, 2}, {'h', 3, 2, 0}, {'h', 4, 0, 0}, {'h', 4, 4, 0}}, K::Attack, 2, 0, false, 2, 3},
    {"AttackBeyondReachNotBehindNegativeGivesThree", AI_Types::Tutorial, R::Robots, R::Aliens,
     {{'e', 0, 2, 5}, {'h', 3, 2, 1}, {'e', 4, 0, 5}}, K::Attack, 2, 1, false, 4, 3},
    {"AttackBeyondReachNotBehindOneStaysOne", AI_Types::Tutorial, R::Robots, R::Aliens,
     {{'e', 0, 2, 4}, {'h', 1, 2, 2}}, K::Attack, 2, 2, false, 2, 1},
    {"AttackBeyondReachOfAUnitThatCannotMove", AI_Types::Tutorial, R::Aliens, R::Humans,
     {{'e', 4, 2, 5}, {'h', 0, 2, 3}}, K::Attack, 2, 3, false, 2, 0},
    {"HealOfAWeakFriend", AI_Types::Tutorial, R::Humans, R::Robots, {{'e', 0, 2, 4}, {'e', 3, 2, 3, 4}}, K::Heal, 2,
     3, true, 1, 8 - 4 + 4},
    {"MergeOfFighters", AI_Types::Tutorial, R::Robots, R::Aliens, {{'e', 3, 2, 4}, {'e', 3, 3, 4}}, K::Merge, 3, 4,
     true, 1, 3 + 8},
    {"HealBonusForAWeakUnit", AI_Types::Tutorial, R::Robots, R::Aliens, {{'e', 2, 2, 4, 2}}, K::Bonus, 2, 3, true, 1,
     3 + 4, BonusKinds::Heal},
    {"NewUnitBonus", AI_Types::Tutorial, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1, 7,
     BonusKinds::NewUnit},
    {"ResourcesBonus", AI_Types::Tutorial, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1, 5,
     BonusKinds::Resources},
    {"UpgradeBonusForAFighter", AI_Types::Tutorial, R::Aliens, R::Robots, {{'e', 3, 2, 4}}, K::Bonus, 2, 3, true, 1,
     9, BonusKinds::Upgrade},
    {"UpgradeBonusForABase", AI_Types::Tutorial, R::Robots, R::Aliens, {{'e', 4, 2, 4}}, K::Bonus, 2, 3, true, 1, 0,
     BonusKinds::Upgrade},
    {"PlainMove", AI_Types::Tutorial, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Go, 2, 3, true, 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Tutorial, TargetScore, ::testing::ValuesIn(kTutorial),
                         [](const auto& info) { return info.param.name; });

TEST(TargetScorers, ModesWithoutTheirOwnScorerScoreAsSurvival) {
  World world;
  const AI_TargetEstimatorsFactory& f = AIManager::Instance()->targetsFinder.estFactory;
  EXPECT_EQ(&f.GetEstimator(AI_Types::Survival), f.survive.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::None), f.survive.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::Tutorial), f.tutorial.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::Tactics), f.tactics.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::OilCapture), f.oilCapture.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::Towns), f.people.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::Science), f.science.get());
  EXPECT_EQ(&f.GetEstimator(static_cast<AI_Types>(42)), f.survive.get());
}

}  // namespace
