// The steps' road to the hand cursor. Without a cursor, or without a target
// to show, nothing plays.
#pragma once

class Cell;

namespace engine {
class Transform;
}

namespace TutorialCursor {

// The cell's view, where the cursor goes; null without one.
engine::Transform* CellTransform(const Cell* cell);
void PlayMoving(engine::Transform* from, engine::Transform* to);
void PlayMoving(const Cell* from, const Cell* to);
void PlayPoint(engine::Transform* at);
void PlayPoint(const Cell* at);
void Stop();

}  // namespace TutorialCursor
