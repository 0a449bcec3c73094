// A battle on the board's real views, as the battle map will show it: the
// generated board of a mode with both armies, some units standing on its
// sites, the map's background, the HUD's stand-in over it, and one of the
// human's units held by a finger in mid-drag, its cells lit. The screenshot
// tests look at it; the render benchmark draws it.
#pragma once

#include <cstdint>
#include <memory>

#include "tests/support/SimPointer.h"
#include "tests/support/World.h"

namespace shots {

struct BoardScene {
  std::unique_ptr<World> world;
  std::unique_ptr<SimPointer> finger;
  Unit* dragged = nullptr;
  int hudGraphics = 0;
};

// `full`: ten units a side rather than five, as a late battle has them.
// `onMap`: on the game's own map screen, its backdrop and HUD, in place of
// the stand-ins.
BoardScene BuildBoardScene(GameModes mode, std::uint64_t seed = 3, BoardMotion motion = BoardMotion::Still,
                           bool full = false, bool onMap = false);

}  // namespace shots
