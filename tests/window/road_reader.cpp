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
//
// Steps 9 and 10 are played alike from STEP 9 on: strike where possible,
// else close in on the nearest enemy, else walk to the top half's cell (2, 3).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/board/Cell.h"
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

int Run(int argc, char** argv) {
  const std::string what = argc > 2 ? argv[2] : "";
  if (argc < 3 || (what == "next" && argc < 4) || (what != "next" && what != "trained")) {
    std::fprintf(stderr, "usage: window_road_reader SAVE trained | SAVE next STEP\n");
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
