// Scene layers of the battle map.
#pragma once

namespace BoardLayers {
// The cell views' drop targets: a dragged unit is dropped on what lies here.
inline constexpr int Cells = 8;
inline constexpr int Units = 9;
}  // namespace BoardLayers
