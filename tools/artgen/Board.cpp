// The board: surface tiles, highlight frames, pickups, sites and the small
// badges a unit wears.
#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Geo.h"
#include "tools/artgen/Kit.h"
#include "tools/artgen/Parts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace artgen {
namespace {

// Terrain is drawn with thin lines and no rim so the figures on it stand out.
constexpr double kTerrainLine = 4;

// The four tones of one surface: base fills the tile, dark and light colour its patches and
// shapes, ink outlines the stickers on it.
struct Terrain {
  Colour base, dark, light, ink;
};
constexpr Terrain kGrass{Colour::Hex(0x7fa04e), Colour::Hex(0x6a8b3f), Colour::Hex(0x9dbd63), Colour::Hex(0x3d5424)};
constexpr Terrain kSea{Colour::Hex(0x3b8fb4), Colour::Hex(0x2e7597), Colour::Hex(0x74c2dc), Colour::Hex(0x163e55)};
constexpr Terrain kRock{Colour::Hex(0x8c8272), Colour::Hex(0x6d6557), Colour::Hex(0xaea592), Colour::Hex(0x3a342c)};
constexpr Terrain kTar{Colour::Hex(0x5d5246), Colour::Hex(0x4a4138), Colour::Hex(0x7a6c5c), Colour::Hex(0x1e1a1d)};
constexpr Terrain kWood{Colour::Hex(0x5f8443), Colour::Hex(0x3f7238), Colour::Hex(0x5f9c48), Colour::Hex(0x1f3a1c)};

// Every tile ends in a soft bevel so neighbouring cells read as a grid.
void TileEdge(Svg& svg) {
  // The stroke is centred on its path, so a 4-wide line set 2 inside covers 0 to 4 and none of it
  // is cut off by the tile's border.
  svg.Draw(Shape::Rect(2, 2, 252, 252, 4), Stroke(Colour::Hex(0x000000), 4, 0.18));
  // Only the left and top sides are lit, which makes the cell look raised.
  svg.Draw(Shape::Polyline({{4, 250}, {4, 4}, {250, 4}}), Stroke(pal::kWhite, 3, 0.15));
}

// A tile's ground colour with soft patches of other tones scattered over it.
void TileGround(Svg& svg, Rng& rng, Colour base, std::initializer_list<Colour> patches, int n, double size) {
  // Covers the whole tile, so this has to come before anything else is drawn on it.
  svg.Draw(Shape::Rect(0, 0, 256, 256), Fill(base));
  for (int i = 0; i < n; ++i) {
    // Goes round the list: with {light, dark} and n = 4 the patches are light, dark, light, dark.
    // The list must not be empty, as its size is the divisor.
    const Colour c = *(patches.begin() + i % patches.size());
    // For a size of 30 the patch is 30 to 60 across its x radius and 15 to 30 down its y radius,
    // so patches lie flat. Half opacity lets overlapping ones blend.
    svg.Draw(Shape::Ellipse(rng.Range(30, 226), rng.Range(30, 226), rng.Range(size, size * 2), rng.Range(size / 2, size)), Fill(c, 0.5));
  }
}

// Three blades standing on p, the middle of their base. With p = (100, 100) and h = 20 the base
// runs from x 90 to 110, the middle tip is at y 80 and the side tips at 86 and 85.
void Tuft(Sticker& s, Pt p, double h, Colour c) {
  s.Part(Shape::Polygon({{p.x - h * 0.5, p.y}, {p.x - h * 0.35, p.y - h * 0.7}, {p.x - h * 0.1, p.y - h * 0.2}, {p.x, p.y - h},
                         {p.x + h * 0.12, p.y - h * 0.25}, {p.x + h * 0.4, p.y - h * 0.75}, {p.x + h * 0.5, p.y}}),
         c);
}

void Ground(Svg& svg, int variant) {
  // Each surface seeds from its own hundred plus the variant, so a tile comes out the same on
  // every run and no two tiles share a seed. Adding or removing a draw from rng shifts everything
  // placed after it.
  Rng rng(100 + variant);
  TileGround(svg, rng, kGrass.base, {kGrass.light, kGrass.dark}, 4, 30);
  Sticker s(kGrass.ink, 0, kTerrainLine);
  // The bare patch goes in before the tufts and stones so that they lie on top of it. It also
  // takes numbers from rng, so the later items of variant 1 depend on it.
  if (variant == 1) s.Part(Shape::Ellipse(rng.Range(70, 180), rng.Range(70, 180), 34, 20), Colour::Hex(0xa3875a));
  for (int i = 0; i < 5; ++i) Tuft(s, {rng.Range(24, 232), rng.Range(40, 240)}, rng.Range(18, 28), kGrass.light);
  // Two, three or four stones for variants 0, 1 and 2.
  for (int i = 0; i < 2 + variant; ++i) {
    const Pt p{rng.Range(30, 226), rng.Range(30, 226)};
    s.Part(Shape::Ellipse(p.x, p.y, 11, 8), kRock.light);
  }
  if (variant == 2) {
    // The flowers stand at fixed points and take nothing from rng.
    for (const Pt p : {Pt{60, 190}, Pt{196, 70}}) {
      s.Part(Shape::Circle(p, 9), pal::kWhite);
      s.Flat(Shape::Circle(p, 4), pal::kGold.base);
    }
  }
  // The sticker's parts reach the tile here, since it is given no Svg earlier. The edge follows,
  // so the bevel runs unbroken over anything that touches the border.
  s.Draw(svg);
  TileEdge(svg);
}

void Water(Svg& svg, int variant) {
  Rng rng(200 + variant);
  TileGround(svg, rng, kSea.base, {kSea.dark}, 3, 38);
  // Six rows 38 apart, from y 30 to 220, each moved by up to 8. A wave starts before x 190 and is
  // less than 60 long, so it ends before 250, inside the tile.
  for (int i = 0; i < 6; ++i) {
    const double x = rng.Range(20, 190), y = 30 + i * 38 + rng.Range(-8, 8), w = rng.Range(36, 60);
    Path p;
    // Two curves that meet on the row's line: the first half bends up, the second down by the same
    // amount.
    p.M(x, y).Q(x + w * 0.25, y - 10, x + w * 0.5, y).Q(x + w * 0.75, y + 10, x + w, y);
    svg.Draw(Shape::FromPath(p), Stroke(kSea.light, 6, 0.9));
  }
  if (variant == 2) {
    Sticker s(kSea.ink, 0, kTerrainLine);
    // The arc takes the long way round at radius 26, and the two straight sides leave a notch in
    // the leaf.
    s.Part(Shape::FromPath(Path().M(180, 190).L(206, 178).A(26, 26, 0, true, true, 180, 164).Z()), Colour::Hex(0x5fa54a));
    s.Part(Shape::Circle(196, 176, 7), pal::kWhite);
    s.Draw(svg);
  }
  TileEdge(svg);
}

void Mountains(Svg& svg, int variant) {
  Rng rng(300 + variant);
  TileGround(svg, rng, kRock.base, {kRock.dark}, 2, 30);
  Sticker s(kRock.ink, 0, kTerrainLine);
  // Two or three peaks, the tallest behind.
  const int peaks = variant == 1 ? 2 : 3;
  for (int i = 0; i < peaks; ++i) {
    // Two peaks stand at exactly 86 and 176. Three stand near 56, 128 and 200, and only these draw
    // a shift from rng. The outer slopes run past the sides of the tile.
    const double cx = peaks == 2 ? 86 + i * 90 : 56 + i * 72 + rng.Range(-8, 8);
    // Peak 1 is the tall one: y grows downwards, so its top at 18 to 38 is above the others' 60 to
    // 80.
    const double top = (i == 1 ? 28 : 70) + rng.Range(-10, 10), half = peaks == 2 ? 96 : 76;
    s.Part(Shape::Polygon({{cx - half, 246}, {cx, top}, {cx + half, 246}}), kRock.light);
    s.Flat(Shape::Polygon({{cx, top}, {cx + half, 246}, {cx + half * 0.2, 246}, {cx + 8, top + 60}}), kRock.dark);
    const double snow = 34;
    // The cap is measured from the peak, so it follows the random height: with top at 70 its outer
    // corners are at y 104, 15.3 to each side of cx. The uneven points between them make the
    // ragged lower edge.
    s.Part(Shape::Polygon({{cx - snow * 0.45, top + snow}, {cx, top}, {cx + snow * 0.45, top + snow}, {cx + 8, top + snow - 8},
                           {cx - 2, top + snow + 4}, {cx - 10, top + snow - 6}}),
           pal::kWhite);
  }
  s.Draw(svg);
  TileEdge(svg);
}

void Oil(Svg& svg, int variant) {
  Rng rng(400 + variant);
  TileGround(svg, rng, kTar.base, {kTar.light}, 5, 20);
  Sticker s(kTar.ink, 0, kTerrainLine);
  // Two pools for variants 0 and 2, three for variant 1.
  const int pools = 2 + variant % 2;
  for (int i = 0; i < pools; ++i) {
    // The pools share 150 of height: two start at y 60 and 135, three at 60, 110 and 160, each
    // moved down by less than 30.
    const Pt p{rng.Range(60, 196), 60 + i * (150.0 / pools) + rng.Range(0, 30)};
    const double rx = rng.Range(34, 52), ry = rx * 0.55;
    s.Part(Shape::FromPath(Smooth({{p.x - rx, p.y}, {p.x - rx * 0.5, p.y - ry}, {p.x + rx * 0.4, p.y - ry * 0.9}, {p.x + rx, p.y},
                                   {p.x + rx * 0.5, p.y + ry}, {p.x - rx * 0.4, p.y + ry * 0.9}})),
           Colour::Hex(0x1c1a22));
    // Both sheens are placed and sized in shares of rx and ry, so they stay inside a pool of any
    // width.
    s.Flat(Shape::Ellipse(p.x - rx * 0.3, p.y - ry * 0.35, rx * 0.35, ry * 0.22), pal::kViolet.base, 0.7);
    s.Flat(Shape::Ellipse(p.x - rx * 0.1, p.y - ry * 0.3, rx * 0.18, ry * 0.14), pal::kCyan.light, 0.7);
  }
  s.Draw(svg);
  TileEdge(svg);
}

void Forest(Svg& svg, int variant) {
  Rng rng(500 + variant);
  TileGround(svg, rng, kWood.base, {kWood.dark}, 3, 26);
  Sticker s(kWood.ink, 0, kTerrainLine);
  // Tall canopies fill the lower half: a unit standing here is hidden.
  for (int row = 0; row < 2; ++row) {
    // Four trees in the back row and five in front. The back row is added first, so the front
    // crowns overlap it.
    const int n = 4 + row;
    for (int i = 0; i < n; ++i) {
      // Each tree is centred in an equal share of the width: 32, 96, 160 and 224 for the back row,
      // which is then moved 10 to the right. A random shift of up to 10 breaks the even spacing.
      const double x = (i + 0.5) * 256.0 / n + rng.Range(-10, 10) + (row ? 0 : 10);
      const double y = row == 0 ? 132 + rng.Range(-8, 8) : 196 + rng.Range(-6, 6);
      const double r = row == 0 ? 40 : 38;
      // Added before the crown, which hides its upper end. In the back row the trunk runs from y +
      // 16 to y + 56 and a round crown ends at y + 40, leaving 16 to see.
      s.Part(Shape::Rect(x - 6, y + r * 0.4, 12, 40, 3), Colour::Hex(0x6b4a2b));
      // Every third tree is a pointed one, and the variant moves which: trees 0 and 3 for variant
      // 0, tree 2 for variant 1, trees 1 and 4 for variant 2. The back row has no tree 4.
      if ((i + variant) % 3 == 0) {
        s.Part(Shape::Polygon({{x - r, y + r * 0.7}, {x, y - r * 1.3}, {x + r, y + r * 0.7}}), row ? kWood.light : kWood.dark);
      } else {
        s.Part(Shape::Circle(x, y, r), row ? kWood.light : kWood.dark);
        s.Flat(Shape::Circle(x - r * 0.35, y - r * 0.35, r * 0.3), row ? Colour::Hex(0x86c05e) : kWood.light, 0.8);
      }
    }
  }
  // The tufts keep to y 30 to 80, above the round crowns, whose tops reach no higher than about
  // 84.
  for (int i = 0; i < 3; ++i) Tuft(s, {rng.Range(24, 232), rng.Range(30, 80)}, 20, kWood.light);
  s.Draw(svg);
  TileEdge(svg);
}

// Highlight frames: the colour says what a drop does, and so does the corner
// pattern, for players who cannot tell the colours apart.
enum class Corner { Plain, Spikes, Double, Dots, Plus, Crossed };

// Draws a highlight frame: an outlined band round the cell, then the same pattern in all four
// corners. The band is the same for every kind, so only colour and corner tell frames apart.
void Frame(Svg& svg, Colour colour, Corner corner) {
  // The same path is stroked twice, wide ink and then narrow colour, which leaves 4.5 of ink on
  // either side. In the other order the ink would cover the colour.
  svg.Draw(Shape::Rect(14, 14, 228, 228, 30), Stroke(pal::kInk, 18));
  svg.Draw(Shape::Rect(14, 14, 228, 228, 30), Stroke(colour, 9));
  Sticker s(pal::kInk, 8, 4);
  // The low bit of q picks right over left and the high bit bottom over top: 0 is top left, 1 top
  // right, 2 bottom left, 3 bottom right.
  for (int q = 0; q < 4; ++q) {
    const double sx = q % 2 ? -1 : 1, sy = q / 2 ? -1 : 1;
    const double cx = q % 2 ? 256 : 0, cy = q / 2 ? 256 : 0;
    // Takes distances inwards from the current corner, so each pattern is written once and
    // mirrored: at(6, 6) is (6, 6) for q = 0 and (250, 250) for q = 3.
    auto at = [&](double x, double y) { return Pt{cx + sx * x, cy + sy * y}; };
    // There is no default: a new Corner value needs its own case, or its frame gets the band with
    // bare corners.
    switch (corner) {
      case Corner::Plain:
        s.Part(Shape::Polygon({at(6, 6), at(72, 6), at(72, 26), at(26, 26), at(26, 72), at(6, 72)}), colour);
        break;
      case Corner::Spikes:
        s.Part(Shape::Polygon({at(2, 2), at(58, 18), at(78, 78), at(18, 58)}), colour);
        s.Part(Shape::Polygon({at(84, 6), at(112, 0), at(100, 26)}), colour);
        s.Part(Shape::Polygon({at(6, 84), at(0, 112), at(26, 100)}), colour);
        break;
      case Corner::Double:
        s.Part(Shape::Polygon({at(6, 6), at(72, 6), at(72, 22), at(22, 22), at(22, 72), at(6, 72)}), colour);
        s.Part(Shape::Polygon({at(34, 34), at(86, 34), at(86, 48), at(48, 48), at(48, 86), at(34, 86)}), colour);
        break;
      case Corner::Dots:
        for (const Pt p : {at(20, 20), at(52, 14), at(14, 52), at(82, 14), at(14, 82)}) s.Part(Shape::Circle(p, 10), colour);
        break;
      // The braces are needed because p is initialised here, and a jump to the next case label may
      // not cross that.
      case Corner::Plus: {
        const Pt p = at(56, 56);
        // Only the centre goes through at(). The cross is the same when mirrored, so its points
        // are plain offsets: arms 28 long and 18 wide.
        s.Part(Shape::Polygon({{p.x - 9, p.y - 28}, {p.x + 9, p.y - 28}, {p.x + 9, p.y - 9}, {p.x + 28, p.y - 9}, {p.x + 28, p.y + 9},
                               {p.x + 9, p.y + 9}, {p.x + 9, p.y + 28}, {p.x - 9, p.y + 28}, {p.x - 9, p.y + 9}, {p.x - 28, p.y + 9},
                               {p.x - 28, p.y - 9}, {p.x - 9, p.y - 9}}),
               colour);
        break;
      }
      case Corner::Crossed:
        s.Part(Bar(at(0, 0), at(44, 44), 16), colour);
        s.Part(Bar(at(44, 0), at(0, 44), 16), colour);
        break;
    }
  }
  s.Draw(svg);
}

// Draws a crate with a badge on its front. The order is the stacking: shadow, crate, badge, glyph.
void Pickup(Svg& svg, Ramp ramp, Glyph g, GlyphInk k) {
  GroundShadow(svg, 128, 94, 226, 12);
  Sticker s(pal::kInk);
  s.Part(Shape::Rect(40, 74, 176, 148, 20), ramp.base);
  s.Part(Shape::Rect(30, 48, 196, 46, 16), ramp.shade);
  s.Flat(Shape::Rect(46, 57, 70, 11, 5), ramp.light, 0.9);
  s.Flat(Shape::Rect(50, 200, 156, 12, 6), ramp.shade);
  s.Draw(svg);
  // The badge is near white with a hint of the ramp's light tone, not the ramp itself, so a glyph
  // in the crate's own colour still shows on it.
  Badge(svg, {128, 150}, 56, {pal::kInk, pal::kWhite.Mix(ramp.light, 0.4), pal::kWhite, pal::kWhite});
  PlaceGlyph(svg, g, k, {128, 148}, 0.38);
}

// A side and its colours. The name becomes part of the file names, so changing it renames the
// pictures.
struct Owner {
  const char* name;
  Ramp ramp;
};
// The order matters: AddBoard draws rings for the first two entries, so the player and the
// opponent must stay ahead of neutral. It also looks for the name "ai" to choose the broken ring.
constexpr Owner kOwners[] = {{"player", pal::kPlayer}, {"ai", pal::kEnemy}, {"neutral", pal::kNeutral}};

// The opponent's plate face: the enemy red, darkened for a white number.
constexpr Colour kEnemyFace = Colour::Hex(0xa8262a);

// A hurt plate differs in three ways: the rim is grey instead of the side's colour, it has no lit
// arc, and it is cracked and chipped. The face keeps its colour, so the side can still be told.
void PowerPlate(Svg& svg, Ramp side, Colour face, bool hurt) {
  svg.Draw(Shape::Circle(128, 128, 118), Inked(hurt ? pal::kGrey.shade : side.base, pal::kInk, 12));
  svg.Draw(Shape::Circle(128, 128, 98), Inked(face, pal::kInk, 6));
  if (!hurt) {
    // Angles grow clockwise from the right, so 200 to 340 is the upper arc. Radii 103 to 111 fit
    // the visible rim, which lies between the face's outline, ending at 101, and the outer one,
    // starting at 112.
    svg.Draw(Shape::FromPath(Sector({128, 128}, 103, 111, 200, 340)), Fill(side.light));
    return;
  }
  // Cracks through the rim, and a chip knocked out of it.
  svg.Draw(Shape::Polyline({{30, 80}, {54, 92}, {48, 110}, {70, 122}}), Stroke(pal::kInk, 12));
  svg.Draw(Shape::Polyline({{226, 176}, {202, 168}, {198, 188}, {178, 184}}), Stroke(pal::kInk, 12));
  // The chip is a triangle filled with ink, not a hole in the plate.
  svg.Draw(Shape::Polygon({{150, 4}, {206, 22}, {178, 44}}), Inked(pal::kInk, pal::kInk, 4));
}

// An ellipse's band from `inner` to `outer` (radii as x, y) over the angles
// [from, to], as one polygon.
std::vector<Pt> EllipseBand(Pt c, Pt outer, Pt inner, double from, double to) {
  std::vector<Pt> pts;
  // About one step per 6 degrees and never fewer than two: a full turn takes 60 steps, a 30-degree
  // dash takes 5.
  const int steps = std::max(2, static_cast<int>((to - from) / 6));
  for (int i = 0; i <= steps; ++i) {
    const double a = (from + (to - from) * i / steps) * 3.14159265358979 / 180;
    pts.push_back({c.x + outer.x * std::cos(a), c.y + outer.y * std::sin(a)});
  }
  // The inner edge is walked backwards, so the outline goes out along one edge and home along the
  // other without crossing itself. The same angles as above keep the two ends matched.
  for (int i = steps; i >= 0; --i) {
    const double a = (from + (to - from) * i / steps) * 3.14159265358979 / 180;
    pts.push_back({c.x + inner.x * std::cos(a), c.y + inner.y * std::sin(a)});
  }
  return pts;
}

// The ring's band over the angles [from, to] (0 at its right end, 90 at its
// near edge), whole or broken into dashes.
void RingBand(Svg& svg, Ramp side, bool broken, double from, double to) {
  // Sized for the 256 by 128 canvas: the outer radii plus half of the 8-wide outline reach 126 and
  // 62 from the centre, 2 short of each side.
  const Pt c{128, 64}, outer{122, 58}, inner{84, 30};
  if (!broken) {
    svg.Draw(Shape::Polygon(EllipseBand(c, outer, inner, from, to)), Inked(side.base, pal::kInk, 8));
  } else {
    // Eight dashes of 30 degrees with gaps of 15: 8 to 38, 53 to 83 and so on up to 353. The lit
    // strip below uses 53 to 83, the second dash, so moving the dashes means moving it too.
    for (int k = 0; k < 8; ++k) {
      // Cuts the dash to the range asked for and skips it if nothing is left. For 0 to 180 the
      // first four dashes stay whole, the last ending at 173, and the fifth, starting at 188, is
      // dropped.
      const double a = std::max(from, k * 45.0 + 8), b = std::min(to, k * 45.0 + 38);
      if (b > a) svg.Draw(Shape::Polygon(EllipseBand(c, outer, inner, a, b)), Inked(side.base, pal::kInk, 8));
    }
  }
  // Lit along its near edge.
  svg.Draw(Shape::Polygon(EllipseBand(c, {112, 51}, {102, 45}, broken ? 53 : 30, broken ? 83 : 150)), Fill(side.light, 0.9));
}

void DerrickSite(Svg& svg, Ramp owner) {
  GroundShadow(svg, 128, 96, 226, 10);
  Sticker s(pal::kInk);
  s.Part(Shape::Rect(34, 200, 188, 28, 8), owner.shade);
  // One outline for both legs: it dips to (128, 78) between them, so the background shows through
  // below that point.
  s.Part(Shape::Polygon({{72, 204}, {116, 40}, {140, 40}, {184, 204}, {162, 204}, {128, 78}, {94, 204}}), pal::kMetal);
  for (double y : {90.0, 130.0, 170.0}) {
    // The braces widen with the tower: 0.27 is roughly the slope of the legs, 44 outwards over 164
    // down. At y 90 half is 25.5, at y 170 it is 47.1. A change to the legs needs a new factor
    // here.
    const double half = 12 + (y - 40) * 0.27;
    s.Ink(Shape::Line({128 - half, y}, {128 + half, y}), 6);
  }
  // Covers the flat top of the tower at y 40, so it has to come after it.
  s.Part(Shape::Rect(98, 26, 60, 24, 6), owner.base);
  s.Flat(Shape::Rect(104, 30, 22, 7, 3), owner.light);
  // The pump jack beside the tower.
  s.Part(Bar({150, 150}, {222, 118}, 14), owner.base);
  s.Part(Shape::Polygon({{214, 108}, {236, 112}, {232, 138}, {216, 132}}), owner.shade);
  s.Part(Shape::Polygon({{176, 204}, {186, 140}, {196, 204}}), pal::kMetalDark);
  s.Part(Shape::Circle(186, 138, 9), pal::kMetalLight);
  s.Draw(svg);
}

void FlagSite(Svg& svg, Ramp owner) {
  // The shadow is centred on the pole at x 96, not on the picture, because the cloth hangs out to
  // the right.
  GroundShadow(svg, 96, 40, 226, 8);
  Sticker s(pal::kInk);
  s.Part(Shape::Ellipse(96, 222, 30, 10), pal::kMetalDark);
  s.Part(Bar({96, 222}, {96, 30}, 12), pal::kMetalLight);
  // The cloth starts at x 102, the right side of the 12-wide pole centred on 96. Moving or
  // widening the pole leaves a gap or an overlap.
  s.Part(Shape::FromPath(Path().M(102, 36).Q(150, 20, 176, 44).Q(200, 64, 230, 52).V(134).Q(200, 148, 176, 126).Q(150, 102, 102, 118).Z()),
         owner.base);
  s.Flat(Shape::FromPath(Path().M(110, 48).Q(146, 36, 166, 54).Q(144, 52, 110, 62).Z()), owner.light);
  s.Part(Shape::Circle(96, 26, 10), pal::kGold.base);
  s.Draw(svg);
}

// One house of a town: walls, a roof in the owner's colour, a door.
void House(Sticker& s, double x, double base, double w, double h, Ramp owner) {
  // x is the middle of the house and base the y it stands on. For x 128, base 224, w 96, h 70 the
  // walls span 80 to 176 and 154 to 224, and the roof's tip is at about 101.
  s.Part(Shape::Rect(x - w / 2, base - h, w, h, 4), Colour::Hex(0xeadfc4));
  // The eaves reach 8 past each wall and 4 below its top, which hides the joint.
  s.Part(Shape::Polygon({{x - w / 2 - 8, base - h + 4}, {x, base - h - w * 0.55}, {x + w / 2 + 8, base - h + 4}}), owner.base);
  s.Flat(Shape::Polygon({{x - w / 2 + 2, base - h}, {x, base - h - w * 0.45}, {x - 4, base - h}}), owner.light, 0.8);
  s.Part(Shape::Rect(x - w * 0.14, base - h * 0.5, w * 0.28, h * 0.5, 3), Colour::Hex(0x7a5232));
}

// Draws a town from back to front: wall, towers and keep, then the houses. The level must be 0 to
// 4, because it indexes the layouts directly with no check.
void Town(Svg& svg, Ramp owner, int level) {
  // The shadow widens with the town, from 60 to each side at level 0 to 116 at level 4, which
  // still fits the picture.
  GroundShadow(svg, 128, 60 + level * 14, 226, 10);
  Sticker s(pal::kInk);
  if (level >= 3) {
    s.Part(Crenellated(24, 232, 170, 226, 8, 12), Colour::Hex(0xc9bb9c));
  }
  // Adds to the wall above, which level 4 also gets. The single tower below is for level 3 alone,
  // as the keep takes its place here.
  if (level >= 4) {
    for (double x : {40.0, 216.0}) {
      s.Part(Shape::Rect(x - 18, 98, 36, 110, 4), Colour::Hex(0xd8ccb0));
      s.Part(Shape::Polygon({{x - 26, 104}, {x, 64}, {x + 26, 104}}), owner.base);
    }
    s.Part(Crenellated(88, 168, 44, 176, 3, 14), Colour::Hex(0xd8ccb0));
    s.Part(Shape::Polygon({{82, 50}, {128, 8}, {174, 50}}), owner.base);
    s.Part(Shape::Rect(118, 84, 20, 30, 8), pal::kInk);
  }
  if (level == 3) {
    s.Part(Shape::Rect(110, 70, 36, 110, 4), Colour::Hex(0xd8ccb0));
    s.Part(Shape::Polygon({{102, 76}, {128, 36}, {154, 76}}), owner.base);
  }
  struct H {
    double x, w, h;
  };
  // One row per level, holding 1, 2, 3, 2 and 2 houses. Level 3 drops the middle house: the
  // remaining two span 32 to 88 and 168 to 224, leaving the tower at 110 to 146 in view. A new
  // level needs a row here.
  static const std::vector<std::vector<H>> layouts{
      {{128, 96, 70}},
      {{92, 80, 62}, {174, 70, 54}},
      {{70, 66, 52}, {134, 80, 66}, {198, 62, 48}},
      {{60, 56, 44}, {196, 56, 44}},
      {{84, 50, 40}, {172, 50, 40}},
  };
  // Added last and all standing at y 224, so the houses are in front of the wall and the keep.
  for (const auto& h : layouts[level]) House(s, h.x, 224, h.w, h.h, owner);
  s.Draw(svg);
}

void Anomaly(Svg& svg) {
  // The glow fades to nothing at radius 120, the same as the circle it fills, so the circle shows
  // no edge. Change both together.
  const std::string glow =
      svg.RadialGradient({128, 140}, 120, {{0, pal::kViolet.light, 0.9}, {0.5, pal::kViolet.base, 0.45}, {1, pal::kViolet.base, 0}});
  svg.Draw(Shape::Circle(128, 140, 120), Fill(Paint::Url(glow)));
  Sticker s(pal::kViolet.ink);
  s.Part(Shape::Ellipse(128, 214, 72, 18), pal::kViolet.shade);
  s.Part(Shape::Polygon({{62, 214}, {48, 140}, {76, 106}, {96, 150}, {92, 214}}), pal::kViolet.base);
  s.Part(Shape::Polygon({{164, 214}, {176, 126}, {204, 98}, {220, 148}, {196, 214}}), pal::kViolet.base);
  // The tall middle crystal comes after the side ones and overlaps their inner edges.
  s.Part(Shape::Polygon({{94, 218}, {92, 92}, {128, 22}, {164, 92}, {162, 218}}), pal::kViolet.light);
  s.Flat(Shape::Polygon({{104, 206}, {102, 96}, {128, 42}, {124, 206}}), pal::kWhite, 0.6);
  for (const Pt p : {Pt{58, 70}, Pt{206, 60}, Pt{190, 190}}) s.Part(Shape::Polygon(Star(p, 14, 5, 4)), pal::kWhite);
  s.Draw(svg);
}

}  // namespace

// Registers the board's pictures, each as a path with the code that draws it. A picture keeps that
// code for later, so the closures here capture by value: loop variables and the lists they refer
// to are gone by the time it runs.
void AddBoard(Catalogue& c) {
  struct Surface {
    const char* name;
    void (*draw)(Svg&, int);
  };
  // The first entry names its type, which settles the type of the list; the bare braces after it
  // rely on that.
  for (const Surface& sf : {Surface{"ground", Ground}, {"water", Water}, {"mountains", Mountains}, {"oil", Oil}, {"forest", Forest}}) {
    // Variants 0 to 2 of each surface, giving names such as board/surfaces/ground_0.svg. The draw
    // functions choose their extras by these numbers.
    for (int v = 0; v < 3; ++v) {
      c.Add(std::string("board/surfaces/") + sf.name + "_" + std::to_string(v) + ".svg", [sf, v](Svg& svg) { sf.draw(svg, v); });
    }
  }

  struct FrameKind {
    const char* name;
    Colour colour;
    Corner corner;
  };
  // Each kind has its own corner as well as its own colour; a new kind should not reuse a corner,
  // or the two would differ by colour alone.
  for (const FrameKind& f : {FrameKind{"move", Colour::Hex(0x4ad2ff), Corner::Plain}, {"attack", Colour::Hex(0xff4a3d), Corner::Spikes},
                             {"merge", Colour::Hex(0xffd23f), Corner::Double}, {"bonus", Colour::Hex(0xc38bff), Corner::Dots},
                             {"heal", Colour::Hex(0x5ee07a), Corner::Plus}, {"merge_noscience", pal::kGrey.base, Corner::Crossed}}) {
    c.Add(std::string("board/frames/") + f.name + ".svg", [f](Svg& svg) { Frame(svg, f.colour, f.corner); });
  }

  c.Add("board/bonus/heal.svg", [](Svg& svg) { Pickup(svg, pal::kGreen, glyph::Plus, {pal::kGreen.base, {}, {}}); });
  c.Add("board/bonus/newunit.svg", [](Svg& svg) { Pickup(svg, pal::kPlayer, glyph::Soldier, {pal::kPlayer.base, pal::kPlayer.shade, {}}); });
  c.Add("board/bonus/upgrade.svg", [](Svg& svg) { Pickup(svg, pal::kGold, glyph::ChevronsUp, {pal::kGold.base, {}, pal::kGold.ink}); });
  // This ramp is written out in place, in the order ink, shade, base, light.
  c.Add("board/bonus/resources.svg", [](Svg& svg) { Pickup(svg, {Colour::Hex(0x4a2200), Colour::Hex(0xc25a00), Colour::Hex(0xf07d1a), Colour::Hex(0xffbf7a)}, glyph::Bolt, {pal::kFlame, {}, {}}); });
  c.Add("board/bonus/science.svg", [](Svg& svg) { Pickup(svg, pal::kViolet, glyph::Flask, {pal::kWhite, pal::kViolet.base, {}}); });

  for (const Owner& o : kOwners) {
    const std::string n = o.name;
    c.Add("board/sites/derrick_" + n + ".svg", [o](Svg& svg) { DerrickSite(svg, o.ramp); });
    c.Add("board/sites/flag_" + n + ".svg", [o](Svg& svg) { FlagSite(svg, o.ramp); });
    // Five levels, matching the five rows of layouts in Town; raising this limit alone would index
    // past them.
    for (int level = 0; level < 5; ++level) {
      c.Add("board/sites/town_" + n + "_" + std::to_string(level) + ".svg", [o, level](Svg& svg) { Town(svg, o.ramp, level); });
    }
  }
  c.Add("board/sites/anomaly.svg", Anomaly);
  // The background and the fill share their size and outer shape, so one lies exactly over the
  // other. Change the two together.
  c.Add("board/capture_bar_bg.svg", 32, 128, [](Svg& svg) {
    svg.Draw(Shape::Rect(3, 3, 26, 122, 12), Inked(pal::kNavy.shade, pal::kInk, 5));
    svg.Draw(Shape::Rect(8, 8, 16, 112, 8), Fill(pal::kInk));
  });
  c.Add("board/capture_bar_fill.svg", 32, 128, [](Svg& svg) {
    svg.Draw(Shape::Rect(3, 3, 26, 122, 12), Inked(pal::kGold.base, pal::kInk, 5));
    svg.Draw(Shape::Rect(8, 8, 6, 112, 3), Fill(pal::kGold.light));
  });

  // The plate behind a unit's power, in its side's colours: whole, or with a
  // dull cracked rim when hurt. The face is dark enough for the white
  // number, and wide enough for two digits.
  c.Add("board/power_normal.svg", [](Svg& svg) { PowerPlate(svg, pal::kPlayer, pal::kPlayer.shade, false); });
  c.Add("board/power_hurt.svg", [](Svg& svg) { PowerPlate(svg, pal::kPlayer, pal::kPlayer.shade, true); });
  // The opponent's plates take kEnemyFace where the player's take their ramp's shade.
  c.Add("board/power_ai.svg", [](Svg& svg) { PowerPlate(svg, pal::kEnemy, kEnemyFace, false); });
  c.Add("board/power_ai_hurt.svg", [](Svg& svg) { PowerPlate(svg, pal::kEnemy, kEnemyFace, true); });
  // The ring a unit stands in, in its side's colour: whole for the player's,
  // broken into dashes for the opponent's, so the shape tells them apart too.
  // Its near half is drawn again in front of the figure, which hides the rest.
  for (const Owner& o : {kOwners[0], kOwners[1]}) {
    // The name is wrapped in a string so that == compares the text and not two pointers.
    const bool theirs = std::string(o.name) == "ai";
    const std::string stem = std::string("board/ring_") + o.name;
    c.Add(stem + ".svg", 256, 128, [o, theirs](Svg& svg) { RingBand(svg, o.ramp, theirs, 0, 360); });
    // Angles 0 to 180 are the lower half, as y points down. The same function and canvas as the
    // whole ring make the front half line up with it exactly.
    c.Add(stem + "_front.svg", 256, 128, [o, theirs](Svg& svg) { RingBand(svg, o.ramp, theirs, 0, 180); });
  }
  c.Add("board/bonus_plus.svg", [](Svg& svg) { GlyphBadge(svg, pal::kGreen, glyph::Plus, LightInk(), 0.6); });
  // The minus is a plain bar drawn by hand, 136 by 40 and centred across the badge, where the plus
  // uses a glyph.
  c.Add("board/bonus_minus.svg", [](Svg& svg) {
    Badge(svg, {128, 128}, 112, pal::kRed);
    Sticker s(pal::kInk);
    s.Part(Shape::Rect(60, 104, 136, 40, 10), pal::kWhite);
    s.Draw(svg);
  });
  c.Add("board/marker_spent.svg", [](Svg& svg) {
    // Grey badge and grey tones, with gold as the one warm colour in the glyph.
    GlyphBadge(svg, pal::kGrey, glyph::Hourglass, {pal::kGrey.light, pal::kGold.base, pal::kGrey.shade}, 0.6);
  });
  c.Add("board/marker_step.svg", [](Svg& svg) { GlyphBadge(svg, pal::kNavy, glyph::Clock, {pal::kWhite, pal::kRed.base, pal::kNavy.base}, 0.62); });
  c.Add("board/marker_forest.svg", [](Svg& svg) {
    GlyphBadge(svg, pal::kGreen, glyph::EyeSlash, {pal::kWhite, pal::kGreen.shade, pal::kInk}, 0.6);
  });
}

}  // namespace artgen
