// The house outline style: every part of a drawing sits on one thick dark rim
// (so the silhouette reads at 60 px), with thinner lines between the parts.
#pragma once

#include "tools/artgen/Svg.h"

#include <vector>

namespace artgen {

// Widths in units of a 256 square. The outer outline shows kRim / 2 + kLine / 2.
inline constexpr double kRim = 12;
inline constexpr double kLine = 5;

class Sticker {
 public:
  explicit Sticker(Colour ink, double rim = kRim, double line = kLine) : ink_(ink), rim_(rim), line_(line) {}

  // A filled part with an ink line round it, joining the silhouette's rim.
  Sticker& Part(const Shape& s, Colour fill) { return Part(s, Paint::Of(fill)); }
  Sticker& Part(const Shape& s, const Paint& fill);
  // A flat highlight or shade inside the parts: no line, no rim.
  Sticker& Flat(const Shape& s, Colour fill, double opacity = 1);
  // An ink stroke (a seam, a mouth); widths <= 0 take the line width.
  Sticker& Ink(const Shape& s, double width = 0);
  // A coloured stroke with no rim (a beam, a glint).
  Sticker& Streak(const Shape& s, Colour c, double width, double opacity = 1);

  // Scaled about `pivot`; the lines keep their width.
  void Draw(Svg& svg, Pt pivot = {}, double scale = 1) const;
  // Drawn so that (128, 128) lands on `centre`, scaled: glyphs drawn once in
  // the 256 square are placed on badges of any size this way.
  void DrawAt(Svg& svg, Pt centre, double scale) const;

 private:
  void Emit(Svg& svg, double widthScale) const;

  enum class Kind { Part, Flat, Ink, Streak };
  struct Item {
    Kind kind;
    Shape shape;
    Paint paint;
    double width;
    double opacity;
  };
  Colour ink_;
  double rim_, line_;
  std::vector<Item> items_;
};

}  // namespace artgen
