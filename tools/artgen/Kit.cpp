/*
 * Draws the interface's plates back to front: an inked shape goes down first, then smaller flat
 * shapes over it, and whatever stays uncovered reads as rim, ring or lip. Insets mix fixed units
 * with shares of the size passed in, so callers must pass sizes that leave the inner shapes a
 * positive width and height. Glyphs are collected in a Sticker and written in one go, so a plate
 * has to be drawn before its glyph.
 */
#include "tools/artgen/Kit.h"

#include "tools/artgen/Geo.h"
#include "tools/artgen/Ink.h"

#include <algorithm>

namespace artgen {

void Panel(Svg& svg, double w, double h, double border, Ramp body, Ramp trim, double bodyOpacity) {
  const double m = 6, rOut = border * 0.7;
  // Ink rim and the outer frame.
  svg.Draw(Shape::Rect(m, m, w - 2 * m, h - 2 * m, rOut), Inked(body.shade, pal::kInk, 10));
  const double t1 = border * 0.28, t2 = border * 0.42;
  // Each radius shrinks by the extra inset, which keeps the corners concentric: a border of 100
  // gives 70 outside and 70 - (28 - 6) = 48 here.
  svg.Draw(Shape::Rect(t1, t1, w - 2 * t1, h - 2 * t1, rOut - t1 + m), Inked(trim.base, pal::kInk, 4));
  svg.Draw(Shape::Rect(t2, t2, w - 2 * t2, h - 2 * t2, rOut - t2 + m), Fill(pal::kInk));
  svg.Draw(Shape::Rect(t2 + 3, t2 + 3, w - 2 * t2 - 6, h - 2 * t2 - 6, rOut - t2 + m - 3), Fill(body.base, bodyOpacity));
  // A lit top edge along the trim, kept inside the top border.
  svg.Draw(Shape::Rect(border * 0.9, t1 + 2, w - border * 1.8, 4, 2), Fill(trim.light, 0.8));
  for (const Pt c : {Pt{t1 + 3, t1 + 3}, Pt{w - t1 - 3, t1 + 3}, Pt{t1 + 3, h - t1 - 3}, Pt{w - t1 - 3, h - t1 - 3}}) {
    svg.Draw(Shape::Circle(c, border * 0.13), Inked(trim.light, pal::kInk, 4));
  }
}

void Button(Svg& svg, double w, double h, Ramp ramp) {
  // The round end reaches at most 7 + 40 = 47 units in, within the 48 kept for it.
  const double m = 7, r = std::min(h / 2 - m, 40.0);
  svg.Draw(Shape::Rect(m, m, w - 2 * m, h - 2 * m, r), Inked(ramp.shade, pal::kInk, 10));
  // The face sits higher than the shaded lip below it.
  svg.Draw(Shape::Rect(m + 3, m + 3, w - 2 * m - 6, h - 2 * m - 20, r - 3), Fill(ramp.base));
  svg.Draw(Shape::Rect(r + 4, m + 10, w - 2 * r - 8, h * 0.14, h * 0.07), Fill(ramp.light, 0.85));
}

void Badge(Svg& svg, Pt c, double r, Ramp ramp) {
  svg.Draw(Shape::Circle(c, r), Inked(ramp.shade, pal::kInk, r * 0.09));
  // Raised and smaller, the face leaves 0.08 r of shade above it but 0.20 r below.
  svg.Draw(Shape::Circle(c.x, c.y - r * 0.06, r * 0.86), Fill(ramp.base));
  svg.Draw(Shape::FromPath(Sector({c.x, c.y - r * 0.06}, r * 0.7, r * 0.8, 200, 340)), Fill(ramp.light, 0.8));
}

void PlaceGlyph(Svg& svg, Glyph g, const GlyphInk& k, Pt centre, double scale, Colour ink) {
  Sticker s(ink);
  g(s, k);
  s.DrawAt(svg, centre, scale);
}

void GlyphBadge(Svg& svg, Ramp ramp, Glyph g, const GlyphInk& k, double glyphScale) {
  Badge(svg, {128, 128}, 112, ramp);
  PlaceGlyph(svg, g, k, {128, 124}, glyphScale);
}

void BarTrack(Svg& svg, double w, double h, Ramp ramp) { BarTrack(svg, w, h, ramp, ramp.shade); }

void BarTrack(Svg& svg, double w, double h, Ramp ramp, Colour rim) {
  const double m = 5, r = h / 2 - m;
  svg.Draw(Shape::Rect(m, m, w - 2 * m, h - 2 * m, r), Inked(rim, pal::kInk, 8));
  svg.Draw(Shape::Rect(m + 6, m + 6, w - 2 * m - 12, h - 2 * m - 12, r - 6), Fill(ramp.ink));
}

// Uses BarTrack's inset and radius, so a fill of equal size lies exactly over its track.
void BarFill(Svg& svg, double w, double h, Ramp ramp, bool stripes) {
  const double m = 5, r = h / 2 - m;
  svg.Draw(Shape::Rect(m, m, w - 2 * m, h - 2 * m, r), Inked(ramp.base, pal::kInk, 8));
  svg.Draw(Shape::Rect(m + 4, h * 0.58, w - 2 * m - 8, h * 0.42 - m - 4, (h * 0.42 - m - 4) / 2), Fill(ramp.shade));
  if (stripes) {
    // At 768 x 64 the stripes start at x = 37 and step 57.6, so twelve fit before 721.
    for (double x = r + 10; x < w - r - 20; x += h * 0.9) {
      svg.Draw(Shape::Polygon({{x, h - m - 6}, {x + h * 0.3, m + 6}, {x + h * 0.55, m + 6}, {x + h * 0.25, h - m - 6}}),
               Fill(ramp.light, 0.55));
    }
  }
  svg.Draw(Shape::Rect(r + 4, m + 7, w - 2 * r - 8, h * 0.14, h * 0.07), Fill(ramp.light, 0.9));
}

GlyphInk LightInk(Colour accent) { return {pal::kWhite, accent, pal::kNavy.base}; }

}  // namespace artgen
