/*
 * Builds the text as a large title, a dash and a description, where a town takes precedence over
 * the surface it stands on.
 */
#include "core/board/CellCommands.h"

#include "core/board/Cell.h"
#include "core/flow/SurfaceManager.h"
#include "text/LSM.h"

namespace CellCommands {

std::string GetCellDescr(const Cell& cell) { return cell.place.HasTown() ? GetTownDescr(cell) : GetDescr(cell); }

std::string GetTownDescr(const Cell& cell) {
  // Stored levels start at 0 and shown ones at 1, so level 0 reads "(1)". The cell must have a
  // town.
  return "<size=80>" + LSM::S(LocalStrings::Surfaces_Town_n) + " (" + std::to_string(cell.place.town->level + 1) +
         ")</size> - " + LSM::S(LocalStrings::Surfaces_Town_d);
}

std::string GetDescr(const Cell& cell) {
  const sSurface& s = SurfaceManager::Instance()->dictionary->GetS(cell.surf.surface);
  return "<size=80>" + s.Name() + "</size> - " + s.Descr();
}

}  // namespace CellCommands
