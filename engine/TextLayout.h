// Text laid out in pixels: the `<size=N>` tag the game's texts use, word wrap
// to a box (a word longer than the box is broken between code points), best
// fit, nine alignments, and lines of runs, each run one size. The backend
// only draws the runs; the layout is made headless from a text measurer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Font metrics in pixels at a whole pixel size.
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  // The advance of a UTF-8 run (no line breaks in it).
  virtual float Width(std::string_view utf8, int pixelSize, bool bold) const = 0;
  virtual float LineHeight(int pixelSize, bool bold) const = 0;
  // From the top of a line to its baseline.
  virtual float Ascent(int pixelSize, bool bold) const = 0;
};

// A fixed metric for headless use: every code point advances half its pixel
// size (bold 0.55), lines are 1.2 sizes high with the baseline at one size.
class ApproxTextMeasurer : public ITextMeasurer {
 public:
  float Width(std::string_view utf8, int pixelSize, bool bold) const override;
  float LineHeight(int pixelSize, bool bold) const override;
  float Ascent(int pixelSize, bool bold) const override;
};

struct TextStyle {
  float fontSize = 32;       // in the text's local units; so is N in <size=N>
  float minFontSize = 10;    // the smallest size best fit goes down to
  float pixelsPerUnit = 1;   // pixels per local unit where the text is drawn
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = false;         // word wrap to the box's width
  bool bestFit = false;      // shrink until the text fits the box
  float lineSpacing = 1;     // times each line's height
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Bytes [begin, begin + length) of the source text (never a tag), drawn at
// `pixelSize` with its top-left at (x, y) pixels from the box's top-left.
// Runs of one line share a baseline.
struct TextRun {
  std::uint32_t begin = 0, length = 0;
  int pixelSize = 0;
  float x = 0, y = 0, width = 0;
};

struct TextLine {
  std::uint32_t firstRun = 0, runCount = 0;
  float y = 0, width = 0, height = 0;  // top, in pixels from the box's top
};

struct TextLayout {
  std::vector<TextRun> runs;
  std::vector<TextLine> lines;
  int pixelSize = 0;  // the text's own size after best fit
  // What the laid-out text covers, in pixels from the box's top-left; it may
  // reach outside the box when the text does not fit.
  float left = 0, top = 0, right = 0, bottom = 0;
  // Within the box, with no word broken.
  bool fits = true;

  static std::string_view RunText(std::string_view source, const TextRun& run) {
    return source.substr(run.begin, run.length);
  }
};

// Lays `text` out for a box of `box` pixels into `out` (its buffers reused).
void LayOutText(std::string_view text, const TextStyle& style, Vec2 box, const ITextMeasurer& measurer,
                TextLayout& out);

std::size_t CountCodePoints(std::string_view utf8);

}  // namespace engine
