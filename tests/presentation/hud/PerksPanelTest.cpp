/*
 * Drives the map screen's perk panel through simulated taps and checks what a player would see:
 * the slots' states, the lit cell frames, the target screen and the logged messages. The fixture
 * sets up the battle; a test then gives perks, places units and taps a slot, and for an aimed perk
 * a cell. Perk flags, unit powers and the turn's state are read straight from the game's objects,
 * to tell a perk that fired from one that was only aimed or refused. The last test works without
 * the fixture and builds a new world for each pairing of glide and perk.
 */
#include <gtest/gtest.h>

#include "ai/commands/UnitCommandsProcessor.h"
#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "presentation/assets/GameArt.h"
#include "presentation/hud/PerksPanel.h"
#include "presentation/views/CellViewComps.h"
#include "tests/presentation/hud/HudTestSupport.h"
#include "tests/support/SimPointer.h"

namespace {

using namespace hudtest;
using P = PerksKinds;
using S = PerkViewStates;

// A running battle on an empty Ground board, the human to move with the
// perks given, the map open and its perk panel shown.
class PerksPanelTest : public ::testing::Test {
 protected:
  // The members' order matters: world is declared above finger, so its engine exists by the time
  // finger is built from it.
  PerksPanelTest() : finger(world.engine()) {
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
    for (Cell* c : world.grid().cellsList) c->surf.Setup(SurfaceKinds::Ground, 0);
  }
  // The perks go into the human's list before the map opens, and the half second lets the panel's
  // showing run before the first tap. A second call would append to the list, not replace it.
  void Give(std::vector<P> perks) {
    for (P p : perks) world.human().perks.perks.emplace_back(p, true);
    world.OpenScreen(DialogScreenKinds::Map);
    Panel().Show();
    world.advance(0.5f);
  }
  PerksViewPanel& Panel() { return Piece<PerksViewPanel>(world); }
  PerksChoseTargetScreen& Targets() { return *Panel().targetScreen; }
  // An index past the last slot throws from at() and fails the test instead of reading beyond the
  // container.
  PerkView& Slot(int i) { return *Panel().perksContainer->perks.at(static_cast<std::size_t>(i)); }
  void TapSlot(int i) { world.Tap(Slot(i).gameObject()); }
  void TapCell(int x, int y) {
    // The touch lands at the world position of the cell's view, so it goes through the same input
    // path as a finger on the board.
    finger.Tap(static_cast<CellView*>(world.cell(x, y).View())->transform().position());
  }
  // The frame's picture while lit, "" while out.
  std::string Lit(int x, int y) {
    auto* view = static_cast<CellView*>(world.cell(x, y).View());
    // The result is dereferenced unchecked: each cell's view must have a frame below it.
    const auto& f = *view->gameObject().GetComponentInChildren<CellViewCompFrame>(true);
    // A lit frame is told by its sprite's path, so an enabled image with an empty path would count
    // as out, here and in LitCount.
    return f.image->enabled() ? f.image->sprite().path : "";
  }
  int LitCount() {
    int n = 0;
    for (Cell* c : world.grid().cellsList) n += Lit(c->x(), c->y()).empty() ? 0 : 1;
    return n;
  }
  // The check for an empty log keeps back() from being called on an empty vector.
  std::string LastLog() { return world.flow.log.empty() ? "" : world.flow.log.back(); }
  Unit& Hurt(int x, int y) {
    Unit& u = world.Put(world.human(), 2, x, y);
    // The power is lowered after the unit is placed, which leaves a heal something to restore and
    // makes the unit's cell a target.
    u.power.power = 1;
    return u;
  }

  World world;
  SimPointer finger;
  // Filled by the same GameArt::Fill that knows the board's sprites, so the tests compare frame
  // paths with the art itself and not with file names written out here.
  BoardArt art = [] {
    BoardArt a;
    GameArt::Fill(a);
    return a;
  }();
};

TEST_F(PerksPanelTest, TheButtonAndTheSlotsFollowTheBattlePerks) {
  const struct {
    std::vector<P> perks;
    bool button;
  } cases[] = {{{}, false}, {{P::Rocket, P::Heal, P::Cloning}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perks.size());
    // Both cases share one world, so the list is emptied first and holds exactly the perks of the
    // case. With three perks, slots 0 to 2 are active and slots 3 and 4 hold none.
    world.human().perks.perks.clear();
    for (P p : c.perks) world.human().perks.perks.emplace_back(p, true);
    world.OpenScreen(DialogScreenKinds::Map);
    EXPECT_EQ(Shown(Piece<ButtonShowPerksPanel>(world)), c.button);
    for (int i = 0; i < 5; ++i) {
      const bool held = i < static_cast<int>(c.perks.size());
      EXPECT_EQ(Slot(i).gameObject().activeSelf(), held) << i;
      EXPECT_EQ(Slot(i).state, held ? S::Active : S::NoPerk) << i;
    }
    // Leaving for the menu makes the next case open the map from another screen, not while it is
    // already open.
    world.OpenScreen(DialogScreenKinds::MainMenu);
  }
}

TEST_F(PerksPanelTest, TheHudsButtonOpensThePanel) {
  world.human().perks.perks.emplace_back(P::Heal, true);
  world.OpenScreen(DialogScreenKinds::Map);
  ASSERT_FALSE(Shown(Panel()));
  // The touch goes to the first child of the object that holds the button's component, not to that
  // object itself.
  world.Tap(Piece<ButtonShowPerksPanel>(world).gameObject().Child(0));
  EXPECT_TRUE(Shown(Panel()));
}

TEST_F(PerksPanelTest, AUsedPerkSaysSoInTheHumansTurnAndNothingInTheOpponents) {
  Give({P::Rocket});
  world.human().perks.Get(P::Rocket).isActive = false;
  // The flag was changed directly on the perk, so the refresh is sent by hand before the slot's
  // state is read.
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  ASSERT_EQ(Slot(0).state, S::Passive);
  TapSlot(0);
  EXPECT_EQ(LastLog(), "Message: You have already used this perk in this battle.");
  // The log's size is compared, not its last line: a repeated message would leave the last line
  // the same and go unnoticed.
  const std::size_t logged = world.flow.log.size();
  GameManager::Instance()->state = GameStates::AITurn;
  TapSlot(0);
  EXPECT_EQ(world.flow.log.size(), logged);
}

TEST_F(PerksPanelTest, ARocketWithoutOpponentsSaysSoAndLightsNothing) {
  Give({P::Rocket});
  TapSlot(0);
  EXPECT_EQ(LastLog(), "Message: No opponents in sight.");
  // With no target the aim never starts, so the slot stays active and does not become chosen.
  EXPECT_EQ(Slot(0).state, S::Active);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
  EXPECT_EQ(LitCount(), 0);
}

TEST_F(PerksPanelTest, AimingHealThenRocketThenCancelling) {
  Give({P::Heal, P::Rocket});
  Hurt(1, 1);
  world.Put(world.opponent(), 1, 3, 4);

  TapSlot(0);
  EXPECT_EQ(Slot(0).state, S::Chosen);
  EXPECT_TRUE(Targets().gameObject().activeSelf());
  EXPECT_EQ(Lit(1, 1), art.frameHeal.path);
  // One lit cell in all also shows that the heal leaves the opponent's unit on (3, 4) unlit.
  EXPECT_EQ(LitCount(), 1);

  // Another perk: the heal's aim goes out, its button comes back.
  TapSlot(1);
  EXPECT_EQ(Slot(0).state, S::Active);
  EXPECT_EQ(Slot(1).state, S::Chosen);
  EXPECT_EQ(Lit(1, 1), "");
  EXPECT_EQ(Lit(3, 4), art.frameAttack.path);

  // The chosen button again: its aim goes out.
  TapSlot(1);
  EXPECT_EQ(Slot(1).state, S::Active);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_FALSE(Targets().gameObject().activeSelf());

  // A touch on an unlit cell cancels; the perk stays usable, the turn goes on.
  TapSlot(0);
  TapCell(3, 1);
  EXPECT_EQ(Slot(0).state, S::Active);
  EXPECT_TRUE(world.human().perks.Get(P::Heal).isActive);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
}

TEST_F(PerksPanelTest, AnAimedPerkOnALitCellFiresAndEndsTheTurn) {
  Give({P::Heal});
  Unit& hurt = Hurt(1, 1);
  TapSlot(0);
  TapCell(1, 1);
  // Hurt left the power at 1, so any rise proves that the heal reached this unit.
  EXPECT_GT(hurt.power.power, 1);
  EXPECT_FALSE(world.human().perks.Get(P::Heal).isActive);
  EXPECT_EQ(Slot(0).state, S::Passive);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
  EXPECT_EQ(Targets().curPerk, P::None);
  // Either answer will do, since the turn's end may still be pending or may already have passed
  // the move to the opponent.
  EXPECT_TRUE(PlayerManager::Instance()->IsTurnEnding() || GameManager::Instance()->state == GameStates::AITurn);
}

TEST_F(PerksPanelTest, APerkThatActsAtOnceFiresOnTheTap) {
  Give({P::Cloning});
  world.Put(world.human(), 1, 0, 0);
  TapSlot(0);
  // The one unit put on the board has become two, with no cell touched in between.
  EXPECT_EQ(world.human().units.units.size(), 2u);
  EXPECT_FALSE(world.human().perks.Get(P::Cloning).isActive);
  EXPECT_EQ(Slot(0).state, S::Passive);
}

TEST_F(PerksPanelTest, PerkTapsAreRefusedWhileTheTurnsEndIsPending) {
  Give({P::Cloning, P::Heal});
  world.Put(world.human(), 1, 0, 0);
  Hurt(1, 1);
  // Starts the turn's end without finishing it. Both kinds of perk are then tried: cloning, which
  // acts on the tap, and heal, which first aims.
  ASSERT_TRUE(PlayerManager::Instance()->TryBeginTurnEnd());
  TapSlot(0);
  EXPECT_EQ(world.human().units.units.size(), 2u);  // the two put above, no clone
  EXPECT_TRUE(world.human().perks.Get(P::Cloning).isActive);
  TapSlot(1);
  EXPECT_EQ(Slot(1).state, S::Active);
  // The hurt unit on (1, 1) would be lit by an accepted heal, so a dark board here comes from the
  // refusal and not from a lack of targets.
  EXPECT_EQ(LitCount(), 0);
}

TEST_F(PerksPanelTest, AnAimStillShownIsCancelledByTheNextRefresh) {
  Give({P::Heal});
  Hurt(1, 1);
  TapSlot(0);
  ASSERT_EQ(LitCount(), 1);
  // Sent in the middle of the aim: a refresh ends it but leaves the perk usable.
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_EQ(Slot(0).state, S::Active);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
}


TEST_F(PerksPanelTest, HidingThePanelWhileAimingEndsTheAim) {
  Give({P::Rocket});
  Unit& enemy = world.Put(world.opponent(), 1, 3, 4);
  TapSlot(0);
  ASSERT_EQ(Slot(0).state, S::Chosen);
  ASSERT_EQ(LitCount(), 1);
  world.Tap(*Find(Panel().gameObject(), "Hide"));
  // Gives the hiding time to finish before the panel is checked.
  world.advance(1.0f);
  EXPECT_FALSE(Shown(Panel()));
  EXPECT_EQ(LitCount(), 0);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
  EXPECT_EQ(Targets().curPerk, P::None);
  // This is the cell the rocket had lit, so an aim that outlived the panel would fire here.
  TapCell(3, 4);
  EXPECT_TRUE(world.human().perks.Get(P::Rocket).isActive) << "a touch on the board fires nothing";
  EXPECT_EQ(enemy.power.power, enemy.props.sUnit->power);

  // Shown again, the button is usable and the first tap aims.
  Panel().Show();
  world.advance(0.5f);
  EXPECT_EQ(Slot(0).state, S::Active);
  TapSlot(0);
  // One tap must be enough: a slot still marked as chosen would take it as a cancel.
  EXPECT_EQ(Slot(0).state, S::Chosen);
  EXPECT_EQ(LitCount(), 1);

  // Leaving the map hides the panel too.
  world.OpenScreen(DialogScreenKinds::MainMenu);
  // The tap above left a live aim, so this checks that changing the screen ends it as the Hide
  // button does.
  EXPECT_EQ(LitCount(), 0);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
  world.OpenScreen(DialogScreenKinds::Map);
  Panel().Show();
  world.advance(0.5f);
  EXPECT_EQ(Slot(0).state, S::Active);
}

// The opponent's unit glides out and back to its own cell (an attack it does
// not move in on, a heal, a new-unit bonus); then the human aims a perk at it.
TEST(PerkAimedAtAUnitBackFromItsGlide, Fires) {
  const struct {
    const char* name;
    // Sets the board round the opponent's unit on (2, 3) and runs its action.
    std::function<void(World&, Unit&, UnitCommandsProcessor&, AfterActionFn)> act;
  } glides[] = {
      {"an attack it does not move in on",
       [](World& w, Unit& u, UnitCommandsProcessor& commands, AfterActionFn done) {
         w.Put(w.human(), 4, 2, 2);  // a base outlives the weak strike
         u.power.power = 2;
         commands.attack.Do(u, w.cell(2, 2), std::move(done));
       }},
      {"a heal",
       [](World& w, Unit& u, UnitCommandsProcessor& commands, AfterActionFn done) {
         // Power 1 gives the heal a weakened neighbour to act on.
         w.Put(w.opponent(), 1, 2, 4).power.power = 1;
         commands.heal.Do(u, w.cell(2, 4), std::move(done));
       }},
      {"a new-unit bonus",
       [](World& w, Unit& u, UnitCommandsProcessor& commands, AfterActionFn done) {
         BonusManager::Instance()->builder->CreateBonus(w.cell(3, 3), BonusKinds::NewUnit);
         commands.bonus.Do(u, w.cell(3, 3), std::move(done));
       }},
  };
  for (const auto& g : glides) {
    for (P perk : {P::Rocket, P::DownGrade, P::NuclearBomb, P::Revolution}) {
      SCOPED_TRACE(testing::Message() << g.name << ", perk " << static_cast<int>(perk));
      // A new world for each of the twelve pairings keeps a spent perk or a changed board from
      // reaching the next one.
      World world;
      world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
      for (Cell* c : world.grid().cellsList) c->surf.Setup(SurfaceKinds::Ground, 0);
      Cell& home = world.cell(2, 3);
      home.place.CreateTown();  // what a revolution aims at
      Unit& glider = world.Put(world.opponent(), 4, 2, 3);
      world.human().perks.perks.emplace_back(perk, true);
      world.OpenScreen(DialogScreenKinds::Map);
      GameManager::Instance()->state = GameStates::AITurn;
      UnitCommandsProcessor commands;
      bool done = false;
      g.act(world, glider, commands, [&done] { done = true; });
      // Stops as soon as the action reports its end; one that never does fails the assertion after
      // 600 frames instead of hanging the test.
      for (int frame = 0; frame < 600 && !done; ++frame) world.advanceFrames(1);
      ASSERT_TRUE(done);
      world.advance(1.0f);
      GameManager::Instance()->state = GameStates::PlayerTurn;
      // The unit must be back in its cell by the rules before its view's place is worth checking.
      ASSERT_EQ(home.place.unit.get(), &glider);
      const engine::Vec3 rest = glider.view->transform().localPosition();
      EXPECT_EQ(rest, (engine::Vec3{0, 0, 0})) << "at its cell's unit point, at its resting depth";

      PerksViewPanel& panel = Piece<PerksViewPanel>(world);
      panel.Show();
      world.advance(0.5f);
      world.Tap(panel.perksContainer->perks.front()->gameObject());
      // Confirms that the tap began the aim, so a failure below can only concern the touch on the
      // cell.
      ASSERT_EQ(panel.targetScreen->curPerk, perk);
      SimPointer(world.engine()).Tap(static_cast<CellView*>(home.View())->transform().position());
      EXPECT_FALSE(world.human().perks.Get(perk).isActive) << "the perk fired";
    }
  }
}

}  // namespace
