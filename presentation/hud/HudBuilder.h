// Builds the battle HUD on the map screen's canvas, around the board, and
// the perk panel's target screen over the board.
#pragma once

#include "engine/Scene.h"
#include "presentation/hud/MapScreenInterface.h"

struct HudParts {
  MapScreenInterface* hud = nullptr;
  engine::GameObject* menuButton = nullptr;  // its tap is the map screen's
};

// `body` is the canvas object the pieces go in; `board` the object the
// target screen goes under (it covers the board, in world units).
HudParts BuildBattleHud(engine::GameObject& body, engine::GameObject& board);

namespace HudLayers {
// The target screen's collider: in front of the board's, behind the HUD's.
inline constexpr int kPerkTargets = 11;
inline constexpr float kPerkTargetsZ = -3.0f;
}  // namespace HudLayers
