/*
 * Buys units by dragging the figure from the slot below the board onto the home row, the cells
 * with y = 0. The fixture writes the bus messages into one log, so tests can compare their order
 * as well as their presence. A good drop only reserves the cell; the unit stands there 0.35
 * seconds later, when the energy is spent and the turn ends. The other tests cover drops and
 * presses that must change nothing, and the Towns fixture adds the need for citizens.
 */
#include <gtest/gtest.h>

#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "presentation/effects/UnitAnimation.h"
#include "presentation/input/PlayerNewUnitDragAcceptor.h"
#include "presentation/views/CellViewComps.h"
#include "presentation/views/MapGridView.h"
#include "tests/support/SimPointer.h"
#include "tests/support/World.h"
#include "text/LSM.h"

namespace {

// Below the board's cells, so a press here cannot land on one of them.
constexpr engine::Vec3 kSlotAt{0, -4.5f, 0};

// A running battle of `mode` on an empty Ground board, the human to move
// with a full energy counter and the new-unit slot under the board.
class NewUnitDragTest : public ::testing::Test {
 protected:
  // The mode is a parameter so that the Towns fixture can reuse the whole setup.
  explicit NewUnitDragTest(GameModes mode = GameModes::Survival) : world(), finger(world.engine()) {
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, mode);
    world.Put(world.human(), 4, 4, 1);  // a base keeps the battle open
    world.Put(world.opponent(), 0, 2, 5);
    world.human().energy.Complete();
    slot = &world.AddNewUnitSlot(kSlotAt);
    // The figure is the slot's first child, so a local position of zero means it is back in place.
    figure = &slot->Child(0);
    // The state is read inside the handler, which records whether the turn had ended by the time
    // the action was announced.
    subscriptions.Add(MessageKinds::ON_LEVEL_ACTION, [this](LevelActionKinds a) {
      log.push_back(a != LevelActionKinds::CreateNewUnit ? "action"
                    : State() == GameStates::PlayerTurn ? "CreateNewUnit in the turn"
                                                        : "CreateNewUnit after the turn");
    });
    subscriptions.Add(MessageKinds::UPDATE_INTERFACE, [this] {
      // Refreshes in a row are folded into one entry: three in succession leave a single
      // "UPDATE_INTERFACE". Tests can then fix the order without depending on how many were sent.
      if (log.empty() || log.back() != "UPDATE_INTERFACE") log.push_back("UPDATE_INTERFACE");
    });
    subscriptions.Add(MessageKinds::ON_NEW_UNIT_DRAG, [this] { log.push_back("drag"); });
    subscriptions.Add(MessageKinds::ON_NEW_UNIT_DROP, [this] { log.push_back("drop"); });
    subscriptions.Add(MessageKinds::ON_NEW_UNIT_DRAG_NOT_AV, [this] { log.push_back("not available"); });
  }

  engine::Vec3 At(int x, int y) { return world.gridView->cellsArray[x][y]->transform().position(); }
  // Cells whose frame is lit, as "x,y".
  std::vector<std::string> LitCells() {
    std::vector<std::string> out;
    for (CellView* v : world.gridView->cellsList) {
      const auto* f = v->gameObject().GetComponentInChildren<CellViewCompFrame>();
      if (f->image->enabled()) out.push_back(std::to_string(v->coords->x) + "," + std::to_string(v->coords->y));
    }
    return out;
  }
  GameStates State() const { return GameManager::Instance()->state; }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const std::string& e : world.flow.log) {
      // Keeps the entries that begin with "Message: " and cuts off those nine characters, leaving
      // the text the player sees.
      if (e.rfind("Message: ", 0) == 0) out.push_back(e.substr(9));
    }
    return out;
  }
  int HumanUnits() const { return static_cast<int>(PlayerManager::Instance()->player->units.units.size()); }

  World world;
  SimPointer finger;
  engine::GameObject* slot = nullptr;
  engine::GameObject* figure = nullptr;
  engine::Subscriptions subscriptions{world.engine().bus()};
  std::vector<std::string> log;
};

// Follows one purchase through its stages: frames lit during the drag, cell reserved at the drop,
// unit created after the delay. The reservation keeps the cell for the unit while it is still
// empty.
TEST_F(NewUnitDragTest, APurchaseReservesItsCellAndTheUnitStandsThereWhenTheTurnEnds) {
  // A unit on (1, 0) and a bonus on (3, 0) take two of the five home cells out, which leaves 0, 2
  // and 4 to be lit.
  world.Put(world.human(), 0, 1, 0);
  world.cell(3, 0).place.SetBonus(BonusKinds::Heal);
  world.cell(3, 0).View()->UpdateView();
  const int units = HumanUnits();

  // Pressed, slid and released separately, so the frames and the figure can be looked at in the
  // middle of the drag.
  finger.Press(kSlotAt);
  finger.SlideTo(At(2, 0));
  // Only the free home-row cells are lit.
  EXPECT_EQ(LitCells(), (std::vector<std::string>{"0,0", "2,0", "4,0"}));
  // Only x and y are compared; the depth of the dragged figure is left open.
  EXPECT_EQ(figure->transform().position().xy(), At(2, 0).xy());
  finger.Release();

  EXPECT_TRUE(LitCells().empty());
  EXPECT_EQ(figure->transform().localPosition(), (engine::Vec3{}));  // back in the slot
  EXPECT_TRUE(world.cell(2, 0).place.isReserved);
  EXPECT_FALSE(world.cell(2, 0).place.HasUnit());
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimCreateNewUnit), 1);
  EXPECT_EQ(world.sounds.Count(Sounds::NewUnit), 1);
  EXPECT_EQ(State(), GameStates::PlayerTurn);

  // Brackets the delay: nothing at 0.34 seconds, the unit at 0.35.
  world.advance(0.34f);
  EXPECT_FALSE(world.cell(2, 0).place.HasUnit());
  world.advance(0.01f);
  ASSERT_TRUE(world.cell(2, 0).place.HasUnit());
  const Unit& u = *world.cell(2, 0).place.unit;
  EXPECT_EQ(u.props.Level(), 0);
  EXPECT_EQ(u.props.Race(), RaceKinds::Humans);
  EXPECT_FALSE(world.cell(2, 0).place.isReserved);
  EXPECT_EQ(HumanUnits(), units + 1);
  EXPECT_EQ(world.human().energy.cur, 0);
  // The counter is emptied and shown, the turn ends, then the action is told.
  EXPECT_EQ(log, (std::vector<std::string>{"drag", "drop", "UPDATE_INTERFACE", "CreateNewUnit after the turn"}));
  EXPECT_NE(State(), GameStates::PlayerTurn);
}

// During the 0.35 seconds after a drop neither the energy nor the state shows that a purchase is
// under way. Both the slot and the cell's acceptor must refuse by themselves, or one full counter
// would buy two units.
TEST_F(NewUnitDragTest, ASecondDropBeforeTheFirstUnitStandsDoesNothing) {
  finger.Drag(kSlotAt, At(0, 0));
  ASSERT_TRUE(world.cell(0, 0).place.isReserved);
  world.advance(0.1f);
  // The counter still reads full and the state PlayerTurn: the slot must not lift.
  ASSERT_TRUE(world.human().energy.IsAvNewUnit());
  log.clear();
  finger.Drag(kSlotAt, At(1, 0));
  // The press is refused, so no "drag" is logged, but lifting the finger still sends "drop".
  EXPECT_EQ(log, (std::vector<std::string>{"not available", "drop"}));
  EXPECT_TRUE(Messages().empty());  // no refusal is true now
  EXPECT_FALSE(world.cell(1, 0).place.isReserved);
  // Nor does a drop that reaches a cell's acceptor some other way.
  engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DRAG);
  auto* acceptor = world.gridView->cellsArray[1][0]->gameObject().GetComponentInChildren<PlayerNewUnitDragAcceptor>();
  // Calls the acceptor directly, going around the slot that already refused, to show that the cell
  // checks for itself.
  EXPECT_FALSE(acceptor->OnDrop());
  engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DROP);
  world.advance(0.5f);
  EXPECT_TRUE(world.cell(0, 0).place.HasUnit());
  EXPECT_FALSE(world.cell(1, 0).place.HasUnit());
  EXPECT_FALSE(world.cell(1, 0).place.isReserved);
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimCreateNewUnit), 1);
  // One purchase, one turn ended: a second one would have brought this to 2.
  EXPECT_EQ(GameManager::Instance()->turnsCounter.turn, 1);
}

// The targets are, in order, an occupied cell, a cell with a bonus, two cells above the home row
// and a point off the board. Each time the figure returns, the energy stays full and no message is
// shown.
TEST_F(NewUnitDragTest, ADropWhereNoNewUnitMayStandPutsTheFigureBackAndDoesNothing) {
  world.Put(world.human(), 0, 1, 0);
  world.cell(3, 0).place.SetBonus(BonusKinds::Heal);
  const engine::Vec3 offBoard{3.5f, -4.5f, 0};
  for (engine::Vec3 to : {At(1, 0), At(3, 0), At(0, 1), At(2, 4), offBoard}) {
    // Packs the world position into one number to tell the cases apart; the point off the board
    // gives 3.5 * 10 - 4.5 = 30.5.
    SCOPED_TRACE(to.x * 10 + to.y);
    log.clear();
    finger.Drag(kSlotAt, to);
    EXPECT_EQ(log, (std::vector<std::string>{"drag", "drop"}));
    EXPECT_TRUE(LitCells().empty());
    EXPECT_EQ(figure->transform().localPosition(), (engine::Vec3{}));
    EXPECT_EQ(world.effects.Count(PrefabKinds::AnimCreateNewUnit), 0);
    EXPECT_TRUE(world.human().energy.IsAvNewUnit());
    EXPECT_EQ(State(), GameStates::PlayerTurn);
  }
  EXPECT_TRUE(Messages().empty());
}

// The cancel has to take effect while the first finger is still down, and the later release over a
// good cell must not buy anything.
TEST_F(NewUnitDragTest, ASecondFingerCancelsTheDrag) {
  finger.Press(kSlotAt);
  finger.SlideTo(At(2, 0));
  ASSERT_FALSE(LitCells().empty());
  finger.SetTouchCount(2);
  finger.SlideTo(At(2, 0), 1);
  EXPECT_TRUE(LitCells().empty());
  EXPECT_EQ(figure->transform().localPosition(), (engine::Vec3{}));
  finger.SetTouchCount(1);
  finger.Release();
  EXPECT_FALSE(world.cell(2, 0).place.isReserved);
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimCreateNewUnit), 0);
}

// Without movement there is no "drag" message, yet the release sends "drop", which puts out
// whatever the press had lit.
TEST_F(NewUnitDragTest, ATapOnTheSlotOnlyPutsTheFramesOut) {
  finger.Tap(kSlotAt);
  EXPECT_EQ(log, (std::vector<std::string>{"drop"}));
}

TEST_F(NewUnitDragTest, APressRefusedInTheHumansTurnSaysWhyAndInTheOpponentsSaysNothing) {
  const std::string energy = LSM::S(LocalStrings::Label_Message_NewUnitHasNoPowerToCreate);
  // One short of the maximum is the closest value that must still be refused.
  world.human().energy.cur = world.human().energy.Max() - 1;
  finger.Tap(kSlotAt);
  EXPECT_EQ(log, (std::vector<std::string>{"not available", "drop"}));
  // Every cell's acceptor hears it; each opening closes the one before.
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), energy);
  // One message for each cell of a board 5 columns wide and 6 rows high.
  EXPECT_EQ(Messages().size(), 30u);
  EXPECT_EQ(energy, "Not enough energy to create a new unit.");

  world.flow.log.clear();
  log.clear();
  // The energy is still short, so only the turn can account for the silence.
  GameManager::Instance()->state = GameStates::AITurn;
  finger.Tap(kSlotAt);
  EXPECT_EQ(log, (std::vector<std::string>{"not available", "drop"}));
  EXPECT_TRUE(Messages().empty());
}

class TownsNewUnitDragTest : public NewUnitDragTest {
 protected:
  TownsNewUnitDragTest() : NewUnitDragTest(GameModes::Towns) {}
  // A town the human holds, of `citizens` people.
  void HoldTown(int x, int citizens) {
    Cell& c = world.cell(x, 2);
    c.place.CreateTown();
    // A town's level is one less than its people: 3 citizens make level 2, a single one makes
    // level 0.
    c.place.town->SetupLevel(citizens - 1);
    c.place.town->Set(&world.human());
    c.place.town->isCaptured = true;
  }
};

// In Towns a unit costs energy and a citizen. With the counter full and no town held, the
// population is named; with an empty counter and 3 citizens, the energy is.
TEST_F(TownsNewUnitDragTest, WithAFullCounterButNoCitizenThePopulationIsWhatIsShort) {
  ASSERT_TRUE(world.human().energy.IsAvNewUnit());
  finger.Tap(kSlotAt);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Not enough population to create a new unit.");
  // With a counter short of its maximum the energy is what is short, citizens or not.
  HoldTown(0, 3);
  world.human().energy.cur = 0;
  world.flow.log.clear();
  finger.Tap(kSlotAt);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Not enough energy to create a new unit.");
}

// The last citizen is refused at the drop and not at the press, so all five home cells light up
// first. The refusal reserves nothing and costs neither energy nor the turn.
TEST_F(TownsNewUnitDragTest, TheLastCitizenStaysHome) {
  HoldTown(0, 1);
  finger.Press(kSlotAt);
  finger.SlideTo(At(1, 0));
  EXPECT_EQ(LitCells(), (std::vector<std::string>{"0,0", "1,0", "2,0", "3,0", "4,0"}));
  finger.Release();
  EXPECT_EQ(Messages(), std::vector<std::string>{"This is the last citizen. He does not want to fight."});
  EXPECT_FALSE(world.cell(1, 0).place.isReserved);
  EXPECT_TRUE(world.human().energy.IsAvNewUnit());
  EXPECT_EQ(State(), GameStates::PlayerTurn);

  // Two citizens: one goes.
  world.cell(0, 2).place.town->SetupLevel(1);
  finger.Drag(kSlotAt, At(1, 0));
  world.advance(0.35f);
  EXPECT_TRUE(world.cell(1, 0).place.HasUnit());
  // The new unit took one of the two citizens, bringing the level from 1 to 0.
  EXPECT_EQ(world.cell(0, 2).place.town->level, 0);
}

}  // namespace
