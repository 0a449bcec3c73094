/*
 * Arranges small boards by hand and asks the win conditions of each mode whether the human or the
 * AI has won. Board sets up the two sides and offers helpers for sites and energy, and each table
 * row arranges its pieces and names both expected answers. The conditions come straight from the
 * factory, without the mode setup, and read the board through the shared game state. Two further
 * tests cover the kill target by difficulty and the tutorial, which depends on its steps instead
 * of the board.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/flow/FlowPorts.h"
#include "core/modes/WinConditions.h"
#include "core/units/UnitCommonCommands.h"
#include "tests/support/World.h"

namespace {

// A Humans side against a Robots side on a bare board; each case arranges
// its own units and sites.
struct Board {
  World world;
  explicit Board(GameModes mode, DifKinds dif = DifKinds::Norm) {
    world.SetupSides(RaceKinds::Humans, RaceKinds::Robots, mode, dif);
  }
  Player& human() { return world.human(); }
  Player& opponent() { return world.opponent(); }
  // Owner and capture are set separately, because a derrick with an owner that is not yet captured
  // is still being taken and counts differently.
  void Derrick(int x, int y, Player* owner, bool captured) {
    Cell& c = world.cell(x, y);
    c.place.CreateDerrick();
    c.place.oilDerrick->owner = owner;
    c.place.oilDerrick->isCaptured = captured;
  }
  void Town(int x, int y, int level, Player* owner, bool captured = true) {
    Cell& c = world.cell(x, y);
    c.place.CreateTown();
    c.place.town->level = level;
    c.place.town->owner = owner;
    c.place.town->isCaptured = captured;
  }
  // Cases that do not call this are played as having no energy.
  void FillEnergy() { human().energy.cur = human().energy.Max(); }
};

struct Case {
  const char* name;
  GameModes mode;
  std::function<void(Board&)> arrange;
  // Both answers are stored because they are independent: two false values mean that the battle
  // goes on.
  bool playerWin;
  bool aiWin;
};

WinConditionsKinds KindOf(GameModes mode) {
  switch (mode) {
    case GameModes::Tutorial: return WinConditionsKinds::Tutorial;
    case GameModes::OilCapture: return WinConditionsKinds::OilCapture;
    case GameModes::Tactics: return WinConditionsKinds::Tactics;
    case GameModes::Towns: return WinConditionsKinds::Towns;
    case GameModes::Science: return WinConditionsKinds::Science;
    // Survival has no case of its own and is reached here.
    default: return WinConditionsKinds::Survival;
  }
}

const Case kCases[] = {
    // Survival, Norm: 15 kills to win.
    {"survival: base, few kills", GameModes::Survival,
     [](Board& b) {
       b.world.Put(b.human(), 4, 0, 0);
       // One below the target of 15. The base at level 4 keeps the human from losing, so the
       // battle continues.
       b.human().enemiesCounter.killedEnemiesCount = 14;
     },
     false, false},
    {"survival: kills reach the target", GameModes::Survival,
     [](Board& b) {
       b.world.Put(b.human(), 4, 0, 0);
       b.human().enemiesCounter.killedEnemiesCount = 15;
     },
     true, false},
    {"survival: home row blocked with units and bonuses", GameModes::Survival,
     [](Board& b) {
       b.world.Put(b.human(), 4, 0, 0);
       // Three units and two bonuses take all five cells of row 5, so the human wins without a
       // single kill.
       for (int x = 0; x < 3; ++x) b.world.Put(b.human(), 0, x, 5);
       b.world.cell(3, 5).place.SetBonus(BonusKinds::Heal);
       b.world.cell(4, 5).place.SetBonus(BonusKinds::Upgrade);
     },
     true, false},
    {"survival: one opponent unit keeps the row open", GameModes::Survival,
     [](Board& b) {
       b.world.Put(b.human(), 4, 0, 0);
       for (int x = 0; x < 4; ++x) b.world.Put(b.human(), 0, x, 5);
       // The row is just as full as in the case before, but one of its units is the opponent's,
       // and that prevents the win.
       b.world.Put(b.opponent(), 0, 4, 5);
     },
     false, false},
    {"survival: the last base lost", GameModes::Survival,
     [](Board& b) {
       // A unit of level 3 is no base. The human still has a unit here and loses all the same.
       b.world.Put(b.human(), 3, 0, 0);
       b.world.Put(b.opponent(), 4, 2, 2);  // the opponent's base is not the human's
       b.human().enemiesCounter.killedEnemiesCount = 14;
     },
     false, true},

    {"tactics: both armies stand", GameModes::Tactics,
     [](Board& b) {
       b.world.Put(b.human(), 0, 0, 0);
       b.world.Put(b.opponent(), 0, 0, 5);
     },
     false, false},
    {"tactics: the opponent's army is gone", GameModes::Tactics,
     [](Board& b) {
       b.world.Put(b.human(), 0, 0, 0);
       b.world.DestroyAll(b.opponent());
     },
     true, false},
    {"tactics: the human's army is gone", GameModes::Tactics,
     [](Board& b) {
       Unit& u = b.world.Put(b.human(), 0, 0, 0);
       b.world.Put(b.opponent(), 0, 0, 5);
       // The human's only unit is put on the board and then destroyed, so the loss follows a real
       // removal.
       UnitCommonCommands::DestroyUnit(u);
     },
     false, true},

    {"oil: nothing complete yet", GameModes::OilCapture,
     [](Board& b) {
       b.world.Put(b.human(), 0, 0, 0);
       b.Derrick(1, 1, &b.human(), false);
       b.Derrick(2, 3, nullptr, false);
     },
     false, false},
    {"oil: the human holds every derrick", GameModes::OilCapture,
     [](Board& b) {
       // The human has no unit here and still does not lose, because every derrick is captured.
       b.Derrick(1, 1, &b.human(), true);
       b.Derrick(2, 3, &b.human(), true);
     },
     true, false},
    {"oil: the opponent holds every derrick", GameModes::OilCapture,
     [](Board& b) {
       // The human has a unit, so the loss comes from the derricks alone.
       b.world.Put(b.human(), 0, 0, 0);
       b.Derrick(1, 1, &b.opponent(), true);
       b.Derrick(2, 3, &b.opponent(), true);
     },
     false, true},
    {"oil: no unit and a derrick only being captured", GameModes::OilCapture,
     [](Board& b) {
       // Without a unit, a derrick still being captured does not keep the human in the game. The
       // next case differs only in that it is captured, and there the battle goes on.
       b.Derrick(1, 1, &b.human(), false);
       b.Derrick(2, 3, nullptr, false);
     },
     false, true},
    {"oil: no unit but a completed derrick", GameModes::OilCapture,
     [](Board& b) {
       b.Derrick(1, 1, &b.human(), true);
       b.Derrick(2, 3, nullptr, false);
     },
     false, false},

    // Towns, Norm: a population of 16 to win.
    {"towns: population one short", GameModes::Towns,
     [](Board& b) {
       b.world.Put(b.human(), 0, 0, 0);
       b.Town(0, 2, 4, &b.human());
       b.Town(1, 2, 4, &b.human());
       b.Town(2, 2, 4, &b.human());
       // The three captured towns of level 4 make 15, so 5 each. If this one counted already, the
       // target of 16 would be met.
       b.Town(3, 2, 1, &b.human(), false);  // not yet captured: no population
     },
     false, false},
    {"towns: population reaches the target", GameModes::Towns,
     [](Board& b) {
       b.world.Put(b.human(), 0, 0, 0);
       b.Town(0, 2, 4, &b.human());
       b.Town(1, 2, 4, &b.human());
       b.Town(2, 2, 4, &b.human());
       // Even a captured town of level 0 adds to the population and brings the 15 up to the
       // target.
       b.Town(3, 2, 0, &b.human());
     },
     true, false},
    {"towns: no unit, population and energy", GameModes::Towns,
     [](Board& b) {
       b.Town(0, 0, 2, &b.human());
       b.FillEnergy();
     },
     false, false},
    {"towns: no unit, population, no energy", GameModes::Towns, [](Board& b) { b.Town(0, 0, 2, &b.human()); },
     false, true},
    {"towns: no unit, population, no energy, but oil", GameModes::Towns,
     [](Board& b) {
       b.Town(0, 0, 2, &b.human());
       // Energy is still empty here: a captured derrick is enough to keep a human without units in
       // the game, as long as there is population.
       b.Derrick(2, 2, &b.human(), true);
     },
     false, false},
    {"towns: no unit and no population, whatever the energy", GameModes::Towns,
     [](Board& b) {
       // The only town is the opponent's, so the human has no population, and neither full energy
       // nor the derrick helps.
       b.Town(0, 0, 2, &b.opponent());
       b.FillEnergy();
       b.Derrick(2, 2, &b.human(), true);
     },
     false, true},

    {"science: the human knows Win", GameModes::Science,
     [](Board& b) {
       b.world.Put(b.human(), 0, 0, 0);
       b.human().scienceCollection.Add(ScienceKinds::Win);
     },
     true, false},
    {"science: the opponent knows Win", GameModes::Science,
     [](Board& b) {
       b.world.Put(b.human(), 0, 0, 0);
       // The human's unit would otherwise keep the battle going, so the loss comes from the
       // opponent's knowledge alone.
       b.opponent().scienceCollection.Add(ScienceKinds::Win);
     },
     false, true},
    {"science: no unit and no population", GameModes::Science, [](Board&) {}, false, true},
    {"science: an army and no Win yet", GameModes::Science, [](Board& b) { b.world.Put(b.human(), 0, 0, 0); },
     false, false},
};

TEST(WinConditions, EachModeDecidesFromTheBoard) {
  for (const Case& c : kCases) {
    // A new board for each row, so units, kills and sites do not carry over.
    Board board(c.mode);
    c.arrange(board);
    auto win = WinConditionsFactory::GetWinConditions(KindOf(c.mode));
    // Ends the test on null, because both questions below are asked through this pointer.
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->IsPlayerWin(), c.playerWin) << c.name;
    EXPECT_EQ(win->IsAIWin(), c.aiWin) << c.name;
  }
}

TEST(WinConditions, SurvivalKillTargetFollowsTheDifficulty) {
  for (auto [dif, target] : {std::pair{DifKinds::Easy, 10}, {DifKinds::Norm, 15}, {DifKinds::Hard, 20}}) {
    Board board(GameModes::Survival, dif);
    board.world.Put(board.human(), 4, 0, 0);
    WinConditionsSurvive win;
    EXPECT_EQ(win.CountUnitsForWin(), target);
    // Tried one below the target and then on it, which shows that the exact number is already
    // enough.
    board.human().enemiesCounter.killedEnemiesCount = target - 1;
    EXPECT_FALSE(win.IsPlayerWin()) << target;
    board.human().enemiesCounter.killedEnemiesCount = target;
    EXPECT_TRUE(win.IsPlayerWin()) << target;
  }
}

TEST(WinConditions, TutorialIsWonWhenItsStepsAreDoneAndNeverLost) {
  Board board(GameModes::Tutorial);
  WinConditionsTutorial win;
  // With no tutorial installed the answer must be no, and the call must not depend on one being
  // there.
  EXPECT_FALSE(win.IsPlayerWin());  // no tutorial at all
  ScriptedTutorial tutorial;
  FlowPorts::tutorial = &tutorial;
  EXPECT_FALSE(win.IsPlayerWin());
  tutorial.finished = true;
  EXPECT_TRUE(win.IsPlayerWin());
  // Asked when the steps are finished; in this mode the AI does not win.
  EXPECT_FALSE(win.IsAIWin());
}

}  // namespace
