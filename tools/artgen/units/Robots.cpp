// Robots: boxy machines in yellow with olive ink.
#include "tools/artgen/Geo.h"
#include "tools/artgen/Parts.h"
#include "tools/artgen/units/Figures.h"

namespace artgen {
namespace {

constexpr Ramp R = pal::kRobots;

// A dark visor with one glowing eye looking right.
void Visor(Sticker& s, double x, double y, double w, double h) {
  s.Part(Shape::Rect(x, y, w, h, h / 2), R.ink);
  // The eye is sized by the height alone, so w must be at least 1.12 times h to keep it inside on
  // the left. Robot's 32 by 14 visor at (128, 128) gets an eye at (148.8, 135) with radius 4.48.
  s.Flat(Shape::Circle(x + w - h * 0.8, y + h / 2, h * 0.32), pal::kRed.light);
}

// The legs end at y 226 and the feet start at 222, an overlap that leaves no gap. One arm is added
// before the body and the other after it; keep that order when moving parts.
void Robot(Svg& svg) {
  GroundShadow(svg, 128, 42);
  Sticker s(R.ink);
  s.Part(Shape::Rect(106, 196, 18, 30, 4), R.base);
  s.Part(Shape::Rect(134, 196, 18, 30, 4), R.base);
  s.Part(Shape::Rect(98, 222, 30, 12, 4), R.base);
  s.Part(Shape::Rect(130, 222, 30, 12, 4), R.base);
  s.Part(Limb({100, 166}, {88, 196}, 12), R.base);
  s.Part(Shape::Rect(94, 158, 70, 46, 8), R.base);
  s.Flat(Shape::Rect(102, 164, 40, 32, 6), R.light);
  s.Flat(Shape::Rect(100, 226, 18, 5, 2), R.light);
  s.Flat(Shape::Rect(132, 226, 18, 5, 2), R.light);
  s.Part(Limb({156, 168}, {178, 190}, 12), R.base);
  s.Part(Shape::Circle(180, 192, 7), R.base);
  // The stalk runs from the head's top edge at y 112 to y 94, inside the ball, which reaches down
  // to 100.
  s.Part(Limb({130, 112}, {130, 94}, 6), R.ink);
  s.Part(Shape::Circle(130, 92, 8), pal::kRed.base);
  s.Part(Shape::Rect(100, 112, 62, 44, 10), R.base);
  s.Flat(Shape::Rect(106, 118, 18, 10, 5), R.light);
  Visor(s, 128, 128, 32, 14);
  s.Draw(svg);
}

void KillerRobot(Svg& svg) {
  GroundShadow(svg, 128, 78);
  Sticker s(R.ink);
  s.Part(Limb({92, 148}, {62, 178}, 16), R.base);
  s.Part(Shape::Polygon({{48, 172}, {72, 170}, {64, 196}}), R.light);
  s.Part(Shape::Rect(64, 186, 128, 20, 6), R.base);
  Tracks(s, 54, 204, 200, 236, 4, R.shade, R.light);
  s.Part(Shape::Polygon({{78, 192}, {70, 130}, {178, 130}, {170, 192}}), R.base);
  s.Flat(Shape::Polygon({{86, 182}, {82, 140}, {124, 140}, {122, 182}}), R.light);
  for (double x : {130.0, 156.0}) s.Flat(Shape::Circle(x, 176, 4), R.ink);
  // The head's lower edge at y 134 reaches 4 past the body's top at 130, so the two join without a
  // neck.
  s.Part(Shape::Rect(100, 98, 58, 36, 10), R.base);
  Visor(s, 118, 108, 40, 16);
  // The saw arm.
  s.Part(Limb({160, 150}, {198, 158}, 18), R.base);
  s.Part(Shape::Polygon(Star({212, 158}, 28, 20, 12)), R.light);
  s.Part(Shape::Circle(212, 158, 9), R.base);
  s.Draw(svg);
}

void Flyer(Svg& svg) {
  GroundShadow(svg, 128, 96, 230, 10);
  Sticker s(R.ink);
  s.Part(Limb({128, 90}, {128, 112}, 10), R.ink);
  s.Part(Shape::Ellipse(128, 84, 112, 11), R.light);
  s.Part(Shape::Rect(114, 76, 28, 14, 6), R.shade);
  // The struts start at y 176, just inside the hull, whose edge is near y 177 at these x values.
  s.Ink(Shape::Line({84, 176}, {70, 198}), 6);
  s.Ink(Shape::Line({172, 176}, {186, 198}), 6);
  s.Ink(Shape::Line({52, 198}, {204, 198}), 7);
  s.Part(Shape::Circle(36, 140, 26), R.shade);
  s.Part(Shape::Circle(220, 140, 26), R.shade);
  s.Flat(Shape::Circle(36, 140, 11), R.base);
  s.Flat(Shape::Circle(220, 140, 11), R.base);
  s.Part(Shape::Ellipse(128, 142, 82, 42), R.base);
  s.Flat(Shape::Ellipse(100, 124, 38, 12), R.light);
  Visor(s, 150, 132, 46, 16);
  s.Draw(svg);
}

void Bomber(Svg& svg) {
  GroundShadow(svg, 128, 100);
  Sticker s(R.ink);
  // Four jointed legs carry a mortar that lobs bombs over two cells.
  for (double x : {70.0, 170.0}) {
    // For x = 70 the leg runs from (80, 156) to a knee at (58, 196) and back to (70, 230). This
    // pair is added before the body; the pair added after it bends its knees to the right.
    s.Part(Limb({x + 10, 156}, {x - 12, 196}, 16), R.base);
    s.Part(Limb({x - 12, 196}, {x, 230}, 14), R.base);
  }
  s.Part(Bar({128, 104}, {214, 42}, 30), R.base);
  s.Part(Bar({204, 50}, {226, 34}, 40), R.shade);
  s.Part(Shape::Rect(48, 96, 160, 78, 14), R.base);
  s.Flat(Shape::Rect(58, 106, 84, 18, 9), R.light);
  for (double x : {60.0, 92.0}) {
    s.Part(Shape::Circle(x + 8, 148, 13), R.ink);
    s.Flat(Shape::Circle(x + 4, 144, 4), R.light);
  }
  Visor(s, 146, 116, 52, 18);
  for (double x : {92.0, 190.0}) {
    s.Part(Limb({x, 160}, {x + 14, 198}, 18), R.base);
    s.Part(Limb({x + 14, 198}, {x + 2, 230}, 16), R.base);
    s.Part(Shape::Rect(x - 12, 224, 30, 10, 4), R.base);
  }
  s.Draw(svg);
}

void Factory(Svg& svg) {
  GroundShadow(svg, 128, 120);
  Sticker s(R.ink);
  for (const Pt p : {Pt{46, 28}, Pt{64, 20}, Pt{204, 30}, Pt{220, 22}}) s.Part(Shape::Circle(p, 11), pal::kMetalLight);
  for (double x : {30.0, 190.0}) {
    s.Part(Shape::Rect(x, 40, 36, 194, 6), R.shade);
    s.Part(Shape::Rect(x - 4, 40, 44, 14, 4), R.light);
    s.Flat(Shape::Rect(x + 6, 60, 8, 160, 4), R.base);
  }
  std::vector<Pt> roof{{70, 126}};
  // Each step adds a peak straight above the last valley, then a valley 30 to the right: (70, 92),
  // (100, 126), and at the end (160, 92), (190, 126). The closing edge at y 126 lies below the
  // hall's top at 120.
  for (int i = 0; i < 4; ++i) {
    roof.push_back({70 + 30.0 * i, 92});
    roof.push_back({100 + 30.0 * i, 126});
  }
  s.Part(Shape::Polygon(roof), R.shade);
  s.Part(Shape::Rect(16, 120, 224, 114, 8), R.base);
  s.Flat(Shape::Rect(26, 130, 204, 10, 5), R.light);
  for (double x : {30.0, 54.0, 178.0, 202.0}) s.Part(Shape::Rect(x, 152, 16, 20, 3), pal::kCyan.light);
  s.Part(Shape::Rect(88, 172, 80, 62, 4), R.shade);
  for (double y : {186.0, 200.0, 214.0}) s.Ink(Shape::Line({92, y}, {164, y}), 4);
  s.Part(Shape::Polygon(Star({128, 146}, 20, 14, 8)), R.light);
  s.Part(Shape::Circle(128, 146, 7), R.shade);
  s.Draw(svg);
}

}  // namespace

// The position is the level: AddUnits files entry 0 as 1 and entry 4 as 5, so reordering this list
// renames drawings.
RaceFigures RobotFigures() { return {Robot, KillerRobot, Flyer, Bomber, Factory}; }

}  // namespace artgen
