// What the board's views ask of the floating labels and of the town and
// anomaly dialogs, which are built apart from the board and install
// themselves here. With nothing installed nothing shows.
#pragma once

#include "core/units/PrefabKinds.h"
#include "engine/Scene.h"

class Cell;

class IBoardLabels {
 public:
  virtual ~IBoardLabels() = default;
  // A label of pool kind `kind` showing `value`: it starts at `place` and is
  // then left to the board view, so it outlives its anchor.
  virtual void ShowCellLabel(PrefabKinds kind, int value, engine::Transform& place) = 0;
  // A unit's power change, at the label anchor of its view.
  virtual void ShowUnitLabel(int value, engine::Transform& place) = 0;
};

class ICellDialogs {
 public:
  virtual ~ICellDialogs() = default;
  virtual void OpenDialogTownInfo(Cell& cell) = 0;
  virtual void OpenDialogAnomalyInfo(Cell& cell) = 0;
};

struct BoardPorts {
  static inline IBoardLabels* labels = nullptr;
  static inline ICellDialogs* dialogs = nullptr;

  static void Reset() {
    labels = nullptr;
    dialogs = nullptr;
  }
};
