// Effect shapes: light shapes the game tints, scales and fades (2 to 4 of them
// per effect). White takes the tint, the grey shade a darker one, the ink stays.
#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Geo.h"
#include "tools/artgen/Kit.h"
#include "tools/artgen/Parts.h"

#include <cmath>

namespace artgen {
namespace {

constexpr Colour kTintLight = Colour::Hex(0xffffff);
constexpr Colour kTintShade = Colour::Hex(0xd5dae3);
// Both darker inks share one grey, so a glyph drawn with these keeps two tones under the tint.
constexpr GlyphInk kTint{kTintLight, kTintShade, kTintShade};

void Burst(Svg& svg) {
  Sticker s(pal::kInk);
  std::vector<Pt> rays;
  // Points sit 15 degrees apart, starting straight up. Odd ones drop to radius 54 and even ones
  // alternate between 120 and 94, giving six long and six shorter rays.
  for (int i = 0; i < 24; ++i) rays.push_back(Polar({128, 128}, i % 2 ? 54 : (i % 4 == 0 ? 120 : 94), i * 15.0 - 90));
  s.Part(Shape::Polygon(rays), kTintLight);
  s.Flat(Shape::Circle(128, 128, 40), kTintShade);
  s.Flat(Shape::Circle(116, 116, 14), kTintLight);
  s.Draw(svg);
}

void Ring(Svg& svg) {
  Sticker s(pal::kInk);
  // Each circle is two half arcs, since one SVG arc cannot return to its own start. The inner
  // circle runs the opposite way, so it cuts a hole under the nonzero fill rule.
  s.Part(Shape::FromPath(Path().M(14, 128).A(114, 114, 0, true, true, 242, 128).A(114, 114, 0, true, true, 14, 128).Z()
                             .M(50, 128).A(78, 78, 0, true, false, 206, 128).A(78, 78, 0, true, false, 50, 128).Z()),
         kTintLight);
  s.Flat(Shape::FromPath(Sector({128, 128}, 82, 96, 30, 150)), kTintShade);
  s.Draw(svg);
}

void Spark(Svg& svg) {
  Sticker s(pal::kInk);
  s.Part(Shape::Polygon(Star({128, 128}, 116, 26, 4)), kTintLight);
  s.Part(Shape::Polygon(Star({128, 128}, 56, 16, 4, -45)), kTintShade);
  s.Draw(svg);
}

void Swirl(Svg& svg) {
  // A spiral arm: an outer and an inner edge of one widening curve.
  std::vector<Pt> outer, inner;
  for (int i = 0; i <= 60; ++i) {
    // The arm makes one and a half turns while widening from 4 to 24. At t = 1 its outer edge is
    // at 104 + 12 = 116, still inside the 128 half-width.
    const double t = i / 60.0, a = -90 + t * 540, r = 14 + t * 90, w = 4 + t * 20;
    outer.push_back(Polar({128, 128}, r + w / 2, a));
    inner.push_back(Polar({128, 128}, r - w / 2, a));
  }
  Path p;
  p.M(outer[0]);
  for (std::size_t i = 1; i < outer.size(); ++i) p.L(outer[i]);
  // Walking the inner edge backwards closes the outline without crossing the arm; testing before
  // the decrement stops the unsigned index at 0.
  for (std::size_t i = inner.size(); i-- > 0;) p.L(inner[i]);
  Sticker s(pal::kInk);
  s.Part(Shape::FromPath(p.Z()), kTintLight);
  s.Part(Shape::Circle(128, 114, 14), kTintShade);
  s.Draw(svg);
}

void Siren(Svg& svg) {
  // The only effect drawn in its own colours: a police-style lamp.
  for (int i = 0; i < 6; ++i) {
    // Six rays from 200 to 340 degrees fan evenly about straight up, at 270.
    const double a = 200 + i * 28;
    svg.Draw(Shape::Polygon({Polar({128, 140}, 96, a - 7), Polar({128, 140}, 124, a - 4), Polar({128, 140}, 124, a + 4),
                             Polar({128, 140}, 96, a + 7)}),
             Inked(pal::kFlameCore, pal::kInk, 6));
  }
  Sticker s(pal::kInk);
  s.Part(Shape::Rect(52, 196, 152, 40, 12), pal::kMetal);
  s.Flat(Shape::Rect(62, 204, 60, 8, 4), pal::kMetalLight);
  s.Part(Shape::FromPath(Path().M(70, 200).V(140).A(58, 58, 0, false, true, 186, 140).V(200).Z()), pal::kRed.base);
  s.Flat(Shape::FromPath(Path().M(86, 190).V(142).A(40, 40, 0, false, true, 118, 104).Q(100, 130, 102, 190).Z()), pal::kRed.light);
  s.Flat(Shape::Ellipse(104, 124, 10, 18), pal::kWhite, 0.85);
  s.Draw(svg);
}

}  // namespace

void AddEffects(Catalogue& c) {
  c.Add("effects/burst.svg", Burst);
  c.Add("effects/ring.svg", Ring);
  c.Add("effects/spark.svg", Spark);
  c.Add("effects/swirl.svg", Swirl);
  c.Add("effects/siren.svg", Siren);
  struct Shaped {
    const char* path;
    Glyph glyph;
  };
  for (const Shaped& g : {Shaped{"effects/star.svg", glyph::Star}, {"effects/plus.svg", glyph::Plus},
                          {"effects/arrow_up.svg", glyph::ArrowUp}, {"effects/arrow_down.svg", glyph::ArrowDown},
                          {"effects/cross.svg", glyph::Cross}, {"effects/drop.svg", glyph::Drop}}) {
    // Copying g matters: the list it refers to is gone by the time Render calls the function.
    c.Add(g.path, [g](Svg& svg) { PlaceGlyph(svg, g.glyph, kTint, {128, 128}, 1.12); });
  }
}

}  // namespace artgen
