// Builds the hand cursor into the scene and hands it to the tutorial.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"

class CursorAnimProcessor;
class TutorialManager;

namespace TutorialCursorSetup {

inline const engine::Sprite kHand{"hud/cursor_hand.svg"};
// Above the board and the screens' canvases, under the dialogs' canvas.
inline constexpr int kSortingOrder = 50;
// Side of the hand, in world units (a cell is one).
inline constexpr float kHandSize = 0.9f;
// Sliding speed, in world units per second, and the fades' speed.
inline constexpr float kSlideSpeed = 2.5f;
inline constexpr float kPointSpeed = 1.5f;
inline constexpr float kFadeSpeed = 4.0f;
// Where the pointing hand starts, from its target: down and to the right, so
// it moves onto the target as a finger does.
inline constexpr engine::Vec3 kPointOffset{0.6f, -0.6f, 0};

// The cursor under `parent` (hidden), installed as the manager's cursor.
CursorAnimProcessor& AddTutorialCursor(engine::GameObject& parent, TutorialManager& manager);

}  // namespace TutorialCursorSetup
