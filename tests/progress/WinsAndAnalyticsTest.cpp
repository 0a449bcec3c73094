/*
 * Checks the win counter's tally for each race and the event strings that AnalyticsProcessor hands
 * to its service. Each test builds its own World, whose analytics member collects the events as
 * plain strings to compare. The counter, the mode and the language are reached through singletons,
 * so a test sets them before the call it checks.
 */
#include <gtest/gtest.h>

#include "core/flow/GameModeManager.h"
#include "progress/career/AchievManager.h"
#include "progress/career/AnalyticsProcessor.h"
#include "tests/support/World.h"
#include "text/LangManager.h"

namespace {

TEST(Wins, AreCountedPerRaceOnly) {
  World world;
  AchievWinCounter& counter = AchievManager::Instance()->winCounter;
  EXPECT_TRUE(counter.wins.empty());
  counter.AddWin(RaceKinds::Robots);
  EXPECT_EQ(counter.wins, (std::map<RaceKinds, int>{{RaceKinds::Robots, 1}}));
  counter.AddWin(RaceKinds::Robots);
  // SetWin stores a total instead of adding to one: 7 set here and one AddWin give 8, while Robots
  // keeps the 2 of its own calls.
  counter.SetWin(RaceKinds::Cosmo, 7);
  counter.AddWin(RaceKinds::Cosmo);
  EXPECT_EQ(counter.wins, (std::map<RaceKinds, int>{{RaceKinds::Robots, 2}, {RaceKinds::Cosmo, 8}}));
}

TEST(Analytics, CareerEventsCarryTheMissionNumber) {
  World world;
  AnalyticsProcessor::RegCareerMissionFail(12);
  AnalyticsProcessor::RegCareerMissionWin(41);
  AnalyticsProcessor::RegCareerMissionWin(0);
  EXPECT_EQ(world.analytics.events,
            (std::vector<std::string>{"CareerMissionFail: 12", "CareerMissionWin: 41", "CareerMissionWin: 0"}));
}

TEST(Analytics, SingleBattleEventsNameTheModeInTheCurrentLanguage) {
  struct Case {
    GameModes mode;
    const char* english;
    const char* russian;
  };
  const Case cases[] = {
      {GameModes::Survival, "Survival", "Выживание"}, {GameModes::OilCapture, "Oil capture", "Захват нефти"},
      {GameModes::Tactics, "Tactics", "Тактика"},     {GameModes::Towns, "Cities", "Города"},
      {GameModes::Science, "Anomalies", "Аномалии"},  {GameModes::Tutorial, "Tutorial", "Обучение"},
  };
  World world;
  for (const Case& c : cases) {
    GameModeManager::Instance()->CurrentMode = c.mode;
    // The list is compared whole, so the events of the former mode must go first. Each pass then
    // expects exactly three, two in English and one in Russian.
    world.analytics.events.clear();
    LangManager::Instance()->ChoseLocal(Locals::Eng);
    AnalyticsProcessor::RegTrainingMissionWin();
    AnalyticsProcessor::RegTrainingMissionFail();
    LangManager::Instance()->ChoseLocal(Locals::Rus);
    AnalyticsProcessor::RegTrainingMissionWin();
    EXPECT_EQ(world.analytics.events, (std::vector<std::string>{std::string("TrainingMissionWin: ") + c.english,
                                                                std::string("TrainingMissionFail: ") + c.english,
                                                                std::string("TrainingMissionWin: ") + c.russian}));
  }
}

TEST(Analytics, WithoutAServiceEventsGoNowhere) {
  World world;
  // With the pointer null a call must neither throw nor reach the world's recorder, whose list has
  // to stay empty.
  AnalyticsProcessor::service = nullptr;
  EXPECT_NO_THROW(AnalyticsProcessor::RegCareerMissionWin(3));
  EXPECT_TRUE(world.analytics.events.empty());
}

}  // namespace
