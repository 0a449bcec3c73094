// A turn played on the board's real views through the simulated pointer.
#include <gtest/gtest.h>

#include "core/flow/GameManager.h"
#include "engine/Random.h"
#include "presentation/assets/GameArt.h"
#include "presentation/effects/UnitAnimation.h"
#include "presentation/views/CellViewComps.h"
#include "tests/support/SimPointer.h"
#include "tests/support/TestAIManager.h"
#include "tests/support/World.h"

namespace {

// The pointer plays the human's whole turn: press and slide light the frames, release strikes, and
// the clock then carries play to the opponent and back.
TEST(BoardPlay, AnAttackLightsItsFramesShowsItsBlowAndTheOpponentAnswersBeforeTheSave) {
  World world;
  SimPointer finger(world.engine());
  BoardArt art;
  GameArt::Fill(art);
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  world.Put(world.human(), 4, 4, 0);
  Unit& tank = world.Put(world.human(), 1, 1, 1);
  world.Put(world.opponent(), 0, 2, 2);
  // Leaves the opponent a unit once the soldier on (2,2) is dead, so the battle goes on to its
  // turn.
  world.Put(world.opponent(), 4, 2, 5);
  auto frame = [&](int x, int y) -> const engine::SpriteRenderer& {
    return *world.gridView->cellsArray[x][y]->gameObject().GetComponentInChildren<CellViewCompFrame>()->image;
  };
  auto at = [&](int x, int y) { return world.gridView->cellsArray[x][y]->transform().position(); };

  finger.Press(at(1, 1));
  finger.SlideTo(at(2, 2));
  EXPECT_TRUE(frame(2, 2).enabled());
  EXPECT_EQ(frame(2, 2).sprite(), art.frameAttack);
  EXPECT_TRUE(frame(1, 2).enabled());
  EXPECT_EQ(frame(1, 2).sprite(), art.frameMove);
  EXPECT_FALSE(frame(4, 5).enabled());
  // Queued before the release, because the drop resolves the attack at once and draws the damage
  // then.
  engine::Random::Script({1});  // damage 1: the soldier dies
  finger.Release();

  for (CellView* v : world.gridView->cellsList) {
    EXPECT_FALSE(v->gameObject().GetComponentInChildren<CellViewCompFrame>()->image->enabled());
  }
  EXPECT_EQ(world.sounds.Count(Sounds::Boom), 1);
  ASSERT_EQ(world.effects.Count(PrefabKinds::AnimAttack), 1);
  EXPECT_NE(world.gridView->cellsArray[2][2]->gameObject().GetComponentInChildren<UnitAnimation>(), nullptr);
  // The tank already stands in the target's cell while the blow is still being shown; the rules do
  // not wait for the animation.
  EXPECT_EQ(world.cell(2, 2).place.unit.get(), &tank);

  // The turn passes 0.6 seconds after the drop: at 0.59 it is still the player's and nothing is
  // saved, and the next 0.01 hands it over.
  world.advance(0.59f);
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  EXPECT_EQ(world.flow.Count("Save"), 0);
  world.advance(0.01f);
  EXPECT_EQ(GameManager::Instance()->state, GameStates::AITurn);
  world.AdvanceToHumanTurn();
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  EXPECT_EQ(static_cast<TestAIManager*>(IAIManager::Instance())->turnsStarted, 1);
  // One save for the whole round, logged last, after the opponent has played.
  EXPECT_EQ(world.flow.Count("Save"), 1);
  EXPECT_EQ(world.flow.log.back(), "Save");
}

}  // namespace
