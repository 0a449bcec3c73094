/*
 * Drives whole opponent turns on a simulated clock and checks when they act and how they end. The
 * turn tests start a battle, end the human's turn through PlayerManager, and step time with
 * world.advance, because the opponent waits before it acts. DecidedBattle decides the battle
 * during that turn, and the last test covers ending a turn that never opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "ai/targets/AIManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "tests/support/World.h"

namespace {

GameManager& Game() { return *GameManager::Instance(); }
AIManager& Opponent() { return *AIManager::Instance(); }
// True only while a move is being animated at this instant, so a glide that starts and ends
// between two polls goes unnoticed.
bool Gliding() { return UnitsManager::Instance()->animProc->moving->gameObject().activeSelf(); }

// Where every opponent unit stands and whether it is charged.
std::vector<std::pair<const Cell*, bool>> Army(World& world) {
  std::vector<std::pair<const Cell*, bool>> out;
  for (const UnitPtr& u : world.opponent().units.units) out.emplace_back(u->place.cell, u->charge.IsCharged());
  return out;
}

TEST(OpponentTurn, OpensAtOnceActsAfterItsPauseAndHandsTheTurnBack) {
  World world;
  world.StartBattle(GameModes::Survival);
  Opponent().waveCounter->curValue = 0;  // no wave this turn
  Unit& soldier = world.Put(world.opponent(), 0, 2, 5);
  PlayerManager::Instance()->FinishTurn();
  EXPECT_EQ(Game().state, GameStates::AITurn);
  EXPECT_TRUE(Opponent().IsTurnRunning());
  // The two steps straddle the pause: nothing moves after 0.39, and 0.01 more, 0.4 in total,
  // starts the glide.
  world.advance(0.39f);
  EXPECT_FALSE(Gliding());
  world.advance(0.01f);
  EXPECT_TRUE(Gliding());  // its one action has begun
  world.advance(10);
  EXPECT_FALSE(Opponent().IsTurnRunning());
  EXPECT_EQ(Game().state, GameStates::PlayerTurn);
  EXPECT_FALSE(soldier.charge.IsCharged());
  EXPECT_NE(soldier.place.cell, &world.cell(2, 5));
}

struct DecidedCase {
  const char* name;
  // Ends the battle at the opening of the opponent's turn, or in its pause.
  bool atTheOpening;
  std::function<void(World&)> decide;
  GameStates result;
};

void PrintTo(const DecidedCase& c, std::ostream* os) { *os << c.name; }

class DecidedBattle : public ::testing::TestWithParam<DecidedCase> {};

// A decided battle must cancel the pending action: no glide, no unit moved or spent, and no
// handover that replaces the result with PlayerTurn.
TEST_P(DecidedBattle, TheOpponentEndsItsTurnWithoutActing) {
  const DecidedCase& c = GetParam();
  World world;
  world.StartBattle(GameModes::Tactics);
  engine::Subscriptions subs(world.engine().bus());
  if (c.atTheOpening) {
    // As a capture completing in the opponent's turn start would.
    subs.Add(MessageKinds::ON_PLAYER_START_TURN, [&](Player* p) {
      if (p == &world.opponent()) c.decide(world);
    });
  }
  // Taken before the turn changes hands, so anything the opponent does from the opening on shows
  // up as a difference.
  const auto army = Army(world);
  PlayerManager::Instance()->FinishTurn();
  if (!c.atTheOpening) {
    // Halfway into the 0.4 pause, when the turn is running but no action has begun.
    world.advance(0.2f);
    c.decide(world);
  }
  bool glided = false;
  // Ten seconds in frame-sized steps, polling after each, so that a glide already over by the end
  // is still caught.
  for (int i = 0; i < 600; ++i) {
    world.advance(1.0f / 60);
    glided = glided || Gliding();
  }
  EXPECT_FALSE(glided);
  EXPECT_EQ(Army(world), army);
  EXPECT_FALSE(Opponent().IsTurnRunning());
  EXPECT_EQ(Game().state, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecidedBattle,
    ::testing::Values(DecidedCase{"LostAtTheOpening", true,
                                  [](World& w) {
                                    w.DestroyAll(w.human());
                                    Game().winLoseProcessor->Check();
                                  },
                                  GameStates::AIWin},
                      DecidedCase{"CapitulatedInThePause", false,
                                  [](World&) {
                                    Game().state = GameStates::NoGame;
                                    Game().winLoseProcessor->ProcessFail();
                                  },
                                  GameStates::AIWin}),
    [](const auto& info) { return std::string(info.param.name); });

// Right after StartBattle the opponent's turn has not opened, so FinishTurn must throw instead of
// handing over a turn nobody holds.
TEST(OpponentTurn, EndingATurnThatIsNotRunningIsAnError) {
  World world;
  world.StartBattle(GameModes::Survival);
  EXPECT_THROW(Opponent().FinishTurn(), std::logic_error);
}

}  // namespace
