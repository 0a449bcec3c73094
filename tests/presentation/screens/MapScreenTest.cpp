/*
 * Plays battles on the map to their end and checks the overlay, the sounds with their timing and
 * the screen that follows. In the fixture's tests, Begin opens a battle, Win or Lose decides it,
 * and advancing the world's clock runs the end sequence. The finish broadcast sets `finishAt`, the
 * zero point against which EndSounds times what the audio device recorded. The last two tests
 * build a fresh World for each case and leave the map while something is still under way, to see
 * where the old battle's end goes and that a new battle is untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/flow/GameManager.h"
#include "core/flow/UnitsManager.h"
#include "progress/career/CareerManager.h"
#include "tests/support/BattleHarness.h"
#include "core/flow/Sounds.h"
#include "core/messages/MessageKinds.h"
#include "engine/Audio.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/hud/HudPieces.h"
#include "presentation/screens/map/WinFailAnim.h"
#include "presentation/sound/SoundAssets.h"
#include "tests/presentation/hud/HudTestSupport.h"
#include "tests/support/SimPointer.h"

namespace {

using namespace hudtest;
using K = DialogScreenKinds;

// A sound and its moment, used both for what was heard and for what is expected.
struct Timed {
  Sounds sound;
  double after;  // seconds after the finish broadcast
};

// A battle on the map, its end heard with the time it came.
class MapScreenTest : public ::testing::Test {
 protected:
  MapScreenTest() {
    // Each broadcast overwrites the time, so after several battles it holds the latest finish.
    heard.Add(MessageKinds::OPEN_FINISH_SCREEN, [this] { finishAt = Now(); });
  }
  // The extra second lets the map finish opening before a test acts on it.
  void Begin(GameModeTypes type = GameModeTypes::OneBattle) {
    world.StartBattle(GameModes::Survival, type);
    world.OpenScreen(K::Map);
    world.advance(1.0f);
  }
  double Now() { return world.engine().scene().scheduler().Now(); }
  // The cast to a reference throws if the world runs on another audio device, so a wrong set-up
  // fails at once.
  engine::NullAudioDevice& Audio() { return dynamic_cast<engine::NullAudioDevice&>(world.engine().audio()); }
  // The end's sounds played since `from`, with their times after the finish.
  std::vector<Timed> EndSounds(std::size_t from = 0) {
    std::vector<Timed> out;
    // The device's list runs on over all battles; a caller passes the size it had before the
    // battle ended to leave out earlier sounds.
    for (std::size_t i = from; i < Audio().played.size(); ++i) {
      const auto& p = Audio().played[i];
      for (Sounds s : {Sounds::LevelWin1, Sounds::LevelWin2, Sounds::LevelLose1, Sounds::LevelLose2,
                       Sounds::BattleResult}) {
        // Compares the end of the path, so whatever precedes the clip's own path doesn't matter.
        // Sounds outside the five, such as clicks, are dropped. `finishAt` is read only on a
        // match, so a silent run never touches it, but a match needs the broadcast to have come
        // first.
        if (p.path.ends_with(SoundAssets::ClipPath(s))) out.push_back({s, p.time - *finishAt});
      }
    }
    return out;
  }
  void Expect(const std::vector<Timed>& got, const std::vector<Timed>& want) {
    // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].sound, want[i].sound) << i;
      // Times may differ by one frame at 60 frames a second, since sounds start on frame steps.
      EXPECT_NEAR(got[i].after, want[i].after, 1.0 / 60) << i;
    }
  }
  WinFailAnimContr& Overlay() { return *Map(world).winFailAnimContr; }
  K Current() { return world.scene().screenManager->currentScreen->kind; }
  void Win() { GameManager::Instance()->winLoseProcessor->ProcessWin(); }
  void Lose() { GameManager::Instance()->winLoseProcessor->ProcessFail(); }

  World world;
  engine::Subscriptions heard{engine::bus()};
  std::optional<double> finishAt;
};

// Seconds after the broadcast: the second clip follows the first by 1.0 and the result sound
// follows that by 2.0, giving 0.2, 1.2 and 3.2.
const std::vector<Timed> kWinSounds{{Sounds::LevelWin2, 0.2}, {Sounds::LevelWin1, 1.2}, {Sounds::BattleResult, 3.2}};
// The loss starts one frame after the broadcast, and that frame is carried through: 0, 0.8 and
// 1.8, each plus 1/60.
const std::vector<Timed> kLossSounds{{Sounds::LevelLose2, 1.0 / 60}, {Sounds::LevelLose1, 0.8 + 1.0 / 60},
                                     {Sounds::BattleResult, 1.8 + 1.0 / 60}};

TEST_F(MapScreenTest, AWonAndALostBattleGoToTheirResultScreenWithTheirSounds) {
  const struct {
    bool win;
    GameModeTypes type;
    K result;
    const std::vector<Timed>* sounds;
  } cases[] = {
      {true, GameModeTypes::OneBattle, K::Finish, &kWinSounds},
      {false, GameModeTypes::OneBattle, K::Finish, &kLossSounds},
      {true, GameModeTypes::Career, K::FinishScreenCareer, &kWinSounds},
      {false, GameModeTypes::Career, K::FinishScreenCareer, &kLossSounds},
  };
  // All four cases share one world and one overlay, so each also checks that the one before left
  // nothing behind.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.win << " " << static_cast<int>(c.type));
    Begin(c.type);
    // Cleared so that the ASSERT below proves a broadcast in this round, not the time left from
    // the last one.
    finishAt.reset();
    const std::size_t from = Audio().played.size();
    c.win ? Win() : Lose();
    // Early enough to catch the overlay: the broadcast has come, the matching animation shows and
    // the map is still the current screen.
    world.advance(0.6f);
    ASSERT_TRUE(finishAt);
    EXPECT_TRUE(Overlay().gameObject().activeSelf());
    EXPECT_EQ(Overlay().anim->win->gameObject().activeSelf(), c.win);
    EXPECT_EQ(Overlay().anim->fail->gameObject().activeSelf(), !c.win);
    EXPECT_EQ(Current(), K::Map);
    // Well past the last sound, at 3.2 seconds for a win, so the overlay must have closed and the
    // result screen opened.
    world.advance(8.0f);
    Expect(EndSounds(from), *c.sounds);
    EXPECT_EQ(Current(), c.result);
    EXPECT_FALSE(Overlay().gameObject().activeSelf());
    EXPECT_FALSE(Overlay().anim->gameObject().activeSelf());
    world.OpenScreen(K::MainMenu);
  }
}

TEST_F(MapScreenTest, WithSoundOffTheEndRunsTheSameWaySilently) {
  // Switched off before the battle starts, so none of the end's sounds may play, yet the sequence
  // must still lead to the result screen.
  world.sounds.SetSound(false);
  Begin();
  const std::size_t from = Audio().played.size();
  Win();
  world.advance(8.6f);
  EXPECT_TRUE(EndSounds(from).empty());
  EXPECT_EQ(Current(), K::Finish);
}

TEST_F(MapScreenTest, TheOverlaySwitchedOffEarlyDropsTheSoundsNotYetPlayed) {
  Begin();
  const std::size_t from = Audio().played.size();
  Win();
  // Two seconds after the win. The broadcast comes within 0.6 of it, as the first test shows, so
  // at least 1.4 have passed since: the sounds at 0.2 and 1.2 have played, and the one at 3.2 has
  // not.
  world.advance(0.5f + 1.5f);
  Overlay().anim->SwitchOff();
  // Runs beyond the moment the third sound was due, so its absence means it was dropped and not
  // just late.
  world.advance(3.0f);
  Expect(EndSounds(from), {kWinSounds[0], kWinSounds[1]});
}

TEST_F(MapScreenTest, ACapitulationShowsTheLossAnimation) {
  Begin();
  // The menu's capitulation records the loss and opens the map, then the end follows.
  GameManager::Instance()->state = GameStates::AIWin;
  // The state has to be set before this, as the broadcast itself picks the animation: the checks
  // below follow with no time advanced.
  engine::bus().Broadcast(MessageKinds::OPEN_FINISH_SCREEN);
  EXPECT_TRUE(Overlay().anim->fail->gameObject().activeSelf());
  EXPECT_FALSE(Overlay().anim->win->gameObject().activeSelf());
  world.advance(8.0f);
  EXPECT_EQ(Current(), K::Finish);
}

TEST_F(MapScreenTest, ALossAfterAWinPlaysTheLossSequence) {
  Begin();
  Win();
  world.advance(8.6f);
  world.OpenScreen(K::MainMenu);
  Begin();
  // Taken after the second Begin, which leaves the won battle's sounds out of the comparison.
  const std::size_t from = Audio().played.size();
  Lose();
  world.advance(8.6f);
  Expect(EndSounds(from), kLossSounds);
}

TEST_F(MapScreenTest, OnceTheBattleIsDecidedTheBackKeyAndTheMenuButtonStayOnTheMap) {
  for (const bool backKey : {true, false}) {
    SCOPED_TRACE(backKey);
    Begin();
    Lose();
    world.advance(0.2f);
    if (backKey) {
      // The key is only queued here; the frame advanced next is what lets the screen take it. A
      // tap needs no such step.
      world.engine().input().BackKey();
      world.advance(1.0f / 60);
    } else {
      world.Tap(*Find(Map(world).gameObject(), "Menu"));
    }
    // The battle is decided but its end is still to be shown, so neither way out may leave the
    // map. The sequence then runs through to the result screen as usual.
    EXPECT_EQ(Current(), K::Map);
    world.advance(8.6f);
    EXPECT_EQ(Current(), K::Finish);
    EXPECT_FALSE(Overlay().gameObject().activeSelf());
    // The next battle's map opens clean.
    world.OpenScreen(K::MainMenu);
    Begin();
    EXPECT_FALSE(Overlay().gameObject().activeSelf());
    world.OpenScreen(K::MainMenu);
  }
}

TEST_F(MapScreenTest, LeavingInTheHumansTurnKeepsTheBattleAndComingBackRefreshesTheHud) {
  Begin();
  const int units = static_cast<int>(world.human().units.units.size());
  world.Tap(*Find(Map(world).gameObject(), "Menu"));
  EXPECT_EQ(Current(), K::MainMenu);
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  EXPECT_EQ(static_cast<int>(world.human().units.units.size()), units);
  EXPECT_EQ(world.sounds.played.back(), Sounds::Click);

  // Changed while the map is closed. The label is read after this and before the map reopens, so a
  // different text afterwards can only come from reopening.
  world.human().enemiesCounter.killedEnemiesCount = 1;
  auto& kills = Piece<PlayerKilledEnemiesCounter>(world);
  const std::string before = kills.value->text();
  world.OpenScreen(K::Map);
  EXPECT_NE(kills.value->text(), before);
  EXPECT_EQ(Current(), K::Map);
}

// The player leaves the map (menu button or back key) just before the battle
// is decided: during the step delay of the attack that takes the opponent's
// last unit, or during the opponent's turn that takes the human's last one.
TEST(MapScreen, ABattleDecidedAfterThePlayerLeftTheMapStillReachesItsResultScreen) {
  const struct {
    const char* name;
    bool humanAttacks;  // else the human skips and the opponent attacks
    bool backKey;       // else the menu button
    GameStates end;
  } cases[] = {
      {"the last enemy attacked, then the menu button", true, false, GameStates::PlayerWin},
      {"the last enemy attacked, then the back key", true, true, GameStates::PlayerWin},
      {"the turn skipped, then the menu button", false, false, GameStates::AIWin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    MapScreen& map = Map(w);
    w.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Tactics);
    // The two units stand on neighbouring cells, (2, 2) and (2, 3), each the only one of its side.
    // The defender's power is cut to 1 below so that a single attack ends the battle.
    Unit& mine = w.Put(w.human(), c.humanAttacks ? 3 : 0, 2, 2);
    Unit& theirs = w.Put(w.opponent(), c.humanAttacks ? 0 : 3, 2, 3);
    (c.humanAttacks ? theirs : mine).power.power = 1;
    w.OpenScreen(K::Map);
    w.advance(1.0f);
    if (c.humanAttacks) {
      const auto at = [&w](int x, int y) { return w.gridView->GetCellView(x, y)->transform().position(); };
      // The human attacks by dragging its unit onto the enemy's cell. In the other case the turn
      // is skipped and the opponent makes the attack.
      SimPointer(w.engine()).Drag(at(2, 2), at(2, 3));
    } else {
      w.Tap(*Find(map.gameObject(), "Skip"));
    }
    // The point of the test is to leave before the outcome is known; a battle already over here
    // would check something else.
    ASSERT_TRUE(GameManager::Instance()->IsActiveGame()) << "not decided yet";
    if (c.backKey) {
      w.engine().input().BackKey();
      w.advance(1.0f / 60);
    } else {
      w.Tap(*Find(map.gameObject(), "Menu"));
    }
    ScreenManager& screens = *w.scene().screenManager;
    ASSERT_EQ(screens.currentScreen->kind, K::MainMenu);

    // Covers the rest of the attack or turn and the whole end sequence, all while the menu is the
    // current screen.
    w.advance(10.0f);
    EXPECT_EQ(GameManager::Instance()->state, c.end);
    EXPECT_EQ(screens.currentScreen->kind, K::Finish);
    WinFailAnimContr& overlay = *map.winFailAnimContr;
    EXPECT_FALSE(overlay.gameObject().activeSelf()) << "the overlay's backdrop is gone";
    // Every screen takes its taps again.
    w.Tap(*FindShown(screens.currentScreen->gameObject(), "Menu"));
    ASSERT_EQ(screens.currentScreen->kind, K::MainMenu);
    w.advance(1.2f);
    w.Tap(*FindShown(screens.currentScreen->gameObject(), "Training"));
    EXPECT_EQ(screens.currentScreen->kind, K::SelectRace);
  }
}

// The player leaves a battle with something still under way and at once
// starts the career's next mission (menu, career, start: a tenth of a
// second): nothing of the last battle lands in the new one.
TEST(MapScreen, ANewBattleStartedRightAfterLeavingOneGetsNothingItLeftPending) {
  const struct {
    const char* name;
    bool buy;    // the human buys a unit, else skips its turn
    bool glide;  // leave once the opponent's unit glides, else in its pause
  } cases[] = {
      {"the opponent's turn in its pause", false, false},
      {"the opponent's unit on its way", false, true},
      {"the human's new unit appearing", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    MapScreen& map = Map(w);
    CareerManager::Instance()->career.exp = 1;
    CareerManager::Instance()->career.curMission = 1;
    // Tactics: the opponent's one unit walks; Survival: the human may buy.
    w.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, c.buy ? GameModes::Survival : GameModes::Tactics);
    if (c.buy) w.Put(w.human(), 4, 0, 0);
    w.Put(w.human(), 1, 0, 1);
    w.Put(w.opponent(), 1, 4, 4);
    w.human().energy.Complete();
    w.OpenScreen(K::Map);
    w.advance(1.0f);
    if (c.buy) {
      // Cell (2, 0) is free: the units stand on (0, 0), (0, 1) and (4, 4). Dropping the slot there
      // buys the unit whose appearance is then cut short.
      const engine::Vec3 to = w.gridView->GetCellView(2, 0)->transform().position();
      SimPointer(w.engine()).Drag(w.MiddleOf(*FindShown(map.gameObject(), "NewUnitSlot")), to);
    } else {
      w.Tap(*Find(map.gameObject(), "Skip"));
    }
    const engine::GameObject& glide = UnitsManager::Instance()->animProc->moving->gameObject();
    // Steps frame by frame, for 60 at most, until the glide begins; without `glide` it doesn't run
    // at all. The ASSERT below then confirms the moment: gliding in the second case, not gliding
    // in the others.
    for (int frame = 0; c.glide && frame < 60 && !glide.activeSelf(); ++frame) w.advanceFrames(1);
    ASSERT_EQ(glide.activeSelf(), c.glide);

    ScreenManager& screens = *w.scene().screenManager;
    w.Tap(*Find(map.gameObject(), "Menu"));
    w.Tap(*FindShown(screens.currentScreen->gameObject(), "Career"));
    w.Tap(*FindShown(screens.currentScreen->gameObject(), "StartMission"));
    ASSERT_EQ(screens.currentScreen->kind, K::Map);
    // These marks are taken once the new battle is open, so its own start is not mistaken for
    // something left over.
    const std::size_t started = w.flow.log.size();
    const std::size_t humans = w.human().units.units.size();
    const std::size_t opponents = w.opponent().units.units.size();

    // Long enough for a pending turn, glide or appearance to come due. The new battle must still
    // be in the human's turn, with the turn counter at 0.
    w.advance(3.0f);
    EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
    EXPECT_EQ(GameManager::Instance()->turnsCounter.turn, 0);
    const std::vector<std::string> since = w.flow.Since(started);
    EXPECT_EQ(std::count(since.begin(), since.end(), "ON_PLAYER_START_TURN human"), 0) << "no turn start";
    EXPECT_EQ(std::count(since.begin(), since.end(), "Save"), 0);
    // The purchase in the old battle must not have used up the new battle's energy, and the unit
    // counts below must match the marks.
    EXPECT_TRUE(w.human().energy.IsAvNewUnit());
    EXPECT_EQ(w.human().units.units.size(), humans);
    EXPECT_EQ(w.opponent().units.units.size(), opponents);
    EXPECT_EQ(BattleHarness::CheckInvariants(), "");
    // `glide` refers to the same moving view throughout, so a glide begun in the old battle would
    // still show here.
    EXPECT_FALSE(glide.activeSelf()) << "no view glides on in the new battle";
  }
}

}  // namespace
