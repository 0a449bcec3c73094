/*
 * Checks what setting up a game mode installs in the shared managers: the current mode, the AI
 * type, the win conditions, the action gate, the wave generator and the bonus list. A table holds
 * the expected result for each tested mode, and one loop runs the setup and compares every field.
 * The tests that go through the managers create a World first and then read the singletons. The
 * others call the factories directly, with values inside and outside the enums.
 */
#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "ai/targets/AIManager.h"
#include "core/flow/BonusManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/modes/LevelBuilders.h"
#include "tests/support/World.h"

namespace {

using B = BonusKinds;

// One row of expectations. The wave generator is kept as a std::type_index because std::type_info
// cannot be copied, while the index can be stored in the table and compared with ==.
struct ModeSetupCase {
  GameModes mode;
  AI_Types ai;
  WinConditionsKinds win;
  bool tutorialGate;
  std::type_index waveGenerator;
  bool bonusesOn;
  // Compared as a whole vector, so the order of the bonuses counts as well as their presence.
  std::vector<BonusKinds> bonuses;
};

// Survival alone offers Resources, and Science alone offers the Science bonus and leaves NewUnit
// out among the modes with bonuses on. Tutorial is the one row with the tutorial gate, and the one
// with bonuses off and an empty list.
const ModeSetupCase kModeSetups[] = {
    {GameModes::Survival, AI_Types::Survival, WinConditionsKinds::Survival, false, typeid(WaveGeneratorSurvive),
     true, {B::Heal, B::NewUnit, B::Resources, B::Upgrade}},
    {GameModes::OilCapture, AI_Types::OilCapture, WinConditionsKinds::OilCapture, false,
     typeid(WaveGeneratorOilCapture), true, {B::Heal, B::NewUnit, B::Upgrade}},
    {GameModes::Tutorial, AI_Types::Tutorial, WinConditionsKinds::Tutorial, true, typeid(WaveGeneratorTutorial),
     false, {}},
    {GameModes::Tactics, AI_Types::Tactics, WinConditionsKinds::Tactics, false, typeid(WaveGeneratorTactics), true,
     {B::Heal, B::NewUnit, B::Upgrade}},
    {GameModes::Towns, AI_Types::Towns, WinConditionsKinds::Towns, false, typeid(WaveGeneratorTowns), true,
     {B::Heal, B::NewUnit, B::Upgrade}},
    {GameModes::Science, AI_Types::Science, WinConditionsKinds::Science, false, typeid(WaveGeneratorScience), true,
     {B::Heal, B::Upgrade, B::Science}},
};

TEST(GameModeSetup, EachModeGetsItsRulesOpponentAndBonuses) {
  for (const ModeSetupCase& c : kModeSetups) {
    World world;
    GameModeManager& modes = *GameModeManager::Instance();
    modes.Setup(c.mode, GameModeTypes::Career);
    SCOPED_TRACE(static_cast<int>(c.mode));

    EXPECT_EQ(modes.CurrentMode, c.mode);
    EXPECT_EQ(modes.gameModeType, GameModeTypes::Career);
    EXPECT_EQ(AIManager::Instance()->targetsFinder.AI_Type, c.ai);
    LevelManager& level = *LevelManager::Instance();
    // ASSERT ends the test on a null pointer, since the lines below dereference all three.
    ASSERT_TRUE(level.winConditions && level.levelActionsProcessor && level.waveGenerator);
    EXPECT_EQ(level.winConditions->kind, c.win);
    // Bound to a reference so that typeid reports the class of the object; applied to the pointer
    // it would report the pointer's type.
    ILevelActionsProcessor& gate = *level.levelActionsProcessor;
    EXPECT_EQ(typeid(gate) == typeid(LevelActionsProcessorTutorial), c.tutorialGate);
    ILevelWaveGenerator& waves = *level.waveGenerator;
    EXPECT_EQ(std::type_index(typeid(waves)), c.waveGenerator);
    const BonusGenerationProcessor& gen = *BonusManager::Instance()->generationProcessor;
    EXPECT_EQ(gen.IsActive, c.bonusesOn);
    EXPECT_EQ(gen.avBonuses, c.bonuses);
  }
}

TEST(GameModeSetup, EveryBattleGetsFreshRuleObjects) {
  World world;
  GameModeManager& modes = *GameModeManager::Instance();
  LevelManager& level = *LevelManager::Instance();
  modes.Setup(GameModes::Survival, GameModeTypes::OneBattle);
  // Held here, so the next ones cannot reuse their memory.
  auto win = std::move(level.winConditions);
  auto gate = std::move(level.levelActionsProcessor);
  auto waves = std::move(level.waveGenerator);
  // Same mode and same type again: the setup must build new objects even though nothing about the
  // choice has changed.
  modes.Setup(GameModes::Survival, GameModeTypes::OneBattle);
  EXPECT_NE(level.winConditions.get(), win.get());
  EXPECT_NE(level.levelActionsProcessor.get(), gate.get());
  EXPECT_NE(level.waveGenerator.get(), waves.get());
  EXPECT_EQ(modes.gameModeType, GameModeTypes::OneBattle);
}

TEST(GameModeSetup, FactoriesGiveNothingOutsideTheirEnumAndTheLevelFactoryFallsBack) {
  EXPECT_EQ(WinConditionsFactory::GetWinConditions(static_cast<WinConditionsKinds>(6)), nullptr);
  EXPECT_EQ(LevelActionsProcessorFactory::GetLevelActionsProcessor(static_cast<LevelActionsProcessorKinds>(2)),
            nullptr);
  EXPECT_EQ(WaveFactory::GetLevelWaveGenerator(static_cast<WaveKinds>(-1)), nullptr);

  // 17 lies outside the strategies, yet the caller still gets a builder, the Survival one, where
  // the three factories above return null.
  auto outside = LevelFactory::GetBuilder(static_cast<LevelBuildStrategy>(17));
  auto tutorial = LevelFactory::GetBuilder(LevelBuildStrategy::Tutorial);
  auto tactics = LevelFactory::GetBuilder(LevelBuildStrategy::Tactics);
  EXPECT_NE(dynamic_cast<LevelBuilderSurvive*>(outside.get()), nullptr);
  EXPECT_NE(dynamic_cast<LevelBuilderTutorial*>(tutorial.get()), nullptr);
  EXPECT_NE(dynamic_cast<LevelBuilderTactics*>(tactics.get()), nullptr);
}

TEST(GameModeSetup, TheSelectionScreenOffersFiveModesInTableOrder) {
  World world;
  const GameModesDict& dict = *GameModeManager::Instance()->dictionary;
  std::vector<GameModes> offered;
  // Walking dict.order keeps the table's sequence, so the comparison below checks both the menu
  // flag and the order. Tutorial must not appear.
  for (GameModes m : dict.order) {
    if (dict.GetGameMode(m).isShowInMenu) offered.push_back(m);
  }
  EXPECT_EQ(offered, (std::vector<GameModes>{GameModes::Survival, GameModes::OilCapture, GameModes::Tactics,
                                             GameModes::Towns, GameModes::Science}));
  // This flag is separate from the bonus list: Tactics has it off and still offers the NewUnit
  // bonus.
  EXPECT_FALSE(dict.GetGameMode(GameModes::Tactics).isAvNewPlayerUnits);
}

TEST(LevelWaveGenerator, SavesNothingAndIgnoresSavedParameters) {
  auto waves = WaveFactory::GetLevelWaveGenerator(WaveKinds::Survival);
  // Two saved values go in and none come out, so this generator carries no state from a save to
  // the next one.
  waves->Setup({1.0f, 2.0f});
  EXPECT_TRUE(waves->GetParsForSave().empty());
}

}  // namespace
