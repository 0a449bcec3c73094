/*
 * Turns cells into the transforms of their views and passes them to the cursor. A null manager,
 * cursor, cell or view makes the call do nothing. The cell overloads go through the transform
 * ones, whose checks keep the rule that ICursorAnimProcessor is never given a null target.
 */
#include "presentation/tutorial/TutorialCursor.h"

#include "core/board/Cell.h"
#include "core/board/ICellView.h"
#include "presentation/tutorial/TutorialManager.h"

namespace TutorialCursor {
namespace {

ICursorAnimProcessor* Cursor() {
  TutorialManager* manager = TutorialManager::Instance();
  return manager ? manager->cursorAnimProcessor : nullptr;
}

}  // namespace

engine::Transform* CellTransform(const Cell* cell) {
  ICellView* view = cell ? cell->View() : nullptr;
  return view ? &view->transform() : nullptr;
}

void PlayMoving(engine::Transform* from, engine::Transform* to) {
  ICursorAnimProcessor* cursor = Cursor();
  if (cursor && from && to) cursor->PlayMoving(from, to);
}

void PlayMoving(const Cell* from, const Cell* to) { PlayMoving(CellTransform(from), CellTransform(to)); }

void PlayPoint(engine::Transform* at) {
  ICursorAnimProcessor* cursor = Cursor();
  if (cursor && at) cursor->PlayPoint(at);
}

void PlayPoint(const Cell* at) { PlayPoint(CellTransform(at)); }

void Stop() {
  if (ICursorAnimProcessor* cursor = Cursor()) cursor->Stop();
}

}  // namespace TutorialCursor
