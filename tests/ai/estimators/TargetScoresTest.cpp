/*
 * Pins down the score that each AI mode gives to a single action, using tables of positions with
 * their expected sums. For each row the test puts the units, lays the sites, sets turn and bonus,
 * builds one target by hand and lets the mode's estimator write its score into it. The order
 * matters: units come first, so that laying a site or bonus afterwards triggers no capture or
 * pick-up. Two tests at the end go through the finder itself, one to see that a unit taking a site
 * skips the turn, the other to see which estimator serves each mode.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ai/targets/AIManager.h"
#include "core/board/Cell.h"
#include "core/flow/GameManager.h"
#include "tests/support/World.h"

namespace {

using K = AI_TargetKinds;
using R = RaceKinds;

// A unit on the board: 'h' the human's, 'e' the opponent's; power -1 is full.
struct Piece {
  // A letter other than 'h' puts the unit on the opponent's side.
  char side;
  // The power that goes with a level depends on the race: level 3 has 7 with Aliens and 8 with
  // Robots.
  int level;
  int x, y;
  // A value given here makes a hurt unit: 2 for a plane of 5 leaves it 3 short, and the formulas
  // count that loss.
  int power = -1;
};

// A site laid on the board after the units: 'D' derrick, 'T' town, 'N'
// anomaly; its owner 'h', 'e' or '-'; a derrick or town finished or still
// being taken.
struct Site {
  // A letter other than 'D' and 'T' makes an anomaly.
  char kind;
  int x, y;
  // With a letter other than 'h' and 'e' the site has no owner.
  char owner = '-';
  // Matters most for the unit standing on the site: in Towns a move off an unfinished town scores
  // -4, off a finished one 0. An anomaly ignores this field.
  bool finished = false;
  // Read for towns only. In the Towns table a level 3 town beside a level 0 one makes a population
  // of 5, and a level 2 town beside a level 0 one makes 4.
  int level = 0;
};

// One row of a table: a position, one action of the acting unit and the score it must get. Rows
// are written as aggregates, so the order of the fields is part of their meaning, and a row with
// sites must also spell out the bonus before them, even when it is None.
struct ScoreCase {
  // Must be unique within its table. The same name may appear in several tables, because each is
  // instantiated under its own prefix.
  std::string name;
  // Selects the estimator directly; the world is set up in the same way for each mode.
  AI_Types ai;
  // The races decide more than power: whether a base moves, is a rocket base or is neither changes
  // the scores of merges and upgrades.
  R human, opponent;
  std::vector<Piece> pieces;  // the acting opponent unit first
  K kind;
  int tx, ty;  // the target cell
  // Given by the row and not worked out from the board, just like the distance; both go to the
  // target as they stand. They must therefore fit the position, or the row describes something
  // that cannot occur.
  bool reachable;
  // Steps to the target cell. Formulas that count the way subtract it, so the same attack can
  // score 1 at two steps and drop to 0 at three.
  int distance;
  // Often written as the sum behind the score, so that a wrong term can be found: 3 - 1 + 15 is a
  // power of 3, one step, and 15 for an anomaly.
  int expected;
  BonusKinds bonus = BonusKinds::None;  // laid on the target cell
  std::vector<Site> sites = {};
  // Needed only where a score changes with time: a human town is still damped at turn 19 and no
  // longer at turn 20.
  int turn = 0;
};

// Gives GoogleTest the row's name to print in failure messages instead of the raw bytes of the
// struct.
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

// The tables below all run through the one test of this fixture, each under its own prefix and
// with a new world for each row.
class TargetScore : public ::testing::TestWithParam<ScoreCase> {
 protected:
  World world;

  // Laid straight onto the cell: no capture rule runs for a unit already there.
  void LaySite(const Site& site) {
    CellPlace& place = world.cell(site.x, site.y).place;
    // The owner is independent of the unit on the cell. A row whose unit is taking the site must
    // name 'e' as its owner, since nothing derives it from the unit.
    Player* owner = site.owner == 'h' ? &world.human() : site.owner == 'e' ? &world.opponent() : nullptr;
    switch (site.kind) {
      case 'D':
        // The site has to be created before its owner and state can be set through the cell's
        // pointer.
        place.CreateDerrick();
        place.oilDerrick->owner = owner;
        place.oilDerrick->isCaptured = site.finished;
        break;
      case 'T':
        place.CreateTown();
        place.town->owner = owner;
        place.town->isCaptured = site.finished;
        place.town->level = site.level;
        break;
      // Takes 'N' and any other letter. An anomaly gets an owner but no finished state, as a unit
      // on one is always taking it.
      default:
        place.CreateAnomaly();
        place.anomaly->owner = owner;
        break;
    }
  }
};

TEST_P(TargetScore, IsWhatTheModesFormulaGives) {
  const ScoreCase& c = GetParam();
  world.SetupSides(c.human, c.opponent);
  // Becomes the first unit put, so the order of the pieces decides whose action is scored.
  Unit* acting = nullptr;
  for (const Piece& p : c.pieces) {
    Unit& u = world.Put(p.side == 'h' ? world.human() : world.opponent(), p.level, p.x, p.y);
    // Only the stored power is overwritten and the maximum stays, which is what creates the loss
    // that heals and attacks count. The test for 0 or more lets -1 through as full power.
    if (p.power >= 0) u.power.power = p.power;
    if (!acting) acting = &u;
  }
  for (const Site& site : c.sites) LaySite(site);
  // Set for each row, also when it is 0, because scores that depend on the turn read this counter
  // and not the row.
  GameManager::Instance()->turnsCounter.turn = c.turn;
  Cell& target = world.cell(c.tx, c.ty);
  // Written straight into the cell after the units stand, so nobody takes the bonus. In rows
  // without one this sets None.
  target.place.bonus = c.bonus;
  AI_Target t;
  // The target is filled in by hand instead of being looked up in a listing, so a formula can be
  // checked on its own, for instance a derrick capture under the Survival mode on a cell without a
  // derrick.
  t.Setup(c.kind, acting, &target, c.reachable, c.distance, 0);
  // The estimator takes a list of pointers and writes into the targets themselves, so the score
  // can be read back from t.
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
// Unless the victim is an ordinary base, a reachable attack scores twice the attacker's power,
// plus twice the victim's loss, minus its power, plus 12: tank 3 against a plane at 2 of 5 gives 6
// + 6 - 2 + 12 = 22. Beyond reach it is twice the power, minus the victim's power and the steps,
// plus 2, and 0 or less becomes 3: soldier 2 against tank 3 gives 1 at two steps, but 3 at three.
// A heal adds 10 to the loss for a reachable friend at half power or less, otherwise 4.
INSTANTIATE_TEST_SUITE_P(Survival, TargetScore, ::testing::ValuesIn(kSurvival),
                         [](const auto& info) { return info.param.name; });

// Attacks and heals give the same sums as in Survival; merges differ. Two soldiers score 0 + 8 and
// two tanks 1 + 8, the level plus 8, even when both are unhurt. Two planes score 2 + 8 only if one
// of them, mover or partner, has lost 2; a loss of 1 on each does not add up and leaves -20. A
// merge into a base scores -20 even when the mover is badly hurt.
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
// The heal bonus adds 15 to the loss of a hurt unit within reach, so a plane at 4 of 5 gets 1 + 15
// = 16. Beyond reach it adds 4 and gives 5, and an unhurt plane gets 0 + 4. An upgrade is worth 40
// to a plane and to a fighter whose race has moving bases, but -20 to a launcher of other bases
// and to a unit that is already a base.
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
// A reachable attack on a unit adds 2, or -10 where the home-defence term applies. Tank 3 against
// a plane at 2 of 5 gives 6 + 2 + 6 - 2 + 10 = 22; soldier 2 leaving y = 3 for a soldier of 1
// gives 4 - 10 + 0 - 1 + 10 = 3. Beyond reach the term also switches off the replacement by 3: 2 +
// 2 - 1 - 2 - 10 stays at -9, while the attacker at y = 2 is already outside its home and gets 3.
// The extra base in the row that is not behind raises the opponent's power sum.
INSTANTIATE_TEST_SUITE_P(Tutorial, TargetScore, ::testing::ValuesIn(kTutorial),
                         [](const auto& info) { return info.param.name; });

// The modes with sites. A unit taking a site (standing on it, its capture
// not finished) keeps to it: its other actions score -5, a move -4.
const ScoreCase kOilCapture[] = {
    {"CaptureFromPlainGround", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 2,
     true, 2, 2 - 2 + 20, BonusKinds::None, {{'D', 2, 2}}},
    {"CaptureOfAHumanDerrickFromAFinishedOne", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}},
     K::OilCapture, 2, 2, true, 2, 2 - 2 + 15, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'D', 2, 2, 'h', true}}},
    {"CaptureBeyondReachFromAFinishedDerrick", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}},
     K::OilCapture, 2, 2, false, 2, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'D', 2, 2, 'h', true}}},
    {"CaptureOfItsOwnDerrickFromAFinishedOne", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}},
     K::OilCapture, 2, 2, true, 2, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'D', 2, 2, 'e', true}}},
    {"BusyCapturerCaptures", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 2, true,
     2, -5, BonusKinds::None, {{'D', 2, 4, 'e'}, {'D', 2, 2}}},
    {"BusyMeleeCapturerAttacks", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'h', 0, 2, 3}},
     K::Attack, 2, 3, true, 1, -5, BonusKinds::None, {{'D', 2, 4, 'e'}}},
    {"BusyPlaneCapturerStillAttacks", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 2, 2, 4}, {'h', 1, 2, 2}},
     K::Attack, 2, 2, true, 2, 2 * 5 + 2 + 0 - 3 + 10, BonusKinds::None, {{'D', 2, 4, 'e'}}},
    {"AttackBeyondReachFromAFinishedDerrick", AI_Types::OilCapture, R::Robots, R::Aliens,
     {{'e', 2, 2, 4}, {'h', 1, 2, 0}}, K::Attack, 2, 0, false, 4, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}}},
    {"AttackOnAUnitOnADerrick", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 1, 2, 3}, {'h', 0, 2, 2}},
     K::Attack, 2, 2, true, 1, 3 + 12, BonusKinds::None, {{'D', 2, 2, 'h'}}},
    {"AttackFromHomeWhileFarBehind", AI_Types::OilCapture, R::Robots, R::Aliens,
     {{'e', 0, 2, 3}, {'h', 0, 2, 2}, {'h', 4, 0, 0}}, K::Attack, 2, 2, true, 1, 2 * 2 - 10 + 0 - 1 + 10},
    {"AttackBeyondReachFromHomeWhileFarBehind", AI_Types::OilCapture, R::Robots, R::Aliens,
     {{'e', 0, 2, 3}, {'h', 0, 2, 1}, {'h', 4, 0, 0}}, K::Attack, 2, 1, false, 2, 2 + 2 - 1 - 2 - 10},
    {"AttackBeyondReachNegativeGivesThree", AI_Types::OilCapture, R::Robots, R::Aliens,
     {{'e', 0, 2, 5}, {'h', 2, 2, 1}}, K::Attack, 2, 1, false, 4, 3},
    {"HealBeyondReachFromAFinishedDerrick", AI_Types::OilCapture, R::Robots, R::Aliens,
     {{'e', 0, 2, 4}, {'e', 1, 2, 2, 1}}, K::Heal, 2, 2, false, 2, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}}},
    {"HealWithinReachFromADerrick", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'e', 1, 2, 3, 1}},
     K::Heal, 2, 3, true, 1, 3 - 1 + 4, BonusKinds::None, {{'D', 2, 4, 'e'}}},
    {"MergeFromAFinishedDerrick", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 2, 3}},
     K::Merge, 2, 3, true, 1, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}}},
    {"MergeOntoADerrick", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 2, 3}}, K::Merge, 2,
     3, true, 1, 1 + 15 - 1, BonusKinds::None, {{'D', 2, 3, 'e'}}},
    {"MergeOnPlainGround", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 2, 3}}, K::Merge, 2,
     3, true, 1, 1 + 8},
    {"MoveFromAFinishedDerrick", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Go, 2, 3, true, 1,
     -4, BonusKinds::None, {{'D', 2, 4, 'e', true}}},
    {"PlainMoveIsWorthTheSkip", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Go, 2, 3, true, 1,
     0},
    {"BonusFromADerrick", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Bonus, 2, 3, true, 1, -5,
     BonusKinds::NewUnit, {{'D', 2, 4, 'e', true}}},
    {"HealBonus", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 1, 2, 4, 1}}, K::Bonus, 2, 3, true, 1, 3 - 1 + 4,
     BonusKinds::Heal},
    {"NewUnitBonus", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 1, 2, 4}}, K::Bonus, 2, 3, true, 1, 7,
     BonusKinds::NewUnit},
    {"ResourcesBonus", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 1, 2, 4}}, K::Bonus, 2, 3, true, 1, 5,
     BonusKinds::Resources},
    {"ScienceBonusIsWorthNothing", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 1, 2, 4}}, K::Bonus, 2, 3, true,
     1, 0, BonusKinds::Science},
    {"UpgradeBonusForAPlane", AI_Types::OilCapture, R::Robots, R::Aliens, {{'e', 2, 2, 4}}, K::Bonus, 2, 3, true, 1,
     9, BonusKinds::Upgrade},
    {"UpgradeBonusForAFighterBesideOneMovingBase", AI_Types::OilCapture, R::Robots, R::Aliens,
     {{'e', 3, 2, 4}, {'e', 4, 0, 5}}, K::Bonus, 2, 3, true, 1, 9, BonusKinds::Upgrade},
    {"UpgradeBonusForAFighterBesideTwoMovingBases", AI_Types::OilCapture, R::Robots, R::Aliens,
     {{'e', 3, 2, 4}, {'e', 4, 0, 5}, {'e', 4, 4, 5}}, K::Bonus, 2, 3, true, 1, -10, BonusKinds::Upgrade},
    {"UpgradeBonusForAPlaneOfRocketBasesWithoutABase", AI_Types::OilCapture, R::Aliens, R::Humans, {{'e', 3, 2, 4}},
     K::Bonus, 2, 3, true, 1, 9, BonusKinds::Upgrade},
    {"UpgradeBonusForAPlaneOfRocketBasesBesideABase", AI_Types::OilCapture, R::Aliens, R::Humans,
     {{'e', 3, 2, 4}, {'e', 4, 0, 5}}, K::Bonus, 2, 3, true, 1, 0, BonusKinds::Upgrade},
    {"UpgradeBonusForALauncherOfOtherBases", AI_Types::OilCapture, R::Aliens, R::Robots, {{'e', 3, 2, 4}}, K::Bonus,
     2, 3, true, 1, 0, BonusKinds::Upgrade},
};
// From plain ground a free derrick scores power minus steps plus 20, here 2 - 2 + 20. From a
// finished derrick a human one within reach still scores 15, but the opponent's own scores -5.
// Even a finished derrick holds its unit: merges, bonuses and far heals or attacks score -5 and a
// move -4. A reachable heal is exempt, and a plane may strike while capturing: 10 + 2 + 0 - 3 + 10
// = 19. Merging onto a derrick gives level plus 15 minus the step, 1 + 15 - 1, against 1 + 8 on
// plain ground.
INSTANTIATE_TEST_SUITE_P(OilCapture, TargetScore, ::testing::ValuesIn(kOilCapture),
                         [](const auto& info) { return info.param.name; });

// Town captures: an Aliens soldier (power 2) at (2,4), two steps from the
// town at (2,2), so the walk costs what its power gains. Early (before turn
// 20, the human small and weak) a human town is damped by 30.
const ScoreCase kTowns[] = {
    {"BusyMeleeCapturerAttacks", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'h', 0, 2, 3}}, K::Attack,
     2, 3, true, 1, -5, BonusKinds::None, {{'T', 2, 4, 'e'}}},
    {"BusyPlaneCapturerAttacksAUnitInATown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 2, 2, 4}, {'h', 0, 2, 2}},
     K::Attack, 2, 2, true, 2, 20 - 2, BonusKinds::None, {{'D', 2, 4, 'e'}, {'T', 2, 2, 'h', true}}},
    {"AttackOnAUnitInATownBeyondReach", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 5}, {'h', 0, 2, 1}},
     K::Attack, 2, 1, false, 4, 20 - 4, BonusKinds::None, {{'T', 2, 1, 'h', true}}},
    {"AttackWithinReach", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 1, 2, 3}, {'h', 2, 2, 2, 2}}, K::Attack, 2, 2,
     true, 1, 2 * 3 + 3 * 3 - 2 - 1 + 12},
    {"AttackBeyondReachKnowsNoHomeDefence", AI_Types::Towns, R::Robots, R::Aliens,
     {{'e', 0, 2, 3}, {'h', 0, 2, 1}, {'h', 4, 0, 0}}, K::Attack, 2, 1, false, 2, 2 + 2 - 1 - 2 + 2},
    {"AttackBeyondReachNegativeGivesThree", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 5}, {'h', 2, 2, 1}},
     K::Attack, 2, 1, false, 4, 3},
    {"AttackBeyondReachOfAUnitThatCannotMove", AI_Types::Towns, R::Aliens, R::Humans, {{'e', 4, 2, 5}, {'h', 0, 2, 3}},
     K::Attack, 2, 3, false, 2, 0},
    {"TownFromAnUnfinishedDerrick", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2,
     true, 2, -5, BonusKinds::None, {{'D', 2, 4, 'e'}, {'T', 2, 2}}},
    {"ItsOwnTownFromAFinishedDerrick", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2,
     true, 2, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'T', 2, 2, 'e', true}}},
    {"HumanTownFromAFinishedDerrickIsNotDamped", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}},
     K::TownCapture, 2, 2, true, 2, 15, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'T', 2, 2, 'h', true}}},
    {"TownFromAnUnfinishedTown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true,
     2, -5, BonusKinds::None, {{'T', 2, 4, 'e'}, {'T', 2, 2}}},
    {"HumanTownFromATownEarly", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true, 2,
     -30 + 15, BonusKinds::None, {{'T', 2, 4, 'e', true}, {'T', 2, 2, 'h', true}}},
    {"FreeTownFromATown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true, 2, 15,
     BonusKinds::None, {{'T', 2, 4, 'e', true}, {'T', 2, 2}}},
    {"ItsOwnTownFromATown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true, 2, -5,
     BonusKinds::None, {{'T', 2, 4, 'e', true}, {'T', 2, 2, 'e', true}}},
    {"ItsOwnTownFromPlainGround", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true,
     2, 3, BonusKinds::None, {{'T', 2, 2, 'e', true}}},
    {"HumanTownFromPlainGroundAtTurn19", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2,
     true, 2, -30 + 15, BonusKinds::None, {{'T', 2, 2, 'h', true}}, 19},
    {"HumanTownFromPlainGroundAtTurn20", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2,
     true, 2, 15, BonusKinds::None, {{'T', 2, 2, 'h', true}}, 20},
    {"HumanTownOfAHumanOfPopulation5", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2,
     true, 2, 15, BonusKinds::None, {{'T', 0, 0, 'h', true, 3}, {'T', 2, 2, 'h', true}}},
    {"HumanTownOfAHumanOfPopulation4", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2,
     true, 2, -30 + 15, BonusKinds::None, {{'T', 0, 0, 'h', true, 2}, {'T', 2, 2, 'h', true}}},
    {"HumanTownOfAHumanOfPower8", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'h', 3, 0, 0}},
     K::TownCapture, 2, 2, true, 2, 15, BonusKinds::None, {{'T', 2, 2, 'h', true}}},
    {"FreeTownFromPlainGround", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true, 2,
     15, BonusKinds::None, {{'T', 2, 2}}},
    // Derricks one step away: the walk costs 1.
    {"DerrickFromAnUnfinishedDerrick", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3,
     true, 1, -5, BonusKinds::None, {{'D', 2, 4, 'e'}, {'D', 2, 3}}},
    {"HumanDerrickFromAFinishedDerrick", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3,
     true, 1, 1 + 4, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'D', 2, 3, 'h', true}}},
    {"DerrickBeyondReachFromAFinishedDerrick", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}},
     K::OilCapture, 2, 1, false, 3, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'D', 2, 1}}},
    {"DerrickFromAnUnfinishedTown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3,
     true, 1, -5, BonusKinds::None, {{'T', 2, 4, 'e'}, {'D', 2, 3}}},
    {"FreeDerrickFromATown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3, true, 1,
     1 + 4, BonusKinds::None, {{'T', 2, 4, 'e', true}, {'D', 2, 3}}},
    {"FarDerrickFromATownGivesThree", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 0,
     true, 4, 3, BonusKinds::None, {{'T', 2, 4, 'e', true}, {'D', 2, 0}}},
    {"ItsOwnDerrickFromATown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3, true, 1,
     -5, BonusKinds::None, {{'T', 2, 4, 'e', true}, {'D', 2, 3, 'e', true}}},
    {"ItsOwnDerrickFromPlainGround", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3,
     true, 1, 0, BonusKinds::None, {{'D', 2, 3, 'e', true}}},
    {"FreeDerrickFromPlainGround", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3, true,
     1, 1 + 5, BonusKinds::None, {{'D', 2, 3}}},
    {"FarDerrickFromPlainGroundGivesThree", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2,
     0, false, 5, 3, BonusKinds::None, {{'D', 2, 0}}},
    {"HealBeyondReachWhileTakingATown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'e', 1, 2, 2, 1}},
     K::Heal, 2, 2, false, 2, -5, BonusKinds::None, {{'T', 2, 4, 'e'}}},
    {"HealBeyondReachFromAFinishedTown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'e', 1, 2, 2, 1}},
     K::Heal, 2, 2, false, 2, 3 - 1 + 4, BonusKinds::None, {{'T', 2, 4, 'e', true}}},
    {"MergeWhileTakingADerrick", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 2, 3}}, K::Merge, 2,
     3, true, 1, -5, BonusKinds::None, {{'D', 2, 4, 'e'}}},
    {"MergeOntoADerrick", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 2, 3}}, K::Merge, 2, 3, true,
     1, 1 + 15 - 1, BonusKinds::None, {{'D', 2, 3, 'e'}}},
    {"MoveWhileTakingATown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Go, 2, 3, true, 1, -4,
     BonusKinds::None, {{'T', 2, 4, 'e'}}},
    {"MoveFromAFinishedTownIsWorthTheSkip", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Go, 2, 3, true,
     1, 0, BonusKinds::None, {{'T', 2, 4, 'e', true}}},
    {"BonusWhileTakingATown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Bonus, 2, 3, true, 1, -5,
     BonusKinds::NewUnit, {{'T', 2, 4, 'e'}}},
    {"NewUnitBonusFromAFinishedTown", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Bonus, 2, 3, true, 1,
     7, BonusKinds::NewUnit, {{'T', 2, 4, 'e', true}}},
    {"HealBonus", AI_Types::Towns, R::Robots, R::Aliens, {{'e', 1, 2, 4, 1}}, K::Bonus, 2, 3, true, 1, 3 - 1 + 4,
     BonusKinds::Heal},
};
// A human town from plain ground scores -30 + 15 at turn 19; turn 20, a population of 5 or a human
// power of 8 is each enough to lift the damping and give 15. A free town is not damped. A finished
// town frees its unit where an unfinished one holds it: a move scores 0 instead of -4, and a far
// heal 3 - 1 + 4 = 6 instead of -5. A free derrick one step away gives 1 + 5 from plain ground and
// 1 + 4 from a finished town. An attack on a unit in a town is 20 minus the steps.
INSTANTIATE_TEST_SUITE_P(Towns, TargetScore, ::testing::ValuesIn(kTowns),
                         [](const auto& info) { return info.param.name; });

// A unit on an anomaly is always taking it.
const ScoreCase kScience[] = {
    {"AnomalyOneStepAway", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}}, K::AnomalyCapture, 2, 3, true, 1,
     3 - 1 + 15, BonusKinds::None, {{'N', 2, 3}}},
    {"ScienceBonusOneStepAway", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}}, K::Bonus, 2, 3, true, 1,
     3 - 1 + 25, BonusKinds::Science},
    {"AnomalyFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}}, K::AnomalyCapture, 2, 2, true,
     2, -5, BonusKinds::None, {{'N', 2, 4, 'e'}, {'N', 2, 2}}},
    {"MeleeAttackFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'h', 0, 2, 3}}, K::Attack,
     2, 3, true, 1, -5, BonusKinds::None, {{'N', 2, 4, 'e'}}},
    {"PlaneAttackFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 2, 2, 4}, {'h', 2, 2, 2, 2}},
     K::Attack, 2, 2, true, 2, 2 * 5 + 3 * 3 - 2 - 2 + 12, BonusKinds::None, {{'N', 2, 4, 'e'}}},
    {"AttackOnAUnitOnAnAnomalyBeyondReach", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 5}, {'h', 0, 2, 1}},
     K::Attack, 2, 1, false, 4, 20 - 4, BonusKinds::None, {{'N', 2, 1, 'h'}}},
    {"AttackOnAUnitInATown", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 3}, {'h', 0, 2, 2}}, K::Attack, 2,
     2, true, 1, 3 + 8, BonusKinds::None, {{'T', 2, 2, 'h', true}}},
    {"AttackOnAUnitInATownBeyondReach", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 5}, {'h', 0, 2, 1}},
     K::Attack, 2, 1, false, 4, 2 + 2 - 1 - 4 + 2, BonusKinds::None, {{'T', 2, 1, 'h', true}}},
    {"AttackWithinReach", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 3}, {'h', 2, 2, 2, 2}}, K::Attack, 2,
     2, true, 1, 2 * 3 + 3 * 3 - 2 - 1 + 12},
    {"AttackBeyondReachNegativeGivesThree", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 5}, {'h', 2, 2, 1}},
     K::Attack, 2, 1, false, 4, 3},
    {"HealBeyondReachFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'e', 1, 2, 2, 1}},
     K::Heal, 2, 2, false, 2, -5, BonusKinds::None, {{'N', 2, 4, 'e'}}},
    {"HealWithinReachFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}, {'e', 1, 2, 3, 1}},
     K::Heal, 2, 3, true, 1, 3 - 1 + 4, BonusKinds::None, {{'N', 2, 4, 'e'}}},
    {"MoveFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Go, 2, 3, true, 1, -4,
     BonusKinds::None, {{'N', 2, 4, 'e'}}},
    {"PlainMoveIsWorthTheSkip", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::Go, 2, 3, true, 1, 0},
    {"MergeFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 2, 3}}, K::Merge, 2, 3,
     true, 1, -5, BonusKinds::None, {{'N', 2, 4, 'e'}}},
    {"MergeOntoADerrick", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 2, 3}}, K::Merge, 2, 3,
     true, 1, 1 + 10 - 1, BonusKinds::None, {{'D', 2, 3, 'e'}}},
    {"MergeOnPlainGround", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}, {'e', 1, 2, 3}}, K::Merge, 2, 3,
     true, 1, 1 + 8},
    {"BonusFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}}, K::Bonus, 2, 3, true, 1, -5,
     BonusKinds::Science, {{'N', 2, 4, 'e'}}},
    {"HealBonusCountsTheWay", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4, 1}}, K::Bonus, 2, 2, true, 2,
     3 - 1 - 2 + 4, BonusKinds::Heal},
    {"NewUnitBonus", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}}, K::Bonus, 2, 3, true, 1, 7,
     BonusKinds::NewUnit},
    {"ResourcesBonus", AI_Types::Science, R::Robots, R::Aliens, {{'e', 1, 2, 4}}, K::Bonus, 2, 3, true, 1, 5,
     BonusKinds::Resources},
    {"UpgradeBonusForAFighterBesideTwoMovingBases", AI_Types::Science, R::Robots, R::Aliens,
     {{'e', 3, 2, 4}, {'e', 4, 0, 5}, {'e', 4, 4, 5}}, K::Bonus, 2, 3, true, 1, -10, BonusKinds::Upgrade},
    // Town captures two steps away by a soldier of power 2.
    {"TownFromAnUnfinishedDerrick", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2,
     true, 2, -5, BonusKinds::None, {{'D', 2, 4, 'e'}, {'T', 2, 2, 'h', true}}},
    {"TownFromAnUnfinishedTown", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true,
     2, -5, BonusKinds::None, {{'T', 2, 4, 'e'}, {'T', 2, 2, 'h', true}}},
    {"TownFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true, 2, -5,
     BonusKinds::None, {{'N', 2, 4, 'e'}, {'T', 2, 2, 'h', true}}},
    {"HumanTownFromAFinishedDerrickEarly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture,
     2, 2, true, 2, -30 + 10, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'T', 2, 2, 'h', true}}},
    {"HumanTownFromAFinishedTownAtTurn20", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture,
     2, 2, true, 2, 10, BonusKinds::None, {{'T', 2, 4, 'e', true}, {'T', 2, 2, 'h', true}}, 20},
    {"FreeTownFromAFinishedTown", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true,
     2, -5, BonusKinds::None, {{'T', 2, 4, 'e', true}, {'T', 2, 2}}},
    {"ItsOwnTownFromAFinishedDerrick", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2,
     2, true, 2, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'T', 2, 2, 'e', true}}},
    {"HumanTownFromPlainGroundEarly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2,
     true, 2, -30 + 10, BonusKinds::None, {{'T', 2, 2, 'h', true}}},
    {"HumanTownFromPlainGroundAtTurn20", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2,
     2, true, 2, 10, BonusKinds::None, {{'T', 2, 2, 'h', true}}, 20},
    {"ItsOwnTownFromPlainGround", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2,
     true, 2, 3, BonusKinds::None, {{'T', 2, 2, 'e', true}}},
    {"FreeTownFromPlainGround", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::TownCapture, 2, 2, true,
     2, 8, BonusKinds::None, {{'T', 2, 2}}},
    // Derricks one step away.
    {"DerrickFromAnUnfinishedDerrick", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3,
     true, 1, -5, BonusKinds::None, {{'D', 2, 4, 'e'}, {'D', 2, 3}}},
    {"HumanDerrickFromAFinishedDerrickIsWorthTheSkip", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}},
     K::OilCapture, 2, 3, true, 1, 0, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'D', 2, 3, 'h', true}}},
    {"DerrickBeyondReachFromAFinishedDerrick", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}},
     K::OilCapture, 2, 1, false, 3, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'D', 2, 1}}},
    {"ItsOwnDerrickFromAFinishedDerrick", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2,
     3, true, 1, -5, BonusKinds::None, {{'D', 2, 4, 'e', true}, {'D', 2, 3, 'e', true}}},
    {"DerrickFromAFinishedTown", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3, true,
     1, -5, BonusKinds::None, {{'T', 2, 4, 'e', true}, {'D', 2, 3}}},
    {"DerrickFromAnAnomaly", AI_Types::Science, R::Robots, R::Aliens, {{'e', 0, 2, 4}}, K::OilCapture, 2, 3, true, 1,
     -5, BonusKinds::None, {{'N', 2, 4, 'e'}, {'D', 2, 3}}},
    {"FreeDerrickTwoStepsAwayForPower4", AI_Types::Science, R::Robots, R::Humans, {{'e', 2, 2, 4}}, K::OilCapture, 2,
     2, true, 2, 4 - 2 + 7, BonusKinds::None, {{'D', 2, 2}}},
    {"ItsOwnDerrickFromPlainGround", AI_Types::Science, R::Robots, R::Humans, {{'e', 2, 2, 4}}, K::OilCapture, 2, 2,
     true, 2, 0, BonusKinds::None, {{'D', 2, 2, 'e', true}}},
};
// For tank 3 one step away, an anomaly gives 3 - 1 + 15 = 17 and a science bonus 3 - 1 + 25 = 27.
// On an anomaly a unit gets -5 for merges, bonuses, captures and melee attacks, but a plane may
// strike from it, 10 + 9 - 2 - 2 + 12 = 27, and a reachable heal keeps its 6. A human town gives
// -30 + 10 early and 10 at turn 20; a free one gives 8 from plain ground but -5 from a finished
// town. The heal bonus subtracts the way here: 3 - 1 - 2 + 4 = 4.
INSTANTIATE_TEST_SUITE_P(Science, TargetScore, ::testing::ValuesIn(kScience),
                         [](const auto& info) { return info.param.name; });

// A unit that has just stepped onto a site stays on it rather than attack,
// capture another site, take a bonus or move: the turn is skipped.
TEST(TargetScorers, ABusyCapturerSkipsTheTurn) {
  // Each row pairs a game mode with the kind of site played for in it and the capture that the
  // finder lists for such a site.
  const struct {
    GameModes mode;
    // A pointer to a member function, so that the loop can create the fitting site on two
    // different cells without a switch.
    void (CellPlace::*create)();
    K capture;
  } cases[] = {
      {GameModes::OilCapture, &CellPlace::CreateDerrick, K::OilCapture},
      {GameModes::Towns, &CellPlace::CreateTown, K::TownCapture},
      {GameModes::Science, &CellPlace::CreateAnomaly, K::AnomalyCapture},
  };
  for (const auto& c : cases) {
    // The same checks run for each mode, so a failure message needs the mode's number to tell
    // which one broke.
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Made anew for each mode, so that no unit, site or started capture of the mode before is left
    // on the board.
    World world;
    world.SetupBattle(R::Robots, R::Aliens, c.mode);
    (world.cell(2, 3).place.*c.create)();
    // The site must exist before the unit is put on it; otherwise no capture would start and the
    // unit would be free to act.
    world.Put(world.opponent(), 1, 2, 3);  // its capture starts
    // Around the unit at (2,3) lie a victim at (2,2), a second site at (1,3) and a bonus at (3,3),
    // while (2,4) stays empty for a plain move. Each action that the unit has to refuse is thus on
    // offer.
    world.Put(world.human(), 0, 2, 2);
    (world.cell(1, 3).place.*c.create)();
    world.cell(3, 3).place.bonus = BonusKinds::NewUnit;
    AI_TargetsFinder& finder = AIManager::Instance()->targetsFinder;
    // Lists, scores and chooses in one call. The scored list stays in targetsTMP, which the loop
    // below reads, so this call has to come first.
    const AI_Target& chosen = finder.GetTarget(world.opponent());
    EXPECT_EQ(chosen.kind, K::SkipTurn);
    std::set<K> kinds;
    for (const AI_Target* t : finder.targetsTMP) {
      kinds.insert(t->kind);
      if (t->kind != K::SkipTurn) {
        // Each other action has to score below 0, the score that the tables call worth the skip;
        // at exactly 0 the choice would depend on how equal scores are settled.
        EXPECT_LT(t->estimate, 0) << static_cast<int>(t->kind);
      }
    }
    // Without this check the loop above would also pass on a list that lacks some of the actions.
    // Exact equality shows too that no heal or merge is offered, as the unit has no friend on the
    // board.
    EXPECT_EQ(kinds, (std::set<K>{K::Attack, K::Bonus, c.capture, K::Go, K::SkipTurn}));
  }
}

// Compares addresses, so a fallback has to return the very same survival object and not just one
// that scores alike. No sides or units are needed, since nothing is scored.
TEST(TargetScorers, ModesWithoutTheirOwnScorerScoreAsSurvival) {
  World world;
  const AI_TargetEstimatorsFactory& f = AIManager::Instance()->targetsFinder.estFactory;
  EXPECT_EQ(&f.GetEstimator(AI_Types::Survival), f.survive.get());
  // The mode None has no estimator of its own and shares the survival one.
  EXPECT_EQ(&f.GetEstimator(AI_Types::None), f.survive.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::Tutorial), f.tutorial.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::Tactics), f.tactics.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::OilCapture), f.oilCapture.get());
  // The estimator for Towns is kept in the member called people.
  EXPECT_EQ(&f.GetEstimator(AI_Types::Towns), f.people.get());
  EXPECT_EQ(&f.GetEstimator(AI_Types::Science), f.science.get());
  // A number outside the named modes falls back as well, so a mode that the factory does not know
  // still gets an estimator instead of a bad reference.
  EXPECT_EQ(&f.GetEstimator(static_cast<AI_Types>(42)), f.survive.get());
}

}  // namespace
