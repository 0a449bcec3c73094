// Atlants: creatures of the sea in orange; their base is a whale.
#include "tools/artgen/Geo.h"
#include "tools/artgen/Parts.h"
#include "tools/artgen/units/Figures.h"

namespace artgen {
namespace {

// Paints five sea creatures back to front: what a function adds to its Sticker later covers what
// came earlier, and the Sticker's parts reach the Svg only at the closing Draw. Medusa and Octopus
// build their limbs with the same Tentacle helper, whose roots are cut flat, and rely on a body
// added afterwards to hide the cut. AtlantFigures exposes the functions in level order.
constexpr Ramp R = pal::kAtlants;
constexpr Colour kSea = Colour::Hex(0x3fa7d6);

// A wavy tentacle from `root` hanging down to the ground, curling at its tip.
Shape Tentacle(Pt root, double dx, double bottom, double width, double curl) {
  // Runs down the left edge to the tip at (root.x + dx, bottom), hooks sideways by curl to a point
  // 14 higher, then climbs the right edge; the sign of curl picks the side. Root (76, 136) with dx
  // -30, bottom 230, width 16 and curl -14 starts at x = 68, has its tip at x = 46, hooks to (32,
  // 216) and ends at x = 84.
  Path p;
  const double w = width / 2;
  p.M(root.x - w, root.y);
  p.C(root.x - w + dx * 0.5, root.y + (bottom - root.y) * 0.4, root.x + dx - w - curl, bottom - 30, root.x + dx, bottom);
  p.Q(root.x + dx + curl * 0.8, bottom - 2, root.x + dx + curl, bottom - 14);
  p.C(root.x + dx + w * 0.4, bottom - 30, root.x + w + dx * 0.5, root.y + (bottom - root.y) * 0.4, root.x + w, root.y);
  return Shape::FromPath(p.Z());
}

void Froggy(Svg& svg) {
  GroundShadow(svg, 128, 46);
  Sticker s(R.ink);
  s.Part(Shape::Ellipse(100, 214, 26, 18), R.base);
  s.Part(Shape::Ellipse(92, 230, 22, 7), R.base);
  s.Part(Shape::Ellipse(128, 192, 40, 40), R.light);
  s.Part(Shape::Ellipse(140, 202, 22, 26), pal::kWhite);
  s.Part(Shape::Circle(116, 152, 15), R.base);
  s.Part(Shape::Circle(146, 150, 15), R.base);
  Eye(s, {118, 150}, 9);
  Eye(s, {148, 148}, 9);
  s.Ink(Shape::FromPath(Path().M(130, 174).Q(150, 184, 166, 170)), 5);
  // A blowpipe: the froggy shoots two cells away.
  s.Part(Bar({130, 188}, {230, 176}, 10), R.light);
  s.Part(Shape::Rect(222, 168, 14, 16, 4), R.shade);
  s.Part(Shape::Ellipse(150, 188, 11, 9), R.base);
  s.Part(Shape::Ellipse(158, 230, 18, 7), R.base);
  s.Draw(svg);
}

void Pangolin(Svg& svg) {
  GroundShadow(svg, 128, 84);
  Sticker s(R.ink);
  s.Part(Shape::FromPath(Path().M(70, 200).Q(20, 210, 26, 168).Q(40, 196, 76, 182).Z()), R.shade);
  for (double x : {84.0, 158.0}) s.Part(Limb({x, 196}, {x - 6, 228}, 18), R.shade);
  Path body;
  body.M(56, 214).Q(50, 130, 128, 122).Q(196, 122, 214, 180).Q(218, 200, 206, 214).Z();
  s.Part(Shape::FromPath(body), R.base);
  // Rows of scales over the back.
  for (int row = 0; row < 3; ++row) {
    // Three rows at y = 146, 168 and 190 hold 5, 4 and 5 scales. The odd row starts at 89 instead
    // of 74, half the pitch of 30, so its scales fall between those of its neighbours.
    const double y = 146 + row * 22;
    for (int i = 0; i < 5 - row % 2; ++i) {
      const double x = 74 + i * 30 + (row % 2) * 15;
      // A chord of 28 and radius 14 make a half circle; with the sweep flag off it hangs below y.
      s.Flat(Shape::FromPath(Path().M(x - 14, y).A(14, 14, 0, false, false, x + 14, y).Z()), R.shade);
      s.Flat(Shape::FromPath(Path().M(x - 8, y - 4).A(8, 6, 0, false, false, x + 8, y - 4).Z()), R.light);
    }
  }
  s.Part(Shape::FromPath(Path().M(196, 166).Q(232, 172, 248, 196).Q(226, 208, 196, 206).Z()), R.light);
  s.Flat(Shape::Circle(212, 180, 4.5), R.ink);
  for (double x : {104.0, 176.0}) {
    s.Part(Limb({x, 200}, {x + 4, 228}, 20), R.base);
    s.Part(Shape::Polygon({{x + 8, 226}, {x + 22, 234}, {x + 6, 236}}), pal::kWhite);
  }
  s.Draw(svg);
}

void Medusa(Svg& svg) {
  GroundShadow(svg, 128, 78);
  Sticker s(R.ink);
  const double dxs[] = {-30, -12, 8, 26, 40};
  for (int i = 0; i < 5; ++i) {
    // The parity of i alternates both colour and curl. Roots at y = 136 end up under the skirt,
    // whose top is at 130.
    s.Part(Tentacle({76 + i * 26.0, 136}, dxs[i], 230, 16, i % 2 ? 14 : -14), i % 2 ? R.shade : R.light);
  }
  std::vector<Pt> skirt;
  // Eleven points from x = 48 to 208 zigzag between 142 and 158; the two pushed after them close
  // the shape along y = 130, under the bell.
  for (int i = 0; i <= 10; ++i) skirt.push_back({48 + i * 16.0, i % 2 ? 158.0 : 142.0});
  skirt.push_back({208, 130});
  skirt.push_back({48, 130});
  s.Part(Shape::Polygon(skirt), R.shade);
  s.Part(Shape::FromPath(Path().M(40, 140).Q(36, 42, 128, 40).Q(220, 42, 216, 140).Z()), R.base);
  s.Flat(Shape::Ellipse(92, 80, 22, 14), R.light);
  s.Flat(Shape::Circle(70, 108, 8), R.light);
  Eye(s, {134, 108}, 13);
  Eye(s, {172, 106}, 13);
  s.Draw(svg);
}

void Octopus(Svg& svg) {
  GroundShadow(svg, 128, 116);
  Sticker s(R.ink);
  struct Arm {
    double x, dx, curl;
    bool front;
  };
  // Drawn in this order, so the two back arms must stay first.
  const Arm arms[] = {{92, -62, -20, false}, {164, 62, 20, false}, {100, -32, 18, true},
                      {156, 34, -18, true},  {116, -72, -20, true}, {140, 76, 20, true}};
  for (const auto& a : arms) {
    const Shape t = Tentacle({a.x, 140}, a.dx, 228, 30, a.curl);
    s.Part(t, a.front ? R.base : R.shade);
  }
  // A second pass, so that no arm covers another's suckers. They follow a straight line from the
  // root: x = 116 with dx = -72 gives about 94, 73 and 51.
  for (const auto& a : arms) {
    if (!a.front) continue;
    for (int k = 1; k <= 3; ++k) s.Flat(Shape::Circle(a.x + a.dx * (0.3 * k), 150 + k * 22, 4), R.light);
  }
  s.Part(Shape::FromPath(Path().M(62, 150).Q(42, 26, 130, 22).Q(216, 26, 196, 150).Q(128, 174, 62, 150).Z()), R.base);
  s.Flat(Shape::Ellipse(100, 60, 22, 14), R.light);
  s.Flat(Shape::Circle(76, 96, 8), R.light);
  Eye(s, {112, 124}, 16);
  Eye(s, {160, 120}, 16);
  s.Draw(svg);
}

void Whale(Svg& svg) {
  // No ground shadow here; the strip of sea added last takes its place.
  Sticker s(R.ink);
  // A fortress rides on the whale's back.
  s.Part(Shape::Rect(66, 40, 30, 96, 3), R.base);
  s.Part(Shape::Rect(150, 52, 30, 84, 3), R.base);
  s.Part(Crenellated(62, 100, 30, 48, 3, 9), R.light);
  s.Part(Crenellated(146, 184, 42, 60, 3, 9), R.light);
  s.Part(Crenellated(72, 176, 86, 140, 5, 10), R.light);
  s.Part(Arch(124, 140, 28, 34), R.ink);
  FlagPole(s, 81, 32, 8, R.light);
  s.Part(Shape::FromPath(Path().M(48, 170).Q(24, 146, 16, 108).Q(30, 124, 40, 122).Q(36, 104, 44, 92).Q(56, 130, 66, 160).Z()), R.shade);
  Path body;
  body.M(42, 196).Q(42, 134, 140, 132).Q(232, 130, 240, 192).Q(242, 222, 206, 224).L(70, 224).Q(42, 220, 42, 196).Z();
  s.Part(Shape::FromPath(body), R.base);
  s.Flat(Shape::FromPath(Path().M(70, 170).Q(100, 146, 160, 144).Q(110, 158, 84, 178).Z()), R.light);
  s.Part(Shape::FromPath(Path().M(120, 224).Q(150, 204, 238, 200).Q(232, 222, 206, 224).Z()), R.light);
  s.Ink(Shape::FromPath(Path().M(184, 196).Q(210, 204, 236, 192)), 5);
  Eye(s, {196, 172}, 9);
  s.Flat(Shape::Polygon({{130, 210}, {150, 200}, {146, 214}}), R.shade);
  // The sea it swims in.
  std::vector<Pt> sea{{14, 242}};
  // Thirteen points 19 apart take the surface from x = 14 to 242, with crests at 224, the level of
  // the belly. The factor is 19.0 because an int computed from i would be a narrowing error inside
  // the braces.
  for (int i = 0; i <= 12; ++i) sea.push_back({14 + i * 19.0, i % 2 ? 224.0 : 230.0});
  sea.push_back({242, 242});
  s.Part(Shape::Polygon(sea), kSea);
  s.Flat(Shape::Polygon({{30, 234}, {70, 232}, {70, 236}, {30, 238}}), pal::kWhite, 0.7);
  s.Draw(svg);
}

}  // namespace

RaceFigures AtlantFigures() { return {Froggy, Pangolin, Medusa, Octopus, Whale}; }

}  // namespace artgen
