/*
 * Checks the managers' lifetime and the two services for pending events and delayed actions.
 * Building a World publishes the manager singletons and destroying it withdraws them, which is why
 * each test makes its own. Delayed actions run from the world's clock, so nothing happens until a
 * test advances it.
 */
#include <gtest/gtest.h>

#include "core/flow/EventsCheckManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "tests/support/World.h"

namespace {

TEST(Managers, EveryManagerIsPublishedAndNoneHasTheBaseInstance) {
  World world;
  auto managers = world.engine().scene().FindObjectOfType<GameManager>()->gameObject()
                      .GetComponentsInChildren<engine::IManager>(true);
  // Guards the loop below, which would pass without checking anything if the search came back
  // empty. The true in the search is meant to take in inactive objects as well.
  ASSERT_GT(managers.size(), 10u);
  for (engine::IManager* m : managers) {
    EXPECT_TRUE(m->isloaded);
    EXPECT_FALSE(m->HasInstance());
  }
  EXPECT_EQ(GameManager::Instance()->state, GameStates::NoGame);
  EXPECT_NE(MapManager::Instance()->grid, nullptr);
  EXPECT_EQ(world.gridView->cellsList.size(), 30u);
}

TEST(Managers, AFreshWorldStartsFromNothing) {
  const PlayerManager* first = nullptr;
  {
    World world;
    first = PlayerManager::Instance();
    world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
    world.Put(world.human(), 0, 0, 0);
  }
  // The inner World has been destroyed at the closing brace, so its singletons must read null
  // before the next one is built.
  EXPECT_EQ(PlayerManager::Instance(), nullptr);
  EXPECT_EQ(MapManager::Instance(), nullptr);
  World second;
  EXPECT_NE(PlayerManager::Instance(), nullptr);
  EXPECT_TRUE(second.human().units.units.empty());
  (void)first;
}

// Announcing an event twice stores one entry, and a single finish removes it. The second finish
// finds nothing left and must do no harm.
TEST(EventsCheck, PendingEventsHoldEachKindOnce) {
  World world;
  EventsCheckManager& events = *EventsCheckManager::Instance();
  EXPECT_FALSE(events.IsEvent(CheckEventsType::NewLevel));
  auto& bus = world.engine().bus();
  bus.Broadcast(MessageKinds::ON_CHECK_EVENT, CheckEventsType::NewLevel);
  bus.Broadcast(MessageKinds::ON_CHECK_EVENT, CheckEventsType::NewLevel);
  EXPECT_TRUE(events.IsEvent(CheckEventsType::NewLevel));
  EXPECT_EQ(events.eventsContainer.events.size(), 1u);
  bus.Broadcast(MessageKinds::ON_CHECK_EVENT_FINISH, CheckEventsType::NewLevel);
  bus.Broadcast(MessageKinds::ON_CHECK_EVENT_FINISH, CheckEventsType::NewLevel);
  EXPECT_FALSE(events.IsEvent(CheckEventsType::NewLevel));
}

TEST(EventsCheck, DelayedActionNeverRunsInsideTheCallAndRunsOnce) {
  World world;
  // Even a zero delay waits for the next advance. The check just before the due time is skipped
  // for it, as there is no earlier moment to stop at; 0.6 s is checked at 0.59 s and then at 0.6
  // s.
  for (float delay : {0.0f, 0.6f}) {
    int runs = 0;
    DifActionFinishCor::FinishAction([&] { ++runs; }, delay);
    EXPECT_EQ(runs, 0) << delay;
    if (delay > 0) {
      world.advance(delay - 0.01f);
      EXPECT_EQ(runs, 0) << delay;
    }
    world.advance(0.01f);
    EXPECT_EQ(runs, 1) << delay;
    world.advance(2.0f);
    EXPECT_EQ(runs, 1) << delay;
  }
}

TEST(EventsCheck, SeveralDelayedActionsRunIndependently) {
  World world;
  std::vector<int> order;
  // The later action is scheduled first, so the order 1, 2 can only come from the due times. One
  // advance covers both.
  DifActionFinishCor::FinishAction([&] { order.push_back(2); }, 0.5f);
  DifActionFinishCor::FinishAction([&] { order.push_back(1); }, 0.2f);
  world.advance(1.0f);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
