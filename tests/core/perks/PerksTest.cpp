/*
 * Checks the table that describes the perks and the rules their uses share: when a use is refused,
 * when a perk is marked used, and when the turn passes to the opponent. A successful use claims
 * the end of the human's turn, and until that turn is over no other action may claim it. Recharge
 * makes used perks usable again, while Degradation keeps the turn claimed until its message goes
 * away. Tests drive this by advancing the world's time, moving on to the next human turn or
 * closing the recorded dialogs. They also write to shared managers and ports directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/flow/FlowPorts.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "tests/core/perks/PerkFixture.h"

namespace {

using P = PerksKinds;
using Sciences = std::vector<ScienceKinds>;

PlayerManager& Human() { return *PlayerManager::Instance(); }
// The cast is unchecked and relies on the world having put a TestAIManager in place. Its count of
// turns started shows how often the human's turn has ended.
TestAIManager& Opponent() { return *static_cast<TestAIManager*>(IAIManager::Instance()); }

// The rows stand in the table's own order, which is compared too, so moving a perk means moving
// its row.
TEST(PerkTable, FifteenPerksInTheirOrderWithTypesLevelsAndTexts) {
  World world;
  const struct {
    PerksKinds kind;
    PerkTypes type;
    int level;
    const char* name;
    const char* error;
  } rows[] = {
      {P::Rocket, PerkTypes::Local, 1, "Rocket", "No opponents in sight."},
      {P::Heal, PerkTypes::Local, 1, "Healing", "There are no wounded soldiers in your army."},
      {P::Cloning, PerkTypes::Common, 1, "Cloning", "There is no one or anywhere to clone."},
      {P::Upgrade, PerkTypes::Local, 2, "Upgrade", "No soldiers available to upgrade."},
      {P::Help, PerkTypes::Local, 2, "Landing party", "No place to descent."},
      {P::Treason, PerkTypes::Common, 2, "Treason", "The enemy has no units."},
      {P::DownGrade, PerkTypes::Local, 3, "Downgrade", "No soldiers available to Downgrade."},
      {P::Wave, PerkTypes::Common, 3, "Wave", "There are no enemy soldiers on the battlefield who can be pushed."},
      {P::GetAnomalies, PerkTypes::Common, 3, "Collection of anomalies", "Collect anomalies that you explore"},
      {P::Revival, PerkTypes::Local, 4, "Revival", "Fortunately, there were no soldiers killed yet."},
      {P::FullHeal, PerkTypes::Common, 4, "Full healing", "All soldiers are healthy."},
      {P::Revolution, PerkTypes::Local, 4, "Revolution", "There is no cities to capture."},
      {P::Recharge, PerkTypes::Common, 5, "Recharge", "No used perks."},
      {P::NuclearBomb, PerkTypes::Local, 5, "Nuclear bomb", "There are no enemy soldiers on the battlefield."},
      {P::Degradation, PerkTypes::Common, 5, "Degradation", "Enemy sciences are at a basic level."},
  };
  const PerksDict& table = *PerksManager::Instance()->dict;
  std::vector<PerksKinds> order;
  for (const auto& r : rows) order.push_back(r.kind);
  EXPECT_EQ(table.Order(), order);
  for (const auto& r : rows) {
    // Names the perk in a failure message, as the checks are the same lines for all rows.
    SCOPED_TRACE(r.name);
    const sPerk& p = table.Get(r.kind);
    EXPECT_EQ(p.type, r.type);
    EXPECT_EQ(p.level, r.level);
    EXPECT_EQ(p.Name(), r.name);
    EXPECT_EQ(p.Error(), r.error);
    EXPECT_NE(p.checker, nullptr);
  }
  EXPECT_EQ(table.Get(P::Rocket).Descr(), "Causes damage to the enemy(5 damage).");
  EXPECT_THROW(table.Get(P::None), std::out_of_range);
}

TEST(PerkTable, EachPerkShowsItsOwnThreePictures) {
  World world;
  PerksAssets assets;
  assets.sWaveActive = {"wave-on"};
  assets.sWavePassive = {"wave-off"};
  assets.sWaveChosen = {"wave-aimed"};
  // A table built from these assets alone, apart from the one the manager holds.
  const PerksDict table(assets);
  const sPerk& wave = table.Get(P::Wave);
  EXPECT_EQ(wave.imageActive.path, "wave-on");
  EXPECT_EQ(wave.imagePassive.path, "wave-off");
  EXPECT_EQ(wave.imageChosen.path, "wave-aimed");
  EXPECT_EQ(table.Get(P::Revival).imageActive.path, "");
}

class PerkUse : public PerkFixture {};

// Starting a battle takes the perks from the career afresh, so a mark left by the last battle does
// not carry over.
TEST_F(PerkUse, EveryBattleStartsWithTheCareersPerksAllUsable) {
  Start({});
  EXPECT_TRUE(world.human().perks.perks.empty());
  Start({P::Heal, P::Rocket});
  world.human().perks.OnUse(P::Rocket);
  EXPECT_FALSE(IsActive(P::Rocket));
  // Wave is not among the owned perks; marking it used throws instead of being ignored.
  EXPECT_THROW(world.human().perks.OnUse(P::Wave), std::out_of_range);
  Start({P::Heal, P::Rocket});
  ASSERT_EQ(world.human().perks.perks.size(), 2u);
  EXPECT_TRUE(IsActive(P::Heal) && IsActive(P::Rocket));
}

// The handler notes both marks at the moment a unit is healed. Heal is aimed and already reads as
// used then; FullHeal acts at once and still reads as usable, and is marked when its effect is
// done.
TEST_F(PerkUse, AnAimedPerkIsMarkedUsedBeforeItsEffectAndOneThatActsAtOnceAfter) {
  Start({P::Heal, P::FullHeal});
  world.Put(world.human(), 2, 1, 1).power.power = 1;
  std::vector<bool> activeDuringEffect;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_UNIT_POWER_CHANGE, [&](Unit*, int) {
    activeDuringEffect.push_back(IsActive(P::Heal));
    activeDuringEffect.push_back(IsActive(P::FullHeal));
  });
  ASSERT_TRUE(PerksCommands::UseLocal(P::Heal, world.cell(1, 1)));
  world.AdvanceToHumanTurn();
  // Hurts the unit again by writing the field, which sends no message and so adds nothing to the
  // notes.
  world.cell(1, 1).place.unit->power.power = 1;
  ASSERT_TRUE(PerksCommands::UseCommon(P::FullHeal));
  // Two notes for each heal: Heal used and FullHeal usable, both times.
  EXPECT_EQ(activeDuringEffect, (std::vector<bool>{false, true, false, true}));
  EXPECT_FALSE(IsActive(P::FullHeal));
}

TEST_F(PerkUse, RefusedOutsideTheHumansTurnAfterUseAndWithoutItsCondition) {
  Start({P::FullHeal, P::Rocket});
  Unit& hurt = world.Put(world.human(), 2, 1, 1);
  world.Put(world.opponent(), 1, 3, 3);
  hurt.power.power = 1;
  // Both perks have their condition met here, so the state of the game is the one reason to
  // refuse.
  for (GameStates state : {GameStates::AITurn, GameStates::NoGame, GameStates::PlayerWin}) {
    GameManager::Instance()->state = state;
    EXPECT_FALSE(PerksCommands::UseCommon(P::FullHeal));
    EXPECT_FALSE(PerksCommands::UseLocal(P::Rocket, world.cell(3, 3)));
  }
  GameManager::Instance()->state = GameStates::PlayerTurn;
  EXPECT_EQ(hurt.power.power, 1);
  EXPECT_TRUE(IsActive(P::FullHeal) && IsActive(P::Rocket));

  world.human().perks.OnUse(P::FullHeal);
  EXPECT_FALSE(PerksCommands::UseCommon(P::FullHeal));
  EXPECT_FALSE(PerksCommands::UseLocal(P::Rocket, world.cell(1, 1)));  // not a target
  EXPECT_EQ(hurt.power.power, 1);
  // A refused use must not claim the end of the turn, or the human could do nothing more.
  EXPECT_FALSE(Human().IsTurnEnding());
  // Using an aimed perk without a cell is a mistake in the calling code, so it throws where a
  // refusal returns false.
  EXPECT_THROW(PerksCommands::UseCommon(P::Rocket), std::logic_error);
}

TEST_F(PerkUse, RefusedWhileAnotherActionsTurnEndIsPending) {
  Start({P::FullHeal});
  Unit& hurt = world.Put(world.human(), 2, 1, 1);
  hurt.power.power = 1;
  // Claims the end of the turn, which then follows 0.6 seconds later. In between the state is
  // still the human's turn, so the claim is what stops the perk.
  ASSERT_TRUE(Human().TryBeginTurnEnd());  // an attack, ending the turn after its animation
  Human().FinishTurnAfter(0.6f);
  EXPECT_FALSE(PerksCommands::UseCommon(P::FullHeal));
  EXPECT_EQ(hurt.power.power, 1);
  EXPECT_TRUE(IsActive(P::FullHeal));
  world.advance(0.6f);
  // The turn ends through the first action, and the refused perk adds no second end.
  EXPECT_TRUE(TurnEndedOnce());
}

TEST_F(PerkUse, RechargeMakesTheOtherUsedPerksUsableOnceMore) {
  Start({P::Rocket, P::Recharge});
  world.Put(world.opponent(), 3, 2, 4);  // survives three rockets
  world.SpendAll(world.opponent());     // and stays where it is
  // Nothing has been used yet, so there is nothing to give back.
  EXPECT_FALSE(Checker(P::Recharge).IsAv());
  EXPECT_TRUE(Checker(P::Recharge).GetTargets().empty());
  ASSERT_TRUE(PerksCommands::UseLocal(P::Rocket, world.cell(2, 4)));
  world.AdvanceToHumanTurn();
  EXPECT_TRUE(Checker(P::Recharge).IsAv());
  ASSERT_TRUE(PerksCommands::UseCommon(P::Recharge));
  EXPECT_TRUE(IsActive(P::Rocket));
  // Recharge does not restore itself, so it cannot be repeated.
  EXPECT_FALSE(IsActive(P::Recharge));
  EXPECT_EQ(world.sounds.Count(Sounds::Recharge), 1);
  world.AdvanceToHumanTurn();
  ASSERT_TRUE(PerksCommands::UseLocal(P::Rocket, world.cell(2, 4)));
  world.AdvanceToHumanTurn();
  EXPECT_FALSE(IsActive(P::Rocket) || IsActive(P::Recharge));
  EXPECT_FALSE(PerksCommands::UseCommon(P::Recharge));
  // Three uses succeeded, Rocket, Recharge and Rocket, and each began one opponent turn. The
  // refused Recharge began none.
  EXPECT_EQ(Opponent().turnsStarted, 3);
}

// Recharge looks for other used perks, and here there are none to find.
TEST_F(PerkUse, RechargeAloneIsNeverAvailable) {
  Start({P::Recharge});
  EXPECT_FALSE(PerksCommands::UseCommon(P::Recharge));
}

// A Science battle in which the Robots know their starting science and one more.
class DegradationUse : public PerkFixture {
 protected:
  // Runs before each test of this suite and of those derived from it. The hurt unit meets
  // FullHeal's condition, so when FullHeal is refused later the cause is the claimed turn and not
  // a lack of targets.
  void SetUp() override {
    Start({P::Degradation, P::FullHeal}, GameModes::Science);
    world.opponent().scienceCollection.Add(ScienceKinds::LaserWeapon);
    world.Put(world.human(), 2, 1, 1).power.power = 1;
  }
  static constexpr const char* kMessage =
      "Message: Spies reported that the scientific progress of the enemy has decreased.";
};

TEST_F(DegradationUse, TakesTheOpponentsLastScienceAndHoldsTheTurnUntilTheMessageCloses) {
  Unit& melee = world.Put(world.opponent(), 0, 3, 3);
  // Power() includes what the sciences add: 1 of the unit's own and 1 from LaserWeapon. Losing
  // that science brings it back to 1 without any damage.
  ASSERT_EQ(melee.power.Power(), 2);  // Robots1 with LaserWeapon
  ASSERT_TRUE(PerksCommands::UseCommon(P::Degradation));
  EXPECT_EQ(world.opponent().scienceCollection.sciences, (Sciences{ScienceKinds::ModernMedicine}));
  EXPECT_EQ(melee.power.Power(), 1);
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Downgrade}));
  EXPECT_EQ(world.flow.log.back(), kMessage);
  EXPECT_FALSE(IsActive(P::Degradation));
  // The turn is taken: nothing else may act while the message is up.
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  EXPECT_FALSE(PerksCommands::UseCommon(P::FullHeal));
  EXPECT_FALSE(Human().TryBeginTurnEnd());
  // Waiting does not end the turn; the message has to go first.
  world.advance(5.0f);
  EXPECT_EQ(Opponent().turnsStarted, 0);

  world.flow.CloseMessage();
  EXPECT_TRUE(TurnEndedOnce());
  // Closing again, with no message left up, must not start a second opponent turn.
  world.flow.CloseMessage();
  world.flow.CloseAllWindows();
  EXPECT_EQ(Opponent().turnsStarted, 1);
}

// One way for the message to disappear, with a name that identifies the test case.
struct MessageGoing {
  const char* name;
  std::function<void(RecordingFlow&)> go;
};

// GoogleTest finds this through the parameter's type, so it has to stay in the same namespace.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const MessageGoing& m, std::ostream* os) { *os << m.name; }

class DegradationMessageGoes : public DegradationUse, public ::testing::WithParamInterface<MessageGoing> {};

// However the message goes, by closing, clearing or being replaced, its close action runs once.
// The further closes also clear the dialog that replaced it and must not end the turn again.
TEST_P(DegradationMessageGoes, AndTheTurnEndsOnce) {
  ASSERT_TRUE(PerksCommands::UseCommon(P::Degradation));
  GetParam().go(world.flow);
  world.flow.CloseMessage();
  world.flow.CloseAllWindows();
  EXPECT_TRUE(TurnEndedOnce());
}

INSTANTIATE_TEST_SUITE_P(
    Perks, DegradationMessageGoes,
    ::testing::Values(MessageGoing{"Closed", [](RecordingFlow& f) { f.CloseMessage(); }},
                      MessageGoing{"Cleared", [](RecordingFlow& f) { f.CloseAllWindows(); }},
                      MessageGoing{"ReplacedByAMessage", [](RecordingFlow& f) { f.ShowMessage("a cell"); }},
                      MessageGoing{"ReplacedByAQuestion",
                                   [](RecordingFlow& f) { f.AskQuestion("capitulate?", [] {}, nullptr); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Keeps every close action it is given, to run it as often and as late as a
// faulty dialog might.
class KeepingDialogs : public IDialogsService {
 public:
  // Kept in the order given. This class runs none of them itself; the test decides when.
  std::vector<std::function<void()>> actions;
  void CloseAllWindows() override {}
  void ShowMessageThen(const std::string&, std::function<void()> afterClose) override {
    actions.push_back(std::move(afterClose));
  }
};

TEST_F(DegradationUse, ALateOrRepeatedCloseEndsNoOtherTurn) {
  KeepingDialogs dialogs;
  // Points at a local object, so the pointer is reset at the end of the test.
  FlowPorts::dialogs = &dialogs;
  ASSERT_TRUE(PerksCommands::UseCommon(P::Degradation));
  ASSERT_EQ(dialogs.actions.size(), 1u);
  // A copy is run here and the kept original in the next turn. A flag stored by value inside one
  // of them would not stop the other.
  const std::function<void()> close = dialogs.actions[0];
  close();
  close();
  EXPECT_TRUE(TurnEndedOnce());
  world.AdvanceToHumanTurn();
  ASSERT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  // The human's next turn has begun by now, and the old action must leave it alone.
  dialogs.actions[0]();
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  // The perk goes through, so the late close has not claimed the turn either.
  EXPECT_TRUE(PerksCommands::UseCommon(P::FullHeal));
  FlowPorts::dialogs = nullptr;
}

// With no dialog there is nothing to wait for, so the turn ends within the use itself, without any
// time passing.
TEST_F(DegradationUse, WithoutADialogTheTurnEndsAtOnce) {
  FlowPorts::dialogs = nullptr;
  ASSERT_TRUE(PerksCommands::UseCommon(P::Degradation));
  EXPECT_TRUE(TurnEndedOnce());
}

TEST_F(DegradationUse, NeedsAScienceBattleAndAScienceBeyondTheFirst) {
  // The perk acts on the opponent's sciences and not on a place, so all 30 cells are marked.
  EXPECT_EQ(Targets(P::Degradation).size(), 30u);
  EXPECT_EQ(Checker(P::Degradation).GetCellTargetState(), CellAvState::AvForHeal);
  // Takes LaserWeapon away, leaving the starting science, which the perk may not remove.
  world.opponent().scienceCollection.Dequeue();
  EXPECT_FALSE(PerksCommands::UseCommon(P::Degradation));
  EXPECT_EQ(world.opponent().scienceCollection.sciences, (Sciences{ScienceKinds::ModernMedicine}));
  // Two sciences again, so the change of mode below is what makes the perk unavailable.
  world.opponent().scienceCollection.Add(ScienceKinds::Army2);
  GameModeManager::Instance()->CurrentMode = GameModes::Towns;
  EXPECT_FALSE(Checker(P::Degradation).IsAv());
}

}  // namespace
