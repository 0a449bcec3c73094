/*
 * Builds reusable outlines and small assemblies from them. The shape functions only return
 * geometry, while those that take a Sticker add parts to it in back-to-front order, so the
 * caller's own order of calls decides what overlaps what.
 */
#include "tools/artgen/Parts.h"

#include "tools/artgen/Geo.h"

#include <cmath>

namespace artgen {

Shape TaperedLimb(Pt a, Pt b, double wa, double wb) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const double deg = std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
  const double ra = wa / 2, rb = wb / 2;
  // The corners lie at right angles to the line from a to b. The half circles bulge outwards, so
  // the limb extends past a and b by half its width there.
  const Pt a1 = Polar(a, ra, deg - 90), a2 = Polar(a, ra, deg + 90);
  const Pt b1 = Polar(b, rb, deg - 90), b2 = Polar(b, rb, deg + 90);
  (void)len;
  Path p;
  p.M(a1).L(b1).A(rb, rb, 0, false, true, b2.x, b2.y).L(a2).A(ra, ra, 0, false, true, a1.x, a1.y).Z();
  return Shape::FromPath(p);
}

Shape Limb(Pt a, Pt b, double width) { return TaperedLimb(a, b, width, width); }

// Unlike a limb, a bar stops exactly at a and b.
Shape Bar(Pt a, Pt b, double width) {
  const double deg = std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
  const double r = width / 2;
  return Shape::Polygon({Polar(a, r, deg - 90), Polar(b, r, deg - 90), Polar(b, r, deg + 90), Polar(a, r, deg + 90)});
}

Shape Dome(double cx, double baseY, double rx, double ry) {
  Path p;
  p.M(cx - rx, baseY).A(rx, ry, 0, false, true, cx + rx, baseY).Z();
  return Shape::FromPath(p);
}

Shape Crenellated(double x0, double x1, double top, double bottom, int merlons, double depth) {
  // Merlons and gaps alternate, merlons at both ends.
  const int slots = merlons * 2 - 1;
  // Three merlons make five slots, so a wall from 0 to 50 has merlons at 0-10, 20-30 and 40-50.
  // With no merlons the loop is skipped and a plain rectangle remains.
  const double w = (x1 - x0) / slots;
  std::vector<Pt> pts{{x0, bottom}, {x0, top}};
  for (int i = 0; i < slots; ++i) {
    const double y = i % 2 ? top + depth : top;
    pts.push_back({x0 + w * i, y});
    pts.push_back({x0 + w * (i + 1), y});
  }
  pts.push_back({x1, top});
  pts.push_back({x1, bottom});
  return Shape::Polygon(pts);
}

Shape Pennant(double x, double y, double length, double height) {
  return Shape::Polygon({{x, y}, {x + length, y + height * 0.45}, {x, y + height}});
}

Shape Arch(double cx, double bottom, double width, double height) {
  const double r = width / 2;
  Path p;
  // The height includes the round top and must be at least half the width. For bottom 200, width
  // 40 and height 60 the curve starts at y = 160 and peaks at 140.
  p.M(cx - r, bottom).V(bottom - height + r).A(r, r, 0, false, true, cx + r, bottom - height + r).V(bottom).Z();
  return Shape::FromPath(p);
}

void GroundShadow(Svg& svg, double cx, double rx, double y, double ry) {
  svg.Draw(Shape::Ellipse(cx, y, rx, ry), Fill(pal::kShadow, 0.3));
}

void Eye(Sticker& s, Pt c, double r, Colour white) {
  s.Part(Shape::Circle(c, r), white);
  s.Flat(Shape::Circle(c.x + r * 0.3, c.y, r * 0.55), pal::kShadow);
  s.Flat(Shape::Circle(c.x + r * 0.45, c.y - r * 0.25, r * 0.2), pal::kWhite);
}

void Tracks(Sticker& s, double x0, double x1, double top, double bottom, int wheels, Colour belt, Colour wheel) {
  const double h = bottom - top;
  s.Part(Shape::Rect(x0, top, x1 - x0, h, h / 2), belt);
  const double r = h * 0.3;
  for (int i = 0; i < wheels; ++i) {
    // Wheel centres run from x0 + h / 2 to x1 - h / 2. At least two wheels are needed, as the
    // spacing divides by wheels - 1.
    const double x = x0 + h / 2 + (x1 - x0 - h) * i / (wheels - 1);
    s.Part(Shape::Circle(x, top + h / 2, r), wheel);
    s.Flat(Shape::Circle(x, top + h / 2, r * 0.35), belt);
  }
}

void Legs(Sticker& s, Pt farHip, Pt farFoot, Pt nearHip, Pt nearFoot, double width, Colour farLeg, Colour nearLeg,
          Colour boots) {
  s.Part(Limb(farHip, farFoot, width), farLeg);
  s.Part(Limb(nearHip, nearFoot, width), nearLeg);
  // Boots come after both legs to cover their ends, and reach slightly further forward than back.
  for (const Pt f : {farFoot, nearFoot}) {
    s.Part(Shape::Rect(f.x - width * 0.75, f.y - width * 0.2, width * 1.6, width * 0.66, width * 0.33), boots);
  }
}

void FlagPole(Sticker& s, double x, double bottom, double top, Colour flag) {
  s.Part(Bar({x, bottom}, {x, top}, 6), pal::kMetalDark);
  // The offset of 3 is half the pole's width, so the pennant starts at its right edge.
  s.Part(Pennant(x + 3, top, 40, 26), flag);
}

}  // namespace artgen
