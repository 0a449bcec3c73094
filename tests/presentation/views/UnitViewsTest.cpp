/*
 * Checks that what a unit shows on the board follows its state: its number and badges, the turn
 * and forest markers, the facing of its figure, and the pooling and idle motion of its parts.
 * Tests put units into the battle built by the fixture, change them through game commands, message
 * broadcasts or direct field writes, then reach the component through the unit's view and compare
 * it. Delayed effects, such as a figure's return to its pool or the start of its idle, are reached
 * by advancing the clock of World.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/flow/GameManager.h"
#include "core/flow/HumanActionCommands.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "presentation/assets/GameArt.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/views/UnitFigures.h"
#include "presentation/views/UnitImage.h"
#include "presentation/views/UnitView.h"
#include "tests/support/World.h"

namespace {

// Gives each test a fresh Humans against Robots battle. The art table belongs to the test and is
// filled with the sprites the views are expected to show.
class UnitViewsTest : public ::testing::Test {
 protected:
  explicit UnitViewsTest(WorldOptions options = {}) : world(options) {
    GameArt::Fill(art);
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
    world.Put(world.human(), 4, 4, 0);  // keeps the battle open
  }

  // The unit must have a view. The cast to a reference throws std::bad_cast if that view is of
  // another type, so a wrong view ends the test instead of being read.
  static UnitView& View(const Unit& u) { return dynamic_cast<UnitView&>(*u.view); }
  template <class C>
  static C& Comp(const Unit& u) {
    // The search result is dereferenced directly, so a C has to exist somewhere under the unit's
    // view.
    return *View(u).gameObject().GetComponentInChildren<C>(true);
  }
  static UnitImageAnim& Image(const Unit& u) {
    return dynamic_cast<UnitImageAnim&>(*Comp<UnitViewCompFigure>(u).unitImage);
  }
  static engine::ClipPlayer& Clips(PrefabUnitView& figure) { return *figure.GetComponent<engine::ClipPlayer>(); }
  // Spent, step and forest markers as "S", "T" and "F".
  static std::string Markers(const Unit& u) {
    // Letters are added in a fixed order, so an exact compare also proves the other markers
    // hidden: "S" means spent and neither step nor forest.
    std::string out;
    if (Comp<UnitViewCompCharge>(u).shown()) out += "S";
    if (Comp<UnitViewCompStepInd>(u).shown()) out += "T";
    if (Comp<UnitViewCompInvisInd>(u).shown()) out += "F";
    return out;
  }

  World world;
  BoardArt art;
};

TEST_F(UnitViewsTest, PowerShowsTheEffectiveNumberTheHurtPlateAndTheTerrainBadge) {
  struct Case {
    const char* name;
    SurfaceKinds surface;
    int lost;
    int terrain;  // the badge: +1, -1 or none (0)
  };
  const Case cases[] = {
      {"full on ground", SurfaceKinds::Ground, 0, 0},
      // At full stored power on a bad surface: a lower number, yet no hurt.
      {"full in water", SurfaceKinds::Water, 0, -1},
      {"full on mountains", SurfaceKinds::Mountains, 0, +1},
      {"hurt on ground", SurfaceKinds::Ground, 1, 0},
      {"hurt on mountains", SurfaceKinds::Mountains, 1, +1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Unit& tank = world.Put(world.human(), 1, 2, 2);
    // Expected numbers are counted from the unit's own table power, so the test still holds when
    // that power is rebalanced.
    const int full = tank.props.sUnit->power;
    world.SetSurface(2, 2, c.surface);
    // Power is written straight into the field, so the view is redrawn by hand before it is read.
    tank.power.power = full - c.lost;
    tank.UpdateView();
    const UnitViewCompPower& p = Comp<UnitViewCompPower>(tank);
    EXPECT_EQ(p.value->text(), std::to_string(full - c.lost + c.terrain));
    // The plate follows the stored power, not the shown number. In water an unhurt tank shows full
    // - 1 on the normal plate, while on mountains a tank that lost one shows full - 1 + 1 = full
    // on the hurt plate.
    EXPECT_EQ(p.bg->sprite(), c.lost ? art.powerHurt : art.powerNormal);
    EXPECT_EQ(p.bonus->enabled(), c.terrain != 0);
    if (c.terrain) {
      EXPECT_EQ(p.bonus->sprite(), c.terrain > 0 ? art.bonusPlus : art.bonusMinus);
    }
    // The next case puts its tank on the same cell, so the unit is removed and the ground restored
    // first.
    UnitCommonCommands::DestroyUnit(tank);
    world.SetSurface(2, 2, SurfaceKinds::Ground);
  }
}

TEST_F(UnitViewsTest, MarkersFollowTheTurn) {
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  Unit& resting = world.Put(world.human(), 0, 3, 1);
  Unit& robot = world.Put(world.opponent(), 0, 3, 4);
  // Both sides get a spent unit, because during the opponent's turn the marker of such a unit
  // depends on its side.
  UnitCommonCommands::SpendCharge(resting);
  UnitCommonCommands::SpendCharge(robot);
  EXPECT_EQ(Markers(soldier), "");
  EXPECT_EQ(Markers(resting), "S");
  EXPECT_EQ(Markers(robot), "S");

  // The command runs between the drag and drop messages, so listeners hear them in the order of a
  // human move.
  engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, &soldier);
  ASSERT_TRUE(HumanActionCommands::DropUnit(soldier, world.cell(1, 2), 0.6f));
  engine::bus().Broadcast(MessageKinds::ON_UNIT_DROP, &soldier);
  // One accepted drop is enough to pass the turn, and the marker checks that follow depend on this
  // state.
  ASSERT_EQ(GameManager::Instance()->state, GameStates::AITurn);
  // While the opponent moves every human unit shows the step marker, and an
  // opponent's spent unit still shows it rests.
  EXPECT_EQ(Markers(soldier), "T");
  EXPECT_EQ(Markers(resting), "T");
  EXPECT_EQ(Markers(robot), "S");

  world.AdvanceToHumanTurn();
  ASSERT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  // The step marker goes away when the turn comes back, and the charge used by the drop now shows
  // as spent.
  EXPECT_EQ(Markers(soldier), "S");
}

TEST_F(UnitViewsTest, TheForestMarkerShowsOnAForestAndKeepsItsStateOffTheBoard) {
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  world.SetSurface(1, 2, SurfaceKinds::Forest);
  UnitPlaceCommands::PlaceNow(soldier, world.cell(1, 2));
  EXPECT_EQ(Markers(soldier), "F");
  UnitPlaceCommands::RemUnitFromCell(&world.cell(1, 2));
  // The unit stands on no cell here, so this redraw leaves the marker as it was. Only the later
  // placing on a cell without forest clears it.
  soldier.UpdateView();
  EXPECT_EQ(Markers(soldier), "F");
  UnitPlaceCommands::PlaceNow(soldier, world.cell(1, 1));
  EXPECT_EQ(Markers(soldier), "");
}

TEST_F(UnitViewsTest, TheOpponentsFiguresFaceTheOtherWay) {
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  Unit& robot = world.Put(world.opponent(), 2, 3, 4);
  // Facing is a mirror on the image's x scale: 1 for the human side, -1 for the opponent.
  EXPECT_EQ(Image(soldier).transform().localScale().x, 1);
  EXPECT_EQ(Image(robot).transform().localScale().x, -1);
  // The figure is the unit's own kind, under its image, at rest.
  ASSERT_NE(Image(robot).view, nullptr);
  EXPECT_EQ(Image(robot).view->unitKind, robot.props.Kind());
  EXPECT_EQ(Image(robot).view->gameObject().parent(), &Image(robot).gameObject());
  EXPECT_EQ(Clips(*Image(robot).view).playing(), "Stop");
  // The numbers and markers are not mirrored.
  EXPECT_EQ(Comp<UnitViewCompPower>(robot).transform().lossyScale().x, 1);
}

TEST_F(UnitViewsTest, AViewHandedBackReturnsItsImageAtOnceAndItsFigureLater) {
  PrefabsPool& pool = PrefabsManager::Pool();
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  // The pointers are taken while the unit still has its view, to recognise the same objects in the
  // pool afterwards.
  UnitView* view = &View(soldier);
  UnitImageAnim* image = &Image(soldier);
  PrefabUnitView* figure = image->view;
  UnitCommonCommands::DestroyUnit(soldier);
  EXPECT_EQ(pool.poolKinds.GetQueue(PrefabKinds::UnitView).back(), view);
  EXPECT_EQ(pool.poolKinds.GetQueue(PrefabKinds::UnitImageAnim).back(), image);
  EXPECT_EQ(image->view, nullptr);
  // The queue stays empty until the delay has passed. The figure is then the only one in it, so
  // the next soldier has to reuse it.
  EXPECT_FALSE(pool.poolUnits.HasPrefab(UnitKinds::Humans1));
  world.advance(PrefabsPool::kFigureReturnDelay);
  EXPECT_EQ(pool.poolUnits.GetQueue(UnitKinds::Humans1).back(), figure);

  // The next soldier is shown by the same three objects.
  Unit& next = world.Put(world.human(), 0, 2, 2);
  EXPECT_EQ(&View(next), view);
  EXPECT_EQ(&Image(next), image);
  EXPECT_EQ(image->view, figure);
}

// The same battle with idle motion on. The option goes through the base constructor because World
// takes it when it is built.
class IdleUnitViewsTest : public UnitViewsTest {
 protected:
  IdleUnitViewsTest() : UnitViewsTest({.motion = BoardMotion::Idle}) {}
};

TEST_F(IdleUnitViewsTest, AFigureStartsItsIdleWithinSixSecondsAndAShownAgainViewGetsAFreshOne) {
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  PrefabUnitView* first = Image(soldier).view;
  EXPECT_EQ(Clips(*first).playing(), "Stop");
  // The extra 0.05 seconds put the clock past the latest possible start, so the check holds
  // whenever the idle began.
  world.advance(UnitImageAnim::kIdleStartMax + 0.05f);
  EXPECT_EQ(Clips(*first).playing(), "Stand");
  EXPECT_TRUE(Clips(*first).isPlaying());

  View(soldier).gameObject().SetActive(false);
  // Hiding the view detaches the figure at once, but its return to the queue comes later. No time
  // passes before the view is shown again, so the second figure has to be a different object.
  EXPECT_EQ(Image(soldier).view, nullptr);
  EXPECT_EQ(Clips(*first).playing(), "Stop");  // on its way back to its queue
  View(soldier).gameObject().SetActive(true);
  PrefabUnitView* second = Image(soldier).view;
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(Clips(*second).playing(), "Stop");
  world.advance(UnitImageAnim::kIdleStartMax + 0.05f);
  EXPECT_EQ(Clips(*second).playing(), "Stand");
}

TEST_F(IdleUnitViewsTest, TheFiguresOfABoardStartTheirIdleOutOfStep) {
  std::vector<PrefabUnitView*> figures;
  for (int x = 0; x < 4; ++x) figures.push_back(Image(world.Put(world.human(), 0, x, 1)).view);
  // -1 marks a figure not yet seen moving. Each entry is written once, with the first frame that
  // finds its clip on "Stand".
  std::vector<int> startedAt(figures.size(), -1);
  // 363 frames of 1/60 second make 6.05 seconds, just past the latest start.
  for (int frame = 0; frame < 6 * 60 + 3; ++frame) {
    world.advance(1.0f / 60);
    for (std::size_t i = 0; i < figures.size(); ++i) {
      if (startedAt[i] < 0 && Clips(*figures[i]).playing() == "Stand") startedAt[i] = frame;
    }
  }
  EXPECT_EQ(std::count(startedAt.begin(), startedAt.end(), -1), 0);
  std::sort(startedAt.begin(), startedAt.end());
  // After sorting, equal starts would be neighbours, so finding no such pair proves four different
  // frames. Two starts within the same 1/60 second would count as in step.
  EXPECT_EQ(std::adjacent_find(startedAt.begin(), startedAt.end()), startedAt.end());
}

TEST_F(IdleUnitViewsTest, APowerChangeRisesFromItsOwnUnitsNumber) {
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  Unit& other = world.Put(world.human(), 0, 2, 1);
  UnitCommonCommands::Hurt(soldier, 1);
  const std::vector<World::ShownLabel> labels = world.Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].kind, PrefabKinds::UnitMessageView);
  EXPECT_EQ(labels[0].text, "-1");
  const engine::Vec3 number = Comp<UnitViewCompPower>(soldier).value->transform().position();
  // Only x and y are compared, so the label may lie at another depth than the number.
  EXPECT_LT((labels[0].at.xy() - number.xy()).Length(), 0.05f);
  // A hidden view raises no label: the broadcast for the other unit leaves the count at one, the
  // label of the hurt soldier.
  View(other).gameObject().SetActive(false);
  engine::bus().Broadcast(MessageKinds::ON_UNIT_POWER_CHANGE, &other, 2);
  EXPECT_EQ(world.Labels().size(), 1u);
}

TEST(UnitAssets, LevelPicturesAndTypeNames) {
  World world;
  UnitAssets units;
  GameArt::Fill(units);
  EXPECT_EQ(units.GetSLevel(3).path, "ui/levels/level3.svg");
  // A level without a picture throws instead of giving back an empty one.
  EXPECT_THROW(units.GetSLevel(5), std::out_of_range);
  EXPECT_EQ(UnitAssets::GetUnitTypeDesrcr(UnitType::Melee), "Infantry");
  EXPECT_EQ(UnitAssets::GetUnitTypeDesrcr(UnitType::Distance), "Artillery");
  EXPECT_EQ(UnitAssets::GetUnitTypeDesrcr(UnitType::Planes), "Aviation");
  EXPECT_EQ(UnitAssets::GetUnitTypeDesrcr(UnitType::City), "Base");
}

}  // namespace
