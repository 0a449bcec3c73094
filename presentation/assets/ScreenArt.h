// The pictures the screens show. Paths are relative to assets/; every one is
// in GameArt::AllResourcePaths.
#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace ScreenArt {

inline const engine::Sprite kLoadingBackground{"screens/loading_background.svg"};
inline const engine::Sprite kLoadingBarBack{"screens/loading_bar_bg.svg"};
inline const engine::Sprite kLoadingBarFill{"screens/loading_bar_fill.svg"};
inline const engine::Sprite kMenuBackground{"screens/menu_background.svg"};

// Each path above once.
std::vector<std::string> Paths();

}  // namespace ScreenArt
