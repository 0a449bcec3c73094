#include "core/modes/SiteLevelBuilders.h"

#include <memory>
#include <vector>

#include "core/board/GridGeometry.h"
#include "core/flow/DifManager.h"
#include "core/flow/UnitsManager.h"
#include "core/players/Player.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/units/UnitOwnerCommands.h"

namespace {

constexpr int kOilSurfaceCount = 3;
constexpr int kTownsSurfaceCount = 4;
// The level of every town and anomaly a site board starts with.
constexpr int kStartSiteLevel = 2;

using S = SurfaceKinds;

template <class Pred>
std::vector<Cell*> RowCells(int row, Pred pred) {
  std::vector<Cell*> out;
  for (Cell* c : GridGeometry::Grid().cellsList) {
    if (c->y() == row && pred(*c)) out.push_back(c);
  }
  return out;
}

template <class Site>
bool IsNearSite(const Cell& cell, std::unique_ptr<Site> CellPlace::*field) {
  for (const Cell* n : GridGeometry::GetNeighs(cell, 1)) {
    if (n->place.*field) return true;
  }
  return false;
}

bool Is(const Cell& c, SurfaceKinds s) { return c.surf.surface == s; }

void PlaceDefenders() {
  Player& opponent = *UnitOwnerCommands::OpponentSide();
  for (int i = 0; i < CommandsDif::Cur().startOilCaptureDefenders; ++i) {
    if (Cell* c = GridGeometry::GetFreeCell(Settings::gridY - 1)) {
      UnitsManager::Instance()->builder->CreateUnit(opponent, 0, *c);
    }
  }
}

// Away from other derricks on Ground, else on Mountains, else anywhere on
// Ground or Mountains of the row.
void GenerateDerrick(int row) {
  Cell* c = nullptr;
  for (SurfaceKinds s : {S::Ground, S::Mountains}) {
    c = GridGeometry::PickRandom(
        RowCells(row, [s](const Cell& x) { return Is(x, s) && !IsNearSite(x, &CellPlace::oilDerrick); }));
    if (c) break;
  }
  if (!c) c = GridGeometry::PickRandom(RowCells(row, [](const Cell& x) { return Is(x, S::Ground) || Is(x, S::Mountains); }));
  if (c) c->place.CreateDerrick();
}

// On Ground away from other towns, or not at all. A town given an owner
// starts held by it.
Cell* GenerateTown(int row, Player* owner) {
  Cell* c = GridGeometry::PickRandom(
      RowCells(row, [](const Cell& x) { return Is(x, S::Ground) && !IsNearSite(x, &CellPlace::town); }));
  if (!c) return nullptr;
  c->place.CreateTown();
  CellTown& town = *c->place.town;
  town.level = kStartSiteLevel;
  if (owner) {
    town.owner = owner;
    town.isCaptured = true;
  }
  return c;
}

void PlaceAnomaly(Cell& cell, SurfaceKinds newSurface) {
  cell.surf.Setup(newSurface);
  ScienceCommandsProcessor::CreateAnomaly(cell, kStartSiteLevel);
}

// On a free cell away from other anomalies, trying the surfaces in order (a
// Mountains cell is levelled to Ground, Water filled to Forest), else on any
// free Ground or Mountains cell of the row.
void GenerateAnomaly(int row) {
  struct Try {
    SurfaceKinds from, to;
  };
  static constexpr Try kTries[] = {
      {S::Ground, S::Ground}, {S::Forest, S::Forest}, {S::Mountains, S::Ground}, {S::Water, S::Forest}};
  for (const Try& t : kTries) {
    if (Cell* c = GridGeometry::PickRandom(RowCells(row, [&t](const Cell& x) {
          return x.place.IsTotallyFree() && Is(x, t.from) && !IsNearSite(x, &CellPlace::anomaly);
        }))) {
      PlaceAnomaly(*c, t.to);
      return;
    }
  }
  if (Cell* c = GridGeometry::PickRandom(RowCells(row, [](const Cell& x) {
        return x.place.IsTotallyFree() && (Is(x, S::Ground) || Is(x, S::Mountains));
      }))) {
    PlaceAnomaly(*c, S::Ground);
  }
}

void GenerateDerricks(std::initializer_list<int> rows) {
  for (int row : rows) GenerateDerrick(row);
}

}  // namespace

void LevelBuilderOilCapture::Generate() {
  GenerateSurfaces(kOilSurfaceCount);
  PlaceDefenders();
  GenerateDerricks({1, 2, 3, 4});
  MarkCellsOwner();
}

void LevelBuilderTowns::Generate() {
  GenerateSurfaces(kTownsSurfaceCount);
  PlaceDefenders();
  GenerateDerricks({1, 2, 4});
  GenerateTown(0, UnitOwnerCommands::HumanSide());
  if (!GenerateTown(3, nullptr)) GenerateTown(2, nullptr);
  GenerateTown(Settings::gridY - 1, UnitOwnerCommands::OpponentSide());
  PlaceBonus(3, BonusKinds::Resources);
  MarkCellsOwner();
}

void LevelBuilderScience::Generate() {
  GenerateSurfaces(kTownsSurfaceCount);
  PlaceDefenders();
  GenerateDerricks({1, 2, 4});
  GenerateTown(0, UnitOwnerCommands::HumanSide());
  GenerateTown(Settings::gridY - 1, UnitOwnerCommands::OpponentSide());
  for (int row : {1, 3, 4}) GenerateAnomaly(row);
  MarkCellsOwner();
}
