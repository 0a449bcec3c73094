/*
 * Checks how a saved game is rebuilt after a restart. The usual path is to start a battle, set
 * values in it, save, describe the game or the progress as text, restart the World and compare the
 * new descriptions with the old. Other tests take the running game as a tree, change it, write it
 * back as the save file and look at what the restart accepts. The battle and the progress are
 * judged apart: damage to the battle leaves the career and settings standing, and damage to one
 * progress record leaves the battle and the other records standing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "ai/targets/AIManager.h"
#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/MapManager.h"
#include "core/units/UnitCommonCommands.h"
#include "progress/career/AchievManager.h"
#include "progress/career/CareerManager.h"
#include "progress/save/SaveManager.h"
#include "tests/progress/SavedGame.h"
#include "tests/support/World.h"
#include "text/LangManager.h"

namespace {

GameStates State() { return GameManager::Instance()->state; }

// Gives the first free cell in the order of cellsList whose row is fromRow or higher, or null if
// there is none. Callers dereference the result at once, so the board must still have room.
// Repeated calls give different cells because each caller puts something on its cell before asking
// again.
Cell* FreeCell(World& world, int fromRow) {
  for (Cell* c : world.grid().cellsList) {
    if (c->y() >= fromRow && c->place.IsTotallyFree()) return c;
  }
  return nullptr;
}

// A battle of `mode` some turns in: research, perks, a spent unit, sites of
// every kind, the generation's accumulators and the wave counter all set.
void PlaySomeTurns(World& world, GameModes mode) {
  // The human side plays Monsters, which is why a win in this battle is counted for that race.
  world.StartBattle(mode, GameModeTypes::Career, DifKinds::Hard, RaceKinds::Monsters, RaceKinds::Cosmo);
  Player& human = world.human();
  Player& opponent = world.opponent();
  GameManager::Instance()->turnsCounter.turn = 7;
  const Cell& home = *FreeCell(world, 0);
  world.Put(human, 3, home.x(), home.y());
  // Searching from row 3 keeps the opponent's unit out of the first rows, where the human unit was
  // put.
  const Cell& away = *FreeCell(world, 3);
  Unit& spent = world.Put(opponent, 1, away.x(), away.y());
  spent.power.power = 1;
  UnitCommonCommands::SpendCharge(spent);
  spent.charge.Recharge();
  human.energy.cur = 3;
  human.enemiesCounter.killedEnemiesCount = 4;
  opponent.units.lastKilledUnitLevel = 2;
  human.scienceCollection.Add(ScienceKinds::Army2);
  human.scienceCollection.Add(ScienceKinds::Mountains);
  human.scienceCounter.curPoints = 5;
  opponent.scienceCollection.Add(ScienceKinds::PoisonFang);
  opponent.scienceCounter.curPoints = 1;
  // One perk with the flag off and one with it on, so the save carries both values.
  human.perks.perks = {{PerksKinds::Rocket, false}, {PerksKinds::Treason, true}};
  Cell& derrick = *FreeCell(world, 0);
  // The derrick, town and anomaly are made whatever the mode is, so a save of any mode holds sites
  // of the three kinds with owners and countdowns to compare.
  derrick.place.CreateDerrick();
  derrick.place.oilDerrick->isCaptured = true;
  derrick.place.oilDerrick->owner = &opponent;
  derrick.place.oilDerrick->stepsTillCapture = 1;
  Cell& town = *FreeCell(world, 0);
  town.place.CreateTown();
  town.place.town->level = 2;
  town.place.town->owner = &human;
  town.place.town->stepsTillCapture = 2;
  Cell& anomaly = *FreeCell(world, 0);
  anomaly.place.CreateAnomaly();
  anomaly.place.anomaly->level = 1;
  anomaly.place.anomaly->owner = &opponent;
  FreeCell(world, 0)->place.SetBonus(BonusKinds::Resources);
  BonusManager::Instance()->generationProcessor->curProbs[BonusKinds::Heal] = 30;
  *AIManager::Instance()->waveCounter = {3, 5, 2, 2, 1};
  // Zombiez play on neither side here, so this entry stays apart from any win the battle itself
  // adds.
  AchievManager::Instance()->winCounter.SetWin(RaceKinds::Zombiez, 2);
  // Rank 3, experience 120 and mission 19. DamagedProgress checks for these same numbers, so
  // change both together.
  CareerManager::Instance()->career = {3, 120, 19, {}};
  CareerManager::Instance()->career.perks.Add(PerksKinds::FullHeal);
  world.sounds.isSound = false;
  // Has to come last. Starting the battle already wrote a file, but that one lacks everything set
  // since.
  SaveManager::Instance()->Save();
}

// Looks at the cells and at both sides' unit lists, so a unit that is listed without standing on a
// cell also counts as not empty. A cell with any surface but Ground fails too, even with nothing
// on it.
bool IsBoardEmpty(World& world) {
  for (const Cell* c : world.grid().cellsList) {
    const CellPlace& p = c->place;
    if (p.HasUnit() || p.HasBonus() || p.HasOilDerrick() || p.HasTown() || p.HasAnomaly()) return false;
    if (c->surf.surface != SurfaceKinds::Ground) return false;
  }
  return world.human().units.units.empty() && world.opponent().units.units.empty();
}

struct ModeCase {
  const char* name;
  GameModes mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class RestoreOfEachMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(RestoreOfEachMode, RebuildsTheSameBoardSidesSitesResearchAndWaveCounter) {
  // The flow recorder must be off: with it on, calls to Save are counted and no file is written,
  // so there would be nothing to restore.
  World world({.recordFlow = false});
  PlaySomeTurns(world, GetParam().mode);
  // Both descriptions are taken before the restart, because afterwards the managers hold what was
  // loaded.
  const std::string game = DescribeGame();
  const std::string progress = DescribeProgress();
  world.Restart(77);
  EXPECT_EQ(DescribeGame(), game);
  EXPECT_EQ(DescribeProgress(), progress);
  // The state is checked on its own, so that a board rebuilt without a running battle does not
  // pass.
  EXPECT_EQ(State(), GameStates::PlayerTurn);
}

INSTANTIATE_TEST_SUITE_P(Modes, RestoreOfEachMode,
                         ::testing::Values(ModeCase{"Survival", GameModes::Survival},
                                           ModeCase{"OilCapture", GameModes::OilCapture},
                                           ModeCase{"Tactics", GameModes::Tactics}, ModeCase{"Towns", GameModes::Towns},
                                           ModeCase{"Science", GameModes::Science}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Restore, AFinishedBattleComesBackWithItsBoardButNotRunning) {
  World world({.recordFlow = false});
  PlaySomeTurns(world, GameModes::Tactics);
  const std::string running = DescribeGame();
  // The win writes the file by itself, now with the battle marked as over, so no call to Save
  // follows.
  GameManager::Instance()->winLoseProcessor->ProcessWin();
  world.Restart(5);
  EXPECT_EQ(State(), GameStates::NoGame);
  // Cuts the first line off a description, so that just the lines from the first newline on are
  // compared. The text must contain a newline: without one, find gives npos and substr throws.
  const auto board = [](const std::string& game) { return game.substr(game.find('\n')); };
  EXPECT_EQ(board(DescribeGame()), board(running));
  // PlaySomeTurns sets no wins for Monsters, so this 1 was added by ProcessWin and came back
  // through the file.
  EXPECT_EQ(AchievManager::Instance()->winCounter.wins.at(RaceKinds::Monsters), 1);
}

TEST(Restore, ATutorialBattleIsNotRebuiltButTheProgressIs) {
  World world({.recordFlow = false});
  world.StartBattle(GameModes::Tutorial, GameModeTypes::Career);
  // The win, the experience and the muted sound all differ from a first run, so the comparison
  // below cannot pass on default values.
  AchievManager::Instance()->winCounter.SetWin(RaceKinds::Humans, 1);
  CareerManager::Instance()->career.exp = 1;
  world.sounds.isSound = false;
  SaveManager::Instance()->Save();
  // Makes sure the file does record a running battle. The NoGame after the restart is then the
  // loader's decision about tutorials and not simply the saved state.
  ASSERT_EQ(ReadSave()->gameState, static_cast<int>(GameStates::PlayerTurn));
  const std::string progress = DescribeProgress();
  world.Restart(5);
  EXPECT_EQ(DescribeProgress(), progress);
  EXPECT_EQ(State(), GameStates::NoGame);
  EXPECT_TRUE(IsBoardEmpty(world));
}

// What the real-window test reads each turn of the tutorial.
TEST(Restore, ATutorialBattleIsRebuiltWhenAskedFor) {
  World world({.recordFlow = false});
  world.StartBattle(GameModes::Tutorial, GameModeTypes::Career);
  world.Put(world.human(), 1, 2, 0);
  world.Put(world.opponent(), 0, 3, 4);
  // Saves again because the two units were put down after StartBattle had written its file.
  SaveManager::Instance()->Save();
  const std::string game = DescribeGame();
  world.Restart(5);
  // The ordinary restart must leave the board empty first, so that whatever stands there later was
  // put by the direct call.
  ASSERT_TRUE(IsBoardEmpty(world));
  const std::optional<lGameState> saved = ReadSave();
  ASSERT_TRUE(saved);
  // Goes straight to the loader with the tree just read, past the ordinary load that leaves a
  // tutorial battle out.
  SaveManager::Instance()->loader.LoadBattle(*saved);
  EXPECT_EQ(DescribeGame(), game);
  EXPECT_EQ(State(), GameStates::PlayerTurn);
}

TEST(Restore, SavedValuesComeBackAsTheGameKeepsThem) {
  World world({.recordFlow = false});
  world.StartBattle(GameModes::OilCapture, GameModeTypes::OneBattle, DifKinds::Norm, RaceKinds::Humans,
                    RaceKinds::Aliens);
  // With the side's own units gone, the one written into slot 0 below is alone in its list and
  // cannot share its cell with another of that side.
  world.DestroyAll(world.human());
  lGameState tree = RunTree();
  // A spent unit of power 1, a derrick held by the opponent at (2, 3).
  (*tree.player->units)[0] = {.x = 0, .y = 0, .level = 2, .power = 1, .isActive = true, .isCharged = false};
  // Switches off the derricks the battle made, so the record written into slot 0 is the one active
  // derrick and cannot clash with another on its cell.
  for (lDerrick& d : *tree.derricks->derricks) d.isActive = false;
  (*tree.derricks->derricks)[0] = {
      .isActive = true, .isCaptured = true, .stepsTillCapture = 2, .x = 2, .y = 3, .player = 1};
  // Wins of 0 make no entry; empty perk slots add nothing.
  *tree.achievs->wins = std::vector<int>(20);
  (*tree.achievs->wins)[3] = 2;
  *tree.careerPerks->perks = {0, 3, 0, 7, 1};
  WriteSave(tree);
  world.Restart(5);

  const Unit& unit = *world.cell(0, 0).place.unit;
  EXPECT_EQ(unit.power.power, 1);
  EXPECT_FALSE(unit.charge.IsCharged());
  EXPECT_EQ(unit.props.Level(), 2);
  const Cell& derrick = world.cell(2, 3);
  ASSERT_TRUE(derrick.place.HasOilDerrick());
  // The saved player number 1 stands for the opponent.
  EXPECT_EQ(derrick.place.oilDerrick->owner, &world.opponent());
  EXPECT_TRUE(derrick.place.oilDerrick->isCaptured);
  EXPECT_EQ(derrick.place.oilDerrick->stepsTillCapture, 2);
  EXPECT_EQ(derrick.surf.surface, SurfaceKinds::Oil);
  // Of the 20 slots just slot 3 is above zero, and the index is the race: the map holds Robots
  // with 2 wins and nothing else.
  EXPECT_EQ(AchievManager::Instance()->winCounter.wins, (std::map<RaceKinds, int>{{RaceKinds::Robots, 2}}));
  // The zeros are skipped and the order is kept: slots 0, 3, 0, 7, 1 load as Upgrade, Revival,
  // Rocket.
  EXPECT_EQ(CareerManager::Instance()->career.perks.perks,
            (std::vector<PerksKinds>{PerksKinds::Upgrade, PerksKinds::Revival, PerksKinds::Rocket}));
}

TEST(Restore, TheSavedLanguageIsNotApplied) {
  World world({.locale = "ru_RU.UTF-8", .recordFlow = false});
  LangManager::Instance()->ChoseLocal(Locals::Eng);
  SaveManager::Instance()->Save();
  // The file really holds English, so Russian after the restart must come from the locale the
  // World was made with.
  ASSERT_EQ(ReadSave()->local, static_cast<int>(Locals::Eng));
  world.Restart(5);
  EXPECT_EQ(LangManager::Instance()->local(), Locals::Rus);
}

// Holds the flag behind the interface the save code talks to, so a test can watch both directions:
// saving asks IsTrainFinished, loading calls SetTrainFinished.
class FakeTutorial : public ITutorialState {
 public:
  bool finished = false;
  bool IsTrainFinished() const override { return finished; }
  void SetTrainFinished(bool f) override { finished = f; }
};

TEST(Restore, TheTutorialFlagTravelsThroughTheTutorialManager) {
  World world({.recordFlow = false});
  FakeTutorial tutorial;
  FlowPorts::tutorialState = &tutorial;
  tutorial.finished = true;
  SaveManager::Instance()->Save();
  EXPECT_TRUE(ReadSave()->isTrainFinished);
  // Turned back so that a true flag at the end can come from nothing but the load.
  tutorial.finished = false;
  // An empty callback is accepted. The load runs in the same World without a restart, so the fake
  // is still plugged in.
  SaveManager::Instance()->Load({});
  EXPECT_TRUE(tutorial.finished);
}

TEST(Restore, OptionalBattleRecordsMayBeMissing) {
  World world({.recordFlow = false});
  PlaySomeTurns(world, GameModes::Survival);
  lGameState tree = RunTree();
  // A whole record may be absent here. An absent array inside a record that is present is another
  // matter: the NoTownArray case below refuses the battle for it.
  tree.towns.reset();
  tree.science.reset();
  tree.playerPerks.reset();
  tree.aiWaveCounter.reset();
  WriteSave(tree);
  world.Restart(5);
  EXPECT_EQ(State(), GameStates::PlayerTurn);
  EXPECT_FALSE(world.human().units.units.empty());
  // The battle was saved with two perks and two sciences for the human side. Empty lists show that
  // a missing record leaves the value empty and does not stop the battle.
  EXPECT_TRUE(world.human().perks.perks.empty());
  EXPECT_TRUE(world.human().scienceCollection.sciences.empty());
  for (const Cell* c : world.grid().cellsList) EXPECT_FALSE(c->place.HasTown() || c->place.HasAnomaly());
}

// A tree that decrypts and parses may still hold anything: the battle is
// rebuilt only from one the game could have written; the settings and the
// career come back all the same.
struct Damage {
  const char* name;
  // Changes the tree in place. Each case breaks one thing in a tree that is otherwise good, so a
  // failing case points at one rule.
  std::function<void(lGameState&)> apply;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedBattle : public ::testing::TestWithParam<Damage> {};

// Slot 0 of a side's unit array. The array must be present and not empty, which holds for the tree
// of a battle just played.
lUnit& FirstUnit(lPlayer& side) { return (*side.units)[0]; }

TEST_P(DamagedBattle, RestoresOnlyTheSettingsAndTheCareer) {
  World world({.recordFlow = false});
  PlaySomeTurns(world, GameModes::Science);
  lGameState tree = RunTree();
  // Many cases spoil slot 0. These two checks make sure the slots are in use, since damage to an
  // unused slot might be ignored and prove nothing.
  ASSERT_TRUE(FirstUnit(*tree.player).isActive);
  ASSERT_TRUE(FirstUnit(*tree.ai).isActive);
  GetParam().apply(tree);
  WriteSave(tree);
  // If the file could no longer be read, the battle would be missing for that reason and the case
  // would not test the check of its contents.
  ASSERT_TRUE(ReadSave()) << "the damage must survive the file";
  // Taken from the running game, which the damage never touched; the tree was a separate value.
  const std::string progress = DescribeProgress();
  world.Restart(5);
  EXPECT_EQ(DescribeProgress(), progress);
  EXPECT_EQ(State(), GameStates::NoGame);
  EXPECT_TRUE(IsBoardEmpty(world));
  // The game goes on: a new battle starts and saves over the damaged file.
  world.StartBattle(GameModes::Survival);
  // Starting a battle saves by itself. Survival is not the mode of the battle saved before, so
  // reading it back shows that the file was replaced.
  EXPECT_EQ(ReadSave()->mode, static_cast<int>(GameModes::Survival));
}

// The cases fall into four groups: values outside their range, arrays of the wrong length, values
// that contradict each other, and records or arrays that are missing. Each must be enough on its
// own to stop the battle. Length counts in both directions: LongScienceArray adds one zero and is
// refused just as the short arrays are. A new rule in the loader's check should get its own line
// here.
const Damage kDamages[] = {
    {"HumanRace9", [](lGameState& t) { t.player->race = 9; }},
    {"OpponentRaceBelow0", [](lGameState& t) { t.ai->race = -1; }},
    {"BothSidesOneRace", [](lGameState& t) { t.ai->race = t.player->race; }},
    {"UnitAtX7", [](lGameState& t) { FirstUnit(*t.player).x = 7; }},
    {"UnitAtYBelow0", [](lGameState& t) { FirstUnit(*t.ai).y = -1; }},
    {"UnitLevel5", [](lGameState& t) { FirstUnit(*t.ai).level = 5; }},
    {"TwoUnitsOnOneCell",
     [](lGameState& t) {
       // Both coordinates are copied, because units that share just a row or a column do not
       // clash.
       FirstUnit(*t.ai).x = FirstUnit(*t.player).x;
       FirstUnit(*t.ai).y = FirstUnit(*t.player).y;
     }},
    {"LastKilledLevel5", [](lGameState& t) { t.player->lastKilledUnit = 5; }},
    {"ShortUnitArray", [](lGameState& t) { t.ai->units->pop_back(); }},
    {"CellOffTheBoard", [](lGameState& t) { (*t.field->cells)[3].y = 6; }},
    {"Surface5", [](lGameState& t) { (*t.field->cells)[0].surf = 5; }},
    {"ShortField", [](lGameState& t) { t.field->cells->resize(12); }},
    {"Mode6", [](lGameState& t) { t.mode = 6; }},
    {"ModeBelow0", [](lGameState& t) { t.mode = -1; }},
    {"ModeType2", [](lGameState& t) { t.modeType = 2; }},
    {"Difficulty3", [](lGameState& t) { t.difficult = 3; }},
    {"GameState5", [](lGameState& t) { t.gameState = 5; }},
    {"Strategy6", [](lGameState& t) { t.level->builderStrategy = 6; }},
    {"BonusKind6", [](lGameState& t) { (*t.bonuses->bonuses)[29] = {.isActive = true, .x = 1, .y = 1, .bonus = 6}; }},
    {"ShortBonusProbs", [](lGameState& t) { t.bonuses->bonusProbs->resize(5); }},
    {"DerrickAtXBelow0", [](lGameState& t) { (*t.derricks->derricks)[0].x = -1; }},
    {"TownLevel5", [](lGameState& t) { (*t.towns->towns)[0].level = 5; }},
    {"AnomalyLevel3", [](lGameState& t) { (*t.science->anomalies->anomalies)[0].level = 3; }},
    {"Science18", [](lGameState& t) { (*t.science->enemy->sciences)[1] = 18; }},
    {"LongScienceArray", [](lGameState& t) { t.science->player->sciences->push_back(0); }},
    {"PerkKind16", [](lGameState& t) { (*t.playerPerks->perks)[0].kind = 16; }},
    {"NoPerkKindInUse", [](lGameState& t) { (*t.playerPerks->perks)[0].kind = 0; }},
    {"WaveEvil5", [](lGameState& t) { t.aiWaveCounter->evilState = 5; }},
    {"WaveOfAMillion", [](lGameState& t) { t.aiWaveCounter->count = 1000000; }},
    {"WaveLevelBelow0", [](lGameState& t) { t.aiWaveCounter->level = -1; }},
    {"NoField", [](lGameState& t) { t.field.reset(); }},
    {"NoCells", [](lGameState& t) { t.field->cells.reset(); }},
    {"NoHuman", [](lGameState& t) { t.player.reset(); }},
    {"NoOpponentUnits", [](lGameState& t) { t.ai->units.reset(); }},
    {"NoBonuses", [](lGameState& t) { t.bonuses.reset(); }},
    {"NoDerricks", [](lGameState& t) { t.derricks.reset(); }},
    {"NoLevel", [](lGameState& t) { t.level.reset(); }},
    {"NoTownArray", [](lGameState& t) { t.towns->towns.reset(); }},
    {"ScienceWithoutTheOpponent", [](lGameState& t) { t.science->enemy.reset(); }},
    {"ScienceWithoutItsList", [](lGameState& t) { t.science->player->sciences.reset(); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedBattle, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A progress record the game could not have written is left out as if it
// were missing; the rest, the battle included, comes back.
enum class ProgressRecord { Career, CareerPerks, Wins };

struct ProgressDamage {
  const char* name;
  // Tells the test which of its three progress checks must find the record gone; the other two
  // must find theirs intact.
  ProgressRecord record;
  std::function<void(lGameState&)> apply;
};

void PrintTo(const ProgressDamage& d, std::ostream* os) { *os << d.name; }

class DamagedProgress : public ::testing::TestWithParam<ProgressDamage> {};

TEST_P(DamagedProgress, IsLeftOutAlone) {
  World world({.recordFlow = false});
  PlaySomeTurns(world, GameModes::Towns);
  const std::string game = DescribeGame();
  lGameState tree = RunTree();
  GetParam().apply(tree);
  WriteSave(tree);
  world.Restart(5);
  EXPECT_EQ(DescribeGame(), game);
  const PlayerCareer& career = CareerManager::Instance()->career;
  const ProgressRecord damaged = GetParam().record;
  // Compares two truths: the career came back whole, and the career was not the damaged record.
  // For Rank7 both sides are false, since one bad field drops the valid experience and mission
  // with it. For Perk16 both are true.
  EXPECT_EQ(career.curRank == 3 && career.exp == 120 && career.curMission == 19, damaged != ProgressRecord::Career);
  // The perks end up in the same career object but are saved as a record of their own, so either
  // can be lost without the other.
  EXPECT_EQ(career.perks.perks == std::vector<PerksKinds>{PerksKinds::FullHeal},
            damaged != ProgressRecord::CareerPerks);
  // PlaySomeTurns leaves one entry, the wins of Zombiez, so the map has size 1 unless the wins
  // were dropped.
  EXPECT_EQ(AchievManager::Instance()->winCounter.wins.size(), damaged == ProgressRecord::Wins ? 0u : 1u);
  // A first run has the sound on, so finding it off shows that the settings were loaded.
  EXPECT_FALSE(world.sounds.isSound);
}

using PR = ProgressRecord;
// A zero in slot 7 of the wins is accepted, as the 20-slot array in an earlier test shows, so in
// WinsOfRace7 it is the count of 1 that spoils the record.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedProgress,
    ::testing::Values(ProgressDamage{"Rank7", PR::Career, [](lGameState& t) { t.career->rank = 7; }},
                      ProgressDamage{"RankBelow0", PR::Career, [](lGameState& t) { t.career->rank = -1; }},
                      ProgressDamage{"Mission42", PR::Career, [](lGameState& t) { t.career->mission = 42; }},
                      ProgressDamage{"Perk16", PR::CareerPerks, [](lGameState& t) { (*t.careerPerks->perks)[4] = 16; }},
                      ProgressDamage{"ShortPerks", PR::CareerPerks,
                                     [](lGameState& t) { t.careerPerks->perks->pop_back(); }},
                      ProgressDamage{"WinsOfRace7", PR::Wins, [](lGameState& t) { (*t.achievs->wins)[7] = 1; }},
                      ProgressDamage{"ShortWins", PR::Wins, [](lGameState& t) { t.achievs->wins->resize(7); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
