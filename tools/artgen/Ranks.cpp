// Career ranks (chevrons and stars growing with the rank, in gold, red and
// green) and the five battle modes.
#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Geo.h"
#include "tools/artgen/Kit.h"
#include "tools/artgen/Parts.h"

#include <string>

namespace artgen {
namespace {

void RankBadge(Svg& svg, int rank, Ramp metal) {
  Sticker s(pal::kInk);
  if (rank == 6) {
    // The top rank wears a wreath.
    for (double dir : {-1.0, 1.0}) {
      // Six leaves climb each side, at 100 to 230 degrees on the left and mirrored by 180 - a on
      // the right. Adding 90 turns each leaf along the circle. They are added before the plate,
      // which therefore overlaps them.
      for (int i = 0; i < 6; ++i) {
        const double a = 100 + i * 26.0;
        const Pt p = Polar({128, 128}, 106, dir > 0 ? 180 - a : a);
        s.Part(Shape::Ellipse(p.x, p.y, 15, 8).Transformed(Transform().Rotate((dir > 0 ? 180 - a : a) + 90, p.x, p.y)), pal::kGreen.base);
      }
    }
  }
  Path plate;
  plate.M(128, 22).Q(180, 40, 214, 40).Q(222, 170, 128, 240).Q(34, 170, 42, 40).Q(76, 40, 128, 22).Z();
  s.Part(Shape::FromPath(plate), metal.shade);
  s.Flat(Shape::FromPath(Path().M(128, 40).Q(172, 56, 198, 56).Q(202, 162, 128, 220).Q(54, 162, 58, 56).Q(84, 56, 128, 40).Z()),
         pal::kNavy.base);
  s.Flat(Shape::FromPath(Path().M(128, 40).Q(84, 56, 58, 56).Q(58, 90, 64, 118).Q(94, 76, 128, 62).Z()), pal::kNavy.light, 0.7);
  // Ranks 0 to 2 show one to three chevrons. Ranks 3 to 5 keep three and add one to three stars;
  // rank 6 has the same count as rank 5 and differs by its wreath.
  const int chevrons = std::min(rank + 1, 3);
  const int stars = rank >= 3 ? std::min(rank - 2, 3) : 0;
  // Without stars, fewer chevrons start lower: 138 for one, 114 for two, 90 for three. With stars
  // they start at 120 to leave room above.
  const double top = stars > 0 ? 120 : 90 + (3 - chevrons) * 24;
  for (int i = 0; i < chevrons; ++i) {
    const double y = top + i * 34;
    s.Part(Shape::Polygon({{62, y + 28}, {128, y - 10}, {194, y + 28}, {194, y + 54}, {128, y + 18}, {62, y + 54}}), i == 0 ? metal.light : metal.base);
  }
  const double starY = 84;
  for (int i = 0; i < stars; ++i) {
    // Centres the row on x = 128: two stars stand at 103 and 153, three at 78, 128 and 178 with
    // the middle one raised by 10. Dividing by 2.0 keeps the half step.
    const double x = 128 + (i - (stars - 1) / 2.0) * 50;
    s.Part(Shape::Polygon(Star({x, starY - (stars == 3 && i == 1 ? 10 : 0)}, 24, 10, 5)), metal.light);
  }
  s.Draw(svg);
}

}  // namespace

void AddRanksAndModes(Catalogue& c) {
  struct Variant {
    const char* suffix;
    Ramp metal;
  };
  for (const Variant& v : {Variant{"", pal::kGold}, {"_red", pal::kRed}, {"_green", pal::kGreen}}) {
    for (int r = 0; r < 7; ++r) {
      // Captures copies, so the drawing function does not depend on the loop variables still
      // existing when it runs.
      c.Add("ranks/rank" + std::to_string(r) + v.suffix + ".svg", [r, v](Svg& svg) { RankBadge(svg, r, v.metal); });
    }
  }
  struct Mode {
    const char* name;
    Ramp ramp;
    Glyph glyph;
    GlyphInk ink;
  };
  const Mode modes[] = {
      {"survival", pal::kRed, glyph::Shield, {pal::kWhite, pal::kRed.light, {}}},
      {"oilcapture", pal::kGold, glyph::Derrick, {pal::kMetalLight, pal::kGold.shade, pal::kGold.ink}},
      {"tactics", pal::kNavy, glyph::Swords, {pal::kMetalLight, pal::kGold.base, pal::kGold.shade}},
      {"towns", pal::kGreen, glyph::Houses, {Colour::Hex(0xeadfc4), pal::kRed.base, Colour::Hex(0x7a5232)}},
      {"science", pal::kViolet, glyph::Atom, {pal::kWhite, pal::kCyan.base, {}}},
  };
  for (const Mode& m : modes) {
    // The name becomes the file name, so renaming a mode in the table also moves its picture.
    c.Add(std::string("modes/") + m.name + ".svg", [m](Svg& svg) { GlyphBadge(svg, m.ramp, m.glyph, m.ink, 0.6); });
  }
}

}  // namespace artgen
