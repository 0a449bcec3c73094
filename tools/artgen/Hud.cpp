// The battle map's heads-up display: bars, the new-unit slot, the turn sign,
// goals, buttons, the perk panel, the bands and the tutorial's hand.
#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Geo.h"
#include "tools/artgen/Kit.h"
#include "tools/artgen/Parts.h"

#include <string>

namespace artgen {
namespace {

// Paints from the back forwards: glow, frame, body, highlight strip. The two states differ only in
// the glow and the colours, so one picture can replace the other without the outline shifting.
void Slot(Svg& svg, bool lit) {
  if (lit) {
    // The glow keeps full strength out to 0.6 of the radius and fades to nothing at 128, the edge
    // of the square. It has to be drawn first: the frame then covers its middle and leaves only
    // the part outside showing.
    const std::string glow = svg.RadialGradient({128, 128}, 128, {{0.6, pal::kGold.light, 0.7}, {1, pal::kGold.base, 0}});
    svg.Draw(Shape::Rect(0, 0, 256, 256, 60), Fill(Paint::Url(glow)));
  }
  const Ramp frame = lit ? pal::kGold : pal::kGrey;
  svg.Draw(Shape::Rect(16, 16, 224, 224, 40), Inked(frame.base, pal::kInk, 12));
  // The gradient is centred at y = 110, a little above the middle, so the body looks lit from
  // above.
  const std::string body = svg.RadialGradient({128, 110}, 130, {{0, lit ? pal::kNavy.light.Lighter(0.25) : pal::kGrey.shade},
                                                                   {1, lit ? pal::kNavy.base : pal::kNavy.shade}});
  svg.Draw(Shape::Rect(34, 34, 188, 188, 28), Inked(Paint::Url(body), pal::kInk, 6));
  svg.Draw(Shape::Rect(56, 26, 90, 8, 4), Fill(frame.light, 0.9));
}

// A square-cornered button of the HUD, told from the round badges.
void HudButton(Svg& svg, Glyph g, const GlyphInk& k) {
  // The gold plate is drawn whole and the navy face laid over it. The face leaves 18 units of the
  // plate above it and 26 below (242 - 216), which gives the button a thicker lower lip.
  svg.Draw(Shape::Rect(14, 14, 228, 228, 56), Inked(pal::kGold.base, pal::kInk, 12));
  svg.Draw(Shape::Rect(32, 32, 192, 184, 42), Fill(pal::kNavy.base));
  svg.Draw(Shape::Rect(62, 22, 100, 8, 4), Fill(pal::kGold.light, 0.9));
  // Centred on the face rather than on the square: 32 + 184 / 2 = 124.
  PlaceGlyph(svg, g, k, {128, 124}, 0.6);
}

// Track and fill share one outline, so the fill lies exactly over the track. Each circle is made
// of two half arcs, because an SVG arc that ends where it starts draws nothing. The inner circle
// runs the opposite way to the outer one, which keeps the hole open under the nonzero fill rule.
// The radii 112 and 76 leave a band 36 units wide.
void Ring(Svg& svg, Ramp ramp, bool track) {
  Path ring;
  ring.M(16, 128).A(112, 112, 0, true, true, 240, 128).A(112, 112, 0, true, true, 16, 128).Z();
  ring.M(52, 128).A(76, 76, 0, true, false, 204, 128).A(76, 76, 0, true, false, 52, 128).Z();
  svg.Draw(Shape::FromPath(ring), Inked(track ? ramp.ink : ramp.base, pal::kInk, 8));
  // Radii 96 to 104 keep the highlight inside the band.
  if (!track) svg.Draw(Shape::FromPath(Sector({128, 128}, 96, 104, 200, 320)), Fill(ramp.light, 0.9));
}

void Hand(Svg& svg) {
  // The fingertip points up and left, into the top-left quarter.
  Sticker s(pal::kInk);
  // The hand is laid out upright and each shape is turned by this same transform; a shape added
  // without it would come loose from the rest.
  const Transform t = Transform().Rotate(-35, 128, 128);
  s.Part(Shape::Rect(92, 196, 96, 52, 12).Transformed(t), pal::kGold.base);
  s.Part(Shape::FromPath(Path().M(92, 200).V(126).Q(92, 108, 110, 108).H(178).Q(196, 108, 196, 128).V(172).Q(196, 204, 164, 204)
                             .H(92).Z())
             .Transformed(t),
         pal::kWhite);
  // Drawn after the palm so that the finger overlaps it. The turn takes its end point (112, 24) to
  // about (55, 52).
  s.Part(Limb({112, 124}, {112, 24}, 34).Transformed(t), pal::kWhite);
  for (double x : {146.0, 176.0}) s.Part(Limb({x, 132}, {x, 110}, 30).Transformed(t), pal::kWhite);
  s.Part(Limb({92, 164}, {66, 132}, 30).Transformed(t), pal::kWhite);
  s.Flat(Shape::Rect(104, 36, 10, 70, 5).Transformed(t), pal::kMetalLight);
  s.Draw(svg);
}

// Fills its whole 1080 x 200 canvas, so it must be registered with that size. The gold edges take
// the outer 10 units at top and bottom, and the ink lines the next 6.
void Band(Svg& svg) {
  const std::string g = svg.LinearGradient({0, 0}, {0, 200}, {{0, pal::kNavy.base}, {1, pal::kNavy.shade}});
  svg.Draw(Shape::Rect(0, 0, 1080, 200), Fill(Paint::Url(g)));
  svg.Draw(Shape::Rect(0, 0, 1080, 10), Fill(pal::kGold.base));
  svg.Draw(Shape::Rect(0, 190, 1080, 10), Fill(pal::kGold.base));
  svg.Draw(Shape::Rect(0, 10, 1080, 6), Fill(pal::kInk));
  svg.Draw(Shape::Rect(0, 184, 1080, 6), Fill(pal::kInk));
  // Nine marks, at x = 60, 180 and so on to 1020, which leaves the same 60 units free at both
  // ends.
  for (double x = 60; x < 1080; x += 120) svg.Draw(Shape::Polygon(RegularPolygon({x, 100}, 10, 4, 0)), Fill(pal::kNavy.light, 0.6));
}

}  // namespace

// Registers each picture as a path with a function that draws it. Entries without a size use
// drawing code laid out for the 256 square.
void AddHud(Catalogue& c) {
  // A bar's track and fill must keep the same size, as both derive their outline from it and are
  // meant to line up.
  c.Add("hud/energy_bar_bg.svg", 512, 64, [](Svg& svg) { BarTrack(svg, 512, 64, pal::kNavy); });
  c.Add("hud/energy_bar_fill.svg", 512, 64, [](Svg& svg) { BarFill(svg, 512, 64, pal::kCyan); });
  c.Add("hud/ai_bar_bg.svg", 512, 64, [](Svg& svg) { BarTrack(svg, 512, 64, pal::kNavy); });
  c.Add("hud/ai_bar_fill.svg", 512, 64, [](Svg& svg) { BarFill(svg, 512, 64, pal::kRed, true); });
  c.Add("hud/slot_on.svg", [](Svg& svg) { Slot(svg, true); });
  c.Add("hud/slot_off.svg", [](Svg& svg) { Slot(svg, false); });
  c.Add("hud/turn_player.svg", [](Svg& svg) { GlyphBadge(svg, pal::kPlayer, glyph::ArrowRight, LightInk(), 0.58); });
  c.Add("hud/turn_enemy.svg", [](Svg& svg) {
    GlyphBadge(svg, pal::kRed, glyph::Hourglass, {pal::kWhite, pal::kGold.base, pal::kRed.ink}, 0.58);
  });
  c.Add("hud/wave_icon.svg", [](Svg& svg) { GlyphBadge(svg, pal::kRed, glyph::Wave, {pal::kWhite, pal::kRed.shade, pal::kRed.ink}, 0.6); });
  c.Add("hud/science_button.svg", [](Svg& svg) {
    GlyphBadge(svg, pal::kViolet, glyph::Flask, {pal::kWhite, pal::kCyan.base, pal::kViolet.ink}, 0.58);
  });
  c.Add("hud/science_button_new.svg", [](Svg& svg) {
    // The glow starts at radius 96, under the disc, and ends at 128. The badge is drawn at 104
    // instead of the usual 112 to leave room for it.
    const std::string glow = svg.RadialGradient({128, 128}, 128, {{0.75, pal::kGold.light, 0.9}, {1, pal::kGold.base, 0}});
    svg.Draw(Shape::Circle(128, 128, 128), Fill(Paint::Url(glow)));
    Badge(svg, {128, 128}, 104, pal::kViolet);
    PlaceGlyph(svg, glyph::Flask, {pal::kWhite, pal::kCyan.base, pal::kViolet.ink}, {128, 126}, 0.52);
    // Drawn last, so the star lies over the badge's upper right edge.
    PlaceGlyph(svg, glyph::Star, {pal::kGold.light, {}, {}}, {204, 52}, 0.3);
  });
  c.Add("hud/science_bar_bg.svg", [](Svg& svg) { Ring(svg, pal::kNavy, true); });
  c.Add("hud/science_bar_fill.svg", [](Svg& svg) { Ring(svg, pal::kViolet, false); });

  c.Add("hud/goal_kills.svg", [](Svg& svg) { GlyphBadge(svg, pal::kRed, glyph::Skull, {pal::kWhite, {}, pal::kRed.ink}, 0.55); });
  c.Add("hud/goal_derricks.svg", [](Svg& svg) { GlyphBadge(svg, pal::kGold, glyph::Derrick, {pal::kMetalLight, pal::kGold.shade, pal::kGold.ink}, 0.56); });
  c.Add("hud/goal_people.svg", [](Svg& svg) { GlyphBadge(svg, pal::kGreen, glyph::Citizen, {pal::kSkin, {}, {}}, 0.56); });
  c.Add("hud/goal_tactics.svg", [](Svg& svg) { GlyphBadge(svg, pal::kNavy, glyph::Target, {pal::kWhite, pal::kRed.base, {}}, 0.55); });

  c.Add("hud/button_tutorial.svg", [](Svg& svg) { HudButton(svg, glyph::Cap, {pal::kWhite, pal::kGold.base, pal::kNavy.ink}); });
  c.Add("hud/button_menu.svg", [](Svg& svg) { HudButton(svg, glyph::Menu, {pal::kWhite, {}, {}}); });
  c.Add("hud/button_perks.svg", [](Svg& svg) { HudButton(svg, glyph::Medal, {pal::kGold.base, pal::kRed.base, pal::kRed.ink}); });
  c.Add("hud/perk_panel.svg", [](Svg& svg) { Panel(svg, 256, 256, 48, pal::kNavy, pal::kGold, 0.85); });
  c.Add("hud/hud_band.svg", 1080, 200, Band);
  c.Add("hud/cursor_hand.svg", Hand);
}

}  // namespace artgen
