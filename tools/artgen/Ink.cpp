/*
 * Collects the shapes of a drawing as a list and turns them into SVG only when it is drawn. The
 * adding methods store shape, paint and width in call order, and that order is the stacking order.
 * Drawing leaves the list unchanged, so one sticker can be drawn several times.
 */
#include "tools/artgen/Ink.h"

namespace artgen {

Sticker& Sticker::Part(const Shape& s, const Paint& fill) {
  items_.push_back({Kind::Part, s, fill, line_, 1});
  return *this;
}

Sticker& Sticker::Flat(const Shape& s, Colour fill, double opacity) {
  items_.push_back({Kind::Flat, s, Paint::Of(fill), 0, opacity});
  return *this;
}

Sticker& Sticker::Ink(const Shape& s, double width) {
  items_.push_back({Kind::Ink, s, Paint::Of(ink_), width > 0 ? width : line_, 1});
  return *this;
}

Sticker& Sticker::Streak(const Shape& s, Colour c, double width, double opacity) {
  items_.push_back({Kind::Streak, s, Paint::Of(c), width, opacity});
  return *this;
}

// Moving the pivot to the origin and back keeps it in place. Line widths are divided by the scale,
// which must not be 0: at 0.5 a line of 5 is written as 10 and shows as 5.
void Sticker::Draw(Svg& svg, Pt pivot, double scale) const {
  if (scale == 1) return Emit(svg, 1);
  svg.BeginGroup(Transform().Translate(pivot.x, pivot.y).Scale(scale).Translate(-pivot.x, -pivot.y));
  Emit(svg, 1 / scale);
  svg.EndGroup();
}

void Sticker::DrawAt(Svg& svg, Pt centre, double scale) const {
  svg.BeginGroup(Transform().Translate(centre.x, centre.y).Scale(scale).Translate(-128, -128));
  Emit(svg, 1 / scale);
  svg.EndGroup();
}

// The rims of the parts go down before any fill, so later fills cover them where parts meet and
// they show only round the joined silhouette.
void Sticker::Emit(Svg& svg, double k) const {
  if (rim_ > 0) {
    for (const auto& it : items_) {
      if (it.kind == Kind::Part) svg.Draw(it.shape, Inked(ink_, ink_, rim_ * k));
    }
  }
  for (const auto& it : items_) {
    switch (it.kind) {
      case Kind::Part: svg.Draw(it.shape, Inked(it.paint, ink_, it.width * k)); break;
      case Kind::Flat: svg.Draw(it.shape, Fill(it.paint, it.opacity)); break;
      case Kind::Ink: svg.Draw(it.shape, Stroke(ink_, it.width * k)); break;
      case Kind::Streak: svg.Draw(it.shape, Stroke(it.paint.colour, it.width * k, it.opacity)); break;
    }
  }
}

}  // namespace artgen
