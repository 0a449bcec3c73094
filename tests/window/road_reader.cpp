// Reads the game's save file for the real-window test, through the game's own
// save manager in a headless copy of the game (the file itself is copied, so
// the running game's folder is never written):
//
//   window_road_reader SAVE trained     IsTrainFinished 0|1
//   window_road_reader SAVE next STEP   the tutorial step's action on the
//                                       saved board, as the window plays it:
//     new X Y          drag the new-unit slot onto cell (X, Y)
//     drag X0 Y0 X1 Y1 drag the unit on (X0, Y0) onto (X1, Y1)
//     tap X Y          tap the unit on (X, Y)
//     skip             press the turn button
//     done             the tutorial is finished: nothing to play
//     none             the step offers nothing on this board
//   window_road_reader SAVE board [N]   the saved battle, as the window shows it:
//     battle STATE MODE ENERGY MAX NEWUNITS SCIENCES
//                      the game state and mode (their numbers), the human's
//                      energy and the energy a new unit needs, 1 when the mode
//                      sells new units, the number of the opponent's sciences
//     cell X Y WHAT    for each cell: one word for what is drawn on it (the
//                      unit, its power and charge, the bonus, the site)
//                                       and with N, last, the battles road's
//                                       Nth action on it: a new unit when one
//                                       can be bought, else the kinds in turn:
//     new X Y | drag X0 Y0 X1 Y1 KIND | skip | none
//
// Steps 9 and 10 are played alike from STEP 9 on: strike where possible,
// else close in on the nearest enemy, else walk to the top half's cell (2, 3).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/board/Cell.h"
#include "core/board/MapGrid.h"
#include "core/board/GridGeometry.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/PlayerManager.h"
#include "core/units/Unit.h"
#include "core/players/Player.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Manager.h"
#include "presentation/GameScene.h"
#include "presentation/tutorial/TutorialManager.h"
#include "progress/save/SaveManager.h"
#include "progress/state/SavedStateCheck.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using HK = HumanActionKind;

constexpr int kLastStep = 10;

// The legal action of `kind` that scores lowest (the first on a tie).
int Say(const char* line) {
  std::puts(line);
  return 0;
}

void Print(const HumanAction& a) {
  switch (a.kind) {
    case HK::NewUnit: std::printf("new %d %d\n", a.cell->x(), a.cell->y()); return;
    case HK::Skip: std::printf("skip\n"); return;
    default:
      std::printf("drag %d %d %d %d\n", a.unit->place.cell->x(), a.unit->place.cell->y(), a.cell->x(), a.cell->y());
  }
}

int Next(int step) {
  TutorialStepsProcessor& steps = TutorialManager::Instance()->processor;
  const bool enemies = !UnitOwnerCommands::OpponentSide()->units.units.empty();
  if (step >= 9) step = enemies ? kLastStep : 9;
  // The step's gate as the running game has it; its board set-up is already
  // in the save.
  steps.IsFinished = false;
  steps.curStep = steps.factory.steps.at(step).get();

  if (step == 2) {
    const std::vector<UnitPtr>& mine = UnitOwnerCommands::HumanSide()->units.units;
    if (mine.empty()) return Say("none");
    std::printf("tap %d %d\n", mine.front()->place.cell->x(), mine.front()->place.cell->y());
    return 0;
  }
  std::optional<HumanAction> a;
  switch (step) {
    case 0: a = LowestLegal(HK::NewUnit, [](const HumanAction& x) { return DistanceTo(x, 2, 0); }); break;
    case 1: a = LowestLegal(HK::Move); break;
    case 3: a = LowestLegal(HK::Skip); break;
    case 4: a = LowestLegal(HK::Merge); break;
    case 5:
    case 8: a = LowestLegal(HK::Attack); break;
    case 6: a = LowestLegal(HK::Heal); break;
    case 7: a = LowestLegal(HK::Bonus); break;
    case 9: a = LowestLegal(HK::Move, [](const HumanAction& x) { return DistanceTo(x, 2, 3); }); break;
    default:
      a = LowestLegal(HK::Attack);
      if (!a) a = LowestLegal(HK::Move, DistanceToNearestEnemy);
      if (!a) a = LowestLegal(HK::Skip);
  }
  if (!a) return Say("none");
  Print(*a);
  return 0;
}

// One word for what a cell shows: who stands there (side, level, the power
// drawn on it, spent or not), the bonus lying there and the site with its
// holder and countdown. Two cells that read alike are drawn alike.
std::string CellWord(const Cell& c) {
  const Player* human = UnitOwnerCommands::HumanSide();
  const auto side = [human](const Player* p) { return p == nullptr ? 'n' : p == human ? 'h' : 'o'; };
  std::string w;
  if (const UnitPtr& u = c.place.unit) {
    w += side(u->props.Owner());
    w += std::to_string(u->props.Level()) + "p" + std::to_string(u->power.Power());
    w += u->charge.IsCharged() ? "c" : u->charge.IsSkippedTurn() ? "k" : "s";
  } else {
    w += "-";
  }
  if (c.place.HasBonus()) w += "/b" + std::to_string(static_cast<int>(c.place.bonus));
  if (const auto& d = c.place.oilDerrick) {
    w += std::string("/d") + side(d->owner) + std::to_string(d->stepsTillCapture) + (d->isCaptured ? "c" : "");
  }
  if (const auto& t = c.place.town) {
    w += std::string("/t") + std::to_string(t->level) + side(t->owner) + std::to_string(t->stepsTillCapture) +
         (t->isCaptured ? "c" : "");
  }
  if (const auto& a = c.place.anomaly) {
    w += std::string("/a") + std::to_string(a->level) + side(a->owner) + std::to_string(a->stepsTillCapture);
  }
  return w;
}

int Board() {
  const Player& human = *PlayerManager::Instance()->player;
  std::printf("battle %d %d %d %d %d %d\n", static_cast<int>(GameManager::Instance()->state),
              static_cast<int>(GameModeManager::Instance()->CurrentMode), human.energy.cur, human.energy.Max(),
              GameModeManager::Instance()->GetCurGameMode().isAvNewPlayerUnits ? 1 : 0,
              UnitOwnerCommands::OpponentSide()->scienceCollection.GetCurSciencesCount());
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    std::printf("cell %d %d %s\n", c->x(), c->y(), CellWord(*c).c_str());
  }
  return 0;
}

const char* KindName(HK kind) {
  switch (kind) {
    case HK::Move: return "Move";
    case HK::Merge: return "Merge";
    case HK::Attack: return "Attack";
    case HK::Heal: return "Heal";
    case HK::Bonus: return "Bonus";
    case HK::NewUnit: return "NewUnit";
    case HK::Skip: return "Skip";
  }
  return "?";
}

// A new unit whenever one can be bought (every purchase is a drag from the
// slot to look at); otherwise the kinds of action by turns, from the Nth,
// and among those of a kind the Nth in turn.
int Play(int n) {
  if (GameManager::Instance()->state != GameStates::PlayerTurn) return Say("none");
  std::vector<HumanAction> legal = RandomHuman(0).LegalActions();
  // Where the mode sells no units the slot is not shown: no finger buys one.
  if (!GameModeManager::Instance()->GetCurGameMode().isAvNewPlayerUnits) {
    std::erase_if(legal, [](const HumanAction& a) { return a.kind == HK::NewUnit; });
  }
  const auto of = [&legal](HK kind) {
    std::vector<HumanAction> out;
    for (const HumanAction& a : legal) {
      if (a.kind == kind) out.push_back(a);
    }
    return out;
  };
  std::vector<HumanAction> picks = of(HK::NewUnit);
  const HK kinds[] = {HK::Attack, HK::Move, HK::Merge, HK::Heal, HK::Bonus};
  for (std::size_t i = 0; i < std::size(kinds) && picks.empty(); ++i) {
    picks = of(kinds[(static_cast<std::size_t>(n) + i) % std::size(kinds)]);
  }
  if (picks.empty()) return Say("skip");
  const HumanAction& a = picks[static_cast<std::size_t>(n) % picks.size()];
  if (a.kind == HK::NewUnit) {
    std::printf("new %d %d\n", a.cell->x(), a.cell->y());
  } else {
    std::printf("drag %d %d %d %d %s\n", a.unit->place.cell->x(), a.unit->place.cell->y(), a.cell->x(), a.cell->y(),
                KindName(a.kind));
  }
  return 0;
}

int Run(int argc, char** argv) {
  const std::string what = argc > 2 ? argv[2] : "";
  if (argc < 3 || (what == "next" && argc < 4) || (what != "next" && what != "trained" && what != "board")) {
    std::fprintf(stderr, "usage: window_road_reader SAVE trained | SAVE next STEP | SAVE board [N]\n");
    return 2;
  }
  const std::filesystem::path save = argv[1];
  if (!std::filesystem::is_regular_file(save)) {
    std::fprintf(stderr, "window_road_reader: no save file at %s\n", save.c_str());
    return 1;
  }
  // The game's scene on this machine's device key, which the file is
  // enciphered with, over a copy of the file.
  TempFolder data;
  std::filesystem::copy_file(save, data.path() / "save.xml");
  auto device = std::make_unique<engine::FakeDevice>();
  device->dataPath = data.path();
  device->identifier = engine::DesktopDevice().DeviceUniqueIdentifier();
  engine::Engine engine(std::move(device));
  const GameScene game = BuildGameScene(engine.scene(), {.addAIManager = {}, .startLoading = false});
  for (engine::IManager* m : game.managersBlock->GetComponentsInChildren<engine::IManager>(true)) m->Initialize();
  SaveManager& saves = *SaveManager::Instance();
  const std::optional<lGameState> saved = saves.saveProcessor->GetSave<lGameState>();
  if (!saved) throw std::runtime_error("the save file does not read back");
  saves.loader.Load(*saved);
  if (what == "trained") {
    std::printf("IsTrainFinished %d\n", TutorialManager::Instance()->IsTrainFinished() ? 1 : 0);
    return 0;
  }
  if (what == "board") {
    // A battle of any mode but the tutorial's is rebuilt by the restore.
    if (!SavedStateCheck::CanRebuildBattle(*saved)) throw std::runtime_error("the save holds no battle");
    Board();
    return argc > 3 ? Play(std::stoi(argv[3])) : 0;
  }
  const int step = std::stoi(argv[3]);
  if (step < 0 || step > kLastStep) throw std::runtime_error("no tutorial step " + std::string(argv[3]));
  if (TutorialManager::Instance()->IsTrainFinished()) return Say("done");
  // A tutorial battle is not rebuilt at start-up; here it is, to be read.
  if (!SavedStateCheck::CanRebuildBattle(*saved)) throw std::runtime_error("the save holds no battle");
  saves.loader.LoadBattle(*saved);
  return Next(step);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_road_reader: %s\n", e.what());
    return 1;
  }
}
