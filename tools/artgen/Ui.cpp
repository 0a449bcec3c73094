// The interface family: dialog panels, buttons, toggles, small icons, level
// badges and the opponent's mood.
#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Geo.h"
#include "tools/artgen/Kit.h"
#include "tools/artgen/Parts.h"

#include <string>

namespace artgen {
namespace {

// Fills the catalogue with interface pictures: AddUi pairs a path with a drawing callback for each
// one, and the callback paints when it is handed an Svg. Callbacks capture what they need by
// value, so they don't depend on AddUi's locals staying alive. Later shapes cover earlier ones.
// Simple pictures draw straight on the Svg, while the shield and the face gather parts in a
// Sticker that must be flushed with Draw at the end. Numbered pictures share one function, whose
// table and registering loop have to agree in length.
void RoundToggle(Catalogue& c, const std::string& path, Ramp ramp, Glyph g, GlyphInk k, double scale = 0.55) {
  c.Add(path, [=](Svg& svg) { GlyphBadge(svg, ramp, g, k, scale); });
}

// Both states draw the same two squares and differ only in the tick, so swapping the pictures
// doesn't move the frame.
void CheckBox(Svg& svg, bool on) {
  svg.Draw(Shape::Rect(28, 28, 200, 200, 40), Inked(pal::kNavy.shade, pal::kInk, 12));
  svg.Draw(Shape::Rect(44, 44, 168, 168, 28), Inked(pal::kNavy.base, pal::kGold.base, 8));
  if (on) PlaceGlyph(svg, glyph::Check, {pal::kGreen.light, {}, {}}, {136, 120}, 0.82);
}

// A shield carrying dice pips: 1 to 5, told apart by their pattern.
void LevelBadge(Svg& svg, int level) {
  Path shield;
  // Mirrored about x = 128, each left point being 256 minus its right one: 226 and 30, 232 and 24.
  // Move them in pairs or the shield leans.
  shield.M(128, 14).Q(176, 36, 226, 36).Q(232, 170, 128, 244).Q(24, 170, 30, 36).Q(80, 36, 128, 14).Z();
  Sticker s(pal::kInk);
  s.Part(Shape::FromPath(shield), pal::kGold.base);
  s.Flat(Shape::FromPath(Path().M(128, 38).Q(168, 54, 204, 56).Q(206, 160, 128, 218).Q(50, 160, 52, 56).Q(88, 54, 128, 38).Z()),
         pal::kNavy.base);
  s.Flat(Shape::FromPath(Path().M(128, 38).Q(88, 54, 52, 56).Q(52, 90, 60, 118).Q(90, 70, 128, 60).Z()), pal::kNavy.light, 0.8);
  // Indexed by level, which counts from 0, so entry n holds n + 1 pips and level must be 0 to 4.
  // Being static, the table is built on the first call and reused.
  static const std::vector<std::vector<Pt>> pips{
      {{128, 118}},
      {{94, 118}, {162, 118}},
      {{128, 78}, {94, 146}, {162, 146}},
      {{94, 86}, {162, 86}, {94, 150}, {162, 150}},
      {{90, 80}, {166, 80}, {128, 122}, {90, 164}, {166, 164}},
  };
  // The radius shrinks as pips crowd. Level 1 has two pips 68 apart, so 28 leaves 12 between them;
  // in level 4 the middle pip is about 57 from the others, where 28 would all but touch and 22
  // leaves about 13.
  const double r = level == 0 ? 34 : level < 3 ? 28 : 22;
  for (const Pt p : pips[level]) {
    s.Part(Shape::Circle(p, r), pal::kGold.light);
    s.Flat(Shape::Circle(p.x - r * 0.3, p.y - r * 0.3, r * 0.3), pal::kWhite, 0.8);
  }
  s.Draw(svg);
}

// The opponent's mood, calm to furious: the face and its colour both change.
void EvilFace(Svg& svg, int state) {
  // One ramp per state, so state must be 0 to 4. State 3 has its own orange, listed dark to light,
  // between the gold of 2 and the red of 4.
  static const Ramp moods[] = {pal::kPlayer, pal::kGreen, pal::kGold, {Colour::Hex(0x4a2200), Colour::Hex(0xc25a00), Colour::Hex(0xf07d1a), Colour::Hex(0xffbf7a)}, pal::kRed};
  const Ramp m = moods[state];
  Sticker s(pal::kInk);
  if (state >= 3) {
    // Horns grow as the mood darkens.
    const double h = state == 3 ? 40 : 62;
    // The horns come before the face disc, which hides their feet. State 3 puts this tip at (40,
    // 30), state 4 at (32, 8), taller and further out.
    s.Part(Shape::Polygon({{62, 70}, {40 - (state - 3) * 8.0, 70 - h}, {92, 52}}), pal::kWhite);
    s.Part(Shape::Polygon({{194, 70}, {216 + (state - 3) * 8.0, 70 - h}, {164, 52}}), pal::kWhite);
  }
  if (state == 4) {
    for (int i = 0; i < 9; ++i) {
      // Nine flames 17.5 degrees apart, from 200 to 340. Their feet at radius 96 go under the face
      // disc of radius 100, and the tips at 124 stand 24 clear of it.
      const double a = 200 + i * 17.5;
      s.Part(Shape::Polygon({Polar({128, 140}, 96, a - 6), Polar({128, 140}, 124, a), Polar({128, 140}, 96, a + 6)}), pal::kFlame);
    }
  }
  s.Part(Shape::Circle(128, 140, 100), m.base);
  s.Flat(Shape::Ellipse(92, 84, 30, 16).Transformed(Transform().Rotate(-25, 92, 84)), m.light, 0.9);
  const double eyeY = 126;
  // State 0 alone has closed eyes, drawn as arcs. Since y grows downwards, a control point at 194
  // below ends at 176 makes the mouth a smile; state 2 reverses this for a frown.
  if (state == 0) {
    s.Ink(Shape::FromPath(Path().M(70, eyeY).Q(88, eyeY + 14, 106, eyeY)), 10);
    s.Ink(Shape::FromPath(Path().M(150, eyeY).Q(168, eyeY + 14, 186, eyeY)), 10);
    s.Ink(Shape::FromPath(Path().M(96, 176).Q(128, 194, 160, 176)), 10);
  } else {
    for (double x : {88.0, 168.0}) {
      s.Part(Shape::Ellipse(x, eyeY + 4, 18, 20), pal::kWhite);
      s.Flat(Shape::Circle(x + 2, eyeY + 8, 9), pal::kInk);
    }
    // Brows tilt further in as the anger rises.
    const double tilt = (state - 1) * 10.0;
    // State 2 has a tilt of 10, with the outer brow end at y = 90 and the inner at 116; state 4
    // has 30, with 70 and 128. State 1 gets eyes but no brows.
    if (state >= 2) {
      s.Part(Bar({62, eyeY - 26 - tilt}, {112, eyeY - 16 + tilt * 0.6}, 12), m.ink);
      s.Part(Bar({194, eyeY - 26 - tilt}, {144, eyeY - 16 + tilt * 0.6}, 12), m.ink);
    }
    if (state == 1) s.Ink(Shape::Line({100, 182}, {156, 182}), 10);
    if (state == 2) s.Ink(Shape::FromPath(Path().M(96, 190).Q(128, 170, 160, 190)), 10);
    if (state >= 3) {
      s.Part(Shape::FromPath(Path().M(84, 196).Q(128, 150, 172, 196).Z()), m.ink);
      for (double x : {104.0, 128.0, 152.0}) s.Flat(Shape::Polygon({{x - 9, 184}, {x + 9, 184}, {x, 172}}), pal::kWhite);
    }
  }
  s.Draw(svg);
}

// A screen's title ribbon: a navy band with gold edges and folded tails.
// The tails and the band's corners stay within 50 of the picture's ends and
// its middle rows are plain, so it stretches as a nine-slice.
void Ribbon(Svg& svg) {
  // The tails come first, so the band drawn after the loop covers their inner ends and upper rows;
  // only the rows below its rim at 112 show beneath it.
  for (const double dir : {-1.0, 1.0}) {
    // Both ends use the left end's numbers: for the right one v becomes 512 - v, so 6 turns into
    // 506 and 50 into 462.
    auto x = [dir](double v) { return dir < 0 ? v : 512 - v; };
    svg.Draw(Shape::Polygon({{x(6), 40}, {x(50), 40}, {x(50), 122}, {x(6), 122}, {x(28), 81}}),
             Inked(pal::kNavy.shade, pal::kInk, 6));
    svg.Draw(Shape::Polygon({{x(36), 106}, {x(50), 106}, {x(50), 122}}), Fill(pal::kInk));
  }
  // The gold edges hug the band's rims, clear of the title between them.
  svg.Draw(Shape::Rect(38, 8, 436, 104, 10), Inked(pal::kNavy.base, pal::kInk, 8));
  svg.Draw(Shape::Rect(46, 15, 420, 5, 2.5), Fill(pal::kGold.base));
  svg.Draw(Shape::Rect(46, 100, 420, 5, 2.5), Fill(pal::kGold.base));
}

// The red that warns: a face dark enough for a light label.
constexpr Ramp kWarning{Colour::Hex(0x3e0a0c), Colour::Hex(0x7d1a1d), Colour::Hex(0xa8262a), Colour::Hex(0xd9625a)};

}  // namespace

void AddUi(Catalogue& c) {
  c.Add("ui/panel.svg", [](Svg& svg) { Panel(svg, 256, 256, 64, pal::kNavy, pal::kGold); });
  c.Add("ui/panel_transparent.svg", [](Svg& svg) { Panel(svg, 256, 256, 64, pal::kNavy, pal::kGold, 0.6); });
  // The size is given twice, to the catalogue and to the drawing helper, because the callback
  // receives only the Svg. Change both together.
  c.Add("ui/button.svg", 256, 128, [](Svg& svg) { Button(svg, 256, 128, pal::kGold); });
  c.Add("ui/button_green.svg", 256, 128, [](Svg& svg) { Button(svg, 256, 128, pal::kGreen); });
  c.Add("ui/button_red.svg", 256, 128, [](Svg& svg) { Button(svg, 256, 128, kWarning); });
  c.Add("ui/menu_button.svg", 512, 128, [](Svg& svg) { Button(svg, 512, 128, pal::kGold); });
  c.Add("ui/menu_button_red.svg", 512, 128, [](Svg& svg) { Button(svg, 512, 128, kWarning); });
  // Darker than the panel it stands on, so its coloured label reads.
  c.Add("ui/tab.svg", 256, 128, [](Svg& svg) {
    Path tab;
    tab.M(6, 124).V(46).Q(6, 8, 46, 8).H(210).Q(250, 8, 250, 46).V(124).Z();
    svg.Draw(Shape::FromPath(tab), Inked(pal::kNavy.shade, pal::kInk, 10));
    svg.Draw(Shape::Rect(44, 18, 168, 10, 5), Fill(pal::kGold.base));
  });
  c.Add("ui/ribbon.svg", 512, 128, Ribbon);
  // A value's plate over a backdrop: a navy pill with a gold line.
  // Its corners stay within 25 of the ends, so it stretches as a nine-slice.
  c.Add("ui/plate.svg", 128, 64, [](Svg& svg) {
    // A corner of radius 20 starting at 4 ends at 24. The gold line is 7 further in with radius 20
    // - 7 = 13, so its corners are concentric and also end at 24.
    svg.Draw(Shape::Rect(4, 4, 120, 56, 20), Inked(pal::kNavy.base, pal::kInk, 6));
    svg.Draw(Shape::Rect(11, 11, 106, 42, 13), Stroke(pal::kGold.base, 3));
  });
  // Cards sit on panels, so they are a step lighter.
  const Ramp card{pal::kNavy.ink, pal::kNavy.base, pal::kNavy.light, pal::kNavy.light.Lighter(0.3)};
  c.Add("ui/card.svg", [card](Svg& svg) { Panel(svg, 256, 256, 48, card, {pal::kInk, card.shade, card.light, card.light}); });
  c.Add("ui/race_card.svg", [card](Svg& svg) {
    Panel(svg, 256, 256, 64, card, pal::kGold);
    // The diamonds sit 24 in from both edges at each corner (256 - 24 = 232) and are drawn after
    // the panel to lie on top of it.
    for (const Pt p : {Pt{24, 24}, Pt{232, 24}, Pt{24, 232}, Pt{232, 232}}) {
      svg.Draw(Shape::Polygon(RegularPolygon(p, 13, 4, 0)), Inked(pal::kCyan.base, pal::kInk, 4));
    }
  });

  RoundToggle(c, "ui/close.svg", pal::kNavy, glyph::Cross, LightInk());
  RoundToggle(c, "ui/yes.svg", pal::kGreen, glyph::Check, LightInk());
  RoundToggle(c, "ui/no.svg", pal::kRed, glyph::Cross, LightInk());
  RoundToggle(c, "ui/arrow_left.svg", pal::kGold, glyph::ArrowLeft, LightInk());
  RoundToggle(c, "ui/arrow_right.svg", pal::kGold, glyph::ArrowRight, LightInk());
  c.Add("ui/lang_left.svg", [](Svg& svg) { PlaceGlyph(svg, glyph::ArrowLeft, {pal::kGold.base, {}, {}}, {128, 128}, 1.05); });
  c.Add("ui/lang_right.svg", [](Svg& svg) { PlaceGlyph(svg, glyph::ArrowRight, {pal::kGold.base, {}, {}}, {128, 128}, 1.05); });
  c.Add("ui/checkbox_on.svg", [](Svg& svg) { CheckBox(svg, true); });
  c.Add("ui/checkbox_off.svg", [](Svg& svg) { CheckBox(svg, false); });
  RoundToggle(c, "ui/sound_on.svg", pal::kNavy, glyph::SpeakerOn, LightInk());
  RoundToggle(c, "ui/sound_off.svg", pal::kGrey, glyph::SpeakerOff, {pal::kGrey.light, pal::kRed.base, pal::kGrey.shade});
  RoundToggle(c, "ui/icon_titles.svg", pal::kNavy, glyph::Star, LightInk());
  RoundToggle(c, "ui/icon_privacy.svg", pal::kNavy, glyph::Shield, LightInk());
  RoundToggle(c, "ui/skull_on.svg", pal::kRed, glyph::Skull, {pal::kWhite, {}, pal::kRed.ink});
  RoundToggle(c, "ui/skull_off.svg", pal::kGrey, glyph::Skull, {pal::kGrey.light, {}, pal::kGrey.shade});

  // Difficulty: one, two or three skulls on green, gold or red.
  const Ramp difficulty[] = {pal::kGreen, pal::kGold, pal::kRed};
  // Parallel to difficulty: d picks both the colour and the name, so keep the two in the same
  // order.
  const char* const names[] = {"easy", "norm", "hard"};
  for (int d = 0; d < 3; ++d) {
    // The std::string comes first because two char pointers can't be joined with +. The ramp is
    // copied because its array is local to AddUi.
    c.Add(std::string("ui/dif_") + names[d] + ".svg", [d, ramp = difficulty[d]](Svg& svg) {
      Badge(svg, {128, 128}, 112, ramp);
      const GlyphInk bone{pal::kWhite, {}, ramp.ink};
      if (d == 0) PlaceGlyph(svg, glyph::Skull, bone, {128, 124}, 0.55);
      if (d == 1) {
        for (double x : {90.0, 166.0}) PlaceGlyph(svg, glyph::Skull, bone, {x, 128}, 0.38);
      }
      if (d == 2) {
        // Skulls shrink from 0.55 to 0.38 to 0.34 as their number grows, to share a badge of one
        // size.
        for (const Pt p : {Pt{84, 150}, Pt{172, 150}, Pt{128, 92}}) PlaceGlyph(svg, glyph::Skull, bone, p, 0.34);
      }
    });
  }

  c.Add("ui/icon_oil.svg", [](Svg& svg) {
    // The dark drop is smaller and painted second, which leaves the gold one showing as a rim
    // around it.
    PlaceGlyph(svg, glyph::Drop, {pal::kGold.base, {}, {}}, {128, 130}, 1.12);
    PlaceGlyph(svg, glyph::Drop, {Colour::Hex(0x24232e), {}, {}}, {128, 138}, 0.86);
  });
  c.Add("ui/icon_citizen.svg", [](Svg& svg) { PlaceGlyph(svg, glyph::Citizen, {pal::kSkin, {}, {}}, {128, 128}, 1.1); });
  c.Add("ui/icon_anomaly.svg", [](Svg& svg) {
    PlaceGlyph(svg, glyph::Crystal, {pal::kViolet.light, {}, pal::kViolet.base}, {128, 128}, 1.1);
  });

  // The unit information's parameters: power, attack, walking radius, attack range.
  RoundToggle(c, "ui/param_power.svg", pal::kRed, glyph::Heart, {pal::kWhite, {}, {}}, 0.5);
  RoundToggle(c, "ui/param_attack.svg", pal::kGold, glyph::Swords, {pal::kMetalLight, pal::kGold.shade, pal::kInk}, 0.52);
  RoundToggle(c, "ui/param_move.svg", pal::kGreen, glyph::Footprints, {pal::kWhite, {}, {}}, 0.56);
  RoundToggle(c, "ui/param_range.svg", pal::kNavy, glyph::Target, {pal::kWhite, pal::kRed.base, {}}, 0.55);

  // The bound is the number of pip sets in LevelBadge. File numbers start at 0, so level0.svg
  // shows one pip and level4.svg five.
  for (int level = 0; level < 5; ++level) {
    c.Add("ui/levels/level" + std::to_string(level) + ".svg", [level](Svg& svg) { LevelBadge(svg, level); });
  }
  // Five states, matching the moods table in EvilFace.
  for (int state = 0; state < 5; ++state) {
    c.Add("ui/evil/evil" + std::to_string(state) + ".svg", [state](Svg& svg) { EvilFace(svg, state); });
  }

  c.Add("ui/xp_bar_bg.svg", 768, 64, [](Svg& svg) { BarTrack(svg, 768, 64, pal::kNavy); });
  c.Add("ui/xp_bar_fill.svg", 768, 64, [](Svg& svg) { BarFill(svg, 768, 64, pal::kGold); });
  c.Add("ui/xp_bar_gain.svg", 768, 64, [](Svg& svg) { BarFill(svg, 768, 64, pal::kGreen, true); });
}

}  // namespace artgen
