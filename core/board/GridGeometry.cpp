#include "core/board/GridGeometry.h"

#include <cstdlib>

#include "core/flow/MapManager.h"
#include "core/players/Player.h"
#include "core/units/Unit.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Random.h"

namespace GridGeometry {
namespace {

template <class Pred>
std::vector<Cell*> Filter(Pred pred) {
  std::vector<Cell*> out;
  for (Cell* c : Grid().cellsList) {
    if (pred(*c)) out.push_back(c);
  }
  return out;
}

}  // namespace

MapGrid& Grid() { return *MapManager::Instance()->grid; }

Cell* PickRandom(const std::vector<Cell*>& cells) {
  if (cells.empty()) return nullptr;
  return cells[engine::Random::Range(0, static_cast<int>(cells.size()))];
}

int GetDistance(const Cell& c1, const Cell& c2) {
  return std::max(std::abs(c1.x() - c2.x()), std::abs(c1.y() - c2.y()));
}

std::vector<Cell*> GetNeighs(const Cell& cell, int radius) {
  return Filter([&](const Cell& c) { return &c != &cell && GetDistance(c, cell) <= radius; });
}

std::vector<Cell*> GetAvNeighs(const Unit& u, int radius) {
  std::vector<Cell*> out;
  if (!u.place.cell) return out;
  for (Cell* c : GetNeighs(*u.place.cell, radius)) {
    if (u.props.sUnit->IsAvSurf(c->surf.surface)) out.push_back(c);
  }
  return out;
}

bool IsCell(int x, int y) { return MapGrid::HasCell(x, y); }

Cell* GetCell(int x, int y) { return Grid().GetCell(x, y); }

Cell* GetFreeCell() {
  return PickRandom(Filter([](const Cell& c) { return !c.place.HasUnit() && !c.place.HasBonus(); }));
}

Cell* GetFreeCell(int row) {
  return PickRandom(Filter([row](const Cell& c) { return c.y() == row && c.place.IsTotallyFree(); }));
}

Cell* GetFreeCellForOilDerrick(SurfaceKinds surface) {
  return PickRandom(Filter([surface](const Cell& c) {
    return !c.place.HasUnit() && !c.place.HasBonus() && !c.place.HasOilDerrick() && c.surf.surface == surface &&
           c.y() > 0 && c.y() < Settings::gridY - 1;
  }));
}

Cell* GetFreeCellForOilDerrick(int row, SurfaceKinds surface) {
  return PickRandom(Filter([row, surface](const Cell& c) {
    return !c.place.HasUnit() && !c.place.HasBonus() && !c.place.HasOilDerrick() && c.surf.surface == surface &&
           c.y() > 0 && c.y() < Settings::gridY - 1 && c.y() == row;
  }));
}

Cell* GetCornersFreeCell(int row) {
  return PickRandom(Filter([row](const Cell& c) {
    return c.y() == row && !c.place.HasUnit() && !c.place.HasBonus() && (c.x() == 0 || c.x() == Settings::gridX - 1);
  }));
}

bool IsBlockedEnemiesLineByPlayer() {
  Player* human = UnitOwnerCommands::HumanSide();
  int taken = 0;
  for (Cell* c : Grid().cellsList) {
    if (c->y() != Settings::gridY - 1) continue;
    if (c->place.HasBonus() || (c->place.HasUnit() && UnitOwnerCommands::GetOwner(*c->place.unit) == human)) {
      ++taken;
    }
  }
  return taken == Settings::gridX;
}

}  // namespace GridGeometry
