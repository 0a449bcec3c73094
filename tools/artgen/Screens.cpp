// Full-screen backdrops (1080 x 1920 portrait), the logo, loading bar and the
// win and loss pieces.
#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Geo.h"
#include "tools/artgen/Kit.h"
#include "tools/artgen/Parts.h"

#include <string>

namespace artgen {
namespace {

// Gradients and edges follow these constants, but the castles, trees, planet and clouds sit at
// literal coordinates, so another screen size means moving those by hand as well.
constexpr double kW = 1080, kH = 1920;

// Darkens whatever is already drawn, so it goes last in a picture. The radius is about 1190 units
// and the first 55% is clear, so the middle of the left and right edges, 540 units out, stays
// untouched. A corner is about 1101 units out and gets roughly 0.83 of `strength`.
void Vignette(Svg& svg, double strength) {
  const std::string v = svg.RadialGradient({kW / 2, kH / 2}, kH * 0.62, {{0.55, pal::kShadow, 0}, {1, pal::kShadow, strength}});
  svg.Draw(Shape::Rect(0, 0, kW, kH), Fill(Paint::Url(v)));
}

void Stars(Svg& svg, std::uint64_t seed, double maxY, int n) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    // Braces fix the order of the two draws, x before y; function-call parentheses would not.
    // Round stars take one more number for their opacity than pointed ones, so changing the 7
    // below also moves the stars that follow.
    const Pt p{rng.Range(10, kW - 10), rng.Range(10, maxY)};
    const double r = rng.Range(2, 6);
    if (i % 7 == 0) {
      svg.Draw(Shape::Polygon(Star(p, r * 3, r * 0.8, 4)), Fill(pal::kWhite, 0.9));
    } else {
      svg.Draw(Shape::Circle(p, r), Fill(pal::kWhite, rng.Range(0.35, 0.85)));
    }
  }
}

// A row of rounded hills across the screen, bottom filled.
void Hills(Svg& svg, double y, double amp, Colour c, std::uint64_t seed) {
  Rng rng(seed);
  Path p;
  p.M(0, kH).L(0, y);
  double x = 0;
  while (x < kW) {
    const double w = rng.Range(220, 380), h = rng.Range(amp * 0.4, amp);
    // A quadratic curve rises only half way to its control point, so a control 2h above the line
    // gives a hill exactly h high.
    p.Q(x + w / 2, y - h * 2, x + w, y);
    x += w;
  }
  // The last hill usually ends beyond the right edge, by less than 380 units. The closing side
  // then slants back to the bottom corner outside the picture, so no gap shows.
  p.L(kW, kH).Z();
  svg.Draw(Shape::FromPath(p), Fill(c));
}

// `base` is the ground line and `w` is half the full width: at scale 1.4 the walls reach 168 units
// to each side of x, and the flagpole's top is 367.5 above the ground.
void Castle(Sticker& s, double x, double base, double scale, Ramp r) {
  const double w = 120 * scale, h = 150 * scale;
  // The pole stands over the middle of the left tower and is drawn before it, so the tower's top
  // covers its foot.
  s.Part(Bar({x - w * 0.72, base - h * 1.3}, {x - w * 0.72, base - h * 1.75}, 6 * scale), pal::kMetalDark);
  s.Part(Pennant(x - w * 0.72 + 3 * scale, base - h * 1.75, 50 * scale, 30 * scale), r.light);
  s.Part(Crenellated(x - w, x - w * 0.45, base - h * 1.3, base, 2, 14 * scale), r.shade);
  s.Part(Crenellated(x + w * 0.45, x + w, base - h * 1.3, base, 2, 14 * scale), r.shade);
  // The front wall comes after the towers and overlaps each by 0.05 w, which hides the joints.
  s.Part(Crenellated(x - w * 0.5, x + w * 0.5, base - h, base, 4, 16 * scale), r.base);
  s.Flat(Shape::Rect(x - w * 0.4, base - h * 0.85, w * 0.8, 10 * scale, 5 * scale), r.light, 0.8);
  s.Part(Arch(x, base, w * 0.4, h * 0.55), pal::kInk);
}

// Round-topped and pointed trees along a line.
void Trees(Sticker& s, double x0, double x1, double base, double size, Colour c, Colour light, std::uint64_t seed) {
  Rng rng(seed);
  // `size` must be above zero, or x never advances. Steps run from 1.1 to 1.7 sizes while a crown
  // can be 2 wide, so neighbours may overlap, and the last crown may reach past x1.
  for (double x = x0; x < x1; x += size * rng.Range(1.1, 1.7)) {
    const double r = size * rng.Range(0.7, 1.0);
    // The trunk sinks 0.1 r below the ground line, and its top is hidden by the crown drawn next.
    s.Part(Shape::Rect(x - r * 0.15, base - r * 0.6, r * 0.3, r * 0.7, 3), Colour::Hex(0x5a3d24));
    if (rng.Range(0, 1) < 0.4) {
      s.Part(Shape::Polygon({{x - r, base - r * 0.5}, {x, base - r * 2.6}, {x + r, base - r * 0.5}}), c);
    } else {
      s.Part(Shape::Circle(x, base - r * 1.3, r), c);
      s.Flat(Shape::Circle(x - r * 0.35, base - r * 1.65, r * 0.35), light, 0.8);
    }
  }
}

void MapBackground(Svg& svg) {
  const std::string g = svg.LinearGradient({0, 0}, {0, kH}, {{0, Colour::Hex(0x34532f)}, {1, Colour::Hex(0x1e3320)}});
  svg.Draw(Shape::Rect(0, 0, kW, kH), Fill(Paint::Url(g)));
  const std::string lit = svg.RadialGradient({kW / 2, kH * 0.5}, kW * 0.8, {{0, Colour::Hex(0x5f8443), 0.6}, {1, Colour::Hex(0x5f8443), 0}});
  svg.Draw(Shape::Rect(0, 0, kW, kH), Fill(Paint::Url(lit)));
  // Bushes and stones around the edges, where the board does not cover them.
  Rng rng(7);
  // With no rim, the bushes and stones carry only the thin line and stay quieter than the figures.
  Sticker s(Colour::Hex(0x16261a), 0, 5);
  for (int i = 0; i < 40; ++i) {
    const bool left = i % 2 == 0;
    // Sides alternate, and either branch takes one random number. With radii up to 54, fills reach
    // no further in than x = 214 on the left and 866 on the right, which leaves the middle to the
    // board.
    const Pt p{left ? rng.Range(10, 160) : rng.Range(920, 1070), rng.Range(40, kH - 40)};
    const double r = rng.Range(26, 54);
    if (i % 5 == 0) {
      s.Part(Shape::Ellipse(p.x, p.y, r * 0.7, r * 0.45), Colour::Hex(0x6d6a5e));
    } else {
      s.Part(Shape::Circle(p, r), i % 3 ? Colour::Hex(0x3f7238) : Colour::Hex(0x4d8a44));
      s.Flat(Shape::Circle(p.x - r * 0.3, p.y - r * 0.3, r * 0.35), Colour::Hex(0x6aa656), 0.8);
    }
  }
  s.Draw(svg);
  Vignette(svg, 0.6);
}

void LoadingBackground(Svg& svg) {
  const std::string sky = svg.LinearGradient({0, 0}, {0, kH}, {{0, Colour::Hex(0x0d1430)}, {0.6, Colour::Hex(0x2b2458)}, {1, Colour::Hex(0x5a3a6e)}});
  svg.Draw(Shape::Rect(0, 0, kW, kH), Fill(Paint::Url(sky)));
  Stars(svg, 11, 1100, 90);
  // A ringed planet over the horizon.
  const std::string planetGlow = svg.RadialGradient({760, 520}, 300, {{0.5, pal::kCosmo.light, 0.35}, {1, pal::kCosmo.light, 0}});
  // The glow fades to nothing at 300, the circle's own radius, so it has no hard edge. Its
  // brightest part lies under the planet.
  svg.Draw(Shape::Circle(760, 520, 300), Fill(Paint::Url(planetGlow)));
  Sticker p(pal::kInk, 16, 8);
  p.Part(Shape::Circle(760, 520, 170), pal::kCosmo.base);
  p.Flat(Shape::Circle(700, 460, 80), pal::kCosmo.light, 0.6);
  p.Part(Shape::FromPath(Path().M(540, 560).Q(760, 420, 980, 480).Q(1000, 500, 960, 510).Q(760, 470, 560, 590).Q(520, 590, 540, 560).Z()),
         pal::kGold.base);
  p.Draw(svg);
  const std::string dusk = svg.LinearGradient({0, 1150}, {0, 1450}, {{0, Colour::Hex(0xe98a5a), 0}, {1, Colour::Hex(0xe98a5a), 0.55}});
  // The glow stops abruptly at y = 1450, at its strongest. The hills drawn next fill everything
  // below 1400 and hide that edge, so keep them after it and no lower.
  svg.Draw(Shape::Rect(0, 1150, kW, 300), Fill(Paint::Url(dusk)));
  Hills(svg, 1400, 90, Colour::Hex(0x3b2f5e), 3);
  Sticker c(pal::kInk, 16, 8);
  Castle(c, 250, 1480, 1.4, pal::kHumans);
  Castle(c, 830, 1500, 1.2, pal::kMonsters);
  Trees(c, 420, 660, 1470, 34, Colour::Hex(0x2f5a3a), Colour::Hex(0x4d7f52), 4);
  // A Sticker writes nothing until Draw, while Hills writes at once. The castles must be flushed
  // here to end up behind the nearer hills, which is why the front trees have a Sticker of their
  // own.
  c.Draw(svg);
  Hills(svg, 1560, 70, Colour::Hex(0x24203f), 5);
  Sticker f(pal::kInk, 16, 8);
  Trees(f, 30, 1060, 1700, 46, Colour::Hex(0x1d2a3a), Colour::Hex(0x2e4258), 6);
  f.Draw(svg);
  Vignette(svg, 0.5);
}

void MenuBackground(Svg& svg) {
  const std::string sky = svg.LinearGradient({0, 0}, {0, kH}, {{0, Colour::Hex(0x3a7bc8)}, {0.55, Colour::Hex(0x8fc7ee)}, {1, Colour::Hex(0xcfe8f6)}});
  svg.Draw(Shape::Rect(0, 0, kW, kH), Fill(Paint::Url(sky)));
  Sticker cl(Colour::Hex(0x6a8fb4), 0, 6);
  for (const Pt p : {Pt{180, 260}, Pt{820, 420}, Pt{520, 150}, Pt{300, 700}, Pt{900, 860}}) {
    cl.Part(Shape::FromPath(Path().M(p.x - 110, p.y + 30).Q(p.x - 110, p.y - 20, p.x - 60, p.y - 10).Q(p.x - 40, p.y - 60, p.x + 10, p.y - 40)
                                .Q(p.x + 60, p.y - 70, p.x + 90, p.y - 10).Q(p.x + 130, p.y, p.x + 120, p.y + 30).Z()),
            pal::kWhite);
  }
  cl.Draw(svg);
  const std::string sun = svg.RadialGradient({860, 240}, 260, {{0.3, pal::kGold.light, 0.9}, {1, pal::kGold.light, 0}});
  // Drawn after the clouds, so its glow also warms the ones within 260 units, such as the cloud at
  // (820, 420).
  svg.Draw(Shape::Circle(860, 240, 260), Fill(Paint::Url(sun)));
  svg.Draw(Shape::Circle(860, 240, 90), Inked(pal::kGold.light, pal::kGold.base, 10));
  Hills(svg, 1280, 110, Colour::Hex(0x8fb86a), 21);
  Sticker c(pal::kInk, 16, 8);
  Castle(c, 200, 1330, 1.1, pal::kHumans);
  Castle(c, 880, 1350, 1.0, pal::kZombiez);
  Trees(c, 380, 700, 1340, 36, Colour::Hex(0x3f7a3a), Colour::Hex(0x67a655), 22);
  c.Draw(svg);
  Hills(svg, 1460, 90, Colour::Hex(0x6f9f4e), 23);
  Hills(svg, 1640, 80, Colour::Hex(0x577f3c), 25);
  Sticker f(pal::kInk, 16, 8);
  Trees(f, 20, 1070, 1720, 44, Colour::Hex(0x2f6a34), Colour::Hex(0x4f9444), 26);
  f.Draw(svg);
  // A darker foot where the buttons stand.
  const std::string foot = svg.LinearGradient({0, 1300}, {0, kH}, {{0, pal::kNavy.shade, 0}, {1, pal::kNavy.shade, 0.75}});
  // The rectangle starts where the gradient is still clear, so no seam shows at y = 1300. It comes
  // last in order to darken the hills and trees too.
  svg.Draw(Shape::Rect(0, 1300, kW, kH - 1300), Fill(Paint::Url(foot)));
}

void Logo(Svg& svg) {
  // Feathered wings behind a crest, and a ribbon in front that carries the
  // title the game writes.
  Sticker s(pal::kInk, 18, 8);
  // Paired by index with the lengths: feathers go from the steepest and shortest to the level and
  // longest, each overlapping the one before.
  const double angles[] = {236, 222, 208, 194, 180};
  const double lengths[] = {190, 250, 300, 340, 350};
  for (double dir : {-1.0, 1.0}) {
    const Pt root{512 + dir * 70, 210};
    for (int i = 0; i < 5; ++i) {
      // 180 - a mirrors the angle left to right and keeps its height: 236 becomes -56, still
      // pointing up.
      const double a = dir < 0 ? angles[i] : 180 - angles[i];
      const Pt tip = Polar(root, lengths[i], a), mid = Polar(root, lengths[i] * 0.55, a), near = Polar(root, lengths[i] * 0.9, a);
      s.Part(TaperedLimb(root, tip, 70, 44), i % 2 ? pal::kGold.shade : pal::kGold.base);
      s.Flat(TaperedLimb(mid, near, 14, 10), pal::kGold.light, 0.9);
    }
  }
  for (double a : {38.0, -38.0}) {
    // Both swords are one upright shape, turned 38 degrees either way about the same point so that
    // they cross there.
    const Transform t = Transform().Rotate(a, 512, 200);
    s.Part(Shape::Polygon({{500, 330}, {500, 60}, {512, 30}, {524, 60}, {524, 330}}).Transformed(t), pal::kMetalLight);
    s.Part(Shape::Rect(478, 300, 68, 18, 8).Transformed(t), pal::kGold.base);
  }
  Path crest;
  crest.M(512, 22).Q(574, 46, 626, 46).Q(634, 200, 512, 300).Q(390, 200, 398, 46).Q(450, 46, 512, 22).Z();
  s.Part(Shape::FromPath(crest), pal::kGold.base);
  s.Flat(Shape::FromPath(Path().M(512, 44).Q(562, 64, 604, 64).Q(608, 190, 512, 274).Q(416, 190, 420, 64).Q(462, 64, 512, 44).Z()),
         pal::kNavy.base);
  s.Part(Shape::Circle(512, 140, 62), pal::kCosmo.base);
  s.Flat(Shape::Circle(490, 118, 24), pal::kCosmo.light, 0.8);
  s.Part(Shape::FromPath(Path().M(424, 158).Q(512, 104, 600, 128).Q(610, 140, 592, 144).Q(512, 128, 432, 172).Q(416, 172, 424, 158).Z()),
         pal::kGold.light);
  for (const Pt p : {Pt{452, 84}, Pt{574, 196}, Pt{580, 86}}) s.Part(Shape::Polygon(Star(p, 13, 5, 4)), pal::kWhite);
  // The ribbon, its folded tails behind it: a deep red, so that the light
  // title on it reads.
  for (double dir : {-1.0, 1.0}) {
    const double x = 512 + dir * 380;
    // The tails begin 18 units beyond the ribbon's ends, at 892 against 874 on the right. Each
    // outline shows 18 / 2 + 8 / 2 = 13 units, so the ink bridges the gap.
    s.Part(Shape::Polygon({{x, 270}, {x + dir * 110, 270}, {x + dir * 80, 310}, {x + dir * 110, 350}, {x, 350}}), Colour::Hex(0x6e1518));
  }
  // Both long edges share one curve, 88 units apart, so the ribbon keeps its height along its
  // whole length.
  s.Part(Shape::FromPath(Path().M(150, 250).Q(512, 222, 874, 250).V(338).Q(512, 310, 150, 338).Z()), Colour::Hex(0xa8262a));
  // Lit at its ends only, where the title does not reach.
  for (double dir : {-1.0, 1.0}) {
    const double x0 = 512 + dir * 342, x1 = 512 + dir * 190;
    s.Flat(Shape::FromPath(Path().M(x0, 262).Q((x0 + x1) / 2, 252, x1, 250).V(258).Q((x0 + x1) / 2, 260, x0, 270).Z()),
           pal::kRed.light, 0.8);
  }
  s.Draw(svg);
}

void WinBanner(Svg& svg) {
  Sticker s(pal::kInk);
  for (double dir : {-1.0, 1.0}) {
    // Drawn first, so that the ribbon covers their inner ends.
    s.Part(Shape::Polygon({{128 + dir * 80, 120}, {128 + dir * 116, 130}, {128 + dir * 100, 156}, {128 + dir * 116, 182}, {128 + dir * 80, 176}}),
           pal::kPlayer.shade);
  }
  s.Part(Shape::FromPath(Path().M(34, 110).Q(128, 92, 222, 110).V(170).Q(128, 152, 34, 170).Z()), pal::kPlayer.base);
  s.Flat(Shape::FromPath(Path().M(44, 118).Q(128, 102, 212, 118).V(128).Q(128, 112, 44, 128).Z()), pal::kPlayer.light);
  for (double dir : {-1.0, 1.0}) {
    for (int i = 0; i < 4; ++i) {
      const Pt p{128 + dir * (36 + i * 20.0), 216 - i * 10.0};
      // Each leaf sits 20 further out and 10 higher than the last; the 30 degree tilt, mirrored by
      // `dir`, roughly follows that slope.
      s.Part(Shape::Ellipse(p.x, p.y, 14, 8).Transformed(Transform().Rotate(dir * -30, p.x, p.y)), pal::kGreen.base);
    }
  }
  for (int i = 0; i < 3; ++i) s.Part(Shape::Polygon(Star({88 + i * 40.0, i == 1 ? 58.0 : 72.0}, i == 1 ? 30 : 22, i == 1 ? 13 : 10, 5)), pal::kGold.base);
  s.Draw(svg);
}

void LoseBanner(Svg& svg) {
  Sticker s(pal::kInk);
  s.Part(Bar({20, 40}, {236, 40}, 14), Colour::Hex(0x6b4a2b));
  s.Part(Shape::Polygon({{48, 44}, {208, 44}, {204, 150}, {214, 200}, {180, 182}, {160, 226}, {128, 196}, {96, 230}, {80, 186}, {44, 204}, {52, 150}}),
         pal::kRed.shade);
  s.Flat(Shape::Polygon({{60, 52}, {90, 52}, {84, 180}, {62, 190}}), pal::kRed.base);
  s.Part(Shape::Polygon({{110, 70}, {146, 70}, {138, 120}, {150, 132}, {128, 150}, {106, 132}, {118, 120}}), pal::kGrey.light);
  s.Draw(svg);
}

void LoseCrack(Svg& svg) {
  // Jagged cracks running out from the point of impact, thin and light.
  Sticker s(pal::kInk, 7, 3);
  Rng rng(9);
  for (int i = 0; i < 7; ++i) {
    std::vector<Pt> line{{128, 128}};
    double a = i * (360.0 / 7) + rng.Range(-12, 12), r = 0;
    // Steps of 22 to 36 units give four to six segments. The last may overshoot 120, so the radius
    // is capped at 124 to keep the tip inside the 256 square.
    while (r < 120) {
      r += rng.Range(22, 36);
      a += rng.Range(-18, 18);
      line.push_back(Polar({128, 128}, std::min(r, 124.0), a));
    }
    Path sliver;
    sliver.M(line[0]);
    const double n = static_cast<double>(line.size());
    // Out along one side and back along the other, with an offset that shrinks towards the tip.
    // With five points it falls from 4 * 4 / 5 = 3.2 at the first bend to 0.8 at the end.
    for (std::size_t k = 1; k < line.size(); ++k) sliver.L(line[k].x + 4 * (n - k) / n, line[k].y - 2 * (n - k) / n);
    // The test runs before the decrement, so k goes from the last point down to 1 and the unsigned
    // index never wraps. Point 0 is left out because the path closes there.
    for (std::size_t k = line.size(); k-- > 1;) sliver.L(line[k].x - 4 * (n - k) / n, line[k].y + 2 * (n - k) / n);
    s.Part(Shape::FromPath(sliver.Z()), pal::kWhite);
  }
  // Covers the centre, where the cracks all start.
  s.Part(Shape::Polygon(Star({128, 128}, 24, 11, 7)), pal::kWhite);
  s.Draw(svg);
}

}  // namespace

void AddScreens(Catalogue& c) {
  c.Add("screens/map_background.svg", kW, kH, MapBackground);
  c.Add("screens/overlay_backdrop.svg", kW, kH, [](Svg& svg) {
    // Stays see-through: the middle is 0.55 opaque, and the vignette brings the corners to about
    // 0.74.
    svg.Draw(Shape::Rect(0, 0, kW, kH), Fill(pal::kShadow, 0.55));
    Vignette(svg, 0.5);
  });
  c.Add("screens/loading_background.svg", kW, kH, LoadingBackground);
  c.Add("screens/menu_background.svg", kW, kH, MenuBackground);
  // On the night's dark ground: a gold rim shows where it ends.
  c.Add("screens/loading_bar_bg.svg", 768, 64, [](Svg& svg) { BarTrack(svg, 768, 64, pal::kNavy, pal::kGold.shade); });
  // The size given to BarFill has to match the picture's own, and the track's above, for the two
  // to line up.
  c.Add("screens/loading_bar_fill.svg", 768, 64, [](Svg& svg) { BarFill(svg, 768, 64, pal::kGold, true); });
  c.Add("screens/logo.svg", 1024, 384, Logo);
  c.Add("screens/win_banner.svg", WinBanner);
  c.Add("screens/win_star.svg", [](Svg& svg) {
    const std::string glow = svg.RadialGradient({128, 128}, 128, {{0.4, pal::kGold.light, 0.8}, {1, pal::kGold.light, 0}});
    // The glow reaches zero just at the edge of the square, so it is not cut off.
    svg.Draw(Shape::Circle(128, 128, 128), Fill(Paint::Url(glow)));
    PlaceGlyph(svg, glyph::Star, {pal::kGold.base, {}, {}}, {128, 124}, 1.0);
  });
  c.Add("screens/lose_banner.svg", LoseBanner);
  c.Add("screens/lose_crack.svg", LoseCrack);
}

}  // namespace artgen
