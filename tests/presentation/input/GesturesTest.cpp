// Gestures as people make them, on the HUD's own new-unit slot and on a unit's
// own view, in the game's scene laid out at a phone's size: taps, flicks,
// slow drags, presses near an edge, drops off the board or back where they
// began, and presses whose release never comes. After each, the dragged
// object must stand where, as large and as deep as it stood before, and the
// rules must have done exactly what the gesture asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/board/MapGrid.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/Unit.h"
#include "presentation/hud/HudPieces.h"
#include "presentation/views/CellViewComps.h"
#include "tests/presentation/hud/HudTestSupport.h"
#include "tests/support/SimPointer.h"
#include "tests/support/World.h"

namespace {

using engine::Vec3;

class GestureBoard;

// Where an object's gesture goes, in world points, and how a player finds it
// refusing to be pressed.
struct Road {
  Vec3 from;   // the middle of the object
  Vec3 edge;   // just inside its top-right corner
  Vec3 to;     // a lit cell: the drop acts there
  Vec3 off;    // above the board, on no cell
  Vec3 aside;  // an empty cell the drag does not light
  void (*refuse)(GestureBoard&);
};

// A Survival battle on the map at a phone's size: a Ground board with a
// soldier of the human's on (1, 1), a base keeping the battle open and one
// enemy far off; the energy full, the human to move.
class GestureBoard {
 public:
  GestureBoard() : finger(world.engine()) {
    world.engine().input().screen = {1080, 1920};
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
    for (Cell* c : world.grid().cellsList) {
      c->surf.Setup(SurfaceKinds::Ground, 0);
      c->place.RemBonus();
    }
    soldier = &world.Put(world.human(), 0, 1, 1);
    world.Put(world.human(), 4, 4, 1);
    world.Put(world.opponent(), 0, 2, 5);
    world.human().energy.Complete();
    world.OpenScreen(DialogScreenKinds::Map);
    world.Render();
    heard.Add(MessageKinds::ON_LEVEL_ACTION, [this](LevelActionKinds a) { actions.push_back(a); });
  }

  PlayerNewUnitView& Slot() { return hudtest::Piece<PlayerNewUnitView>(world); }
  engine::Transform& Figure() { return *Slot().unitPlace; }
  engine::Transform& SoldierView() { return soldier->view->transform(); }
  Vec3 At(int x, int y) { return world.gridView->GetCellView(x, y)->transform().position(); }

  Road SlotRoad() {
    const Vec3 middle = world.MiddleOf(Slot().gameObject());
    const Vec3 corner = Slot().transform().position();  // the slot's bottom-left
    const Vec3 half = middle - corner;
    // Refused once the energy is spent, as after a purchase.
    const auto spent = [](GestureBoard& b) {
      b.world.human().energy.ResetCounter();
      engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
    };
    return {middle, middle + Vec3{half.x * 0.85f, half.y * 0.85f, 0}, At(2, 0), {0, 4.0f, 0}, At(3, 3), spent};
  }
  // Refused in the opponent's turn.
  Road SoldierRoad() {
    return {At(1, 1), At(1, 1) + Vec3{0.4f, 0.4f, 0}, At(2, 2), {0, 4.0f, 0}, At(3, 3),
            [](GestureBoard& b) { b.SkipTheTurn(); }};
  }

  // Cells whose frame is lit.
  int LitCells() {
    int lit = 0;
    for (CellView* v : world.gridView->cellsList) {
      if (v->gameObject().GetComponentInChildren<CellViewCompFrame>()->image->enabled()) ++lit;
    }
    return lit;
  }
  bool InfoOpened() const {
    return std::find(world.flow.log.begin(), world.flow.log.end(), "UnitInfo") != world.flow.log.end();
  }
  bool EnergyRefused() const {
    return std::find(world.flow.log.begin(), world.flow.log.end(),
                     "Message: Not enough energy to create a new unit.") != world.flow.log.end();
  }
  // The human's turn over: the opponent's begins.
  void SkipTheTurn() {
    world.Tap(*hudtest::Find(hudtest::Map(world).gameObject(), "Skip"));
    ASSERT_EQ(GameManager::Instance()->state, GameStates::AITurn);
  }

  World world;
  SimPointer finger;
  Unit* soldier = nullptr;
  std::vector<LevelActionKinds> actions;
  engine::Subscriptions heard{world.engine().bus()};
};

// What the rules did.
enum class Did { Nothing, Acted, InfoOpened, Refused };

struct Gesture {
  const char* name;
  void (*play)(GestureBoard&, const Road&);
  Did onSlot, onUnit;
};

void SlideAndRelease(GestureBoard& b, Vec3 from, Vec3 to) {
  b.finger.Press(from);
  b.finger.SlideTo(to);
  b.finger.Release();
}

const Gesture kGestures[] = {
    {"a tap", [](GestureBoard& b, const Road& r) { b.finger.Tap(r.from); }, Did::Nothing, Did::InfoOpened},
    {"a refused press",
     [](GestureBoard& b, const Road& r) {
       r.refuse(b);
       b.actions.clear();
       SlideAndRelease(b, r.from, r.to);
     },
     Did::Refused, Did::Nothing},
    {"a flick over one frame", [](GestureBoard& b, const Road& r) { b.finger.Flick(r.from, r.to, 1); }, Did::Acted,
     Did::Acted},
    {"a flick over two frames", [](GestureBoard& b, const Road& r) { b.finger.Flick(r.from, r.to, 2); }, Did::Acted,
     Did::Acted},
    {"a flick over three frames", [](GestureBoard& b, const Road& r) { b.finger.Flick(r.from, r.to, 3); }, Did::Acted,
     Did::Acted},
    {"a slow drag",
     [](GestureBoard& b, const Road& r) {
       b.finger.Press(r.from);
       b.world.advance(0.3f);
       b.finger.SlideTo(r.to, 60);
       b.finger.Release();
     },
     Did::Acted, Did::Acted},
    // The cells light while the finger is still on its way.
    {"a press by the edge",
     [](GestureBoard& b, const Road& r) {
       b.finger.Press(r.edge);
       b.finger.SlideTo(r.to);
       EXPECT_GT(b.LitCells(), 0) << "nothing lit on the way";
       b.finger.Release();
     },
     Did::Acted, Did::Acted},
    {"a release off the board", [](GestureBoard& b, const Road& r) { SlideAndRelease(b, r.from, r.off); },
     Did::Nothing, Did::Nothing},
    {"a release back where it began",
     [](GestureBoard& b, const Road& r) {
       b.finger.Press(r.from);
       b.finger.SlideTo(r.to);
       b.finger.SlideTo(r.from);
       b.finger.Release();
     },
     Did::Nothing, Did::Nothing},
    // A press comes before the release of the last.
    {"a second press",
     [](GestureBoard& b, const Road& r) {
       b.finger.Press(r.from);
       b.finger.SlideTo(r.to);
       b.finger.Press(r.aside);
       b.finger.Release();
     },
     Did::Nothing, Did::Nothing},
    // Held on a lit cell until the turn passes to the opponent.
    {"a lost release",
     [](GestureBoard& b, const Road& r) {
       b.finger.Press(r.from);
       b.finger.SlideTo(r.to);
       PlayerManager::Instance()->FinishTurn();
     },
     Did::Nothing, Did::Nothing},
    {"the focus lost",
     [](GestureBoard& b, const Road& r) {
       b.finger.Press(r.from);
       b.finger.SlideTo(r.to);
       b.finger.LoseFocus();
     },
     Did::Nothing, Did::Nothing},
};

struct Placed {
  engine::Transform* parent;
  Vec3 local, scale;
};
Placed PlaceOf(const engine::Transform& t) { return {t.parent(), t.localPosition(), t.localScale()}; }
void ExpectPlacedAt(const engine::Transform& t, const Placed& was) {
  EXPECT_EQ(t.parent(), was.parent);
  EXPECT_EQ(t.localPosition(), was.local) << "where it stood and how deep";
  EXPECT_EQ(t.localScale(), was.scale) << "how large it was";
}

TEST(Gestures, OnTheNewUnitSlotTheFigureComesBackAsItWasAndTheRulesDoWhatWasAsked) {
  for (const Gesture& g : kGestures) {
    SCOPED_TRACE(g.name);
    GestureBoard b;
    const Placed laidOut = PlaceOf(b.Figure());
    ASSERT_EQ(laidOut.scale.x, laidOut.scale.y);
    ASSERT_GT(laidOut.scale.x, 1.0f) << "a figure drawn a cell high";
    const std::size_t units = b.world.human().units.units.size();
    g.play(b, b.SlotRoad());
    ExpectPlacedAt(b.Figure(), laidOut);
    EXPECT_EQ(b.LitCells(), 0);
    EXPECT_EQ(b.EnergyRefused(), g.onSlot == Did::Refused);
    b.world.advance(0.4f);
    const bool bought = b.world.cell(2, 0).place.HasUnit();
    EXPECT_EQ(bought, g.onSlot == Did::Acted);
    EXPECT_EQ(b.world.human().units.units.size(), units + (bought ? 1 : 0));
    ExpectPlacedAt(b.Figure(), laidOut);
  }
}

TEST(Gestures, OnAUnitItsViewComesBackOrStandsOnItsNewCellAndTheRulesDoWhatWasAsked) {
  for (const Gesture& g : kGestures) {
    SCOPED_TRACE(g.name);
    GestureBoard b;
    const Placed before = PlaceOf(b.SoldierView());
    ASSERT_EQ(before.parent, &b.world.gridView->GetCellView(1, 1)->UnitAnchor().transform());
    const Road road = b.SoldierRoad();
    g.play(b, road);
    const bool moved = b.soldier->place.cell == &b.world.cell(2, 2);
    EXPECT_EQ(moved, g.onUnit == Did::Acted);
    EXPECT_EQ(b.actions.empty(), !moved);
    EXPECT_EQ(b.InfoOpened(), g.onUnit == Did::InfoOpened);
    EXPECT_EQ(b.LitCells(), 0);
    if (moved) {
      EXPECT_EQ(b.SoldierView().position().xy(), road.to.xy()) << "drawn on its new cell";
      EXPECT_EQ(b.SoldierView().localPosition().z, before.local.z) << "at the board's depth";
      EXPECT_EQ(b.SoldierView().localScale(), before.scale);
      EXPECT_EQ(b.SoldierView().parent(), &b.world.gridView->GetCellView(2, 2)->UnitAnchor().transform()) << "hung under it";
    } else {
      EXPECT_EQ(b.soldier->place.cell, &b.world.cell(1, 1));
      ExpectPlacedAt(b.SoldierView(), before);
    }
  }
}

}  // namespace
