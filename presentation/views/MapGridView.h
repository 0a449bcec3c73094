// The board on screen: one cell view per board cell, built once when the map
// manager starts and kept for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Settings.h"
#include "core/board/BoardEnums.h"
#include "core/board/ICellView.h"
#include "engine/Bus.h"
#include "engine/Engine.h"
#include "presentation/views/CellView.h"

using CellViewGrid = std::array<std::array<CellView*, Settings::gridY>, Settings::gridX>;

// Makes the cell views from the cell template, a cell width apart, centred
// on the parent; row 0, the human's home row, lowest.
class MapGridViewBuilder : public engine::Component {
 public:
  engine::Transform* parentTransform = nullptr;
  engine::Template cellPrefab;
  float width = 1.0f;

  void Generate(std::vector<CellView*>& list, CellViewGrid& array) const;
};

class MapGridView : public IMapGridView {
 public:
  MapGridViewBuilder* builder = nullptr;
  std::vector<CellView*> cellsList;  // x outer, y inner, as the board's list
  CellViewGrid cellsArray{};

  // Builds the cell views once; from then on it reads the path finder's
  // marks on every drag, before any cell's frame.
  void CreateCellViews() override;
  ICellView* GetCellView(int x, int y) const override;
  void UpdateView() override;

  // The states the path finder marked a cell with for the drag now shown,
  // one bit per CellAvState: read once a drag for all the frames, rather
  // than every frame searching every list.
  std::uint32_t MarksOf(int x, int y) const { return marks_[x][y]; }
  static constexpr std::uint32_t Bit(CellAvState s) { return 1u << static_cast<unsigned>(s); }

 private:
  void ReadMarks();

  std::array<std::array<std::uint32_t, Settings::gridY>, Settings::gridX> marks_{};
  engine::Subscriptions subscriptions_{engine::bus()};
};
