/*
 * Runs a battle with known contents through SaveManager and checks the result, as XML text from
 * PlainSave and as the record tree from RunTree. ArrangeKnownBattle plants recognisable values;
 * the tests then save, and the later ones change the world and save again. The tree carries its
 * values from one save to the next, so those tests tell apart what a save refreshes, what it
 * leaves alone and what stays behind in emptied slots. Much of the state sits in singletons, so
 * the order of arranging and saving matters.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "ai/targets/AIManager.h"
#include "core/flow/BonusManager.h"
#include "core/flow/DifManager.h"
#include "core/flow/GameManager.h"
#include "core/units/UnitCommonCommands.h"
#include "progress/career/AchievManager.h"
#include "progress/career/CareerManager.h"
#include "progress/save/SaveManager.h"
#include "progress/save/XmlMapping.h"
#include "tests/progress/SavedGame.h"
#include "tests/support/World.h"
#include "text/LangManager.h"

namespace {

void Save() { SaveManager::Instance()->Save(); }

// A running oil-capture battle with something in every record.
void ArrangeKnownBattle(World& world) {
  // Comes first, since the lines below lay their own values over the battle it starts.
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::OilCapture, DifKinds::Hard);
  GameManager::Instance()->turnsCounter.turn = 4;
  LangManager::Instance()->ChoseLocal(Locals::Eng);
  world.SetSurface(1, 1, SurfaceKinds::Mountains);
  Unit& climber = world.Put(world.human(), 2, 1, 1);
  climber.power.power = 3;
  world.Put(world.opponent(), 0, 3, 4);
  // Put takes the level and then the column and row, so this is a level 1 unit at (2, 5). Its
  // spent charge is what makes isCharged false in the save.
  UnitCommonCommands::SpendCharge(world.Put(world.opponent(), 1, 2, 5));
  world.human().energy.cur = 2;
  world.human().enemiesCounter.killedEnemiesCount = 5;
  world.opponent().units.lastKilledUnitLevel = 1;
  // Created in the opposite order to the saved one: (4, 0) comes first here but second in the
  // file. The saved order therefore follows the cells and not the creation.
  for (auto [x, y] : {std::pair{4, 0}, std::pair{0, 5}}) world.cell(x, y).place.CreateDerrick();
  world.cell(4, 0).place.oilDerrick->owner = &world.opponent();
  world.cell(4, 0).place.oilDerrick->stepsTillCapture = 2;
  world.cell(2, 2).place.CreateTown();
  world.cell(2, 2).place.town->level = 3;
  world.cell(3, 3).place.CreateAnomaly();
  world.cell(3, 3).place.anomaly->owner = &world.human();
  world.cell(0, 1).place.SetBonus(BonusKinds::Upgrade);
  BonusManager::Instance()->generationProcessor->curProbs[BonusKinds::Science] = 40;
  world.human().scienceCollection.Add(ScienceKinds::Ships);
  world.human().scienceCounter.curPoints = 6;
  world.human().perks.perks = {{PerksKinds::Rocket, true}, {PerksKinds::Heal, false}};
  AchievManager::Instance()->winCounter.SetWin(RaceKinds::Cosmo, 3);
  // The 45 is read back as exp and the 12 as mission. The perks start empty and get their one
  // entry on the next line.
  CareerManager::Instance()->career = {2, 45, 12, {}};
  CareerManager::Instance()->career.perks.Add(PerksKinds::Wave);
  *AIManager::Instance()->waveCounter = {2, 9, 4, 2, 1};
}

std::vector<std::string> ChildNames(pugi::xml_node node) {
  std::vector<std::string> names;
  for (pugi::xml_node c : node.children()) names.emplace_back(c.name());
  return names;
}

// Vectors of different length are unequal, so a list with an entry too few or too many fails like
// one with a wrong name.
std::vector<std::string> Repeat(const char* name, int n) { return std::vector<std::string>(n, name); }

class SavedStateTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so each one starts with a World of its
  // own.
  World world{{.recordFlow = false}};
};

TEST_F(SavedStateTest, TheXmlOfAKnownBattleHasEveryElementInFieldOrder) {
  ArrangeKnownBattle(world);
  Save();
  const std::string xml = PlainSave();
  // With a start position of 0, rfind can match only at the beginning. It returns 0 if the text
  // starts with this literal and npos if not.
  EXPECT_EQ(xml.rfind(R"(<?xml version="1.0" encoding="utf-8"?>
<lGameState>
  <gameState>1</gameState>
  <local>1</local>
  <difficult>2</difficult>
  <isSound>true</isSound>
  <isTrainFinished>false</isTrainFinished>
  <mode>2</mode>
  <modeType>0</modeType>
  <turn>4</turn>
  <field>
    <cells>
      <lCell>
        <x>0</x>
        <y>0</y>
        <surf>0</surf>
      </lCell>
)",
                     0),
            0u)
      << xml.substr(0, 600);

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  // Only a handle into the tree that doc owns, so doc must outlive it and the lambda below that
  // captures it.
  const pugi::xml_node root = doc.child("lGameState");
  // Each path is paired with the child names expected there, in order. A path through a list, such
  // as the one to lUnit, is checked on its first match only. The lists have a fixed length: 30
  // units are written however few are in play.
  const struct {
    const char* path;
    std::vector<std::string> children;
  } elements[] = {
      {"/lGameState",
       {"gameState", "local", "difficult", "isSound", "isTrainFinished", "mode", "modeType", "turn", "field", "player",
        "ai", "bonuses", "level", "derricks", "towns", "achievs", "career", "careerPerks", "playerPerks", "science",
        "aiWaveCounter"}},
      {"/lGameState/field/cells", Repeat("lCell", 30)},
      {"/lGameState/player", {"units", "race", "energyCounter", "enemyCounter", "lastKilledUnit"}},
      {"/lGameState/player/units", Repeat("lUnit", 30)},
      {"/lGameState/ai/units/lUnit",
       {"x", "y", "race", "level", "power", "isActive", "isSkippedTurn", "isCharged"}},
      {"/lGameState/bonuses", {"bonuses", "bonusProbs"}},
      {"/lGameState/bonuses/bonuses/lBonus", {"isActive", "x", "y", "bonus"}},
      {"/lGameState/bonuses/bonusProbs", Repeat("int", 10)},
      {"/lGameState/level", {"builderStrategy"}},
      {"/lGameState/derricks/derricks/lDerrick", {"isActive", "isCaptured", "stepsTillCapture", "x", "y", "player"}},
      {"/lGameState/towns/towns", Repeat("lTown", 30)},
      {"/lGameState/towns/towns/lTown",
       {"isActive", "isCaptured", "stepsTillCapture", "x", "y", "player", "level"}},
      {"/lGameState/achievs/wins", Repeat("int", 20)},
      {"/lGameState/career", {"rank", "exp", "mission"}},
      {"/lGameState/careerPerks/perks", Repeat("int", 5)},
      {"/lGameState/playerPerks/perks", Repeat("lPlayerPerk", 5)},
      {"/lGameState/playerPerks/perks/lPlayerPerk", {"isActive", "isPerk", "kind"}},
      {"/lGameState/science", {"player", "enemy", "anomalies"}},
      {"/lGameState/science/enemy", {"counter", "sciences"}},
      {"/lGameState/science/player/sciences", Repeat("int", 30)},
      {"/lGameState/science/anomalies/anomalies/lAnomaly",
       {"isActive", "stepsTillCapture", "x", "y", "player", "level"}},
      {"/lGameState/aiWaveCounter", {"evilState", "maxValue", "curValue", "count", "level"}},
  };
  for (const auto& e : elements) {
    const pugi::xml_node node = doc.select_node(e.path).node();
    ASSERT_TRUE(node) << e.path;
    EXPECT_EQ(ChildNames(node), e.children) << e.path;
  }

  // Paths start at the root element, and XPath counts from 1, so int[6] is index 5 of the vector.
  // A path without a match gives an empty string, which fails the comparison.
  const auto text = [&root](const char* path) { return std::string(root.select_node(path).node().child_value()); };
  // The stored power, without the mountain's bonus.
  EXPECT_EQ(text("player/units/lUnit[1]/power"), "3");
  EXPECT_EQ(text("player/units/lUnit[1]/level"), "2");
  // No killed unit was set for this side, which is stored as -1. The other side has a real level
  // there, 1.
  EXPECT_EQ(text("player/lastKilledUnit"), "-1");
  EXPECT_EQ(text("player/energyCounter"), "2");
  EXPECT_EQ(text("player/enemyCounter"), "5");
  EXPECT_EQ(text("ai/race"), "3");
  EXPECT_EQ(text("ai/lastKilledUnit"), "1");
  EXPECT_EQ(text("ai/units/lUnit[2]/x"), "2");
  EXPECT_EQ(text("ai/units/lUnit[2]/isCharged"), "false");
  // Two units were put on this side, so the third slot is written but marked as not in use.
  EXPECT_EQ(text("ai/units/lUnit[3]/isActive"), "false");
  // Column first: (0, 5) comes before (4, 0).
  EXPECT_EQ(text("derricks/derricks/lDerrick[1]/y"), "5");
  // The player number is 0 where no owner was set, 1 for the opponent and 2 for the human, as the
  // second derrick and the anomaly show.
  EXPECT_EQ(text("derricks/derricks/lDerrick[1]/player"), "0");
  EXPECT_EQ(text("derricks/derricks/lDerrick[2]/x"), "4");
  EXPECT_EQ(text("derricks/derricks/lDerrick[2]/player"), "1");
  EXPECT_EQ(text("derricks/derricks/lDerrick[2]/stepsTillCapture"), "2");
  EXPECT_EQ(text("towns/towns/lTown[1]/level"), "3");
  EXPECT_EQ(text("science/anomalies/anomalies/lAnomaly[1]/player"), "2");
  EXPECT_EQ(text("bonuses/bonuses/lBonus[1]/bonus"), "3");
  EXPECT_EQ(text("bonuses/bonusProbs/int[6]"), "40");
  EXPECT_EQ(text("achievs/wins/int[6]"), "3");
  EXPECT_EQ(text("career/exp"), "45");
  EXPECT_EQ(text("careerPerks/perks/int[1]"), "6");
  EXPECT_EQ(text("playerPerks/perks/lPlayerPerk[2]/isActive"), "false");
  EXPECT_EQ(text("science/player/counter"), "6");
  EXPECT_EQ(text("science/player/sciences/int[1]"), "10");
  EXPECT_EQ(text("aiWaveCounter/curValue"), "4");
}

TEST_F(SavedStateTest, ASaveWithoutABattleLeavesTheBattlePartAsItWas) {
  // Before any battle of the run: the values the tree was built with.
  Save();
  const std::string first = XmlMapping::Write(RunTree());
  EXPECT_EQ(RunTree().mode, 0);
  EXPECT_EQ(RunTree().player->units->size(), 30u);

  ArrangeKnownBattle(world);
  Save();
  // Kept as text because the next save changes the run's tree.
  const std::string running = XmlMapping::Write(RunTree());
  // The battle ends; the save that follows keeps its last running state.
  GameManager::Instance()->state = GameStates::PlayerWin;
  // The units and the turn, which goes from 4 to 9, would both show in the tree if this save still
  // wrote the battle.
  world.DestroyAll(world.human());
  GameManager::Instance()->turnsCounter.turn = 9;
  Save();
  // A copy, so that gameState can be put back to 1 without touching the run's tree. With that
  // single field restored, the text must equal the one from the running battle.
  lGameState after = RunTree();
  EXPECT_EQ(after.gameState, 0);
  after.gameState = 1;
  EXPECT_EQ(XmlMapping::Write(after), running);
  // Rules out that the texts above agree merely because no save had any effect.
  EXPECT_NE(running, first);
}

TEST_F(SavedStateTest, EveryFieldOutsideTheBattleIsRefreshedAtEverySave) {
  Save();
  EXPECT_EQ(RunTree().difficult, 0);  // no difficulty chosen yet in this run
  ArrangeKnownBattle(world);
  // Without a running game the battle part is left alone. That is why mode is still 0 at the end,
  // although the arranged oil-capture battle would be saved as 2.
  GameManager::Instance()->state = GameStates::NoGame;
  world.sounds.isSound = false;
  LangManager::Instance()->ChoseLocal(Locals::Rus);
  Save();
  const lGameState& tree = RunTree();
  EXPECT_EQ(tree.difficult, 2);
  EXPECT_FALSE(tree.isSound);
  EXPECT_EQ(tree.local, 0);
  EXPECT_EQ((*tree.achievs->wins)[5], 3);
  EXPECT_EQ(tree.career->mission, 12);
  // The single perk is stored as 6 in the first slot, and the four unused slots hold 0.
  EXPECT_EQ(*tree.careerPerks->perks, (std::vector<int>{6, 0, 0, 0, 0}));
  EXPECT_TRUE((*tree.playerPerks->perks)[0].isPerk);
  EXPECT_EQ(tree.aiWaveCounter->maxValue, 9);
  EXPECT_EQ(tree.mode, 0);
}

TEST_F(SavedStateTest, AnEmptiedSlotKeepsItsLastValuesButIsNoLongerInUse) {
  ArrangeKnownBattle(world);
  Save();
  // One perk now stands where there were two: Heal takes slot 0 from Rocket, and slot 1 is left
  // without a perk.
  world.human().perks.perks = {{PerksKinds::Heal, true}};
  world.DestroyAll(world.opponent());
  AchievManager::Instance()->winCounter.wins.clear();
  Save();
  const std::vector<lPlayerPerk>& perks = *RunTree().playerPerks->perks;
  EXPECT_TRUE(perks[0].isPerk);
  EXPECT_EQ(perks[0].kind, static_cast<int>(PerksKinds::Heal));
  EXPECT_FALSE(perks[1].isPerk);
  // Left over from the first save, when Heal was the second perk. A kind therefore means something
  // only while isPerk is true.
  EXPECT_EQ(perks[1].kind, static_cast<int>(PerksKinds::Heal));
  EXPECT_FALSE(perks[1].isActive);
  // Slot 1 belonged to the unit at (2, 5). Its column remains, and only isActive tells that the
  // unit is gone.
  const lUnit& gone = (*RunTree().ai->units)[1];
  EXPECT_FALSE(gone.isActive);
  EXPECT_EQ(gone.x, 2);
  // The wins keep nothing: with the map cleared, all 20 counts are 0 again, including the 3 saved
  // before.
  EXPECT_EQ(*RunTree().achievs->wins, std::vector<int>(20));
}

}  // namespace
