// The interface family's plates: nine-slice panels, pill buttons, cards and
// round badges, all flat with the same ink rim as the figures.
#pragma once

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Svg.h"

namespace artgen {

// A framed panel filling w x h whose frame stays inside `border` units of
// every edge, so the game can stretch its middle. The body may be see-through.
void Panel(Svg& svg, double w, double h, double border, Ramp body, Ramp trim, double bodyOpacity = 1);
// A pill button filling w x h; its round ends, lit top band and shaded lip
// stay within 48 units of the edges, so it stretches as a nine-slice.
void Button(Svg& svg, double w, double h, Ramp ramp);
// A round badge: ink rim, coloured disc, a light crescent on top.
void Badge(Svg& svg, Pt c, double r, Ramp ramp);
// A badge filling the square with a glyph on it.
void GlyphBadge(Svg& svg, Ramp ramp, Glyph g, const GlyphInk& k, double glyphScale = 0.55);
// A glyph alone, placed at `centre` and scaled, inked in `ink`.
void PlaceGlyph(Svg& svg, Glyph g, const GlyphInk& k, Pt centre, double scale, Colour ink = pal::kInk);
// A horizontal bar filling w x h with round ends; `rim` rings it where it
// lies on a dark ground.
void BarTrack(Svg& svg, double w, double h, Ramp ramp);
void BarTrack(Svg& svg, double w, double h, Ramp ramp, Colour rim);
void BarFill(Svg& svg, double w, double h, Ramp ramp, bool stripes = false);

// The light symbol colours on a coloured badge.
GlyphInk LightInk(Colour accent = pal::kGold.base);

}  // namespace artgen
