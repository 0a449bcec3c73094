// One square of the board: where it is, what surface it shows and what stands
// on it (a unit, a bonus, a site, the territory owner, a reservation).
#pragma once

#include <memory>

#include "core/Settings.h"
#include "core/board/BoardEnums.h"
#include "core/units/UnitEnums.h"

class Cell;
class CellPlace;
class ICellView;
class Player;
class Unit;

struct CellCoords {
  int x = 0;
  int y = 0;
  void Setup(int nx, int ny) {
    x = nx;
    y = ny;
  }
};

struct CellSurf {
  SurfaceKinds surface = SurfaceKinds::Ground;
  // Picture within the surface's set; drawn at random and never saved.
  int imageNum = 0;

  // Sets the surface and draws a new picture for it.
  void Setup(SurfaceKinds s);
  void Setup(SurfaceKinds s, int image) {
    surface = s;
    imageNum = image;
  }
  bool IsInvisible() const { return surface == SurfaceKinds::Forest; }
};

// What the three sites share: the side that holds it or is taking it, and
// the countdown of a capture, `kSteps` of that side's turns long.
template <int kSteps>
struct CellSite {
  Player* owner = nullptr;
  int stepsTillCapture = 0;

  bool IsFree() const { return owner == nullptr; }
  void Set(Player* p) { owner = p; }
  void Clear() { owner = nullptr; }
  void Free() { Clear(); }
  void ResetCounter() { stepsTillCapture = kSteps; }
};

// An oil derrick or a town: held by its side once the countdown has run out.
template <int kSteps>
struct CellHeldSite : CellSite<kSteps> {
  bool isCaptured = false;

  void StartCapture() { ResetCapturing(); }
  void ResetCapturing() {
    isCaptured = false;
    this->ResetCounter();
  }
  bool IsCaptured(const Player* p) const { return this->owner == p && isCaptured; }
  bool IsHeld() const { return isCaptured; }
};

struct CellOilDerrick : CellHeldSite<Settings::stepsTillOilCaptureMax> {
  void ProcessTurn();
  void Capture();
};

struct CellTown : CellHeldSite<Settings::stepsTillTownCaptureMax> {
  int level = 0;
  CellPlace* place = nullptr;

  void SetupLevel(int l) { level = l; }
  // At or past the top: a level from a damaged save never grows on.
  bool IsMaxLevel() const { return level >= Settings::maxTownLevel; }
  void Upgrade() {
    if (!IsMaxLevel()) ++level;
  }
  // Below level 0 the town is gone: this object is freed with it, so callers
  // must not touch it after a call that may remove it.
  void Downgrade(int count);
  void ProcessTurn();
  void Capture();
};

// Never held: each countdown that runs out wears the anomaly down a level
// and starts again for the side on it.
struct CellAnomaly : CellSite<Settings::stepsTillAnomalyCaptureMax> {
  int level = 0;
  CellPlace* place = nullptr;

  void SetupLevel(int l) { level = l; }
  bool IsMaxLevel() const { return level >= Settings::maxAnomalyLevel; }
  void Upgrade() {
    if (!IsMaxLevel()) ++level;
  }
  // At level 0 the anomaly is removed (and this object freed).
  void Downgrade();
  void StartCapture() { ResetCounter(); }
  void ResetCapturing() { ResetCounter(); }
  void ProcessTurn();
  void Capture();
  bool IsCaptured(const Player* p) const { return owner == p; }
  bool IsHeld() const { return false; }
};

class CellPlace {
 public:
  std::shared_ptr<Unit> unit;
  BonusKinds bonus = BonusKinds::None;
  Player* owner = nullptr;  // territory owner of the cell's half
  std::unique_ptr<CellOilDerrick> oilDerrick;
  Cell* cell = nullptr;
  bool isReserved = false;
  std::unique_ptr<CellTown> town;
  std::unique_ptr<CellAnomaly> anomaly;

  Player* UnitOwner() const;
  bool HasUnit() const { return unit != nullptr; }
  bool HasBonus() const { return bonus != BonusKinds::None; }
  bool HasOilDerrick() const { return oilDerrick != nullptr; }
  bool HasTown() const { return town != nullptr; }
  bool HasAnomaly() const { return anomaly != nullptr; }
  bool IsTotallyFree() const {
    return !HasBonus() && !HasUnit() && !HasOilDerrick() && !HasTown() && !HasAnomaly() && !isReserved;
  }

  void RemUnit() { unit.reset(); }
  void RemBonus() { bonus = BonusKinds::None; }
  void CreateDerrick();
  void CreateTown();
  void CreateAnomaly();
  void ClearDerrick() { oilDerrick.reset(); }
  void ClearTown() { town.reset(); }
  void ClearAnomaly() { anomaly.reset(); }
  void Resevre() { isReserved = true; }
  void FreeFromReserve() { isReserved = false; }

  void Setup(Cell* c) { cell = c; }
  void SetOwner(Player* p) { owner = p; }
  void AddUnit(std::shared_ptr<Unit> u) { unit = std::move(u); }
  void SetBonus(BonusKinds b) { bonus = b; }
};

class Cell {
 public:
  Cell() { place.cell = this; }
  Cell(const Cell&) = delete;
  Cell& operator=(const Cell&) = delete;

  CellCoords coords;
  CellSurf surf;
  CellPlace place;

  // The cell's view on the board view; null while no board view exists.
  ICellView* View() const;

  int x() const { return coords.x; }
  int y() const { return coords.y; }
};
