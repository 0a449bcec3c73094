// Aliens: big-eyed visitors and their flying saucers, in bluish green.
#include "tools/artgen/Geo.h"
#include "tools/artgen/Parts.h"
#include "tools/artgen/units/Figures.h"

namespace artgen {
namespace {

// Draws the five alien figures and hands them out as an array of function pointers, the only way
// to reach them from other files. Each function paints its shadow straight on the Svg, then adds
// parts to a Sticker from back to front and flushes it with Draw, which puts the figure over the
// shadow. Order carries the depth: a part hides what was added before it, so moving a line can
// change the picture. R is the ramp they all share.
constexpr Ramp R = pal::kAliens;

// c is the midpoint of the pair, w and h the half sizes of one eye. The centres sit 1.1 w to each
// side: with w = 9 around x = 136 they are 126.1 and 145.9. The eyes turn 20 degrees in opposite
// directions, but both glints are 0.2 w right of their own eye's centre, so the light comes from
// one side.
void AlienEyes(Sticker& s, Pt c, double w, double h) {
  s.Part(Shape::Ellipse(c.x - w * 1.1, c.y, w, h).Transformed(Transform().Rotate(20, c.x - w * 1.1, c.y)), R.ink);
  s.Part(Shape::Ellipse(c.x + w * 1.1, c.y, w, h).Transformed(Transform().Rotate(-20, c.x + w * 1.1, c.y)), R.ink);
  s.Flat(Shape::Circle(c.x - w * 0.9, c.y - h * 0.4, w * 0.35), pal::kWhite);
  s.Flat(Shape::Circle(c.x + w * 1.3, c.y - h * 0.4, w * 0.35), pal::kWhite);
}

void Alien(Svg& svg) {
  GroundShadow(svg, 128, 40);
  Sticker s(R.ink);
  s.Part(Limb({118, 200}, {110, 228}, 14), R.shade);
  s.Part(Limb({138, 200}, {146, 228}, 14), R.shade);
  s.Part(Shape::Ellipse(106, 230, 14, 7), R.shade);
  s.Part(Shape::Ellipse(150, 230, 14, 7), R.shade);
  s.Part(Limb({112, 178}, {96, 204}, 12), R.shade);
  s.Part(Shape::Ellipse(128, 192, 24, 26), R.shade);
  s.Flat(Shape::Ellipse(120, 186, 8, 14), R.base);
  s.Part(Limb({144, 180}, {168, 196}, 12), R.shade);
  // The antennae start inside the head's outline, and the head is added later, so it covers their
  // feet.
  s.Part(Limb({118, 122}, {104, 94}, 6), R.shade);
  s.Part(Limb({142, 122}, {156, 94}, 6), R.shade);
  s.Part(Shape::Circle(104, 92, 9), R.light);
  s.Part(Shape::Circle(156, 92, 9), R.light);
  s.Part(Shape::Ellipse(130, 142, 38, 32), R.base);
  s.Flat(Shape::Ellipse(114, 128, 14, 9), R.light);
  AlienEyes(s, {136, 146}, 9, 14);
  s.Draw(svg);
}

void AlienMonster(Svg& svg) {
  GroundShadow(svg, 126, 80);
  Sticker s(R.ink);
  // Six legs under a heavy body: three seen in front, three behind.
  for (double x : {70.0, 112.0, 154.0}) s.Part(Limb({x + 6, 190}, {x - 4, 228}, 16), R.shade);
  for (double x : {88.0, 130.0, 172.0}) s.Part(Limb({x, 192}, {x + 8, 228}, 18), R.base);
  // The spikes' feet at y = 140 are below the body's top at 130; the body and head, added next,
  // cover them.
  for (double x : {76.0, 118.0, 160.0}) {
    const std::vector<Pt> spike{{x, 140}, {x + 14, 108}, {x + 28, 140}};
    s.Part(Shape::Polygon(spike), R.light);
  }
  s.Part(Shape::Ellipse(118, 172, 74, 42), R.base);
  s.Flat(Shape::Ellipse(96, 156, 34, 12), R.light);
  s.Part(Shape::Ellipse(188, 166, 36, 34), R.base);
  s.Part(Shape::FromPath(Path().M(176, 176).Q(206, 204, 226, 170).Z()), R.ink);
  for (double x : {190.0, 204.0, 216.0}) s.Flat(Shape::Polygon({{x, 176}, {x + 6, 176}, {x + 3, 186}}), pal::kWhite);
  Eye(s, {196, 152}, 13);
  s.Draw(svg);
}

void Cruiser(Svg& svg) {
  GroundShadow(svg, 128, 96, 230, 10);
  Sticker s(R.ink);
  s.Part(Shape::Polygon({{54, 106}, {116, 106}, {76, 54}, {44, 54}}), R.shade);
  s.Part(Shape::Polygon({{54, 154}, {116, 154}, {76, 204}, {44, 204}}), R.shade);
  // Added before the hull, whose stern at x = 24 hides the glow's inner edge at 30.
  s.Part(Shape::Polygon({{8, 108}, {30, 96}, {30, 164}, {8, 152}}), pal::kCyan.base);
  Path hull;
  hull.M(24, 90).Q(146, 70, 242, 130).Q(146, 190, 24, 170).Z();
  s.Part(Shape::FromPath(hull), R.base);
  s.Flat(Shape::FromPath(Path().M(44, 100).Q(140, 86, 216, 120).L(44, 120).Z()), R.light);
  s.Part(Shape::Ellipse(152, 110, 38, 18), pal::kCyan.light);
  s.Flat(Shape::Ellipse(144, 104, 15, 6), pal::kWhite);
  for (double x : {62.0, 96.0, 130.0}) s.Part(Shape::Circle(x, 146, 8), pal::kCyan.light);
  s.Draw(svg);
}

void Ufo(Svg& svg) {
  GroundShadow(svg, 128, 100, 230, 11);
  Sticker s(R.ink);
  s.Part(Shape::Ellipse(128, 152, 72, 32), R.shade);
  // A full ellipse, not a half: the disc added two steps later covers its lower part and leaves a
  // dome.
  s.Part(Shape::Ellipse(128, 112, 70, 68), pal::kCyan.light);
  s.Flat(Shape::Ellipse(104, 78, 22, 14), pal::kWhite);
  s.Part(Shape::Ellipse(128, 140, 114, 42), R.base);
  s.Flat(Shape::Ellipse(98, 126, 56, 12), R.light);
  for (double x : {44.0, 86.0, 128.0, 170.0, 212.0}) s.Part(Shape::Circle(x, 150, 9), pal::kFlameCore);
  s.Part(Shape::Polygon({{92, 176}, {164, 176}, {152, 196}, {104, 196}}), R.shade);
  s.Draw(svg);
}

void UfoBase(Svg& svg) {
  GroundShadow(svg, 128, 118);
  Sticker s(R.ink);
  // Hover pads: this base moves across the field.
  for (double x : {40.0, 100.0, 156.0, 216.0}) s.Part(Shape::Ellipse(x, 228, 20, 9), pal::kCyan.base);
  // Each tower derives its parts from its centre x: 46 gives a wall from 22 to 70.
  for (double x : {46.0, 210.0}) {
    s.Part(Shape::Rect(x - 24, 84, 48, 144, 12), R.shade);
    s.Part(Limb({x, 84}, {x, 50}, 8), R.ink);
    s.Part(Shape::Circle(x, 44, 12), pal::kFlameCore);
    s.Flat(Shape::Rect(x - 16, 96, 8, 120, 4), R.base);
  }
  s.Part(Shape::Rect(20, 150, 216, 80, 22), R.base);
  s.Flat(Shape::Rect(34, 160, 188, 10, 5), R.light);
  s.Part(Dome(128, 156, 78, 92), pal::kCyan.light);
  s.Flat(Shape::Ellipse(98, 104, 18, 26), pal::kWhite);
  s.Part(Shape::Rect(40, 148, 176, 18, 9), R.shade);
  // The row skips the middle, leaving 103 to 153 free for the gate.
  for (double x : {58.0, 94.0, 162.0, 198.0}) s.Part(Shape::Circle(x, 190, 9), pal::kFlameCore);
  s.Part(Arch(128, 230, 46, 56), R.ink);
  s.Flat(Arch(128, 226, 30, 44), pal::kCyan.base);
  s.Draw(svg);
}

}  // namespace

// Position in the array is the level, from Alien at 0 to UfoBase at 4, so keep the order.
RaceFigures AlienFigures() { return {Alien, AlienMonster, Cruiser, Ufo, UfoBase}; }

}  // namespace artgen
