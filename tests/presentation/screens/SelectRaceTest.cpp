// The single-battle selection: the four pages and their fades, the enemy
// page without the player's race, the five modes, the difficulty's arrows,
// the battle it starts, and what a later opening keeps.
#include "presentation/screens/selectrace/SelectRaceScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/DifManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/IAIManager.h"
#include "core/flow/PlayerManager.h"
#include "presentation/pools/PrefabUnitView.h"
#include "tests/presentation/screens/MenusFixture.h"

namespace {

using K = DialogScreenKinds;

// Walks through the selection by tapping its buttons: the player's race, the enemy's race, the
// mode, the difficulty and then the battle. Choose leads one page on and Back one page back. The
// pages reuse the button names, so the same tap on Next means another thing depending on the page
// reached before it. Tests read the state from the selectors inside the prefab, which can be
// looked at even while their page is hidden.
class SelectRaceTest : public MenusFixture {
 protected:
  SelectRaceScreen& select() { return Screen<SelectRaceScreen>(K::SelectRace); }
  SelectRaceScreenPrefab& part() { return *select().prefab; }
  void OpenSelect() {
    world.OpenScreen(K::SelectRace);
    // Gives the opening time to run before a test taps anything.
    Settle();
  }
  // The pages shown, by name.
  std::vector<std::string> Pages() {
    std::vector<std::string> out;
    // The element type is spelled out so that selectors of different types fit in one list. The
    // order is that of the steps, so two pages shown at once would both appear in the result.
    for (engine::Component* p : std::initializer_list<engine::Component*>{part().playerSelector, part().enemySelector,
                                                                          part().modeSelector, part().difSelector}) {
      if (p->gameObject().activeSelf()) out.push_back(p->gameObject().name);
    }
    return out;
  }
  static std::vector<RaceKinds> Kinds(const SelectRaceScreenSelector& s) {
    std::vector<RaceKinds> out;
    for (const sRace* r : s.races) out.push_back(r->kind);
    return out;
  }
  // The figure the page's card shows.
  static const PrefabUnitView* Figure(const SelectRaceScreenSelector& s) {
    // The result is null when the card has no preview and also when the preview holds no unit; the
    // tests use the second to see that a figure was given back.
    for (IViewRaceScreenComp* c : s.raceView->comps) {
      if (auto* preview = dynamic_cast<ViewRaceScreenRacePreview*>(c)) return preview->unit;
    }
    return nullptr;
  }
  // For buttons that change the page: the half second lets the fades finish. The arrows change a
  // value on the same page, so the tests use a bare Tap for them.
  void Press(const char* name) {
    Tap(select(), name);
    Settle(0.5f);
  }
};

TEST_F(SelectRaceTest, OpensOnThePlayersPageAtHumansAndFadesIn) {
  OpenSelect();
  EXPECT_EQ(Pages(), std::vector<std::string>{"PlayerPage"});
  ASSERT_NE(part().playerSelector->curRace, nullptr);
  EXPECT_EQ(part().playerSelector->curRace->kind, RaceKinds::Humans);
  // All seven races are offered here; the enemy page has one fewer.
  EXPECT_EQ(Kinds(*part().playerSelector).size(), 7u);
  ASSERT_NE(Figure(*part().playerSelector), nullptr);
  EXPECT_EQ(Figure(*part().playerSelector)->unitKind, UnitKinds::Humans1);
  EXPECT_EQ(part().smoothly->speed, SelectRaceScreenPrefab::kOpenSpeed);
  EXPECT_EQ(Shown(select(), "Name").GetComponent<engine::UIText>()->text(), "Humans");
}

// Humans is the default choice on the first page and so is left out of this list. Six steps
// through six races must end where they began, which is why Aliens comes last in seen.
TEST_F(SelectRaceTest, TheEnemyPageStartsAtAliensAndCyclesThroughTheSixOthers) {
  OpenSelect();
  Press("Choose");
  EXPECT_EQ(Pages(), std::vector<std::string>{"EnemyPage"});
  SelectRaceScreenSelector& enemy = *part().enemySelector;
  EXPECT_EQ(Kinds(enemy), (std::vector<RaceKinds>{RaceKinds::Aliens, RaceKinds::Monsters, RaceKinds::Robots,
                                                  RaceKinds::Zombiez, RaceKinds::Cosmo, RaceKinds::Atlants}));
  EXPECT_EQ(enemy.curRace->kind, RaceKinds::Aliens);
  EXPECT_EQ(Figure(enemy)->unitKind, UnitKinds::Aliens1);
  EXPECT_EQ(Figure(*part().playerSelector), nullptr) << "the player's card gave its figure back";
  std::vector<RaceKinds> seen;
  for (int i = 0; i < 6; ++i) {
    Tap(select(), "Next");
    seen.push_back(enemy.curRace->kind);
  }
  EXPECT_EQ(seen, (std::vector<RaceKinds>{RaceKinds::Monsters, RaceKinds::Robots, RaceKinds::Zombiez, RaceKinds::Cosmo,
                                          RaceKinds::Atlants, RaceKinds::Aliens}));
  Tap(select(), "Prev");
  EXPECT_EQ(enemy.curRace->kind, RaceKinds::Atlants) << "back past the first wraps to the last";
}

// Choosing twice with different races shows that the enemy list is built anew from all races and
// not cut down a second time.
TEST_F(SelectRaceTest, GoingBackAndChoosingAnotherRaceRebuildsTheEnemyList) {
  OpenSelect();
  // Three steps from Humans pass Aliens and Monsters and stop at Robots.
  Tap(select(), "Next");
  Tap(select(), "Next");
  Tap(select(), "Next");
  ASSERT_EQ(part().playerSelector->curRace->kind, RaceKinds::Robots);
  Press("Choose");
  Press("Back");
  EXPECT_EQ(Pages(), std::vector<std::string>{"PlayerPage"});
  EXPECT_EQ(part().playerSelector->curRace->kind, RaceKinds::Robots) << "the player's race stays where it was";
  EXPECT_EQ(Figure(*part().playerSelector)->unitKind, UnitKinds::Robots1);
  // One step back from Robots makes Monsters the player's race.
  Tap(select(), "Prev");
  Press("Choose");
  const std::vector<RaceKinds> enemies = Kinds(*part().enemySelector);
  // With Monsters chosen, Humans leads the list, Monsters is missing and Robots, left out the
  // first time, is back exactly once.
  EXPECT_EQ(enemies.front(), RaceKinds::Humans);
  EXPECT_EQ(std::count(enemies.begin(), enemies.end(), RaceKinds::Monsters), 0);
  EXPECT_EQ(std::count(enemies.begin(), enemies.end(), RaceKinds::Robots), 1);
}

TEST_F(SelectRaceTest, TheModeArrowsCycleThroughFiveModesWithoutTheTutorial) {
  OpenSelect();
  // Both races are accepted as they stand, since only the mode matters here.
  Press("Choose");
  Press("Choose");
  EXPECT_EQ(Pages(), std::vector<std::string>{"ModePage"});
  SelectRaceScreenGameModeBlock& block = *part().modeSelector->gameMode;
  EXPECT_EQ(block.avModes, (std::vector<GameModes>{GameModes::Survival, GameModes::OilCapture, GameModes::Tactics,
                                                   GameModes::Towns, GameModes::Science}));
  EXPECT_EQ(block.GameMode, GameModes::Survival);
  EXPECT_EQ(block.tGameMode_Name->text(), "SURVIVAL");
  std::vector<GameModes> seen;
  // Five steps through five modes come round to Survival again, and the icon has to follow at each
  // step.
  for (int i = 0; i < 5; ++i) {
    Tap(select(), "Next");
    seen.push_back(block.GameMode);
    EXPECT_EQ(block.iconGameMode->sprite().path, GameModeManager::Instance()->assets->GetIcon(block.GameMode).path);
  }
  EXPECT_EQ(seen, (std::vector<GameModes>{GameModes::OilCapture, GameModes::Tactics, GameModes::Towns,
                                          GameModes::Science, GameModes::Survival}));
  Tap(select(), "Prev");
  EXPECT_EQ(block.GameMode, GameModes::Science);
  EXPECT_EQ(block.tGameMode_DescrWin->text(),
            GameModeManager::Instance()->dictionary->GetGameMode(GameModes::Science).DescrWin());
  // A mode outside the list steps to its first or its last.
  block.GameMode = GameModes::Tutorial;
  block.ShowNext();
  EXPECT_EQ(block.GameMode, GameModes::Survival);
  // ShowNext has just moved the block back into its list, so the outside mode must be set again
  // before trying the other direction.
  block.GameMode = GameModes::Tutorial;
  block.ShowPrev();
  EXPECT_EQ(block.GameMode, GameModes::Science);
}

// Unlike the race and mode arrows, these do not wrap: the arrow at either end is hidden. The table
// sets each level directly, and the taps afterwards check the same limits through the buttons.
TEST_F(SelectRaceTest, TheDifficultyArrowsStopAtEasyAndHard) {
  OpenSelect();
  Press("Choose");
  Press("Choose");
  Press("Choose");
  EXPECT_EQ(Pages(), std::vector<std::string>{"DifficultyPage"});
  SelectRaceScreenDifModeBlock& block = *part().difSelector->dif;
  const struct {
    DifKinds dif;
    bool prev, next;
    int lit;
    const char* name;
  } cases[] = {{DifKinds::Norm, true, true, 2, "Normal"},
               {DifKinds::Easy, false, true, 1, "Easy"},
               {DifKinds::Hard, true, false, 3, "Hard"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    block.SetupDif(static_cast<int>(c.dif));
    EXPECT_EQ(block.buttonPrev->activeSelf(), c.prev);
    EXPECT_EQ(block.buttonNext->activeSelf(), c.next);
    int lit = 0;
    // Adds 1 for each skull that carries the active picture, so Easy, Norm and Hard give 1, 2 and
    // 3.
    for (engine::PictureGraphic* s : block.skulls->skulls) lit += s->sprite().path == block.skulls->sActive.path;
    EXPECT_EQ(lit, c.lit);
    EXPECT_EQ(block.textDif->text(), c.name);
    EXPECT_EQ(block.textDif->color, DifManager::Instance()->assets->GetColor(c.dif));
  }
  // The table ended at Hard, where Next is hidden, so the block goes back to Norm before the
  // tapping begins.
  block.SetupDif(static_cast<int>(DifKinds::Norm));
  Tap(select(), "Next");
  EXPECT_EQ(block.CurDif, DifKinds::Hard);
  EXPECT_FALSE(IsShown(select(), "Next"));
  // Two steps down from Hard: first Norm, then Easy.
  Tap(select(), "Prev");
  Tap(select(), "Prev");
  EXPECT_EQ(block.CurDif, DifKinds::Easy);
  EXPECT_FALSE(IsShown(select(), "Prev"));
}

// Every page is moved off its default, so a choice that got lost on the way would show up as the
// default in the checks below.
TEST_F(SelectRaceTest, TheDifficultyStartsTheChosenBattleOnTheMap) {
  OpenSelect();
  Tap(select(), "Next");  // Aliens
  Press("Choose");
  // With Aliens taken by the player the enemy list begins at Humans, so one step gives Monsters.
  Tap(select(), "Next");  // Monsters
  Press("Choose");
  Tap(select(), "Next");  // OilCapture
  Press("Choose");
  Tap(select(), "Next");  // Hard
  EXPECT_FALSE(Current(K::Map)) << "not before the fade-out";
  Tap(select(), "Start");
  Settle(0.5f);
  EXPECT_TRUE(Current(K::Map));
  EXPECT_TRUE(GameManager::Instance()->IsActiveGame());
  // Each choice ends up in a different manager: the two races with the player and the AI, the mode
  // and its type with GameModeManager, the level with DifManager.
  EXPECT_EQ(PlayerManager::Instance()->player->race.RaceKind(), RaceKinds::Aliens);
  EXPECT_EQ(IAIManager::Instance()->player->race.RaceKind(), RaceKinds::Monsters);
  EXPECT_EQ(GameModeManager::Instance()->CurrentMode, GameModes::OilCapture);
  EXPECT_EQ(GameModeManager::Instance()->gameModeType, GameModeTypes::OneBattle);
  EXPECT_EQ(DifManager::Instance()->curDif->kind, DifKinds::Hard);
  EXPECT_EQ(Figure(*part().enemySelector), nullptr) << "closing the screen gives the figures back";
  EXPECT_EQ(Figure(*part().playerSelector), nullptr);
}

TEST_F(SelectRaceTest, ReopeningShowsHumansButKeepsTheModeAndDifficulty) {
  OpenSelect();
  // The player's race is moved to Aliens, so that finding Humans later proves a reset.
  Tap(select(), "Next");
  Press("Choose");
  Press("Choose");
  Tap(select(), "Next");
  Tap(select(), "Next");  // Tactics
  Press("Choose");
  Tap(select(), "Prev");  // Easy
  Tap(select(), "Start");
  Settle(0.5f);
  ASSERT_TRUE(Current(K::Map));

  // Going by way of the menu makes the next opening a fresh one after a battle.
  world.OpenScreen(K::MainMenu);
  OpenSelect();
  EXPECT_EQ(Pages(), std::vector<std::string>{"PlayerPage"});
  EXPECT_EQ(part().playerSelector->curRace->kind, RaceKinds::Humans);
  // The mode and difficulty pages are hidden at this point, so their values are read from the
  // selectors.
  EXPECT_EQ(part().modeSelector->CurGameMode(), GameModes::Tactics);
  EXPECT_EQ(part().difSelector->CurDif(), DifKinds::Easy);
}

TEST_F(SelectRaceTest, EachPageGoesBackOneStepAndTheFirstToTheMenu) {
  OpenSelect();
  Press("Choose");
  Press("Choose");
  Press("Choose");
  // What each Back should show, starting from the difficulty page; a fourth one leaves the screen.
  const std::vector<std::string> back[] = {{"ModePage"}, {"EnemyPage"}, {"PlayerPage"}};
  for (const auto& expected : back) {
    Press("Back");
    EXPECT_EQ(Pages(), expected);
  }
  Press("Back");
  EXPECT_TRUE(Current(K::MainMenu));
}

TEST_F(SelectRaceTest, ThePerksButtonShowsFromTheFirstRank) {
  // The rank is set before each opening, and the screen is opened again for the second one. The
  // loop ends at rank 1, which leaves the Perks button visible for the tap below.
  for (int rank : {0, 1}) {
    career().curRank = rank;
    OpenSelect();
    EXPECT_EQ(IsShown(select(), "Perks"), rank > 0) << rank;
  }
  world.sounds.played.clear();
  Tap(select(), "Perks");
  Settle();
  EXPECT_TRUE(DialogOpen(PopUpDialogKinds::ChosePerk)) << "a perk is due at rank 1";
  EXPECT_EQ(Played(Sounds::Click), 1);
}

}  // namespace
