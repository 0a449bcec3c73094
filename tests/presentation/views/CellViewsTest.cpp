/*
 * Checks what the board's cell views show for the state of their cells: lit frames, ground, bonus
 * figures, derricks, towns, anomalies, and the labels that rise over them. The base fixture runs a
 * battle on plain ground, and its subclasses choose the game mode, add sites and turn idle motion
 * on. A test either changes a cell's model and calls Refresh, because such a change does not
 * redraw the view by itself, or broadcasts a message or places a unit and lets the views react.
 * Pictures are compared with the same art tables the game fills.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "core/board/CellCommands.h"
#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/SurfaceManager.h"
#include "core/messages/MessageKinds.h"
#include "core/science/ScienceKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "core/units/UnitTownCaptureCommands.h"
#include "presentation/assets/GameArt.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/dialogs/PopUpDialogContainer.h"
#include "presentation/dialogs/PopUpDialogInfo.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/views/CellSiteViews.h"
#include "presentation/views/CellViewComps.h"
#include "presentation/views/MapGridView.h"
#include "tests/support/SimPointer.h"
#include "tests/support/World.h"

namespace {

// Returns the table by value so that the fixture can hold it as a const member.
BoardArt Art() {
  BoardArt art;
  GameArt::Fill(art);
  return art;
}

// A running battle of `mode` on an empty Ground board.
class CellViewsTest : public ::testing::Test {
 protected:
  // Subclasses pass their mode and options through here, since both are needed before the battle
  // is set up.
  explicit CellViewsTest(GameModes mode = GameModes::Survival, WorldOptions options = {})
      : world(options), finger(world.engine()) {
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, mode);
    // Gives the cells one surface and one picture, so that no test depends on the ground the
    // battle setup laid. The views are redrawn afterwards because this changes just the model.
    for (Cell* c : world.grid().cellsList) c->surf.Setup(SurfaceKinds::Ground, 0);
    world.gridView->UpdateView();
  }

  CellView& View(int x, int y) { return *world.gridView->cellsArray[x][y]; }
  template <class C>
  C& Comp(int x, int y) {
    // The true includes inactive objects: a layer with nothing to show is switched off, and a
    // plain search would not find it. The result is dereferenced unchecked, so C must be a
    // component that the cell view carries.
    return *View(x, y).gameObject().GetComponentInChildren<C>(true);
  }
  CellViewCompFrame& Frame(int x, int y) { return Comp<CellViewCompFrame>(x, y); }
  // The frame's picture while lit, "" while out.
  std::string Lit(int x, int y) {
    // The sprite may stay set on a frame that is out, so the enabled flag decides and not the
    // picture.
    const CellViewCompFrame& f = Frame(x, y);
    return f.image->enabled() ? f.image->sprite().path : "";
  }
  engine::Vec3 At(int x, int y) { return View(x, y).transform().position(); }
  void Refresh(int x, int y) { View(x, y).UpdateView(); }
  // The labels rising over the board, each as its kind, its text and whether
  // it started at `place`.
  using Label = std::tuple<PrefabKinds, std::string, const engine::Transform*>;
  // Finds each label's origin by position: the entry of places within 0.05 of it in the board's
  // plane, or null if none is that near. A test must fill places first, and must read the labels
  // before time moves on, as they rise away from where they started.
  std::vector<Label> Labels() {
    std::vector<Label> out;
    for (const World::ShownLabel& l : world.Labels()) {
      const engine::Transform* from = nullptr;
      for (const engine::Transform* place : places) {
        if ((place->position().xy() - l.at.xy()).Length() < 0.05f) from = place;
      }
      out.emplace_back(l.kind, l.text, from);
    }
    return out;
  }
  std::vector<const engine::Transform*> places;  // where labels may start

  // Declared before finger, which is built from this world's engine.
  World world;
  SimPointer finger;
  const BoardArt art = Art();
};

TEST_F(CellViewsTest, TheBoardStandsCentredRowZeroLowest) {
  // Five columns of six rows.
  ASSERT_EQ(world.gridView->cellsList.size(), 30u);
  // Six cells to a column, so index 7 is 1 * 6 + 1: column 1, row 1.
  EXPECT_EQ(world.gridView->cellsList[7], &View(1, 1));  // column by column
  // Cells are one unit apart around the origin, so a cell stands at (x - 2, y - 2.5).
  EXPECT_EQ(View(0, 0).transform().localPosition(), (engine::Vec3{-2, -2.5f, 0}));
  EXPECT_EQ(View(4, 5).transform().localPosition(), (engine::Vec3{2, 2.5f, 0}));
  EXPECT_EQ(world.gridView->GetCellView(3, 2), &View(3, 2));
  // Off the board the lookup answers null, for an index past the end as for a negative one.
  EXPECT_EQ(world.gridView->GetCellView(5, 0), nullptr);
  EXPECT_EQ(world.gridView->GetCellView(0, -1), nullptr);
  EXPECT_EQ(View(3, 2).GetCell(), &world.cell(3, 2));
  EXPECT_EQ(world.cell(3, 2).View(), &View(3, 2));
}

TEST_F(CellViewsTest, AUnitsDragLightsItsCellsByMarkAndItsDropPutsEveryFrameOut) {
  // Level 1, as is the unit on (1,2), so the two can merge; the opponent's soldier on (3,2) is
  // next to it as well.
  Unit& tank = world.Put(world.human(), 1, 2, 1);
  world.Put(world.human(), 1, 1, 2);     // merges
  world.Put(world.opponent(), 0, 3, 2);  // is attacked
  // A perk's aim left lit on a cell the drag does not mark.
  std::vector<Cell*> aimed{&world.cell(4, 5)};
  engine::bus().Broadcast(MessageKinds::ON_PERK_TARGET_CHOSE, aimed, CellAvState::AvForHeal);

  // Nothing is dragged with the pointer here: the message alone makes the grid view work out the
  // marks and light the frames.
  engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, &tank);
  EXPECT_EQ(Lit(2, 2), art.frameMove.path);
  EXPECT_EQ(Lit(1, 2), art.frameMerge.path);
  EXPECT_EQ(Lit(3, 2), art.frameAttack.path);
  EXPECT_EQ(Lit(4, 5), art.frameHeal.path);  // unmarked: keeps its look
  EXPECT_EQ(Lit(0, 5), "");

  engine::bus().Broadcast(MessageKinds::ON_UNIT_DROP, &tank);
  // Goes over the whole board, so it also covers (4,5), which the drag had left lit by the perk.
  for (CellView* v : world.gridView->cellsList) {
    EXPECT_FALSE(v->gameObject().GetComponentInChildren<CellViewCompFrame>()->image->enabled());
  }

  // The opponent's units light nothing.
  Unit& enemy = *world.cell(3, 2).place.unit;
  // The dragged unit has the human's units within reach, so a missing check of its owner would
  // light frames here.
  engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, &enemy);
  for (CellView* v : world.gridView->cellsList) {
    EXPECT_FALSE(v->gameObject().GetComponentInChildren<CellViewCompFrame>()->image->enabled());
  }
}

TEST_F(CellViewsTest, ACellMarkedSeveralWaysShowsTheFirstOfMoveMergeAttackHealBonusNoScience) {
  using S = CellAvState;
  // Folds the states into one mask, one bit for each, as the grid view hands them to a frame.
  const auto bits = [](std::initializer_list<S> states) {
    std::uint32_t b = 0;
    for (S s : states) b |= MapGridView::Bit(s);
    return b;
  };
  // Any cell would do: the picture is chosen from the marks passed in, and the cell's own content
  // plays no part.
  const CellViewCompFrame& f = Frame(0, 0);
  struct Case {
    std::uint32_t marks;
    const engine::Sprite* shows;
  };
  // The first five rows pair two marks and expect the one that comes earlier in the order,
  // whichever way round they are written. For example, heal with attack shows attack, and bonus
  // with heal shows heal.
  const Case cases[] = {
      {bits({S::AvForMerge, S::AvForAttack}), &art.frameMerge},
      {bits({S::AvForAttack, S::AvForMove}), &art.frameMove},
      {bits({S::AvForHeal, S::AvForAttack}), &art.frameAttack},
      {bits({S::AvForBonus, S::AvForHeal}), &art.frameHeal},
      {bits({S::AvForMerge_NoScience, S::AvForBonus}), &art.frameBonus},
      {bits({S::AvForMerge_NoScience}), &art.frameMergeNoScience},
      // Only what the unit may do now is lit.
      {bits({S::AvForMove_Target, S::AvForAttack_Target, S::AvForOilCapture}), nullptr},
      {0, nullptr},
  };
  for (const Case& c : cases) {
    // A null result means that no frame is lit. Both sides turn null into "-", so the comparison
    // never dereferences it and a failure prints a readable path.
    const engine::Sprite* shown = f.UnitDragSprite(c.marks);
    EXPECT_EQ(shown ? shown->path : "-", c.shows ? c.shows->path : "-") << c.marks;
  }
}

TEST_F(CellViewsTest, APerksTargetsShowTheirStatesFrameTheTwelveOthersTheMoveFrame) {
  using S = CellAvState;
  // The states with a picture of their own; a state absent from this map is expected to fall back
  // to the move frame.
  const std::map<S, const engine::Sprite*> own = {
      {S::AvForMove, &art.frameMove},   {S::AvForAttack, &art.frameAttack},
      {S::AvForMerge, &art.frameMerge}, {S::AvForBonus, &art.frameBonus},
      {S::AvForHeal, &art.frameHeal},   {S::AvForMerge_NoScience, &art.frameMergeNoScience},
  };
  std::vector<Cell*> targets{&world.cell(1, 3), &world.cell(2, 4)};
  // Walks the whole enum, so a newly added state is tested at once and must either show the move
  // frame or get an entry in the map above.
  for (int s = 0; s < kCellAvStateCount; ++s) {
    const auto state = static_cast<S>(s);
    const auto it = own.find(state);
    engine::bus().Broadcast(MessageKinds::ON_PERK_TARGET_CHOSE, targets, state);
    EXPECT_EQ(Lit(1, 3), (it != own.end() ? it->second : &art.frameMove)->path) << s;
    EXPECT_EQ(Lit(2, 4), Lit(1, 3));
    EXPECT_EQ(Lit(0, 0), "");
    // Put out before the next state, so that a frame left over from this one cannot pass for the
    // next.
    engine::bus().Broadcast(MessageKinds::ON_PERK_TARGET_OFF);
    EXPECT_EQ(Lit(1, 3), "");
  }
}

TEST_F(CellViewsTest, TheGroundShowsItsSurfacesPicture) {
  const SurfaceAssets& surfaces = *SurfaceManager::Instance()->assets;
  for (auto [surface, image] : {std::pair{SurfaceKinds::Water, 2}, {SurfaceKinds::Forest, 1},
                                {SurfaceKinds::Mountains, 0}, {SurfaceKinds::Oil, 2}}) {
    // Changes the model alone; the picture follows with the Refresh after it.
    world.cell(3, 3).surf.Setup(surface, image);
    Refresh(3, 3);
    EXPECT_EQ(Comp<CellViewCompBG>(3, 3).bg->sprite(), surfaces.GetSprite(surface, image));
  }
}

TEST_F(CellViewsTest, ABonusFigureComesFromItsPoolWhileTheBonusLiesAndGoesBack) {
  PrefabsPool& pool = PrefabsManager::Pool();
  const BonusAssets& pictures = *BonusManager::Instance()->assets;
  auto& layer = Comp<CellViewCompBonus>(2, 3);
  // With no bonus the whole layer is off, and no figure has been taken from the pool.
  EXPECT_FALSE(layer.gameObject().activeSelf());

  world.cell(2, 3).place.SetBonus(BonusKinds::Upgrade);
  Refresh(2, 3);
  ASSERT_NE(layer.bonusView, nullptr);
  // Kept to compare by address later: the same object must serve the next bonus and then return to
  // the pool.
  CellViewCompBonusViewPrefab* figure = layer.bonusView;
  EXPECT_TRUE(layer.gameObject().activeSelf());
  EXPECT_TRUE(figure->gameObject().activeInHierarchy());
  EXPECT_EQ(figure->gameObject().parent(), &layer.gameObject());
  EXPECT_EQ(figure->bg->sprite(), pictures.GetSprite(BonusKinds::Upgrade));

  world.cell(2, 3).place.SetBonus(BonusKinds::Science);
  Refresh(2, 3);
  // A change of bonus repaints the figure already there. Taking another from the pool would leave
  // the first one stranded under the layer.
  EXPECT_EQ(layer.bonusView, figure);
  EXPECT_EQ(figure->bg->sprite(), pictures.GetSprite(BonusKinds::Science));

  world.cell(2, 3).place.RemBonus();
  Refresh(2, 3);
  EXPECT_EQ(layer.bonusView, nullptr);
  EXPECT_FALSE(layer.gameObject().activeSelf());
  EXPECT_FALSE(figure->gameObject().activeSelf());
  // The figure is handed back for reuse and not destroyed, so the pointer taken earlier is still
  // good here.
  EXPECT_EQ(pool.poolKinds.GetQueue(PrefabKinds::Bonus).front(), figure);
}

class IdleCellViewsTest : public CellViewsTest {
 protected:
  // Idle motion is needed for the bump: the clock has to drive the figure's animator.
  IdleCellViewsTest() : CellViewsTest(GameModes::Survival, {.motion = BoardMotion::Idle}) {}
};

TEST_F(IdleCellViewsTest, ALyingBonusStartsToBumpWithinTwoSeconds) {
  world.cell(1, 1).place.SetBonus(BonusKinds::Heal);
  Refresh(1, 1);
  const engine::Animator& bump = *Comp<CellViewCompBonus>(1, 1).bonusView->animator;
  EXPECT_FALSE(bump.GetBool("IsActive"));
  EXPECT_EQ(bump.currentState(), "Idle");
  // The wait before the bump is at most two seconds; the extra 0.05 leaves room for the frame that
  // starts it.
  world.advance(2.05f);
  EXPECT_TRUE(bump.GetBool("IsActive"));
  EXPECT_EQ(bump.currentState(), "Bump");
}

TEST_F(CellViewsTest, ATapExplainsTheCellItsTownOrItsAnomalyButNotAUnitsOrABonussCell) {
  world.cell(0, 3).place.CreateTown();
  world.cell(4, 3).place.CreateAnomaly();
  world.cell(1, 3).place.SetBonus(BonusKinds::NewUnit);
  world.Put(world.human(), 0, 2, 1);
  // The three cells changed through their model need a redraw; the unit's cell was drawn when the
  // unit was put there.
  for (int x : {0, 1, 4}) Refresh(x, 3);

  finger.Tap(At(3, 3));  // plain ground
  ASSERT_EQ(world.flow.log.size(), 1u);
  EXPECT_EQ(world.flow.log.back(), "Message: " + CellCommands::GetDescr(world.cell(3, 3)));
  // The click count runs on through this test: one here, three after the town and the anomaly,
  // four after the bonus.
  EXPECT_EQ(world.sounds.Count(Sounds::Click), 1);

  // Without the dialogs, a town or an anomaly opens nothing; it still clicks.
  finger.Tap(At(0, 3));
  finger.Tap(At(4, 3));
  EXPECT_EQ(world.flow.log.size(), 1u);
  EXPECT_EQ(world.sounds.Count(Sounds::Click), 3);

  // The bonus answers its own tap, with its name and description.
  finger.Tap(At(1, 3));
  const sBonus& bonus = BonusManager::Instance()->dictionary->GetSBonus(BonusKinds::NewUnit);
  EXPECT_EQ(world.flow.log.back(), "Message: <size=80>" + bonus.Name() + "</size> - " + bonus.Descr());

  // The cell's own handler leaves a unit's and a bonus's cell alone.
  const std::size_t logged = world.flow.log.size();
  // Calls the handler directly, because a tap on these cells would go to the unit or the bonus
  // lying above it.
  Comp<CellViewClickProc>(2, 1).OnClick();
  Comp<CellViewClickProc>(1, 3).OnClick();
  EXPECT_EQ(world.flow.log.size(), logged);
  // Still four: the handler returns before the click sound and not just before the message.
  EXPECT_EQ(world.sounds.Count(Sounds::Click), 4);
}

TEST(CellTap, ATownsOrAnAnomalysCellOpensItsDialog) {
  // A world of its own, since the fixture's has no dialogs and a town or an anomaly opens nothing
  // there.
  World world({.dialogs = true});
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Towns);
  world.cell(0, 3).place.CreateTown();
  world.cell(4, 3).place.CreateAnomaly();
  auto tap = [&](int x, int y) {
    world.gridView->cellsArray[x][y]->gameObject().GetComponentInChildren<CellViewClickProc>()->OnClick();
  };
  const PopUpDialogContainer& dialogs = *DialogsManager::Instance()->container;
  const auto& town = dialogs.GetDialog<PopUpDialogTown>(PopUpDialogKinds::Town);
  const auto& anomaly = dialogs.GetDialog<PopUpDialogAnomalyInfo>(PopUpDialogKinds::AnomalyInfo);
  tap(0, 3);
  // Dialogs exist from the start and are only switched on, so being active in the hierarchy is
  // what counts as open.
  EXPECT_TRUE(town.gameObject().activeInHierarchy());
  // Compared by address: the dialog must hold the very cell that was tapped, not one that looks
  // like it.
  EXPECT_EQ(town.cell, &world.cell(0, 3));
  tap(4, 3);
  EXPECT_TRUE(anomaly.gameObject().activeInHierarchy());
  EXPECT_EQ(anomaly.cell, &world.cell(4, 3));
  EXPECT_EQ(world.sounds.Count(Sounds::Click), 2);
}

TEST_F(CellViewsTest, AStillBoardShowsNoLabels) {
  world.cell(1, 3).place.CreateTown();
  Refresh(1, 3);
  // The same message raises a "+1" in the town tests, where motion is idle; here the board is
  // still, and neither it nor the hurt unit may leave a label.
  engine::bus().Broadcast(MessageKinds::ON_TOWN_GROWTH, &world.cell(1, 3));
  UnitCommonCommands::Hurt(world.Put(world.human(), 2, 2, 2), 1);
  EXPECT_TRUE(world.Labels().empty());
}

TEST_F(CellViewsTest, ATapSlidOffTheCellIsNoTap) {
  finger.Press(At(3, 3));
  // The press began on (3,3) and ends on (3,4), so neither cell may take it as a tap.
  finger.SlideTo(At(3, 4));
  finger.Release();
  EXPECT_TRUE(world.flow.log.empty());
}

// ---- sites ----

class OilCellViewsTest : public CellViewsTest {
 protected:
  // Idle motion lets the timer's bar glide and the energy labels appear; a still board would show
  // no labels.
  OilCellViewsTest() : CellViewsTest(GameModes::OilCapture, {.motion = BoardMotion::Idle}) {
    world.cell(2, 2).place.CreateDerrick();
    world.cell(4, 4).place.CreateDerrick();  // so one capture wins nothing
    Refresh(2, 2);
    Refresh(4, 4);
  }
  CellViewCompOilDerrick& Layer() { return Comp<CellViewCompOilDerrick>(2, 2); }
  // Valid only while the derrick's site exists: the layer drops its figure when the site is
  // cleared.
  OilDerrickPrefab& Derrick() { return *Layer().derrickView; }
  ProgressBarViewOil& Bar() { return *Derrick().captureTimer->bar; }
  bool TimerShown() { return Derrick().captureTimer->gameObject().activeSelf(); }
  // Thirds of the bar the timer heads for.
  float Heading() { return 3 * (1 - Bar().newTarget.y / Bar().maxLeft); }
  // The same scale as Heading, but read from where the fill stands now. With a maxLeft of -90, a
  // fill at -60 reads 3 * (1 - 60 / 90) = 1 third. The two agree once a glide has ended.
  float Filled() { return 3 * (1 - Bar().energyValue->transform().localPosition().y / Bar().maxLeft); }
};

TEST_F(OilCellViewsTest, ADerrickTakenOverThreeTurnsReadsOneOneTwoThirdsThenFillsAndHides) {
  EXPECT_TRUE(Layer().gameObject().activeSelf());
  EXPECT_FALSE(TimerShown());  // nobody takes it
  EXPECT_FLOAT_EQ(Filled(), 0);
  EXPECT_EQ(Derrick().derrickView->iDerrick->sprite(), art.derrickNeutral);

  Unit& soldier = world.Put(world.human(), 0, 2, 2);
  const CellOilDerrick& d = *world.cell(2, 2).place.oilDerrick;
  // The three turns of the loop below rest on this starting count.
  ASSERT_EQ(d.stepsTillCapture, 3);
  std::vector<float> read;
  // Each round reads the target, lets the bar reach it, then plays a turn. The readings are
  // therefore those with 3, 2 and 1 steps left, and the capture itself falls in the last
  // ProcessTurn.
  for (int turn = 0; turn < 3; ++turn) {
    EXPECT_TRUE(TimerShown());
    // Taking it shows the neutral pair, faded under the unit standing there.
    EXPECT_EQ(Derrick().derrickView->iFlag->sprite(), art.flagNeutral);
    EXPECT_EQ(Derrick().derrickView->iDerrick->color, kSiteUnderUnit);
    // Rounded to thousandths so that the list can be compared exactly further down.
    read.push_back(std::round(Heading() * 1000) / 1000);
    // One second is enough for the fill to reach its target, so Filled can be held against the
    // reading just taken.
    world.advance(1);
    EXPECT_NEAR(Filled(), read.back(), 1e-3);
    UnitOilCaptureCommands::ProcessTurn(world.human());
  }
  // The first turn already shows a third and the second adds nothing, so the soldier's arrival is
  // visible at once and the last step is left for the capture.
  EXPECT_EQ(read, (std::vector<float>{1, 1, 2}));

  ASSERT_TRUE(d.IsCaptured(&world.human()));
  EXPECT_NEAR(Heading(), 3, 1e-4);
  EXPECT_EQ(Derrick().derrickView->iFlag->sprite(), art.flagPlayer);
  EXPECT_EQ(Derrick().derrickView->iDerrick->sprite(), art.derrickPlayer);
  // Captured in the rules, but the bar still has its last third to glide; the timer hides when the
  // fill arrives and not when the derrick changes hands.
  EXPECT_TRUE(TimerShown());
  world.advance(1);
  EXPECT_FALSE(TimerShown());  // full, then gone

  // Left alone, it shows fully opaque and stays the human's.
  UnitPlaceCommands::PlaceNow(soldier, world.cell(2, 1));
  // A default colour carries no fade, unlike kSiteUnderUnit.
  EXPECT_EQ(Derrick().derrickView->iDerrick->color, (engine::Color{}));
  EXPECT_EQ(Derrick().derrickView->iFlag->sprite(), art.flagPlayer);
  EXPECT_FALSE(TimerShown());
}

TEST_F(OilCellViewsTest, AClaimGivenUpHidesTheTimerAndTheDerrickGoesBackToItsPoolWithItsSite) {
  Unit& soldier = world.Put(world.human(), 0, 2, 2);
  EXPECT_TRUE(TimerShown());
  // Leaving before the third turn drops the claim, so the derrick is neutral again and has nothing
  // to time.
  UnitPlaceCommands::PlaceNow(soldier, world.cell(2, 1));
  EXPECT_FALSE(TimerShown());
  EXPECT_EQ(Derrick().derrickView->iFlag->sprite(), art.flagNeutral);

  // The opponent's capture shows the opponent's pair.
  world.Put(world.opponent(), 0, 2, 2);
  // Runs the opponent's capture turns directly, without passing the turn. The count starts afresh,
  // so it takes the full three.
  for (int turn = 0; turn < 3; ++turn) UnitOilCaptureCommands::ProcessTurn(world.opponent());
  EXPECT_EQ(Derrick().derrickView->iFlag->sprite(), art.flagAI);
  EXPECT_EQ(Derrick().derrickView->iDerrick->sprite(), art.derrickAI);

  OilDerrickPrefab* figure = &Derrick();
  // Clears the site in the model; the layer lets its figure go when it is redrawn.
  world.cell(2, 2).place.ClearDerrick();
  Refresh(2, 2);
  EXPECT_EQ(Layer().derrickView, nullptr);
  EXPECT_FALSE(Layer().gameObject().activeSelf());
  EXPECT_EQ(PrefabsManager::Pool().poolKinds.GetQueue(PrefabKinds::OilDerrick).front(), figure);
}

TEST_F(OilCellViewsTest, OnlyTheHumansHeldDerrickShowsItsEnergyAtTheStartOfItsTurn) {
  CellOilDerrick& d = *world.cell(2, 2).place.oilDerrick;
  auto startTurn = [&](Player& p) { engine::bus().Broadcast(MessageKinds::ON_PLAYER_START_TURN, &p); };
  places = {Layer().oilEnergyMessagePlace};
  // Sets the owner while isCaptured stays false, which is how a derrick looks while a side is
  // still taking it.
  d.Set(&world.human());  // being taken, not held
  startTurn(world.human());
  EXPECT_TRUE(Labels().empty());
  // From here the derrick is held, so the two broadcasts that follow differ only in whose turn
  // starts.
  d.isCaptured = true;
  startTurn(world.opponent());
  EXPECT_TRUE(Labels().empty());
  startTurn(world.human());
  // Exactly one label: the earlier broadcasts left none behind, and the second derrick, which
  // nobody holds, adds none.
  EXPECT_EQ(Labels(), (std::vector<Label>{{PrefabKinds::OilEnergy, "+1", places[0]}}));
}

class TownCellViewsTest : public CellViewsTest {
 protected:
  TownCellViewsTest() : CellViewsTest(GameModes::Towns, {.motion = BoardMotion::Idle}) {
    for (Cell* c : {&world.cell(1, 3), &world.cell(3, 3)}) {
      c->place.CreateTown();
      // Level 2 is also the index into the town pictures, so a neutral town here shows
      // townNeutral[2].
      c->place.town->SetupLevel(2);
      Refresh(c->x(), c->y());
    }
  }
  TownPrefab& Town(int x) { return *Comp<CellViewCompTown>(x, 3).townView; }
};

TEST_F(TownCellViewsTest, ATownShowsItsLevelInItsHoldersColoursAndFadesUnderAUnit) {
  EXPECT_EQ(Town(1).townView->iTown->sprite(), art.townNeutral[2]);
  EXPECT_EQ(Town(1).townView->iFlag->sprite(), art.flagNeutral);
  EXPECT_FALSE(Town(1).captureTimer->gameObject().activeSelf());

  CellTown& t = *world.cell(1, 3).place.town;
  world.Put(world.opponent(), 0, 1, 3);
  // Shown without a Refresh: putting a unit on the town starts the claim and redraws the cell.
  EXPECT_TRUE(Town(1).captureTimer->gameObject().activeSelf());
  EXPECT_EQ(Town(1).townView->iTown->color, kSiteUnderUnit);
  EXPECT_EQ(Town(1).townView->iTown->sprite(), art.townNeutral[2]);  // being taken
  // Skips the turns of the capture by setting the flag. The owner is already the opponent through
  // the unit standing there, so the colours change once the cell is redrawn.
  t.isCaptured = true;
  t.SetupLevel(4);
  Refresh(1, 3);
  EXPECT_EQ(Town(1).townView->iTown->sprite(), art.townAI[4]);
  EXPECT_EQ(Town(1).townView->iFlag->sprite(), art.flagAI);

  // No unit stands on this town, so its owner is set by hand; it shows that a held town left empty
  // keeps its holder's colours and does not fade.
  world.cell(3, 3).place.town->Set(&world.human());
  world.cell(3, 3).place.town->isCaptured = true;
  world.cell(3, 3).place.town->SetupLevel(0);
  Refresh(3, 3);
  EXPECT_EQ(Town(3).townView->iTown->sprite(), art.townPlayer[0]);
  EXPECT_EQ(Town(3).townView->iFlag->sprite(), art.flagPlayer);
  EXPECT_EQ(Town(3).townView->iTown->color, (engine::Color{}));
}

TEST_F(TownCellViewsTest, TownsShowTheirGrowthAndTheirLossOverThemselvesOnly) {
  engine::bus().Broadcast(MessageKinds::ON_TOWN_GROWTH, &world.cell(1, 3));
  // The second argument is the number of levels lost, which the label shows as "-2".
  engine::bus().Broadcast(MessageKinds::ON_TOWN_DOWN, &world.cell(3, 3), 2);
  places = {Comp<CellViewCompTown>(1, 3).townEnergyMessagePlace, Comp<CellViewCompTown>(3, 3).townEnergyMessagePlace};
  // Each town answers for its own cell, so two messages give two labels and not four, in the order
  // they were sent.
  EXPECT_EQ(Labels(), (std::vector<Label>{{PrefabKinds::TownGrowth, "+1", places[0]},
                                          {PrefabKinds::TownDown, "-2", places[1]}}));
}

class AnomalyCellViewsTest : public CellViewsTest {
 protected:
  AnomalyCellViewsTest() : CellViewsTest(GameModes::Science, {.motion = BoardMotion::Idle}) {
    world.cell(2, 3).place.CreateAnomaly();
    Refresh(2, 3);
  }
  // Fetched anew on each call, so it follows the layer if the figure is exchanged.
  AnomalyPrefab& Anomaly() { return *Comp<CellViewCompAnomaly>(2, 3).anomalyView; }
};

TEST_F(AnomalyCellViewsTest, AnAnomalyGrowsWithItsLevelAndItsBarCountsHalves) {
  CellAnomaly& a = *world.cell(2, 3).place.anomaly;
  // Runs up to and including maxAnomalyLevel, so the table of scales needs one entry more than
  // that number.
  for (int level = 0; level <= Settings::maxAnomalyLevel; ++level) {
    a.SetupLevel(level);
    Refresh(2, 3);
    const float s = art.anomalyScales[static_cast<std::size_t>(level)];
    // The figure grows in the board's plane alone; its depth stays 1.
    EXPECT_EQ(Anomaly().anomalyView->tAnomaly->localScale(), (engine::Vec3{s, s, 1}));
  }
  EXPECT_FALSE(Anomaly().captureTimer->gameObject().activeSelf());

  world.Put(world.human(), 0, 2, 3);
  EXPECT_EQ(Anomaly().anomalyView->iAnomaly->color, kSiteUnderUnit);
  ProgressBarViewOil& bar = *Anomaly().captureTimer->bar;
  std::vector<float> halves;
  for (int steps : {3, 2, 1}) {
    // Set by hand in place of playing turns, so the bar is told of it by the Refresh that follows.
    a.stepsTillCapture = steps;
    Refresh(2, 3);
    EXPECT_TRUE(Anomaly().captureTimer->gameObject().activeSelf());
    // Counts halves, rounded to thousandths: a target at half of maxLeft gives 2000 * 0.5 / 1000 =
    // 1.
    halves.push_back(std::round(2000 * (1 - bar.newTarget.y / bar.maxLeft)) / 1000);
  }
  // Unlike a derrick, an anomaly shows an empty bar with three steps left and a full one already
  // with one step left.
  EXPECT_EQ(halves, (std::vector<float>{0, 1, 2}));
}

TEST_F(AnomalyCellViewsTest, AnomaliesShowWhatTheirResearchYieldsOverThemselves) {
  // The owner is set without a unit or a capture, because the yield shown on a loss depends on the
  // owner's sciences.
  world.cell(2, 3).place.owner = &world.human();
  places = {Comp<CellViewCompAnomaly>(2, 3).anomalyEnergyMessagePlace};
  const engine::Transform* place = places[0];
  // Growth shows as "-1" and uses the same label kind as a loss, so the text alone tells them
  // apart.
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_GROWTH, &world.cell(2, 3));
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_DOWN, &world.cell(2, 3));
  // The same message now yields "+2" instead of "+1", since the owner has this science.
  world.human().scienceCollection.sciences.push_back(ScienceKinds::ScienceBreakthrough);
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_DOWN, &world.cell(2, 3));
  // With no owner there are no sciences to count, so the yield falls back to "+1" although the
  // human still has the breakthrough.
  world.cell(2, 3).place.owner = nullptr;
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_DOWN, &world.cell(2, 3));
  // Here the amount comes with the message, and the label shows it as given.
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_GET, &world.cell(2, 3), 3);
  engine::bus().Broadcast(MessageKinds::ON_ANOMALY_GET, &world.cell(1, 3), 5);  // not this one
  // Five labels for six messages: the one for (1,3) is passed over, as the view answers for its
  // own cell only.
  EXPECT_EQ(Labels(), (std::vector<Label>{{PrefabKinds::AnomalyDown, "-1", place},
                                          {PrefabKinds::AnomalyDown, "+1", place},
                                          {PrefabKinds::AnomalyDown, "+2", place},
                                          {PrefabKinds::AnomalyDown, "+1", place},
                                          {PrefabKinds::AnomalyDown, "+3", place}}));
}

}  // namespace
