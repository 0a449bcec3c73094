/*
 * Builds each symbol as shapes added to a Sticker that the caller owns and draws. Coordinates are
 * laid out in a 256 square around (128, 128), and PlaceGlyph's arguments give the final position
 * and scale. Parts are added back to front, so the order of calls decides what covers what.
 * Colours come from GlyphInk's fill, accent and dark, while highlights and flames use fixed
 * palette colours. The functions share only constants and small helpers, so changing a helper
 * changes each symbol built on it.
 */
#include "tools/artgen/Glyphs.h"

#include "tools/artgen/Geo.h"
#include "tools/artgen/Parts.h"

#include <cmath>

namespace artgen::glyph {
namespace {

constexpr Pt kC{128, 128};

// Positive angles turn clockwise on screen because y points down: at 90 degrees the arrow tip
// (212, 128) moves to (128, 212). The input list is left untouched, so shared outlines can be
// reused.
std::vector<Pt> Rotated(const std::vector<Pt>& pts, double degrees, Pt c = kC) {
  const double a = degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  std::vector<Pt> out;
  for (const auto& p : pts) out.push_back({c.x + (p.x - c.x) * cs - (p.y - c.y) * sn, c.y + (p.x - c.x) * sn + (p.y - c.y) * cs});
  return out;
}

// half is the reach from the centre and arm is half the bar's thickness, so Plus with 84 and 26
// spans 44 to 212 with bars 52 wide. arm must stay below half or the outline folds over itself.
std::vector<Pt> PlusPoints(double half, double arm) {
  const double a = 128 - arm, b = 128 + arm, lo = 128 - half, hi = 128 + half;
  return {{a, lo}, {b, lo}, {b, a}, {hi, a}, {hi, b}, {b, b}, {b, hi}, {a, hi}, {a, b}, {lo, b}, {lo, a}, {a, a}};
}

// The outline is symmetric about (128, 128) along both axes, so the other directions are plain
// turns of it about that point. Tombstone uses it too.
const std::vector<Pt> kArrowRight{{44, 104}, {128, 104}, {128, 58}, {212, 128}, {128, 198}, {128, 152}, {44, 152}};

void Chevrons(Sticker& s, const GlyphInk& k, bool up) {
  for (int i = 0; i < 3; ++i) {
    const double y = 62 + i * 50;
    std::vector<Pt> c{{48, y + 40}, {128, y - 14}, {208, y + 40}, {208, y + 70}, {128, y + 16}, {48, y + 70}};
    if (!up) c = Rotated(c, 180);
    // The fill is mixed with 0, 25 and 50 percent dark. The half turn above also reverses the
    // stack, so the unmixed colour is on the leading chevron in both directions.
    s.Part(Shape::Polygon(c), i == 0 ? k.fill : k.fill.Mix(k.dark, 0.25 * i));
  }
}

// Starts at the bottom tip, climbs the left lobe to a notch one fifth of the way down, then
// mirrors that on the right. Heart's call puts the tip at y 210 and the notch at 80.4.
Path HeartPath(double cx, double top, double w, double h) {
  const double l = cx - w / 2, r = cx + w / 2, b = top + h;
  Path p;
  p.M(cx, b).C(l - w * 0.05, top + h * 0.55, l, top, cx - w * 0.25, top);
  p.C(cx - w * 0.1, top, cx, top + h * 0.12, cx, top + h * 0.2);
  p.C(cx, top + h * 0.12, cx + w * 0.1, top, cx + w * 0.25, top);
  p.C(r, top, r + w * 0.05, top + h * 0.55, cx, b).Z();
  return p;
}

// size is a unit of proportion, not the figure's height: the head is centred 0.4 of it below top
// and the shoulders end 1.55 of it below. Citizen, with top 36 and size 120, ends at y 222.
void PersonAt(Sticker& s, double cx, double top, double size, Colour c, Colour light) {
  s.Part(Shape::FromPath(Path().M(cx - size * 0.62, top + size * 1.55).Q(cx - size * 0.62, top + size * 0.8, cx, top + size * 0.8)
                              .Q(cx + size * 0.62, top + size * 0.8, cx + size * 0.62, top + size * 1.55).Z()),
         c);
  s.Part(Shape::Circle(cx, top + size * 0.4, size * 0.36), c);
  s.Flat(Shape::Ellipse(cx - size * 0.12, top + size * 0.28, size * 0.12, size * 0.08), light);
}

}  // namespace

void Check(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Polygon({{36, 132}, {70, 98}, {106, 134}, {188, 52}, {222, 86}, {106, 202}}), k.fill);
}

void Cross(Sticker& s, const GlyphInk& k) { s.Part(Shape::Polygon(Rotated(PlusPoints(90, 22), 45)), k.fill); }

void Plus(Sticker& s, const GlyphInk& k) { s.Part(Shape::Polygon(PlusPoints(84, 26)), k.fill); }

void ArrowRight(Sticker& s, const GlyphInk& k) { s.Part(Shape::Polygon(kArrowRight), k.fill); }
void ArrowLeft(Sticker& s, const GlyphInk& k) { s.Part(Shape::Polygon(Rotated(kArrowRight, 180)), k.fill); }
void ArrowUp(Sticker& s, const GlyphInk& k) { s.Part(Shape::Polygon(Rotated(kArrowRight, -90)), k.fill); }
void ArrowDown(Sticker& s, const GlyphInk& k) { s.Part(Shape::Polygon(Rotated(kArrowRight, 90)), k.fill); }

namespace {
void Speaker(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Polygon({{34, 100}, {74, 100}, {122, 54}, {122, 202}, {74, 156}, {34, 156}}), k.fill);
}
}  // namespace

void SpeakerOn(Sticker& s, const GlyphInk& k) {
  Speaker(s, k);
  // Both waves share a centre inside the cone, but even the nearer one starts at about x 134,
  // clear of the cone's mouth at 122.
  s.Part(Shape::FromPath(Sector({112, 128}, 34, 54, -50, 50)), k.fill);
  s.Part(Shape::FromPath(Sector({112, 128}, 76, 96, -50, 50)), k.fill);
}

void SpeakerOff(Sticker& s, const GlyphInk& k) {
  Speaker(s, k);
  // The points are turned about the glyph's centre first, so a plain shift of 56 then puts the
  // cross at (184, 128), right of the cone.
  s.Part(Shape::Polygon(Rotated(PlusPoints(46, 13), 45)).Transformed(Transform().Translate(56, 0)), k.accent);
}

void Skull(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Rect(84, 140, 88, 62, 16), k.fill);
  s.Part(Shape::Circle(128, 108, 72), k.fill);
  s.Flat(Shape::Ellipse(104, 84, 22, 12), pal::kWhite);
  s.Part(Shape::Ellipse(98, 122, 22, 24), k.dark);
  s.Part(Shape::Ellipse(158, 122, 22, 24), k.dark);
  s.Part(Shape::Polygon({{128, 146}, {140, 166}, {116, 166}}), k.dark);
  // The teeth start at y 182, just under the cranium's lowest point (108 + 72 = 180), and end at
  // the jaw's lower edge (140 + 62 = 202).
  for (double x : {108.0, 128.0, 148.0}) s.Ink(Shape::Line({x, 182}, {x, 202}), 7);
}

void Star(Sticker& s, const GlyphInk& k) {
  // The artgen:: prefix is needed because this function hides the point-list Star of the same
  // name. The centre is lowered to 136 because a five-pointed star reaches less far down than up:
  // it spans about 40 to 214, close to centred on 128.
  s.Part(Shape::Polygon(artgen::Star({128, 136}, 96, 42, 5)), k.fill);
  s.Flat(Shape::Polygon({{128, 64}, {142, 106}, {128, 118}}), pal::kWhite, 0.6);
}

void Heart(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::FromPath(HeartPath(128, 48, 176, 162)), k.fill);
  s.Flat(Shape::Ellipse(86, 86, 18, 12).Transformed(Transform().Rotate(-35, 86, 86)), pal::kWhite, 0.7);
}

void HeartPlus(Sticker& s, const GlyphInk& k) {
  Heart(s, k);
  // Scaling by 0.7 pulls the plus towards the origin, and the shift brings it back: 128 * 0.7 + 38
  // is about 128 across, and with 44 about 134 down.
  s.Part(Shape::Polygon(PlusPoints(52, 17)).Transformed(Transform().Translate(38, 44).Scale(0.7)), k.accent);
}

void Rocket(Sticker& s, const GlyphInk& k) {
  // The rocket is laid out upright and each part gets this same turn, so edit the upright
  // coordinates. Flame and fins come before the hull, which covers their roots.
  const Transform t = Transform().Rotate(45, 128, 128);
  s.Part(Shape::Polygon({{112, 190}, {128, 236}, {144, 190}}).Transformed(t), pal::kFlame);
  s.Part(Shape::Polygon({{96, 150}, {72, 196}, {100, 190}}).Transformed(t), k.accent);
  s.Part(Shape::Polygon({{160, 150}, {184, 196}, {156, 190}}).Transformed(t), k.accent);
  s.Part(Shape::FromPath(Path().M(100, 194).V(90).Q(100, 44, 128, 20).Q(156, 44, 156, 90).V(194).Z()).Transformed(t), k.fill);
  s.Part(Shape::FromPath(Path().M(106, 66).Q(114, 40, 128, 26).Q(142, 40, 150, 66).Z()).Transformed(t), k.accent);
  s.Part(Shape::Circle(128, 110, 16).Transformed(t), k.dark);
}

void Flask(Sticker& s, const GlyphInk& k) {
  Path body;
  body.M(106, 36).H(150).V(56).H(144).V(96).L(206, 196).Q(214, 214, 194, 216).H(62).Q(42, 214, 50, 196).L(112, 96).V(56).H(106).Z();
  s.Part(Shape::FromPath(body), k.fill);
  s.Flat(Shape::FromPath(Path().M(86, 150).H(170).L(196, 198).Q(200, 206, 190, 206).H(66).Q(56, 206, 60, 198).Z()), k.accent);
  s.Flat(Shape::Circle(116, 176, 9), pal::kWhite, 0.8);
  s.Flat(Shape::Circle(142, 188, 6), pal::kWhite, 0.8);
  s.Flat(Shape::Rect(118, 64, 10, 40, 5), pal::kWhite, 0.7);
}

void Drop(Sticker& s, const GlyphInk& k) {
  // The two ends of the arc are 144 apart, exactly twice its radius, so the bottom is a true half
  // circle. Change the width and the radius together.
  s.Part(Shape::FromPath(Path().M(128, 28).C(150, 70, 200, 118, 200, 160).A(72, 72, 0, false, true, 56, 160).C(56, 118, 106, 70, 128, 28).Z()),
         k.fill);
  s.Flat(Shape::Ellipse(98, 160, 12, 24).Transformed(Transform().Rotate(15, 98, 160)), pal::kWhite, 0.75);
}

void Citizen(Sticker& s, const GlyphInk& k) { PersonAt(s, 128, 36, 120, k.fill, pal::kWhite); }

void Crystal(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Polygon({{70, 204}, {52, 130}, {78, 96}, {102, 136}, {98, 204}}), k.dark);
  s.Part(Shape::Polygon({{160, 204}, {170, 120}, {196, 92}, {214, 134}, {190, 204}}), k.dark);
  s.Part(Shape::Polygon({{92, 210}, {90, 92}, {128, 28}, {166, 92}, {164, 210}}), k.fill);
  s.Flat(Shape::Polygon({{102, 200}, {100, 96}, {128, 44}, {124, 200}}), pal::kWhite, 0.55);
}

void Bolt(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Polygon({{150, 24}, {62, 142}, {116, 142}, {96, 232}, {196, 104}, {140, 104}, {168, 24}}), k.fill);
}

// Here fill colours the bolt, while the case and its cap take dark and the cell takes accent. The
// cap reaches 8 units into the case so no gap opens between them.
void Battery(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Rect(104, 30, 48, 26, 6), k.dark);
  s.Part(Shape::Rect(66, 48, 124, 176, 20), k.dark);
  s.Flat(Shape::Rect(82, 66, 92, 140, 10), k.accent);
  s.Part(Shape::Polygon({{140, 70}, {96, 144}, {124, 144}, {112, 200}, {164, 124}, {134, 124}, {152, 70}}), k.fill);
}

void Bomb(Sticker& s, const GlyphInk& k) {
  // Fuse, spark and neck come before the round body, which covers the neck's lower end.
  s.Part(Limb({160, 78}, {186, 48}, 12), k.accent);
  s.Part(Shape::Polygon(artgen::Star({192, 40}, 26, 10, 8)), pal::kFlame);
  s.Part(Shape::Rect(136, 70, 40, 32, 8).Transformed(Transform().Rotate(45, 156, 86)), k.dark);
  s.Part(Shape::Circle(118, 146, 76), k.fill);
  s.Flat(Shape::Ellipse(88, 116, 22, 14).Transformed(Transform().Rotate(-40, 88, 116)), pal::kWhite, 0.5);
}

void Radiation(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Circle(128, 128, 98), k.accent);
  // Three 60-degree blades with equal gaps, the first centred straight up at -90. Radii 30 and 86
  // leave 12 units of accent both around the hub (18) and inside the disc's edge (98).
  for (int i = 0; i < 3; ++i) s.Part(Shape::FromPath(Sector(kC, 30, 86, -120 + i * 120, -60 + i * 120)), k.fill);
  s.Part(Shape::Circle(128, 128, 18), k.fill);
}

void Wave(Sticker& s, const GlyphInk& k) {
  Path p;
  p.M(24, 206).Q(34, 110, 110, 70).Q(176, 40, 214, 86).Q(168, 74, 150, 104).Q(190, 104, 200, 136).Q(160, 122, 138, 150)
      .Q(120, 178, 124, 206).Z();
  s.Part(Shape::FromPath(p), k.fill);
  s.Part(Shape::Rect(16, 196, 224, 26, 13), k.accent);
  s.Flat(Shape::FromPath(Path().M(52, 186).Q(62, 128, 112, 96).Q(80, 136, 74, 186).Z()), pal::kWhite, 0.6);
}

void Shield(Sticker& s, const GlyphInk& k) {
  Path p;
  p.M(128, 28).Q(170, 50, 212, 52).Q(214, 168, 128, 230).Q(42, 168, 44, 52).Q(86, 50, 128, 28).Z();
  s.Part(Shape::FromPath(p), k.fill);
  s.Flat(Shape::FromPath(Path().M(128, 44).Q(96, 62, 62, 64).Q(64, 150, 128, 208).Z()), k.accent);
}

void Swords(Sticker& s, const GlyphInk& k) {
  for (double a : {45.0, -45.0}) {
    // Blade, guard and grip share one turn, and the whole second sword lies over the first.
    const Transform t = Transform().Rotate(a, 128, 128);
    s.Part(Shape::Polygon({{116, 180}, {116, 44}, {128, 16}, {140, 44}, {140, 180}}).Transformed(t), k.fill);
    s.Part(Shape::Rect(86, 176, 84, 18, 8).Transformed(t), k.accent);
    s.Part(Shape::Rect(118, 192, 20, 40, 6).Transformed(t), k.dark);
  }
}

void Derrick(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Polygon({{62, 214}, {116, 34}, {140, 34}, {194, 214}, {168, 214}, {128, 74}, {88, 214}}), k.fill);
  // Both crossbars end within the legs, not at their inner edges: at y 176 the left inner edge is
  // near x 99 and the bar starts at 96. Move the bars if the legs change slope.
  s.Ink(Shape::Line({96, 176}, {160, 176}), 10);
  s.Ink(Shape::Line({108, 126}, {148, 126}), 10);
  s.Part(Shape::Rect(100, 24, 56, 20, 6), k.accent);
  s.Part(Shape::Rect(40, 206, 176, 22, 8), k.dark);
  s.Part(Shape::FromPath(Path().M(196, 150).C(196, 150, 222, 180, 222, 194).A(26, 26, 0, false, true, 170, 194).C(170, 180, 196, 150, 196, 150).Z()),
         k.dark);
}

void Houses(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Rect(128, 110, 80, 100, 4), k.fill.Mix(k.dark, 0.2));
  s.Part(Shape::Polygon({{116, 118}, {168, 62}, {220, 118}}), k.accent.Mix(k.dark, 0.2));
  s.Part(Shape::Rect(40, 124, 96, 92, 4), k.fill);
  s.Part(Shape::Polygon({{26, 132}, {88, 66}, {150, 132}}), k.accent);
  s.Part(Shape::Rect(72, 164, 30, 52, 4), k.dark);
  s.Part(Shape::Rect(160, 140, 24, 24, 3), k.dark);
}

void Target(Sticker& s, const GlyphInk& k) {
  // The discs go from largest to smallest; any other order would hide the smaller ones.
  s.Part(Shape::Circle(128, 128, 96), k.fill);
  s.Part(Shape::Circle(128, 128, 64), k.accent);
  s.Part(Shape::Circle(128, 128, 32), k.fill);
  s.Part(Shape::Circle(128, 128, 10), k.accent);
}

void Hourglass(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Polygon({{72, 52}, {184, 52}, {138, 128}, {184, 204}, {72, 204}, {118, 128}}), k.fill);
  s.Flat(Shape::Polygon({{92, 70}, {164, 70}, {132, 114}, {124, 114}}), k.accent);
  s.Flat(Shape::Polygon({{128, 150}, {164, 190}, {92, 190}}), k.accent);
  s.Part(Shape::Rect(54, 30, 148, 26, 10), k.dark);
  s.Part(Shape::Rect(54, 200, 148, 26, 10), k.dark);
}

void Clock(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Circle(128, 128, 92), k.fill);
  for (int i = 0; i < 12; i += 3) s.Flat(Shape::Circle(Polar(kC, 70, i * 30.0), 8), k.dark);
  s.Part(Limb(kC, {128, 72}, 16), k.dark);
  s.Part(Limb(kC, {170, 146}, 16), k.accent);
  s.Part(Shape::Circle(128, 128, 12), k.dark);
}

void EyeSlash(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::FromPath(Path().M(24, 128).Q(128, 30, 232, 128).Q(128, 226, 24, 128).Z()), k.fill);
  s.Part(Shape::Circle(128, 128, 40), k.accent);
  s.Flat(Shape::Circle(128, 128, 18), k.dark);
  s.Part(Bar({52, 212}, {204, 44}, 22), k.dark);
}


void Trophy(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::FromPath(Path().M(76, 64).Q(24, 64, 36, 108).Q(46, 140, 92, 140).V(120).Q(66, 120, 60, 100).Q(56, 84, 76, 84).Z()), k.fill);
  s.Part(Shape::FromPath(Path().M(180, 64).Q(232, 64, 220, 108).Q(210, 140, 164, 140).V(120).Q(190, 120, 196, 100).Q(200, 84, 180, 84).Z()), k.fill);
  s.Part(Shape::Rect(82, 196, 92, 30, 8), k.dark);
  s.Part(Shape::Rect(112, 150, 32, 50, 4), k.fill);
  // The cup follows the handles and stem so that it hides their joins: it reaches down to y 170,
  // over the stem that starts at 150.
  s.Part(Shape::FromPath(Path().M(70, 40).H(186).V(90).Q(186, 170, 128, 170).Q(70, 170, 70, 90).Z()), k.fill);
  s.Flat(Shape::Rect(88, 56, 18, 70, 9), pal::kWhite, 0.6);
  // Sitting 10 units right of centre keeps the star clear of the highlight, which ends at x 106.
  s.Part(Shape::Polygon(artgen::Star({138, 100}, 26, 11, 5)), k.accent);
}

void Atom(Sticker& s, const GlyphInk& k) {
  for (double a : {0.0, 60.0, 120.0}) {
    const Transform t = Transform().Rotate(a, 128, 128);
    // The inner ellipse runs against the outer one, so the orbit is a band with an open middle. An
    // ellipse looks the same after a half turn, so 0, 60 and 120 degrees already space three
    // orbits evenly.
    s.Part(Shape::FromPath(Path().M(24, 128).A(104, 40, 0, true, true, 232, 128).A(104, 40, 0, true, true, 24, 128).Z()
                               .M(44, 128).A(84, 24, 0, true, false, 212, 128).A(84, 24, 0, true, false, 44, 128).Z())
               .Transformed(t),
           k.fill);
  }
  s.Part(Shape::Circle(128, 128, 24), k.accent);
}

void Mountains(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Polygon({{120, 214}, {180, 92}, {240, 214}}), k.fill.Mix(k.dark, 0.25));
  s.Part(Shape::Polygon({{16, 214}, {96, 48}, {176, 214}}), k.fill);
  // The snow's outer corners lie on the slopes: 54 below the peak, the left edge is at 96 - 80 *
  // 54 / 166, about 70. Moving a peak means reworking its cap, here and on the next line.
  s.Part(Shape::Polygon({{70, 102}, {96, 48}, {122, 102}, {108, 94}, {96, 108}, {84, 94}}), pal::kWhite);
  s.Part(Shape::Polygon({{160, 132}, {180, 92}, {200, 132}, {190, 126}, {180, 138}, {170, 126}}), pal::kWhite);
}

void Ship(Sticker& s, const GlyphInk& k) {
  // The mast runs down to y 196 because the hull, added later from y 160, hides its foot.
  s.Part(Bar({128, 196}, {128, 32}, 10), k.dark);
  s.Part(Shape::Polygon({{138, 40}, {206, 150}, {138, 150}}), k.fill);
  s.Part(Shape::Polygon({{118, 62}, {118, 150}, {60, 150}}), k.fill.Mix(k.dark, 0.15));
  s.Part(Shape::Polygon({{24, 160}, {232, 160}, {196, 214}, {60, 214}}), k.accent);
  s.Part(Shape::Polygon({{132, 32}, {166, 42}, {132, 52}}), k.accent);
}

void Medkit(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Rect(96, 40, 64, 40, 10), k.dark);
  s.Part(Shape::Rect(32, 64, 192, 150, 22), k.fill);
  s.Part(Shape::Polygon(PlusPoints(52, 18)).Transformed(Transform().Translate(0, 12)), k.accent);
}

void Obelisk(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Rect(60, 196, 136, 30, 6), k.dark);
  s.Part(Shape::Polygon({{92, 200}, {104, 60}, {128, 30}, {152, 60}, {164, 200}}), k.fill);
  s.Part(Shape::Polygon({{128, 92}, {146, 124}, {128, 156}, {110, 124}}), k.accent);
  s.Flat(Shape::Circle(128, 124, 7), pal::kWhite);
}

void Fang(Sticker& s, const GlyphInk& k) {
  // Two curved fangs under a gum, venom dripping from one.
  for (double x : {64.0, 140.0}) {
    s.Part(Shape::FromPath(Path().M(x, 56).H(x + 56).Q(x + 50, 130, x + 18, 196).Q(x + 10, 208, x + 8, 192).Q(x + 10, 120, x, 56).Z()), k.fill);
    s.Flat(Shape::FromPath(Path().M(x + 12, 66).H(x + 24).Q(x + 22, 120, x + 12, 160).Q(x + 12, 110, x + 12, 66).Z()), pal::kWhite, 0.7);
  }
  // The gum follows the fangs to cover their flat tops at y 56.
  s.Part(Shape::Rect(40, 32, 176, 38, 19), k.dark);
  s.Part(Shape::FromPath(Path().M(160, 190).C(160, 190, 186, 220, 186, 234).A(26, 26, 0, false, true, 134, 234).C(134, 220, 160, 190, 160, 190).Z()),
         k.accent);
}

void Sprout(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::FromPath(Path().M(36, 224).Q(128, 170, 220, 224).Z()), k.dark);
  s.Part(Bar({128, 204}, {128, 96}, 16), k.fill.Mix(k.dark, 0.2));
  s.Part(Shape::FromPath(Path().M(126, 120).Q(70, 126, 40, 72).Q(104, 56, 126, 120).Z()), k.fill);
  s.Part(Shape::FromPath(Path().M(130, 100).Q(150, 28, 226, 36).Q(214, 106, 130, 100).Z()), k.fill);
  s.Flat(Shape::FromPath(Path().M(140, 92).Q(168, 58, 206, 48).Q(172, 70, 140, 92).Z()), pal::kWhite, 0.6);
}

void Wings(Sticker& s, const GlyphInk& k) {
  for (double dir : {-1.0, 1.0}) {
    std::vector<Pt> w{{128, 112}, {128 + dir * 110, 74}, {128 + dir * 100, 100}, {128 + dir * 112, 110},
                      {128 + dir * 94, 132}, {128 + dir * 102, 146}, {128 + dir * 70, 160}, {128, 150}};
    s.Part(Shape::Polygon(w), k.fill);
  }
  // The two wings meet along x 128 from y 112 to 150, and this disc, spanning 96 to 164, hides the
  // seam.
  s.Part(Shape::Circle(128, 130, 34), k.accent);
  s.Part(Shape::Polygon(artgen::Star({128, 132}, 22, 9, 5)), k.fill);
}

void Laser(Sticker& s, const GlyphInk& k) {
  // The beam starts at x 120, behind the barrel and muzzle added later, so it seems to come out of
  // them.
  s.Part(Shape::Rect(120, 104, 112, 24, 12), pal::kWhite.Mix(k.accent, 0.3));
  s.Part(Shape::Rect(28, 140, 40, 70, 12).Transformed(Transform().Rotate(-12, 48, 175)), k.dark);
  s.Part(Shape::FromPath(Path().M(24, 92).H(112).Q(136, 92, 136, 116).Q(136, 140, 112, 140).H(24).Z()), k.fill);
  s.Part(Shape::Rect(136, 106, 24, 20, 6), k.accent);
  for (double x : {44.0, 68.0, 92.0}) s.Flat(Shape::Rect(x, 104, 12, 24, 4), k.dark);
}

void Flag(Sticker& s, const GlyphInk& k) {
  s.Part(Bar({64, 228}, {64, 32}, 14), k.dark);
  s.Part(Shape::FromPath(Path().M(70, 38).Q(130, 20, 160, 44).Q(190, 66, 226, 52).V(140).Q(190, 154, 160, 132).Q(130, 108, 70, 126).Z()),
         k.fill);
  s.Part(Shape::Polygon(artgen::Star({140, 84}, 30, 13, 5)), k.accent);
}

void Swap(Sticker& s, const GlyphInk& k) {
  // The second arrow is the first after a half turn about the centre: 200 to 330 degrees becomes
  // 20 to 150, and head point (196, 58) becomes (60, 198). Change both or the pair loses its
  // balance.
  s.Part(Shape::FromPath(Sector(kC, 58, 84, 200, 330)), k.fill);
  s.Part(Shape::Polygon({{196, 58}, {228, 116}, {160, 112}}), k.fill);
  s.Part(Shape::FromPath(Sector(kC, 58, 84, 20, 150)), k.accent);
  s.Part(Shape::Polygon({{60, 198}, {28, 140}, {96, 144}}), k.accent);
}

void Clone(Sticker& s, const GlyphInk& k) {
  // The darker figure goes first so that the front one overlaps it.
  PersonAt(s, 96, 40, 104, k.fill.Mix(k.dark, 0.35), pal::kWhite);
  PersonAt(s, 156, 64, 104, k.fill, pal::kWhite);
}

void Parachute(Sticker& s, const GlyphInk& k) {
  // The cords close in to a quarter of their spread: x 44 ends at 107 and x 212 at 149. They run 8
  // units past the crate's top at y 160, so they meet it without a gap.
  for (double x : {44.0, 100.0, 156.0, 212.0}) s.Ink(Shape::Line({x, 92}, {128 + (x - 128) * 0.25, 168}), 6);
  s.Part(Shape::FromPath(Path().M(28, 96).Q(28, 24, 128, 24).Q(228, 24, 228, 96).Q(200, 80, 170, 96).Q(128, 78, 86, 96)
                             .Q(56, 80, 28, 96).Z()),
         k.fill);
  s.Flat(Shape::FromPath(Path().M(60, 70).Q(80, 40, 124, 36).Q(90, 50, 78, 78).Z()), pal::kWhite, 0.6);
  s.Part(Shape::Rect(92, 160, 72, 62, 8), k.accent);
  s.Ink(Shape::Line({92, 190}, {164, 190}), 6);
}

void Tombstone(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Rect(40, 206, 176, 22, 8), k.dark);
  s.Part(Shape::FromPath(Path().M(62, 212).V(110).A(66, 66, 0, false, true, 194, 110).V(212).Z()), k.fill);
  s.Part(Shape::Polygon(Rotated(kArrowRight, -90)).Transformed(Transform().Translate(64, 70).Scale(0.5)), k.accent);
}

void ChevronsUp(Sticker& s, const GlyphInk& k) { Chevrons(s, k, true); }
void ChevronsDown(Sticker& s, const GlyphInk& k) { Chevrons(s, k, false); }

void Magnet(Sticker& s, const GlyphInk& k) {
  // Both arcs share a centre, and their radii differ by 52, the same as the width of each arm, so
  // the horseshoe keeps an even thickness. The pole tips below use that width too.
  s.Part(Shape::FromPath(Path().M(40, 40).H(92).V(120).A(36, 36, 0, false, false, 164, 120).V(40).H(216).V(120)
                             .A(88, 88, 0, false, true, 40, 120).Z()),
         k.fill);
  s.Part(Shape::Rect(40, 40, 52, 34, 4), k.dark);
  s.Part(Shape::Rect(164, 40, 52, 34, 4), k.dark);
  s.Part(Shape::Polygon({{128, 128}, {146, 158}, {128, 188}, {110, 158}}).Transformed(Transform().Translate(0, -40)), k.accent);
}

void CrumblingTower(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::Polygon({{60, 220}, {60, 70}, {80, 70}, {80, 50}, {104, 50}, {104, 70}, {124, 70}, {124, 50}, {148, 50},
                         {148, 70}, {164, 70}, {196, 110}, {176, 124}, {196, 150}, {196, 220}}),
         k.fill);
  s.Ink(Shape::Polyline({{128, 80}, {112, 118}, {136, 140}, {116, 182}}), 8);
  s.Part(Shape::Rect(180, 60, 30, 24, 4).Transformed(Transform().Rotate(25, 195, 72)), k.fill.Mix(k.dark, 0.3));
  s.Part(Shape::Rect(96, 172, 40, 48, 4), k.dark);
}

void Cap(Sticker& s, const GlyphInk& k) {
  s.Part(Shape::FromPath(Path().M(72, 118).V(170).Q(128, 204, 184, 170).V(118).Z()), k.fill.Mix(k.dark, 0.3));
  s.Part(Shape::Polygon({{16, 100}, {128, 48}, {240, 100}, {128, 152}}), k.fill);
  // The cord is two pieces meeting at (204, 124), the second hanging straight down. The ball
  // covers its end at y 182, so moving the cord means moving the ball.
  s.Part(Limb({128, 100}, {204, 124}, 8), k.accent);
  s.Part(Limb({204, 124}, {204, 182}, 8), k.accent);
  s.Part(Shape::Circle(204, 190, 14), k.accent);
}

void Menu(Sticker& s, const GlyphInk& k) {
  // The corner radius of 17 is half the bar's height, giving fully round ends; steps of 56 leave
  // gaps of 22.
  for (double y : {56.0, 112.0, 168.0}) s.Part(Shape::Rect(40, y, 176, 34, 17), k.fill);
}

void Medal(Sticker& s, const GlyphInk& k) {
  // The ribbons come first and reach y 110, past the disc's top at 94, so the disc hides their
  // ends.
  s.Part(Shape::Polygon({{76, 24}, {116, 24}, {140, 110}, {100, 110}}), k.accent);
  s.Part(Shape::Polygon({{180, 24}, {140, 24}, {116, 110}, {156, 110}}), k.accent.Mix(k.dark, 0.3));
  s.Part(Shape::Circle(128, 160, 66), k.fill);
  s.Part(Shape::Polygon(artgen::Star({128, 164}, 44, 19, 5)), pal::kWhite);
}


void Soldier(Sticker& s, const GlyphInk& k) {
  PersonAt(s, 128, 44, 118, k.fill, pal::kWhite);
  s.Part(Dome(128, 72, 50, 44), k.accent);
  // The brim is 112 wide against a head of about 85, and ends at y 82, leaving the lower face
  // uncovered.
  s.Part(Shape::Rect(72, 66, 112, 16, 8), k.accent);
}

// Two soles and heels, one step ahead of the other.
void Footprints(Sticker& s, const GlyphInk& k) {
  const Pt steps[] = {{90, 150}, {166, 94}};
  for (const Pt p : steps) {
    // Each foot turns about its own point, the left one by -12 degrees and the right by 12, so the
    // toes point slightly outwards. Sole and heel share the turn and stay in line.
    const Transform t = Transform().Rotate(p.x < 128 ? -12 : 12, p.x, p.y);
    s.Part(Shape::Ellipse(p.x, p.y - 22, 30, 42).Transformed(t), k.fill);
    s.Part(Shape::Ellipse(p.x, p.y + 44, 22, 20).Transformed(t), k.fill);
  }
}

}  // namespace artgen::glyph
