// Scene layers and drawing depths of the battle map. The board lives in world
// units (one cell is one unit) and draws at one sorting order: what stands in
// front is nearer the camera (a smaller z), as the drag lifts a unit by -50 and
// the opponent's glide carries one at -15.
#pragma once

namespace BoardLayers {

// Collider layers.
// The cell views' drop targets: a dragged unit is dropped on what lies here.
inline constexpr int Cells = 8;
inline constexpr int Units = 9;
// Taps on a lying bonus; never a drop target.
inline constexpr int Bonuses = 10;

// Sorting order of every graphic of the board; the HUD and dialogs draw above.
inline constexpr int kSortingOrder = 0;

// Depths under a cell view, back to front.
inline constexpr float kGround = 0.0f;
inline constexpr float kBonus = -0.1f;
inline constexpr float kSites = -0.2f;
inline constexpr float kFrame = -0.3f;
// The unit anchor: a unit stands in front of its cell, so a press finds it first.
inline constexpr float kUnits = -1.0f;
// Capture bars stay readable with the capturing unit standing on the site.
inline constexpr float kCaptureBar = -1.3f;  // relative to the site
// Effects, under the cell view they are shown on (or a unit's view).
inline constexpr float kEffects = -2.0f;
// Where floating labels start.
inline constexpr float kLabels = -2.5f;

// Depths under a unit view, back to front.
inline constexpr float kRing = 0.01f;
inline constexpr float kFigure = 0.0f;
inline constexpr float kRingFront = -0.01f;
inline constexpr float kMarkers = -0.02f;
inline constexpr float kPowerPlate = -0.02f;
inline constexpr float kPowerText = -0.03f;

}  // namespace BoardLayers
