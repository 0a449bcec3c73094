/*
 * Plays the perk panel by touch and checks the slots, the lit cells and the effect on the battle.
 * Perks are written into the human's list before the map opens, since the slots are filled from
 * it. A tap on Heal or Rocket lights the possible targets and waits for a second tap on the board,
 * while Cloning acts on the first tap. Slot states, frame pictures and the target screen have to
 * agree after each step, and a perk that fires takes the human's turn.
 */
#include <gtest/gtest.h>

#include "core/board/MapGrid.h"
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
  // The finger needs the world's engine, so the world has to stay declared ahead of it among the
  // members.
  PerksPanelTest() : finger(world.engine()) {
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
    for (Cell* c : world.grid().cellsList) c->surf.Setup(SurfaceKinds::Ground, 0);
  }
  // Perks are appended in the order given, and on an empty list that order is the slot order:
  // after Give({P::Heal, P::Rocket}) slot 0 is Heal and slot 1 is Rocket. Units may be put on the
  // board afterwards, because targets are looked for at the tap.
  void Give(std::vector<P> perks) {
    for (P p : perks) world.human().perks.perks.emplace_back(p, true);
    world.OpenScreen(DialogScreenKinds::Map);
    Panel().Show();
    world.advance(0.5f);
  }
  PerksViewPanel& Panel() { return Piece<PerksViewPanel>(world); }
  PerksChoseTargetScreen& Targets() { return *Panel().targetScreen; }
  PerkView& Slot(int i) { return *Panel().perksContainer->perks.at(static_cast<std::size_t>(i)); }
  void TapSlot(int i) { world.Tap(Slot(i).gameObject()); }
  void TapCell(int x, int y) {
    finger.Tap(static_cast<CellView*>(world.cell(x, y).View())->transform().position());
  }
  // The frame's picture while lit, "" while out.
  std::string Lit(int x, int y) {
    auto* view = static_cast<CellView*>(world.cell(x, y).View());
    const auto& f = *view->gameObject().GetComponentInChildren<CellViewCompFrame>(true);
    return f.image->enabled() ? f.image->sprite().path : "";
  }
  int LitCount() {
    int n = 0;
    // Built on Lit(), so a cell counts when its frame is enabled and has a picture path.
    for (Cell* c : world.grid().cellsList) n += Lit(c->x(), c->y()).empty() ? 0 : 1;
    return n;
  }
  std::string LastLog() { return world.flow.log.empty() ? "" : world.flow.log.back(); }
  // A level 2 unit brought down to 1 power, so that Heal has something to restore and finds a
  // target.
  Unit& Hurt(int x, int y) {
    Unit& u = world.Put(world.human(), 2, x, y);
    u.power.power = 1;
    return u;
  }

  World world;
  SimPointer finger;
  // Filled by the same GameArt call the game offers, so tests compare frame pictures without
  // spelling out their paths.
  BoardArt art = [] {
    BoardArt a;
    GameArt::Fill(a);
    return a;
  }();
};

// With no perks the button is hidden and all five slots are off. With three, slots 0 to 2 are
// Active and slots 3 and 4 read NoPerk.
TEST_F(PerksPanelTest, TheButtonAndTheSlotsFollowTheBattlePerks) {
  const struct {
    std::vector<P> perks;
    bool button;
  } cases[] = {{{}, false}, {{P::Rocket, P::Heal, P::Cloning}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perks.size());
    // Both cases share one world, so perks left from the case before would shift the slots.
    world.human().perks.perks.clear();
    for (P p : c.perks) world.human().perks.perks.emplace_back(p, true);
    world.OpenScreen(DialogScreenKinds::Map);
    EXPECT_EQ(Shown(Piece<ButtonShowPerksPanel>(world)), c.button);
    for (int i = 0; i < 5; ++i) {
      const bool held = i < static_cast<int>(c.perks.size());
      // The panel itself is still closed here, so the slot's own flag is asked; Shown() would be
      // false for every slot.
      EXPECT_EQ(Slot(i).gameObject().activeSelf(), held) << i;
      EXPECT_EQ(Slot(i).state, held ? S::Active : S::NoPerk) << i;
    }
    world.OpenScreen(DialogScreenKinds::MainMenu);
  }
}

TEST_F(PerksPanelTest, TheHudsButtonOpensThePanel) {
  world.human().perks.perks.emplace_back(P::Heal, true);
  world.OpenScreen(DialogScreenKinds::Map);
  ASSERT_FALSE(Shown(Panel()));
  world.Tap(Piece<ButtonShowPerksPanel>(world).gameObject().Child(0));
  EXPECT_TRUE(Shown(Panel()));
}

TEST_F(PerksPanelTest, AUsedPerkSaysSoInTheHumansTurnAndNothingInTheOpponents) {
  Give({P::Rocket});
  // Marks the perk as used without firing it, which would take the turn. The broadcast then makes
  // the slot read the flag again.
  world.human().perks.Get(P::Rocket).isActive = false;
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  ASSERT_EQ(Slot(0).state, S::Passive);
  TapSlot(0);
  EXPECT_EQ(LastLog(), "Message: You have already used this perk in this battle.");
  const std::size_t logged = world.flow.log.size();
  GameManager::Instance()->state = GameStates::AITurn;
  TapSlot(0);
  // Compares the length of the log, because the last entry is still the message from the first
  // tap.
  EXPECT_EQ(world.flow.log.size(), logged);
}

// Without a target no aim begins: the slot stays Active, the target screen stays closed and the
// perk is not spent on nothing.
TEST_F(PerksPanelTest, ARocketWithoutOpponentsSaysSoAndLightsNothing) {
  Give({P::Rocket});
  TapSlot(0);
  EXPECT_EQ(LastLog(), "Message: No opponents in sight.");
  EXPECT_EQ(Slot(0).state, S::Active);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
  EXPECT_EQ(LitCount(), 0);
}

// One aim at a time. The hurt unit at (1, 1) is the only target for Heal and the opponent at (3,
// 4) the one for Rocket, so the lit cell tells which perk is being aimed.
TEST_F(PerksPanelTest, AimingHealThenRocketThenCancelling) {
  Give({P::Heal, P::Rocket});
  Hurt(1, 1);
  world.Put(world.opponent(), 1, 3, 4);

  TapSlot(0);
  EXPECT_EQ(Slot(0).state, S::Chosen);
  EXPECT_TRUE(Targets().gameObject().activeSelf());
  EXPECT_EQ(Lit(1, 1), art.frameHeal.path);
  EXPECT_EQ(LitCount(), 1);

  // Another perk: the heal's aim goes out, its button comes back.
  TapSlot(1);
  EXPECT_EQ(Slot(0).state, S::Active);
  EXPECT_EQ(Slot(1).state, S::Chosen);
  // Checked by cell and not by count, since the rocket's own target is lit by now.
  EXPECT_EQ(Lit(1, 1), "");
  EXPECT_EQ(Lit(3, 4), art.frameAttack.path);

  // The chosen button again: its aim goes out.
  TapSlot(1);
  EXPECT_EQ(Slot(1).state, S::Active);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_FALSE(Targets().gameObject().activeSelf());

  // A touch on an unlit cell cancels; the perk stays usable, the turn goes on.
  TapSlot(0);
  // Nobody stands on (3, 1), so it is not among the lit targets and the touch means cancel.
  TapCell(3, 1);
  EXPECT_EQ(Slot(0).state, S::Active);
  EXPECT_TRUE(world.human().perks.Get(P::Heal).isActive);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
}

// The second tap heals, spends the perk, puts out the frames and closes the target screen, whose
// chosen perk goes back to None.
TEST_F(PerksPanelTest, AnAimedPerkOnALitCellFiresAndEndsTheTurn) {
  Give({P::Heal});
  Unit& hurt = Hurt(1, 1);
  TapSlot(0);
  TapCell(1, 1);
  EXPECT_GT(hurt.power.power, 1);
  EXPECT_FALSE(world.human().perks.Get(P::Heal).isActive);
  EXPECT_EQ(Slot(0).state, S::Passive);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
  EXPECT_EQ(Targets().curPerk, P::None);
  // Either is accepted: the turn's end may be claimed and still waiting, or already carried out.
  EXPECT_TRUE(PlayerManager::Instance()->IsTurnEnding() || GameManager::Instance()->state == GameStates::AITurn);
}

// No aiming step: a single tap turns one unit into two and spends the perk.
TEST_F(PerksPanelTest, APerkThatActsAtOnceFiresOnTheTap) {
  Give({P::Cloning});
  world.Put(world.human(), 1, 0, 0);
  TapSlot(0);
  EXPECT_EQ(world.human().units.units.size(), 2u);
  EXPECT_FALSE(world.human().perks.Get(P::Cloning).isActive);
  EXPECT_EQ(Slot(0).state, S::Passive);
}

// Tries both kinds of perk while the state still reads PlayerTurn but the turn's end is claimed.
// Cloning must not act and Heal must not even start to aim, or a second action would fit into the
// same turn.
TEST_F(PerksPanelTest, PerkTapsAreRefusedWhileTheTurnsEndIsPending) {
  Give({P::Cloning, P::Heal});
  world.Put(world.human(), 1, 0, 0);
  Hurt(1, 1);
  ASSERT_TRUE(PlayerManager::Instance()->TryBeginTurnEnd());
  TapSlot(0);
  EXPECT_EQ(world.human().units.units.size(), 2u);  // the two put above, no clone
  EXPECT_TRUE(world.human().perks.Get(P::Cloning).isActive);
  TapSlot(1);
  EXPECT_EQ(Slot(1).state, S::Active);
  EXPECT_EQ(LitCount(), 0);
}

// A refresh may follow a change on the board that makes the lit targets outdated, so it drops the
// aim and gives the slot back as Active.
TEST_F(PerksPanelTest, AnAimStillShownIsCancelledByTheNextRefresh) {
  Give({P::Heal});
  Hurt(1, 1);
  TapSlot(0);
  ASSERT_EQ(LitCount(), 1);
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_EQ(Slot(0).state, S::Active);
  EXPECT_FALSE(Targets().gameObject().activeSelf());
}

}  // namespace
