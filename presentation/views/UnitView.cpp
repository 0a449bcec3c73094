#include "presentation/views/UnitView.h"

#include "engine/Physics2D.h"
#include "presentation/controls/DragController.h"
#include "presentation/input/UnitDragProcessor.h"
#include "presentation/views/BoardLayers.h"

void BuildUnitView(engine::GameObject& obj) {
  obj.layer = BoardLayers::Units;
  auto& view = obj.AddComponent<UnitView>();
  obj.AddComponent<engine::BoxCollider2D>().size = {0.9f, 0.9f};
  auto& controller = obj.AddComponent<DragController>();
  auto& processor = obj.AddComponent<UnitDragProcessor>();
  processor.unitView = &view;
  processor.controller = &controller;
  controller.dragProcessor = &processor;
  controller.dragTransform = &obj.transform();
  controller.draggedPlaceMask = BoardLayers::Cells;
}
