// What every level builder shares: clearing the board, scattering surfaces,
// the rule against impassable rows, and the split of the territory.
#pragma once

#include "core/board/BoardEnums.h"
#include "core/units/UnitEnums.h"

class IlevelBuilder {
 public:
  virtual ~IlevelBuilder() = default;

  virtual void Generate() {}
  // Every cell back to bare Ground: no reservation, bonus or site. Units and
  // territory owners stay.
  virtual void ResetMap();
  // Rows 0 to 2 are the human's territory, rows 3 to 5 the opponent's.
  virtual void MarkCellsOwner();
  // Gives `surface` to up to `count` random Ground cells of the inner rows.
  virtual void GenerateRandom(SurfaceKinds surface, int count);
  // The same over every row.
  virtual void GenerateRandomFullField(SurfaceKinds surface, int count);
  // Some inner row holds 4 or more cells of Water, Mountains or Oil.
  bool IsLineOfNoMoveSurfaces() const;

 protected:
  // Scatters `count` Mountains and Water over the inner rows and `count`
  // Forest anywhere, drawing again until every inner row can be crossed.
  void GenerateSurfaces(int count);
  // Puts `bonus` on a random free cell of `row`, when it has one.
  static void PlaceBonus(int row, BonusKinds bonus);
};
