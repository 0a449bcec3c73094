// Monsters: crawling, slimy and scaly beasts in vermillion.
#include "tools/artgen/Geo.h"
#include "tools/artgen/Parts.h"
#include "tools/artgen/units/Figures.h"

namespace artgen {
namespace {

constexpr Ramp R = pal::kMonsters;

// Splits x0 to x1 into n equal triangles that share corners, with their tips h below y; a negative
// h would turn them upwards. For 102 to 154 with n = 5 a tooth is 10.4 wide, and the first has its
// tip at x 107.2. The caller must have drawn the mouth already.
void Teeth(Sticker& s, double x0, double x1, double y, int n, double h) {
  const double w = (x1 - x0) / n;
  for (int i = 0; i < n; ++i) s.Flat(Shape::Polygon({{x0 + w * i, y}, {x0 + w * (i + 1), y}, {x0 + w * (i + 0.5), y + h}}), pal::kWhite);
}

void Larva(Svg& svg) {
  GroundShadow(svg, 128, 56);
  Sticker s(R.ink);
  // The two arrays are read in step, one entry per segment from the tail forwards.
  const double xs[] = {74, 98, 124, 152};
  const double rs[] = {18, 23, 27, 30};
  for (int i = 0; i < 4; ++i) {
    // Subtracting the radius from 232 rests segments of different sizes on one ground line: radius
    // 18 gives a centre at y 214, radius 30 one at y 202. The centres are closer than the radii
    // added together, so the segments overlap.
    s.Part(Shape::Circle(xs[i], 232 - rs[i], rs[i]), i % 2 ? R.base : R.shade);
    s.Flat(Shape::Ellipse(xs[i] - rs[i] * 0.2, 232 - rs[i] * 1.5, rs[i] * 0.45, rs[i] * 0.22), R.light);
  }
  s.Part(Shape::Circle(176, 194, 28), R.base);
  s.Flat(Shape::Ellipse(168, 178, 12, 6), R.light);
  s.Part(Shape::Polygon({{196, 212}, {214, 206}, {206, 222}}), pal::kWhite);
  Eye(s, {184, 188}, 9);
  s.Draw(svg, {128, 236}, 1.15);
}

void Slug(Svg& svg) {
  GroundShadow(svg, 128, 80);
  Sticker s(R.ink);
  // The stalks are rooted at y 160 and 164, below the top of the back, so the body has to follow
  // and hide their ends. The eyes come after both to cap the tips.
  s.Part(Limb({176, 160}, {170, 116}, 10), R.shade);
  s.Part(Limb({196, 164}, {206, 122}, 10), R.base);
  Path body;
  body.M(36, 232).Q(48, 184, 100, 168).Q(150, 150, 190, 150).Q(232, 154, 228, 206).Q(226, 232, 200, 232).Z();
  s.Part(Shape::FromPath(body), R.base);
  s.Flat(Shape::FromPath(Path().M(70, 200).Q(110, 170, 170, 164).Q(120, 184, 80, 210).Z()), R.light);
  for (const Pt p : {Pt{110, 200}, Pt{146, 186}, Pt{140, 214}}) s.Flat(Shape::Ellipse(p.x, p.y, 10, 7), R.shade);
  s.Part(Shape::Rect(28, 226, 200, 10, 5), R.light);
  s.Ink(Shape::FromPath(Path().M(208, 200).Q(216, 208, 224, 200)), 5);
  Eye(s, {170, 112}, 11);
  Eye(s, {208, 118}, 12);
  s.Draw(svg);
}

void Spider(Svg& svg) {
  GroundShadow(svg, 128, 112);
  Sticker s(R.ink);
  // Four legs a side fanning out, knees high, all behind the body.
  struct Leg {
    Pt root, knee, foot;
  };
  // Rows alternate left and right and go from the outermost pair inwards. The roots all lie within
  // the abdomen's ellipse, which is drawn later and covers them.
  const Leg legs[] = {
      {{110, 150}, {56, 90}, {20, 226}},  {{150, 160}, {206, 94}, {238, 222}}, {{114, 156}, {72, 106}, {40, 230}},
      {{150, 164}, {194, 110}, {222, 230}}, {{120, 162}, {92, 122}, {68, 232}}, {{148, 168}, {178, 126}, {198, 232}},
      {{126, 166}, {110, 136}, {94, 232}},  {{146, 170}, {162, 140}, {174, 232}},
  };
  for (std::size_t i = 0; i < std::size(legs); ++i) {
    // The first four rows are the outer legs and get the darker tone, so this test depends on the
    // table's order. Extra rows would be drawn, but in the base colour.
    const Colour c = i < 4 ? R.shade : R.base;
    s.Part(Limb(legs[i].root, legs[i].knee, 14), c);
    s.Part(TaperedLimb(legs[i].knee, legs[i].foot, 13, 8), c);
  }
  s.Part(Shape::Ellipse(100, 146, 58, 46), R.base);
  s.Flat(Shape::Ellipse(82, 124, 26, 14), R.light);
  s.Flat(Shape::Polygon(Star({100, 154}, 20, 8, 4, -90)), R.shade);
  s.Part(Shape::Ellipse(164, 166, 36, 28), R.base);
  s.Flat(Shape::Ellipse(158, 152, 14, 7), R.light);
  s.Part(Shape::Polygon({{184, 184}, {200, 208}, {176, 194}}), pal::kWhite);
  s.Part(Shape::Polygon({{168, 190}, {176, 214}, {160, 196}}), pal::kWhite);
  for (const Pt p : {Pt{172, 160}, Pt{186, 164}, Pt{178, 174}}) s.Part(Shape::Circle(p, 5.5), pal::kFlameCore);
  s.Draw(svg);
}

void Dragos(Svg& svg) {
  GroundShadow(svg, 124, 104);
  Sticker s(R.ink);
  // Far wing, tail, legs, body, near wing, neck and head.
  s.Part(Shape::Polygon({{112, 128}, {72, 34}, {62, 70}, {38, 66}, {48, 104}, {28, 112}, {84, 150}}), R.shade);
  s.Part(Shape::FromPath(Path().M(72, 176).Q(36, 200, 22, 160).Q(28, 196, 68, 210).Z()), R.base);
  s.Part(Shape::Polygon({{14, 150}, {30, 166}, {18, 178}}), R.light);
  s.Part(Limb({94, 190}, {86, 228}, 22), R.shade);
  s.Part(Limb({150, 190}, {160, 228}, 22), R.shade);
  s.Part(Shape::Ellipse(120, 176, 58, 40), R.base);
  s.Flat(Shape::Ellipse(112, 190, 34, 16), R.light);
  s.Part(Limb({108, 196}, {100, 228}, 24), R.base);
  s.Part(Limb({144, 196}, {150, 228}, 24), R.base);
  // One claw for each foot, near x 86, 100, 150 and 160. They follow both pairs of legs, or the
  // near feet would cover some of them.
  for (double x : {88.0, 100.0, 146.0, 158.0}) s.Flat(Shape::Polygon({{x - 4, 236}, {x + 4, 236}, {x, 228}}), pal::kWhite);
  s.Part(Shape::Polygon({{140, 142}, {150, 28}, {170, 60}, {196, 44}, {194, 82}, {226, 84}, {172, 150}}), R.base);
  s.Flat(Shape::Polygon({{152, 120}, {156, 56}, {166, 82}, {186, 72}}), R.light);
  // The neck follows the near wing to cover its root, and narrows from 40 to 28 towards the head.
  s.Part(TaperedLimb({150, 168}, {196, 104}, 40, 28), R.base);
  // The horn precedes the head, whose upper edge hides its base.
  s.Part(Shape::Polygon({{188, 84}, {196, 60}, {204, 86}}), pal::kWhite);
  s.Part(Shape::Ellipse(206, 100, 30, 20), R.base);
  s.Part(Shape::Polygon({{220, 108}, {242, 104}, {230, 118}}), R.base);
  Teeth(s, 220, 238, 110, 3, 6);
  Eye(s, {208, 94}, 7);
  s.Draw(svg, {128, 236}, 1.03);
}

void Nest(Svg& svg) {
  GroundShadow(svg, 128, 120);
  Sticker s(R.ink);
  // Bone spires for towers, a hive for a keep, a maw for a gate.
  for (double x : {28.0, 52.0, 204.0, 228.0}) {
    // The outer spires, at x 28 and 228, stop at y 100, while the inner ones rise to y 64, so the
    // outline climbs towards the hive.
    const double top = (x < 40 || x > 220) ? 100 : 64;
    s.Part(Shape::Polygon({{x - 14, 232}, {x, top}, {x + 14, 232}}), pal::kWhite.Mix(R.light, 0.4));
  }
  Path hive;
  // The hive is symmetrical about x 128: matching points add up to 256, such as 74 and 182. Edit
  // both sides together.
  hive.M(28, 232).Q(20, 150, 74, 120).Q(96, 40, 128, 24).Q(160, 40, 182, 120).Q(236, 150, 228, 232).Z();
  s.Part(Shape::FromPath(hive), R.base);
  s.Flat(Shape::FromPath(Path().M(60, 196).Q(60, 146, 98, 126).Q(112, 66, 128, 46).Q(114, 110, 110, 140).Q(80, 160, 78, 200).Z()), R.light);
  for (double y : {132.0, 168.0}) s.Ink(Shape::FromPath(Path().M(60, y + 30).Q(128, y - 10, 196, y + 30)), 5);
  for (const Pt p : {Pt{128, 84}, Pt{90, 156}, Pt{166, 156}}) s.Part(Shape::Ellipse(p.x, p.y, 12, 16), R.ink);
  // Each glow is half the size of its hole and 4 lower, so the dark rim is 12 thick above and 4
  // below. The first hole spans y 68 to 100, its glow 80 to 96.
  for (const Pt p : {Pt{128, 88}, Pt{90, 160}, Pt{166, 160}}) s.Flat(Shape::Ellipse(p.x, p.y, 6, 8), pal::kFlameCore);
  s.Part(Arch(128, 232, 60, 58), R.ink);
  Teeth(s, 102, 154, 186, 5, 12);
  for (const Pt p : {Pt{60, 222}, Pt{196, 222}}) s.Part(Shape::Ellipse(p.x, p.y, 14, 12), pal::kWhite.Mix(R.light, 0.5));
  s.Draw(svg);
}

}  // namespace

// The array holds five pointers, and a shorter list would still compile, with null in the places
// left over.
RaceFigures MonsterFigures() { return {Larva, Slug, Spider, Dragos, Nest}; }

}  // namespace artgen
