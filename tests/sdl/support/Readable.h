// Whether a player can read a frame and hit its controls, checked on the
// pixels the window backend really draws:
//   - every text stands out from what is drawn behind it: the pixels under
//     and around its glyphs, taken from the same frame drawn without texts,
//     reach a contrast of 4.5 : 1 with the text's colour (3 : 1 for text of
//     24 px and more on a 540-wide screen) and the text is at least 12 px;
//   - every label of a button sits on one line inside the button's face,
//     clear of its rounded ends, in capitals;
//   - every control a finger can tap (a collider with a pointer handler) is
//     at least 44 dp on its shorter side, 1 dp being the screen width / 360.
//
//   EXPECT_TRUE(shots::Readable(screen, scene));
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/controls/ProgressBarView.h"
#include "tests/sdl/support/Screenshots.h"

namespace shots {

// The WCAG contrast ratio of two sRGB colours (0..255 channels).
double ContrastRatio(Rgb8 a, Rgb8 b);

inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;
// Sizes in pixels of a 540-wide screen, scaled with the screen's width.
inline constexpr double kLargeText = 24;
inline constexpr double kReadableText = 12;
inline constexpr double kTouchDp = 44;

// One text as the frame drew it.
struct SeenText {
  std::string shown;
  const engine::UIText* text = nullptr;
  Box box;              // what its glyphs and outline covered
  int glyphPixels = 0;  // pixels where the text changed the frame
  int pixelSize = 0;    // its smallest run
  int lines = 0;
  double contrast = 0;  // the 5th percentile over its pixels
};

// One tappable control as the frame placed it.
struct SeenControl {
  std::string name;  // its object's path, for messages
  Box hit;           // its collider
  Box face;          // its picture as drawn, or the collider without one
  bool pictured = false;
  std::vector<const engine::UIText*> labels;
};

struct ReadableFrame {
  std::vector<SeenText> texts;
  std::vector<SeenControl> controls;
  std::vector<std::string> faults;
};

// Draws `scene` twice more as it stands (as it is, then without its texts)
// and checks the frame; the faults name the text or control and the figure.
ReadableFrame LookAt(OffscreenScreen& screen, engine::Scene& scene);

// LookAt, as an assertion that lists every fault.
::testing::AssertionResult Readable(OffscreenScreen& screen, engine::Scene& scene);

// The pixels a bar's fill draws outside its trough as the frame stands: the
// frame drawn with and without the fill, against where the trough (the
// picture on the bar's own object) draws without it. A fill that keeps the
// trough's rounded ends draws none.
int FillOutsideItsTrough(OffscreenScreen& screen, engine::Scene& scene, const IProgressBarView& bar);

}  // namespace shots
