/*
 * Checks the save file itself and the moments at which it is written and read. The tests compare
 * raw bytes, the tree read back and the plain XML, and follow a battle whose start and end save
 * without being asked. The fixture turns the flow recorder off so that the real progress services
 * do the work; one test outside it keeps the recorder on and expects no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/PlayerManager.h"
#include "progress/career/AchievManager.h"
#include "progress/career/CareerManager.h"
#include "progress/save/SaveManager.h"
#include "progress/save/XmlMapping.h"
#include "tests/progress/SavedGame.h"
#include "tests/support/World.h"

namespace {

// Returns the file as it lies on disk, read in binary so that no line ends are changed. A missing
// file gives an empty string, which is why the caller checks for that first.
std::string FileBytes() {
  std::ifstream in(SaveManager::Instance()->saveProcessor->dataPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool HasFile() { return std::filesystem::exists(SaveManager::Instance()->saveProcessor->dataPath); }

class SaveManagerTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so each one gets its own World.
  World world{{.recordFlow = false}};
};

TEST_F(SaveManagerTest, ReadsBackTheTreeItSavedAndSavesTheSameBytesTwice) {
  world.StartBattle(GameModes::Towns, GameModeTypes::Career, DifKinds::Easy, RaceKinds::Aliens, RaceKinds::Zombiez);
  const std::string first = FileBytes();
  ASSERT_FALSE(first.empty());
  std::optional<lGameState> read = ReadSave();
  ASSERT_TRUE(read);
  // Comparing the written XML covers every mapped field at once, without an equality operator for
  // the records.
  EXPECT_EQ(XmlMapping::Write(*read), XmlMapping::Write(RunTree()));
  EXPECT_EQ(read->mode, static_cast<int>(GameModes::Towns));
  EXPECT_FALSE(read->level->wavePars);

  SaveManager::Instance()->Save();
  EXPECT_EQ(FileBytes(), first);
  // A change of one in a single value must reach the file. This also shows that the equal bytes
  // above do not come from a Save that writes nothing.
  world.human().energy.cur += 1;
  SaveManager::Instance()->Save();
  EXPECT_NE(FileBytes(), first);
}

TEST_F(SaveManagerTest, AMissingElementKeepsTheValueTheRecordIsMadeWith) {
  world.StartBattle(GameModes::Survival);
  // Any value other than -1 would do: the -1 expected below can then come from the default and not
  // from the save.
  world.opponent().units.lastKilledUnitLevel = 2;
  SaveManager::Instance()->Save();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(PlainSave().c_str()));
  pugi::xml_node root = doc.child("lGameState");
  for (const char* path : {"ai/lastKilledUnit", "bonuses/bonusProbs", "careerPerks/perks", "playerPerks/perks",
                           "player/units", "turn", "aiWaveCounter", "towns"}) {
    pugi::xml_node node = root.select_node(path).node();
    // Stops if a path no longer matches, for example after an element was renamed; otherwise
    // nothing would be removed and the case would test nothing. No path lies inside another, so
    // each is still there when its turn comes.
    ASSERT_TRUE(node) << path;
    node.parent().remove_child(node);
  }
  std::ostringstream text;
  doc.save(text);
  const std::optional<lGameState> read = XmlMapping::Read<lGameState>(text.str());
  ASSERT_TRUE(read);
  // Two kinds of default follow. Some members start with a value, such as -1 or ten zeros, while
  // units, aiWaveCounter and towns start empty and stay so.
  EXPECT_EQ(read->ai->lastKilledUnit, -1);
  EXPECT_EQ(read->bonuses->bonusProbs, std::vector<int>(10));
  EXPECT_EQ(read->careerPerks->perks, std::vector<int>(5));
  EXPECT_EQ(read->playerPerks->perks->size(), 5u);
  EXPECT_FALSE(read->player->units);
  EXPECT_EQ(read->turn, 0);
  EXPECT_FALSE(read->aiWaveCounter);
  EXPECT_FALSE(read->towns);
  EXPECT_EQ(read->mode, static_cast<int>(GameModes::Survival));
}

TEST_F(SaveManagerTest, AGameWithTheProgressManagersSavesCountsWinsAndReportsByItself) {
  // Starting from mission 3 tells the two numbers apart: the report names the mission just won, 3,
  // while the career and the file move on to 4.
  CareerManager::Instance()->career.curMission = 3;
  world.StartBattle(GameModes::OilCapture, GameModeTypes::Career, DifKinds::Easy, RaceKinds::Humans,
                    RaceKinds::Aliens);
  EXPECT_TRUE(HasFile());
  EXPECT_EQ(ReadSave()->gameState, static_cast<int>(GameStates::PlayerTurn));

  GameManager::Instance()->winLoseProcessor->ProcessWin();
  EXPECT_EQ(AchievManager::Instance()->winCounter.wins, (std::map<RaceKinds, int>{{RaceKinds::Humans, 1}}));
  EXPECT_EQ(world.analytics.events, std::vector<std::string>{"CareerMissionWin: 3"});
  EXPECT_EQ(CareerManager::Instance()->career.curMission, 4);
  const std::optional<lGameState> saved = ReadSave();
  EXPECT_EQ(saved->gameState, 0);
  EXPECT_EQ(saved->career->mission, 4);
  EXPECT_EQ((*saved->achievs->wins)[0], 1);
  // The recorder must have seen none of these calls, since the real services took them. Counts are
  // not negative, so a sum of 0 means each is 0.
  EXPECT_EQ(world.flow.Count("Save") + world.flow.Count("AddWin 0") + world.flow.Count("OnMissionWin"), 0);

  world.StartBattle(GameModes::Tactics);
  GameManager::Instance()->winLoseProcessor->ProcessFail();
  // A battle started with the mode alone is reported as a training mission, under the name of the
  // mode and not a mission number.
  EXPECT_EQ(world.analytics.events.back(), "TrainingMissionFail: Tactics");
}

TEST(SaveManagerWiring, TheFlowRecorderStillStandsInForTheProgressServices) {
  World world;
  world.StartBattle(GameModes::Survival);
  GameManager::Instance()->winLoseProcessor->ProcessWin();
  // One save for the start of the battle and one for the win.
  EXPECT_EQ(world.flow.Count("Save"), 2);
  EXPECT_EQ(world.flow.Count("AddWin 0"), 1);
  EXPECT_EQ(world.flow.Count("TrainingMissionWin"), 1);
  EXPECT_FALSE(HasFile());
  EXPECT_TRUE(AchievManager::Instance()->winCounter.wins.empty());
}

TEST_F(SaveManagerTest, LoadWithoutAFileKeepsTheFirstRunAndFinishes) {
  int finished = 0;
  // The callback must run even with nothing to load, and before Load returns, as the count is
  // checked on the next line.
  SaveManager::Instance()->Load([&finished] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(world.sounds.isSound);
  EXPECT_EQ(DescribeProgress(), "sound 1 rank 0 exp 0 mission 0 perks wins");
  EXPECT_EQ(GameManager::Instance()->state, GameStates::NoGame);
  EXPECT_FALSE(HasFile());
}

TEST_F(SaveManagerTest, LoadTurnsTheSoundOffWhenItWasSavedOff) {
  world.sounds.isSound = false;
  SaveManager::Instance()->Save();
  world.Restart(2);
  EXPECT_FALSE(world.sounds.isSound);
  // The second round goes the other way, from a file that holds off to one that holds on, so the
  // newer save must win over the older.
  world.sounds.isSound = true;
  SaveManager::Instance()->Save();
  world.Restart(3);
  EXPECT_TRUE(world.sounds.isSound);
}

}  // namespace
