// The undead: pale and purple, ragged, horned and winged.
#include "tools/artgen/Geo.h"
#include "tools/artgen/Parts.h"
#include "tools/artgen/units/Figures.h"

namespace artgen {
namespace {

// All five figures take their fills from this one ramp and hand its ink to their Sticker, so a
// change here recolours the whole race.
constexpr Ramp R = pal::kZombiez;
// Lights the eyes of Zombie, Archer and Demon and the disc on Crypt; Vampire's eyes use pal::kRed
// instead.
constexpr Colour kGlow = pal::kFlameCore;

void Zombie(Svg& svg) {
  // The shadow goes to the svg before s.Draw does, which keeps it beneath the figure.
  GroundShadow(svg, 128, 46);
  Sticker s(R.ink);
  // Staggering, hunched, both arms reaching ahead.
  s.Part(Limb({112, 194}, {98, 226}, 18), R.light);
  s.Part(Shape::Polygon({{100, 214}, {112, 222}, {92, 232}, {84, 222}}), R.light);
  s.Part(Limb({134, 194}, {148, 214}, 18), R.light);
  // Starts at {148, 214}, where the upper limb ends; move both points together or the knee comes
  // apart.
  s.Part(Limb({148, 214}, {146, 228}, 16), R.light);
  s.Part(Shape::Ellipse(94, 231, 14, 6), R.ink);
  s.Part(Shape::Ellipse(154, 231, 14, 6), R.light);
  s.Part(Limb({136, 160}, {190, 162}, 14), R.light);
  // After {160, 190} the lower edge zigzags between y 196 and 204 or 206, which makes the torn
  // hem.
  s.Part(Shape::Polygon({{98, 160}, {142, 142}, {160, 190}, {152, 204}, {142, 196}, {132, 206}, {122, 196},
                         {110, 206}, {100, 196}}),
         R.light);
  s.Flat(Shape::Polygon({{126, 168}, {150, 160}, {158, 192}, {136, 200}}), R.base);
  s.Flat(Shape::Circle(140, 178, 5), R.ink);
  s.Part(Shape::Circle(158, 130, 22), R.light);
  s.Part(Shape::Polygon({{140, 112}, {144, 96}, {152, 108}, {160, 94}, {164, 108}}), R.ink);
  s.Part(Shape::Circle(166, 124, 8), pal::kWhite);
  s.Flat(Shape::Circle(169, 125, 3.5), R.ink);
  s.Flat(Shape::Ellipse(150, 126, 5, 6), R.ink);
  s.Flat(Shape::Circle(151, 126, 2), kGlow);
  s.Part(Shape::Polygon({{152, 140}, {172, 138}, {168, 148}, {156, 148}}), R.ink);
  s.Flat(Shape::Polygon({{158, 140}, {162, 140}, {160, 145}}), pal::kWhite);
  // The near arm is added after torso and head, while the far one came before them, so the body
  // sits between the two.
  s.Part(Limb({142, 172}, {196, 176}, 14), R.light);
  // Each h lies 4 past the end of an arm, and the hand's back edge is at h.x - 4: 194 - 4 = 190,
  // exactly where the far arm stops. Moving an arm means moving its h too.
  for (const Pt h : {Pt{194, 162}, Pt{200, 176}}) {
    s.Part(Shape::Polygon({{h.x - 4, h.y - 7}, {h.x + 12, h.y - 4}, {h.x + 6, h.y}, {h.x + 12, h.y + 5}, {h.x - 4, h.y + 7}}), R.light);
  }
  s.Draw(svg);
}

void Archer(Svg& svg) {
  GroundShadow(svg, 128, 56);
  Sticker s(R.ink);
  // A hooded ghoul drawing a long bow.
  s.Part(Shape::Polygon({{88, 232}, {110, 140}, {146, 140}, {170, 232}}), R.base);
  s.Flat(Shape::Polygon({{100, 224}, {114, 158}, {124, 158}, {116, 224}}), R.light);
  s.Part(Shape::FromPath(Path().M(100, 150).Q(98, 98, 130, 92).Q(162, 98, 160, 150).Z()), R.shade);
  s.Part(Shape::Ellipse(134, 130, 18, 20), R.ink);
  s.Flat(Shape::Circle(128, 128, 4.5), kGlow);
  s.Flat(Shape::Circle(142, 128, 4.5), kGlow);
  s.Streak(Shape::Line({178, 88}, {178, 232}), pal::kWhite, 3);
  // Two curves make the bow's thickness: at y 160 the outer one reaches x 206 and the inner one,
  // drawn back upward, x 196, so the grip is 10 wide and thins towards the tips.
  s.Part(Shape::FromPath(Path().M(174, 80).Q(238, 160, 174, 240).L(170, 232).Q(222, 160, 170, 88).Z()), R.light);
  s.Part(Bar({120, 164}, {224, 160}, 7), pal::kMetalDark);
  s.Part(Shape::Polygon({{222, 150}, {244, 160}, {222, 170}}), pal::kMetalLight);
  s.Part(Shape::Polygon({{112, 156}, {124, 164}, {112, 172}}), R.light);
  // Ends on the arrow: at x 176 the shaft from {120, 164} to {224, 160} is at about y 162.
  s.Part(Limb({136, 166}, {176, 162}, 12), R.shade);
  s.Draw(svg);
}

void Demon(Svg& svg) {
  GroundShadow(svg, 126, 80);
  Sticker s(R.ink);
  s.Part(Shape::FromPath(Path().M(86, 190).Q(30, 200, 28, 150).Q(40, 180, 80, 176).Z()), R.shade);
  s.Part(Shape::Polygon({{18, 146}, {34, 132}, {40, 152}}), R.shade);
  // The root corners {108, 118} and {92, 150} fall inside the body ellipse added later, which
  // hides the join.
  s.Part(Shape::Polygon({{108, 118}, {48, 60}, {56, 96}, {30, 98}, {92, 150}}), R.shade);
  s.Part(Limb({104, 186}, {90, 214}, 26), R.shade);
  s.Part(Limb({90, 214}, {100, 230}, 18), R.shade);
  s.Part(Limb({146, 186}, {162, 214}, 26), R.shade);
  s.Part(Limb({162, 214}, {152, 230}, 18), R.shade);
  s.Part(Shape::Rect(88, 224, 24, 10, 4), R.ink);
  s.Part(Shape::Rect(142, 224, 24, 10, 4), R.ink);
  s.Part(Shape::Ellipse(126, 158, 48, 44), R.base);
  s.Flat(Shape::Ellipse(110, 144, 18, 22), R.light);
  s.Part(Limb({150, 138}, {196, 156}, 22), R.base);
  // Claws are 10 tall at the base and 10 apart, so they touch without overlapping: y 140 to 150,
  // 150 to 160, 160 to 170.
  for (double dy : {-10.0, 0.0, 10.0}) s.Part(Shape::Polygon({{200, 150 + dy}, {220, 154 + dy}, {200, 160 + dy}}), pal::kWhite);
  // Both horns precede the head, whose circle then laps over their lower ends.
  s.Part(Shape::Polygon({{118, 86}, {104, 50}, {132, 80}}), pal::kWhite);
  s.Part(Shape::Polygon({{150, 84}, {172, 52}, {160, 90}}), pal::kWhite);
  s.Part(Shape::Circle(140, 104, 28), R.base);
  s.Flat(Shape::Polygon({{140, 98}, {160, 94}, {156, 104}}), kGlow);
  s.Flat(Shape::Polygon({{122, 98}, {136, 96}, {134, 104}}), kGlow);
  s.Ink(Shape::FromPath(Path().M(134, 118).Q(150, 126, 162, 114)), 5);
  s.Draw(svg);
}

void Vampire(Svg& svg) {
  GroundShadow(svg, 128, 96, 230, 10);
  Sticker s(R.ink);
  // Bat wings with scalloped trailing edges.
  auto wing = [](double dir) {
    // The midline both wings mirror about: dir flips each offset, so the widest, 120, lands at x 8
    // or 248.
    const double x = 128;
    std::vector<Pt> p{{x, 100}, {x + dir * 52, 46}, {x + dir * 120, 52}, {x + dir * 112, 92}, {x + dir * 96, 132},
                      {x + dir * 74, 120}, {x + dir * 58, 154}, {x + dir * 36, 140}, {x + dir * 18, 170}};
    return Shape::Polygon(p);
  };
  s.Part(wing(-1), R.shade);
  s.Part(wing(1), R.base);
  // Written in plain coordinates for the right wing only, so it does not follow changes made in
  // the lambda.
  s.Flat(Shape::Polygon({{152, 92}, {180, 58}, {236, 60}}), R.light);
  s.Part(Shape::Polygon({{104, 108}, {152, 108}, {166, 192}, {142, 180}, {128, 196}, {114, 180}, {90, 192}}), R.shade);
  s.Flat(Shape::Polygon({{114, 116}, {124, 116}, {118, 176}, {106, 180}}), R.base);
  s.Part(Shape::Circle(128, 94, 20), R.light);
  s.Part(Shape::Polygon({{108, 90}, {116, 70}, {128, 82}, {140, 70}, {148, 90}}), R.ink);
  s.Flat(Shape::Circle(122, 94, 3.5), pal::kRed.base);
  s.Flat(Shape::Circle(136, 94, 3.5), pal::kRed.base);
  s.Flat(Shape::Polygon({{124, 104}, {127, 111}, {130, 104}}), pal::kWhite);
  s.Draw(svg);
}

void Crypt(Svg& svg) {
  GroundShadow(svg, 128, 120);
  Sticker s(R.ink);
  // The tower centres add up to 256, which keeps the pair symmetrical about x 128. Everything
  // inside is relative to x; the roof overhangs the wall by 6 on each side and overlaps its top by
  // 4.
  for (double x : {34.0, 222.0}) {
    s.Part(Shape::Rect(x - 20, 92, 40, 142, 4), R.shade);
    s.Part(Shape::Polygon({{x - 26, 96}, {x, 24}, {x + 26, 96}}), R.base);
    // The arc joins points 14 apart with radius 7, an exact half circle; widen the window and the
    // radius must grow with it.
    s.Part(Shape::FromPath(Path().M(x - 7, 150).V(134).A(7, 7, 0, false, true, x + 7, 134).V(150).Z()), R.ink);
  }
  s.Part(Crenellated(50, 206, 150, 234, 6, 12), R.shade);
  s.Part(Shape::Polygon({{60, 120}, {128, 44}, {196, 120}}), R.base);
  s.Flat(Shape::Polygon({{84, 112}, {128, 62}, {128, 78}, {100, 112}}), R.light);
  s.Part(Shape::Rect(70, 116, 116, 118, 4), R.base);
  s.Flat(Shape::Rect(78, 124, 12, 100, 4), R.light);
  s.Part(Shape::Circle(128, 96, 13), kGlow);
  s.Part(Arch(128, 234, 54, 78), R.ink);
  for (double x : {116.0, 128.0, 140.0}) s.Streak(Shape::Line({x, 170}, {x, 232}), R.shade, 4);
  for (double x : {82.0, 176.0}) {
    // Same construction as the tower windows: 24 across with radius 12, so the top is at y 194.
    s.Part(Shape::FromPath(Path().M(x - 12, 234).V(206).A(12, 12, 0, false, true, x + 12, 206).V(234).Z()), pal::kMetalLight);
  }
  s.Draw(svg);
}

}  // namespace

// Filled by position, so the order must match the fields of RaceFigures. The five functions share
// one signature, and a swapped pair would still compile.
RaceFigures ZombieFigures() { return {Zombie, Archer, Demon, Vampire, Crypt}; }

}  // namespace artgen
