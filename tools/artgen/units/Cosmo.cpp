// Cosmo: spacemen and their machines in sky blue.
#include "tools/artgen/Geo.h"
#include "tools/artgen/Parts.h"
#include "tools/artgen/units/Figures.h"

namespace artgen {
namespace {

// Draws the spacemen, their walker and their base, one function per level, from parts stacked in a
// Sticker. The shadow goes directly to the Svg first, and the final Draw lays the stacked figure
// over it. The three spacemen share Helmet, whose optional Transform lets one head serve both the
// upright bodies and the tilted flier. CosmoFigures lists the functions by level.
constexpr Ramp R = pal::kCosmo;
constexpr Colour kGlass = Colour::Hex(0x2f74aa);

// A round helmet with a visor facing right.
void Helmet(Sticker& s, Pt c, double r, const Transform& t = {}) {
  // Each size is a fraction of r, so the head scales as a whole: with r = 26 the visor's centre is
  // about 7 to the right and its edge reaches 0.9 r, inside the shell. For a tilted body, t must
  // be the body's own transform, or the head comes away from it.
  s.Part(Shape::Circle(c, r).Transformed(t), pal::kWhite);
  s.Part(Shape::Ellipse(c.x + r * 0.28, c.y + r * 0.05, r * 0.62, r * 0.5).Transformed(t), kGlass);
  s.Flat(Shape::Ellipse(c.x + r * 0.12, c.y - r * 0.15, r * 0.22, r * 0.12).Transformed(t), R.light);
}

void Paratrooper(Svg& svg) {
  GroundShadow(svg, 128, 46);
  Sticker s(R.ink);
  s.Part(Shape::Rect(90, 150, 24, 44, 8), R.light);
  Legs(s, {116, 198}, {110, 226}, {140, 198}, {148, 226}, 18, R.light, R.light, pal::kWhite);
  s.Part(Shape::Rect(102, 148, 58, 56, 16), R.light);
  s.Flat(Shape::Rect(110, 156, 20, 36, 8), pal::kWhite);
  Helmet(s, {132, 126}, 26);
  s.Flat(Shape::Ellipse(146, 134, 9, 5), R.light, 0.9);
  // A long rifle: it fires two cells away.
  s.Part(Bar({108, 176}, {232, 168}, 9), pal::kMetalLight);
  s.Part(Shape::Rect(100, 170, 30, 18, 5), pal::kMetalLight);
  s.Part(Shape::Rect(176, 162, 24, 8, 3), pal::kMetalLight);
  // The arm and glove follow the rifle, so the hand appears to hold it.
  s.Part(Limb({126, 164}, {160, 174}, 16), R.light);
  s.Part(Shape::Circle(162, 173, 8), pal::kWhite);
  s.Draw(svg);
}

void Cutter(Svg& svg) {
  GroundShadow(svg, 128, 60);
  Sticker s(R.ink);
  s.Part(Shape::Rect(80, 134, 30, 56, 10), R.shade);
  Legs(s, {112, 194}, {104, 222}, {146, 194}, {154, 222}, 22, R.shade, R.base, pal::kWhite);
  s.Part(Shape::Rect(94, 130, 76, 74, 22), R.base);
  s.Flat(Shape::Rect(104, 140, 16, 48, 8), R.light);
  s.Part(Shape::Rect(120, 178, 30, 12, 5), R.shade);
  // The energy blade, raised to cut.
  s.Part(TaperedLimb({180, 160}, {232, 56}, 18, 12), pal::kCyan.light);
  // The core is narrower than the blade around it, 6 to 4 against 18 to 12, which leaves a cyan
  // edge.
  s.Flat(TaperedLimb({182, 150}, {226, 66}, 6, 4), pal::kWhite);
  s.Part(Bar({170, 172}, {192, 150}, 14), pal::kMetal);
  s.Part(Limb({150, 150}, {180, 162}, 20), R.shade);
  Helmet(s, {136, 110}, 28);
  s.Draw(svg);
}

void Jetpack(Svg& svg) {
  GroundShadow(svg, 126, 72, 230, 10);
  Sticker s(R.ink);
  // Flying forward, body tilted, the pack's flames behind.
  const Transform tilt = Transform().Rotate(40, 128, 130);
  // Coordinates are those of an upright figure; tilt then turns these parts about one point, (128,
  // 130). The flames start at y = 170 and the pack, added next, ends at 172, so no gap opens
  // between them.
  for (double dx : {0.0, 22.0}) {
    s.Part(Shape::Polygon({{70 + dx, 170}, {86 + dx, 170}, {78 + dx, 214}}).Transformed(tilt), pal::kFlame);
    s.Flat(Shape::Polygon({{74 + dx, 172}, {82 + dx, 172}, {78 + dx, 196}}).Transformed(tilt), pal::kFlameCore);
  }
  s.Part(Shape::Rect(64, 104, 52, 68, 12).Transformed(tilt), R.shade);
  s.Part(Limb({118, 170}, {100, 200}, 18).Transformed(tilt), R.base);
  s.Part(Limb({138, 170}, {132, 204}, 18).Transformed(tilt), R.base);
  s.Part(Shape::Rect(104, 106, 58, 70, 18).Transformed(tilt), R.base);
  s.Flat(Shape::Rect(112, 114, 12, 46, 6).Transformed(tilt), R.light);
  Helmet(s, {136, 82}, 26, tilt);
  // Gun and arm are left untilted, so the gun stays level at y = 138 while the body leans.
  s.Part(Bar({180, 138}, {222, 138}, 10), pal::kMetal);
  s.Part(Limb({148, 134}, {190, 140}, 14), R.shade);
  // The point and factor go to the Sticker's parts alone; the shadow has already been sent to the
  // Svg by itself.
  s.Draw(svg, {128, 150}, 1.22);
}

void WalkingTank(Svg& svg) {
  GroundShadow(svg, 126, 96);
  Sticker s(R.ink);
  // Two bird-jointed legs under a cockpit that carries a long gun.
  s.Part(Limb({92, 140}, {66, 184}, 26), R.base);
  // Starts at (66, 184), where the thigh ends, so the knee has no gap; move both points together.
  s.Part(Limb({66, 184}, {90, 226}, 20), R.base);
  s.Part(Shape::Rect(66, 220, 50, 14, 6), pal::kMetal);
  s.Part(Bar({150, 112}, {246, 112}, 16), pal::kMetal);
  s.Part(Shape::Rect(228, 102, 20, 20, 4), pal::kMetal);
  s.Part(Shape::FromPath(Path().M(48, 76).L(168, 68).Q(200, 96, 186, 150).L(60, 156).Q(40, 116, 48, 76).Z()), R.base);
  s.Flat(Shape::Polygon({{62, 86}, {120, 82}, {118, 104}, {62, 110}}), R.light);
  s.Part(Shape::FromPath(Path().M(132, 80).L(166, 78).Q(184, 96, 178, 116).L(134, 116).Z()), R.light);
  s.Flat(Shape::Polygon({{140, 86}, {158, 84}, {146, 100}}), pal::kWhite);
  s.Part(Shape::Rect(78, 50, 30, 24, 6), R.base);
  s.Part(Limb({92, 52}, {84, 28}, 6), R.ink);
  s.Part(Shape::Circle(84, 26, 7), pal::kRed.base);
  // The near leg is added after the cockpit, the far one before it.
  s.Part(Limb({140, 146}, {168, 186}, 28), R.base);
  s.Part(Limb({168, 186}, {146, 226}, 22), R.base);
  s.Part(Shape::Rect(128, 220, 54, 14, 6), pal::kMetal);
  s.Draw(svg);
}

void CosmoBase(Svg& svg) {
  GroundShadow(svg, 128, 120);
  Sticker s(R.ink);
  // The launch tower and its rocket.
  s.Part(Shape::Rect(34, 40, 14, 180, 3), pal::kMetal);
  for (double y : {70.0, 110.0, 150.0}) s.Part(Bar({48, y}, {64, y}, 6), pal::kMetal);
  s.Part(Shape::Polygon({{64, 76}, {52, 108}, {64, 108}}), R.shade);
  s.Part(Shape::Polygon({{96, 76}, {108, 108}, {96, 108}}), R.shade);
  s.Part(Shape::FromPath(Path().M(64, 150).V(60).Q(64, 26, 80, 12).Q(96, 26, 96, 60).V(150).Z()), pal::kWhite);
  s.Part(Shape::FromPath(Path().M(68, 40).Q(72, 24, 80, 16).Q(88, 24, 92, 40).Z()), pal::kRed.base);
  s.Part(Shape::Circle(80, 74, 8), kGlass);
  // The radar tower.
  s.Part(Shape::Rect(196, 84, 26, 140, 4), R.shade);
  // The arc's ends are about 66.6 apart, just under the diameter of 68. A radius below half that
  // distance couldn't span them, and SVG would enlarge it.
  s.Part(Shape::FromPath(Path().M(180, 60).A(34, 34, 0, false, false, 236, 96).Z()), pal::kWhite);
  s.Part(Limb({208, 78}, {220, 66}, 5), R.ink);
  // The wall comes after the launch and radar towers to hide their feet, at 220 and 224.
  s.Part(Crenellated(14, 242, 150, 234, 8, 12), R.base);
  s.Flat(Shape::Rect(26, 166, 204, 10, 5), R.light);
  s.Part(Dome(128, 150, 48, 46), pal::kCyan.light);
  s.Flat(Shape::Ellipse(112, 124, 12, 8), pal::kWhite);
  s.Part(Arch(128, 234, 50, 56), kGlass);
  s.Streak(Shape::Line({110, 206}, {146, 206}), R.light, 4);
  s.Streak(Shape::Line({110, 220}, {146, 220}), R.light, 4);
  s.Draw(svg);
}

}  // namespace

RaceFigures CosmoFigures() { return {Paratrooper, Cutter, Jetpack, WalkingTank, CosmoBase}; }

}  // namespace artgen
