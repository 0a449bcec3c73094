/*
 * Checks the dialogs that show game state: a town, an anomaly, the opponent's counter, a mission
 * and a race. The cases set the state first, open the dialog through the manager and compare its
 * texts, sprites and colours. The town and the counter are read when their dialog opens and not
 * followed afterwards, so a change shows only after another open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/targets/AIManager.h"
#include "core/flow/DifManager.h"
#include "presentation/assets/AssetsManager.h"
#include "presentation/dialogs/PopUpDialogInfo.h"
#include "presentation/layout/Layout.h"
#include "tests/presentation/dialogs/DialogsFixture.h"

namespace {

using K = PopUpDialogKinds;

// The accessors look the dialog up by kind, so a loop that opens it again reads the new contents.
// wave() is a reference to the AI manager's own counter, and writing to it changes the running
// game.
class InfoDialogsTest : public DialogsFixture {
 protected:
  InfoDialogsTest() { world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival); }
  PopUpDialogTown& town() { return Dialog<PopUpDialogTown>(K::Town); }
  PopUpDialogAnomalyInfo& anomaly() { return Dialog<PopUpDialogAnomalyInfo>(K::AnomalyInfo); }
  PopUpDialogAICounter& counter() { return Dialog<PopUpDialogAICounter>(K::AI_Counter); }
  AI_WaveCounter& wave() { return *AIManager::Instance()->waveCounter; }
};

// The level counts from 0 and the population from 1, so level 2 reads 3/5 and level 4 reads 5/5.
// An owner who has not finished capturing the town is shown as a dash.
TEST_F(InfoDialogsTest, ATownShowsItsPopulationOutOfFiveAndItsOwnerOnceHeld) {
  Cell& c = world.cell(2, 2);
  c.place.town = std::make_unique<CellTown>();
  const struct {
    int level;
    Player* owner;
    bool captured;
    const char* population;
    const char* ownerLine;
  } cases[] = {
      {0, nullptr, false, "Population: 1/5", "Owner: -"},
      {2, &world.opponent(), false, "Population: 3/5", "Owner: -"},  // still being taken
      {4, &world.opponent(), true, "Population: 5/5", "Owner: Robots"},
      {1, &world.human(), true, "Population: 2/5", "Owner: Humans"},
  };
  for (const auto& t : cases) {
    c.place.town->level = t.level;
    c.place.town->owner = t.owner;
    c.place.town->isCaptured = t.captured;
    // Opened again without closing in between, so each case also checks that the former contents
    // are replaced.
    dialogs().OpenDialogTownInfo(c);
    EXPECT_EQ(town().tPopulation->text(), t.population);
    EXPECT_EQ(town().tOwner->text(), t.ownerLine);
  }
  // A snapshot: a town that grows meanwhile shows as it was.
  c.place.town->level = 0;
  // The last case left the level at 1, shown as 2/5. A dialog that followed the town would now
  // read 1/5.
  EXPECT_EQ(town().tPopulation->text(), "Population: 2/5");
  EXPECT_TRUE(Open(town()));
}

TEST_F(InfoDialogsTest, AnAnomalyShowsItsLevelOutOfThree) {
  Cell& c = world.cell(1, 3);
  c.place.anomaly = std::make_unique<CellAnomaly>();
  // Tries both ends of the range: the stored level is shown plus one, so 0 reads 1/3 and 2 reads
  // 3/3.
  for (const auto& [level, text] : {std::pair{0, "Level: 1/3"}, std::pair{2, "Level: 3/3"}}) {
    c.place.anomaly->level = level;
    dialogs().OpenDialogAnomalyInfo(c);
    EXPECT_EQ(anomaly().tLevel->text(), text);
  }
}

TEST_F(InfoDialogsTest, TheOpponentsCounterShowsItsLinesInItsStateColour) {
  const AssetsAI& ai = *AssetsManager::Instance()->ai;
  for (int state = 0; state < AssetsAI::kEvilStates; ++state) {
    // After the state come the 7 and 4 that read as 4/7, then the help size of 2 and a level of 0,
    // shown as 1.
    wave() = {state, 7, 4, 2, 0};
    dialogs().OpenAICounter();
    SCOPED_TRACE(state);
    EXPECT_EQ(counter().tEvilState->text(), ai.Get_tAIEvilState(state));
    EXPECT_EQ(counter().sEvilState->sprite(), ai.Get_sAIEvilState(state));
    EXPECT_EQ(counter().tCounter->text(), "Reinforcement: 4/7");
    EXPECT_EQ(counter().tCount->text(), "Help size: 2");
    EXPECT_EQ(counter().tLevel->text(), "Help level: 1");
    for (const engine::UIText* line : {counter().tEvilState, counter().tCounter, counter().tCount, counter().tLevel}) {
      const engine::Color c = ai.Get_cAIEvilState(state);
      // The dialog has only begun to fade in, so its alpha is not yet 1. Setting it to 1 leaves
      // just the colour to compare.
      EXPECT_EQ(line->color.WithAlpha(1), c);
    }
    // The resources line keeps the common text colour whatever the state is.
    EXPECT_EQ(counter().tRes->color.WithAlpha(1), layout::kTextColor);
  }
  // The total is the sum of the two lines under it: 1 from the base and 0 from oil.
  EXPECT_EQ(counter().tRes->text(), "Resources per turn: 1");
  EXPECT_EQ(counter().tResBase->text(), "- base: 1");
  EXPECT_EQ(counter().tResOil->text(), " - from oil: 0");
  // Shown as it was when it opened.
  wave().level = 3;
  Settle();
  // The stored level is 3 by now, so a counter that refreshed itself would read 4.
  EXPECT_EQ(counter().tLevel->text(), "Help level: 1");
}

// Easy lights one skull, Norm two and Hard three, filled from index 0. With Norm, skulls 0 and 1
// are active and skull 2 is not.
TEST_F(InfoDialogsTest, TheMissionInfoNamesTheModeAndLightsASkullPerDifficultyStep) {
  auto& d = Dialog<PopUpDialogMissionInfo>(K::MissionInfo);
  for (const auto& [dif, lit] : {std::pair{DifKinds::Easy, 1}, std::pair{DifKinds::Norm, 2}, std::pair{DifKinds::Hard, 3}}) {
    DifManager::Instance()->Setup(dif);
    dialogs().OpenDialogMissionInfo(GameModes::Survival);
    EXPECT_EQ(d.tGameModeName->text(), "SURVIVAL");
    EXPECT_EQ(d.tWin->text(), "Survive the attacks of enemies (watch the counter).");
    EXPECT_EQ(d.tFail->text(), "Losing base will lead you to defeat.");
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(d.difSkulls->skulls[i]->sprite(), i < lit ? d.difSkulls->sActive : d.difSkulls->sInactive);
    }
  }
}

class RussianInfoDialogsTest : public DialogsFixture {
 protected:
  // The locale has to reach the base constructor, since the world is built there with its
  // language. No battle is set up, as these dialogs need none.
  RussianInfoDialogsTest() : DialogsFixture(Russian()) {}
  static WorldOptions Russian() {
    WorldOptions o;
    o.locale = "ru_RU.UTF-8";
    return o;
  }
};

// Cyrillic letters take two bytes each in UTF-8, so upper-casing that handles only ASCII bytes
// would leave these names as they were.
TEST_F(RussianInfoDialogsTest, NamesAreUpperCasedInEitherLanguage) {
  auto& race = Dialog<PopUpDialogRaceInfo>(K::RaceInfo);
  dialogs().OpenDialogRaceInfo(RaceKinds::Humans);
  EXPECT_EQ(race.tName->text(), "ЛЮДИ");
  // The wording is left open; the check is just that the race has a description.
  EXPECT_FALSE(race.tDescription->text().empty());
  auto& mission = Dialog<PopUpDialogMissionInfo>(K::MissionInfo);
  DifManager::Instance()->Setup(DifKinds::Norm);
  dialogs().OpenDialogMissionInfo(GameModes::Survival);
  EXPECT_EQ(mission.tGameModeName->text(), "ВЫЖИВАНИЕ");
}

}  // namespace
