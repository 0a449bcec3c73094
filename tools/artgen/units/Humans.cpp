// Humans: a modern army in blue.
#include "tools/artgen/Geo.h"
#include "tools/artgen/Parts.h"
#include "tools/artgen/units/Figures.h"

namespace artgen {
namespace {

// Assembles five figures from flat shapes, each in a function that lays a shadow on the Svg, adds
// parts to a local Sticker and ends with Draw. No state passes between the functions; they share
// only the constant ramp R. What is added last lies on top, so a barrel goes in before the turret
// that hides its rear, and a hand after the rifle it holds. HumanFigures returns the functions by
// level for callers to run.
constexpr Ramp R = pal::kHumans;

void Soldier(Svg& svg) {
  GroundShadow(svg, 128, 44);
  Sticker s(R.ink);
  Legs(s, {114, 196}, {108, 226}, {140, 196}, {146, 226}, 18, R.ink, R.shade, pal::kMetalDark);
  s.Part(Shape::Rect(98, 146, 60, 58, 16), R.base);
  s.Flat(Shape::Rect(106, 154, 14, 38, 7), R.light);
  s.Part(Shape::Rect(98, 186, 60, 10, 3), R.ink);
  s.Part(Shape::Circle(130, 128, 22), pal::kSkin);
  s.Flat(Shape::Circle(140, 134, 4), R.ink);
  // The helmet covers the top of the head, and the brim added next, from 114 to 124, hides the
  // dome's edge at 120.
  s.Part(Dome(128, 120, 30, 28), R.base);
  s.Part(Shape::Rect(94, 114, 72, 10, 5), R.ink);
  s.Flat(Shape::Ellipse(116, 104, 10, 6), R.light);
  // The rifle, held across the chest and pointing ahead.
  s.Part(Bar({112, 172}, {200, 166}, 10), pal::kMetalDark);
  s.Part(Shape::Rect(104, 168, 22, 18, 4), pal::kMetalDark);
  s.Part(Limb({124, 160}, {156, 172}, 16), R.ink);
  s.Part(Shape::Circle(158, 171, 8), pal::kSkin);
  s.Draw(svg);
}

void Tank(Svg& svg) {
  GroundShadow(svg, 128, 78);
  Sticker s(R.ink);
  // The hull ends at 204 and the tracks start at 196, so their overlap of 8 leaves no gap.
  s.Part(Shape::Polygon({{60, 204}, {72, 174}, {190, 174}, {204, 204}}), R.shade);
  Tracks(s, 52, 206, 196, 236, 5);
  s.Part(Bar({150, 150}, {232, 150}, 14), pal::kMetalDark);
  s.Part(Shape::Rect(222, 140, 14, 20, 4), pal::kMetalDark);
  s.Part(Shape::Polygon({{78, 176}, {90, 138}, {164, 138}, {176, 176}}), R.base);
  s.Flat(Shape::Polygon({{92, 170}, {100, 146}, {128, 146}, {124, 170}}), R.light);
  s.Part(Shape::Rect(104, 126, 34, 14, 5), R.shade);
  s.Flat(Shape::Polygon(Star({150, 160}, 10, 4.5, 5)), pal::kWhite);
  s.Draw(svg);
}

void RocketLauncher(Svg& svg) {
  GroundShadow(svg, 128, 94);
  Sticker s(R.ink);
  // The launcher pod, tilted up to fire over the front line.
  const Transform tilt = Transform().Rotate(-32, 92, 176);
  s.Part(Shape::Rect(62, 150, 156, 44, 10).Transformed(tilt), R.base);
  s.Flat(Shape::Rect(72, 158, 120, 10, 5).Transformed(tilt), R.light);
  for (int i = 0; i < 2; ++i) {
    // y is 160 and then 182. Each nose is 22 tall, equal to the step, so the two meet at 174; both
    // start at x = 218, the pod's end (62 + 156), and turn with it.
    const double y = 160 + i * 22;
    s.Part(Shape::Polygon({{218, y - 8}, {244, y + 3}, {218, y + 14}}).Transformed(tilt), pal::kWhite);
  }
  // Covers the pivot (92, 176) about which the pod is tilted.
  s.Part(Shape::Rect(80, 168, 40, 28, 6), R.shade);
  s.Part(Shape::Rect(38, 180, 144, 28, 6), R.shade);
  s.Part(Shape::Polygon({{168, 208}, {168, 160}, {196, 160}, {220, 186}, {220, 208}}), R.base);
  s.Part(Shape::Polygon({{180, 168}, {194, 168}, {210, 186}, {180, 186}}), pal::kCyan.light);
  Tracks(s, 34, 224, 200, 236, 6);
  s.Draw(svg);
}

void Fighter(Svg& svg) {
  GroundShadow(svg, 128, 96, 230, 10);
  Sticker s(R.ink);
  // The far wing goes under the body; the near one is added after it.
  s.Part(Shape::Polygon({{112, 106}, {148, 106}, {98, 50}, {74, 50}}), R.shade);
  s.Part(Shape::Polygon({{14, 126}, {32, 100}, {34, 152}}), pal::kFlame);
  s.Flat(Shape::Polygon({{22, 126}, {32, 112}, {32, 140}}), pal::kFlameCore);
  Path body;
  body.M(26, 98).L(168, 96).Q(226, 104, 246, 126).Q(226, 148, 168, 154).L(30, 154).Z();
  s.Part(Shape::FromPath(body), R.base);
  s.Flat(Shape::Polygon({{44, 108}, {160, 106}, {160, 118}, {44, 120}}), R.light);
  s.Part(Shape::Polygon({{28, 104}, {72, 104}, {44, 40}, {18, 40}}), R.base);
  s.Part(Shape::Ellipse(170, 106, 30, 15), pal::kCyan.light);
  s.Flat(Shape::Ellipse(162, 101, 12, 5), pal::kWhite);
  s.Part(Shape::Polygon({{88, 134}, {156, 134}, {98, 212}, {60, 212}}), R.base);
  s.Flat(Shape::Polygon({{98, 142}, {134, 142}, {94, 196}, {84, 196}}), R.light);
  s.Part(Bar({118, 164}, {200, 164}, 10), pal::kMetalDark);
  s.Draw(svg);
}

void Base(Svg& svg) {
  GroundShadow(svg, 128, 118);
  Sticker s(R.ink);
  s.Part(Crenellated(22, 234, 140, 234, 7, 14), R.base);
  s.Flat(Shape::Rect(34, 158, 188, 10, 4), R.light);
  for (double x : {46.0, 182.0}) s.Flat(Shape::Rect(x, 196, 26, 10, 3), R.shade);
  // The keep holds a missile: this base strikes two cells away.
  s.Part(Shape::Polygon({{128, 34}, {142, 58}, {142, 118}, {114, 118}, {114, 58}}), pal::kWhite);
  // Reuses the missile's top three points, so the red tip matches its outline; change both
  // together.
  s.Part(Shape::Polygon({{128, 34}, {142, 58}, {114, 58}}), pal::kRed.base);
  s.Part(Crenellated(90, 166, 104, 150, 4, 10), R.shade);
  // The towers mirror each other about x = 128: 10 and 70 against 246 and 186.
  s.Part(Crenellated(10, 70, 70, 234, 3, 12), R.shade);
  s.Part(Crenellated(186, 246, 70, 234, 3, 12), R.shade);
  // Not mirrored: both strips are 10 from their tower's left side, as if lit from the left.
  s.Flat(Shape::Rect(20, 90, 10, 130, 5), R.base);
  s.Flat(Shape::Rect(196, 90, 10, 130, 5), R.base);
  for (double x : {40.0, 216.0}) s.Part(Shape::Rect(x - 6, 104, 12, 24, 6), R.ink);
  s.Part(Arch(128, 234, 52, 62), pal::kMetalDark);
  // The bars go over the gate and stop at 232, 2 above its foot.
  for (double x : {114.0, 128.0, 142.0}) s.Ink(Shape::Line({x, 182}, {x, 232}), 4);
  s.Ink(Shape::Line({104, 204}, {152, 204}), 4);
  FlagPole(s, 40, 72, 28, R.light);
  s.Draw(svg);
}

}  // namespace

// Callers pick a figure by its index, so swapping entries swaps the units' levels.
RaceFigures HumanFigures() { return {Soldier, Tank, RocketLauncher, Fighter, Base}; }

}  // namespace artgen
