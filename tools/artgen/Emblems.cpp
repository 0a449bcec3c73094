// Perk emblems (round: usable, used, chosen) and science emblems (hexagonal).
#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Geo.h"
#include "tools/artgen/Kit.h"
#include "tools/artgen/Parts.h"

#include <string>

namespace artgen {
namespace {

constexpr Ramp kOrange{Colour::Hex(0x4a2200), Colour::Hex(0xc25a00), Colour::Hex(0xf07d1a), Colour::Hex(0xffbf7a)};
constexpr Ramp kTeal{Colour::Hex(0x06332f), Colour::Hex(0x14857a), Colour::Hex(0x22b3a3), Colour::Hex(0x9eeee2)};
constexpr Ramp kPink{Colour::Hex(0x4a1030), Colour::Hex(0xb8336e), Colour::Hex(0xe0508e), Colour::Hex(0xffb0d0)};

// One row of the perk table; name becomes part of the file path, so two equal names would make
// Everything throw.
struct Perk {
  const char* name;
  Ramp ramp;
  Glyph glyph;
  GlyphInk ink;
};

enum class PerkState { Active, Passive, Chosen };

// A used perk keeps its drawing but loses its colour, so its shape still says which it was.
Colour Greyed(Colour c) { return c.Grey().Mix(Colour::Hex(0x8a8f98), 0.35); }

// The three states share the badge and glyph; the state only decides what happens before them.
// Chosen puts a gold disc behind, Passive changes the colours, Active does neither.
void PerkEmblem(Svg& svg, const Perk& p, PerkState state) {
  if (state == PerkState::Chosen) {
    // The radius-108 disc drawn next hides the strong middle of this glow. Only the rim shows,
    // starting near half strength (108 / 128 is 0.84, between the last two stops) and fading to
    // nothing at the canvas edge.
    const std::string glow = svg.RadialGradient({128, 128}, 128, {{0.6, pal::kGold.light, 1}, {0.8, pal::kGold.light, 0.6}, {1, pal::kGold.light, 0}});
    svg.Draw(Shape::Circle(128, 128, 128), Fill(Paint::Url(glow)));
    svg.Draw(Shape::Circle(128, 128, 108), Inked(pal::kGold.base, pal::kInk, 8));
  }
  // The map has to be in place before Badge and PlaceGlyph draw. It needs no reset, as Render
  // makes a new Svg for each picture.
  if (state == PerkState::Passive) svg.SetColourMap(Greyed);
  Badge(svg, {128, 128}, 94, p.ramp);
  PlaceGlyph(svg, p.glyph, p.ink, {128, 124}, 0.5);
}

struct Science {
  const char* name;
  Ramp ramp;
  Glyph glyph;
  GlyphInk ink;
  int pips;  // the army sciences show the level they open
};

void ScienceEmblem(Svg& svg, const Science& sc) {
  // Corners run clockwise from the top, so hex[5], hex[0] and hex[1] used below are upper left,
  // top and upper right.
  const auto hex = RegularPolygon({128, 128}, 118, 6, -90);
  svg.Draw(Shape::Polygon(hex), Inked(sc.ramp.shade, pal::kInk, 12));
  // The face is smaller and raised by 6, which leaves a thicker shaded edge below (246 - 220 = 26)
  // than above (24 - 10 = 14).
  svg.Draw(Shape::Polygon(RegularPolygon({128, 122}, 98, 6, -90)), Fill(sc.ramp.base));
  // A band along the two upper edges: out over the corners at radius 118, then back at radius 104.
  svg.Draw(Shape::Polygon({hex[5], hex[0], hex[1], Polar({128, 128}, 104, -30), Polar({128, 128}, 104, -90), Polar({128, 128}, 104, -150)}),
           Fill(sc.ramp.light, 0.5));
  if (sc.pips == 0) {
    PlaceGlyph(svg, sc.glyph, sc.ink, {128, 124}, 0.56);
    return;
  }
  PlaceGlyph(svg, sc.glyph, sc.ink, {128, 104}, 0.42);
  Sticker s(pal::kInk, 6, 4);
  // Centres the row on x 128 for odd and even counts: four pips land at 83, 113, 143 and 173.
  // Dividing by 2.0 matters, as integer division would shift even counts by 15.
  for (int i = 0; i < sc.pips; ++i) s.Part(Shape::Circle(128 + (i - (sc.pips - 1) / 2.0) * 30, 190, 11), pal::kGold.light);
  s.Draw(svg);
}

}  // namespace

void AddPerksAndSciences(Catalogue& c) {
  const GlyphInk light = LightInk();
  // Empty braces fill an ink the glyph does not read: ChevronsUp uses fill and dark, so its accent
  // is blank. A glyph that starts using another ink needs its rows here filled in.
  const Perk perks[] = {
      {"rocket", pal::kRed, glyph::Rocket, {pal::kWhite, pal::kRed.base, pal::kNavy.base}},
      {"heal", pal::kGreen, glyph::Plus, light},
      {"upgrade", pal::kGold, glyph::ChevronsUp, {pal::kWhite, {}, pal::kGold.shade}},
      {"help", pal::kPlayer, glyph::Parachute, {pal::kWhite, pal::kGold.base, {}}},
      {"downgrade", pal::kViolet, glyph::ChevronsDown, {pal::kWhite, {}, pal::kViolet.shade}},
      {"wave", kTeal, glyph::Wave, {pal::kWhite, kTeal.light, {}}},
      {"revival", kTeal, glyph::Tombstone, {pal::kMetalLight, pal::kGold.base, pal::kMetalDark}},
      {"fullheal", kPink, glyph::HeartPlus, {pal::kWhite, pal::kGreen.base, {}}},
      {"recharge", pal::kCyan, glyph::Battery, {pal::kGold.light, pal::kCyan.light, pal::kNavy.base}},
      {"nuclearbomb", pal::kGold, glyph::Radiation, {pal::kInk, pal::kGold.light, {}}},
      {"degradation", pal::kViolet, glyph::CrumblingTower, {pal::kMetalLight, {}, pal::kMetalDark}},
      {"getanomalies", pal::kViolet, glyph::Magnet, {pal::kRed.base, pal::kCyan.light, pal::kMetalLight}},
      {"treason", pal::kRed, glyph::Swap, {pal::kWhite, pal::kGold.light, {}}},
      {"cloning", pal::kPlayer, glyph::Clone, {pal::kWhite, {}, pal::kPlayer.shade}},
      {"revolution", kOrange, glyph::Flag, {pal::kRed.base, pal::kGold.light, pal::kMetalDark}},
  };
  for (const Perk& p : perks) {
    const std::string base = std::string("perks/") + p.name;
    // Each function owns a copy of p because the table is local and drawing happens later; the
    // copied name still points at a string literal.
    c.Add(base + "_active.svg", [p](Svg& svg) { PerkEmblem(svg, p, PerkState::Active); });
    c.Add(base + "_passive.svg", [p](Svg& svg) { PerkEmblem(svg, p, PerkState::Passive); });
    c.Add(base + "_chosen.svg", [p](Svg& svg) { PerkEmblem(svg, p, PerkState::Chosen); });
  }

  // The four army rows share one look, so the pips alone tell them apart.
  const GlyphInk army{pal::kWhite, pal::kPlayer.shade, {}};
  const Science sciences[] = {
      {"army2", pal::kPlayer, glyph::Soldier, army, 2},
      {"army3", pal::kPlayer, glyph::Soldier, army, 3},
      {"army4", pal::kPlayer, glyph::Soldier, army, 4},
      {"army5", pal::kPlayer, glyph::Soldier, army, 5},
      {"laserweapon", pal::kRed, glyph::Laser, {pal::kMetalLight, pal::kRed.light, pal::kMetalDark}, 0},
      {"superbombs", kOrange, glyph::Bomb, {pal::kNavy.base, pal::kGold.light, pal::kMetalDark}, 0},
      {"pilotseducation", pal::kCyan, glyph::Wings, {pal::kWhite, pal::kGold.base, {}}, 0},
      {"contrattack", pal::kGold, glyph::Shield, {pal::kWhite, pal::kRed.base, {}}, 0},
      {"mountains", pal::kGrey, glyph::Mountains, {Colour::Hex(0xaea592), {}, Colour::Hex(0x6d6557)}, 0},
      {"ships", kTeal, glyph::Ship, {pal::kWhite, pal::kRed.base, Colour::Hex(0x7a5232)}, 0},
      {"modernmedicine", pal::kGreen, glyph::Medkit, {pal::kWhite, pal::kRed.base, pal::kMetalDark}, 0},
      {"ancientpower", kOrange, glyph::Obelisk, {Colour::Hex(0xeadfc4), pal::kCyan.light, Colour::Hex(0x7a6c5c)}, 0},
      {"waterpower", pal::kCyan, glyph::Drop, {pal::kWhite, {}, {}}, 0},
      {"poisonfang", pal::kViolet, glyph::Fang, {pal::kWhite, pal::kGreen.light, pal::kRed.shade}, 0},
      {"supergrowth", pal::kGreen, glyph::Sprout, {pal::kGreen.light, {}, Colour::Hex(0x7a5232)}, 0},
      {"sciencebreakthrough", kPink, glyph::Atom, {pal::kWhite, pal::kGold.light, {}}, 0},
      {"win", pal::kNavy, glyph::Trophy, {pal::kGold.base, pal::kGold.light, pal::kGold.shade}, 0},
  };
  for (const Science& sc : sciences) {
    c.Add(std::string("sciences/") + sc.name + ".svg", [sc](Svg& svg) { ScienceEmblem(svg, sc); });
  }
}

}  // namespace artgen
