// Symbols drawn once in the 256 square, centred on (128, 128) and about 170
// units across. Badges, buttons, perks and sciences place them with
// Sticker::DrawAt at any size, so a symbol looks the same wherever it is used.
#pragma once

#include "tools/artgen/Ink.h"

namespace artgen {

struct GlyphInk {
  Colour fill;    // the symbol's body, usually light
  Colour accent;  // a second colour for a detail (liquid, flame, gem)
  Colour dark;    // darker parts inside the symbol
};

using Glyph = void (*)(Sticker&, const GlyphInk&);

namespace glyph {

void Check(Sticker& s, const GlyphInk& k);
void Cross(Sticker& s, const GlyphInk& k);
void Plus(Sticker& s, const GlyphInk& k);
void ArrowRight(Sticker& s, const GlyphInk& k);
void ArrowLeft(Sticker& s, const GlyphInk& k);
void ArrowUp(Sticker& s, const GlyphInk& k);
void ArrowDown(Sticker& s, const GlyphInk& k);
void SpeakerOn(Sticker& s, const GlyphInk& k);
void SpeakerOff(Sticker& s, const GlyphInk& k);
void Skull(Sticker& s, const GlyphInk& k);
void Star(Sticker& s, const GlyphInk& k);
void Heart(Sticker& s, const GlyphInk& k);
void HeartPlus(Sticker& s, const GlyphInk& k);
void Rocket(Sticker& s, const GlyphInk& k);
void Flask(Sticker& s, const GlyphInk& k);
void Drop(Sticker& s, const GlyphInk& k);
void Citizen(Sticker& s, const GlyphInk& k);
void Crystal(Sticker& s, const GlyphInk& k);
void Bolt(Sticker& s, const GlyphInk& k);
void Battery(Sticker& s, const GlyphInk& k);
void Bomb(Sticker& s, const GlyphInk& k);
void Radiation(Sticker& s, const GlyphInk& k);
void Wave(Sticker& s, const GlyphInk& k);
void Shield(Sticker& s, const GlyphInk& k);
void Swords(Sticker& s, const GlyphInk& k);
void Derrick(Sticker& s, const GlyphInk& k);
void Houses(Sticker& s, const GlyphInk& k);
void Target(Sticker& s, const GlyphInk& k);
void Hourglass(Sticker& s, const GlyphInk& k);
void Clock(Sticker& s, const GlyphInk& k);
void EyeSlash(Sticker& s, const GlyphInk& k);
void Trophy(Sticker& s, const GlyphInk& k);
void Atom(Sticker& s, const GlyphInk& k);
void Mountains(Sticker& s, const GlyphInk& k);
void Ship(Sticker& s, const GlyphInk& k);
void Medkit(Sticker& s, const GlyphInk& k);
void Obelisk(Sticker& s, const GlyphInk& k);
void Fang(Sticker& s, const GlyphInk& k);
void Sprout(Sticker& s, const GlyphInk& k);
void Wings(Sticker& s, const GlyphInk& k);
void Laser(Sticker& s, const GlyphInk& k);
void Flag(Sticker& s, const GlyphInk& k);
void Swap(Sticker& s, const GlyphInk& k);
void Clone(Sticker& s, const GlyphInk& k);
void Parachute(Sticker& s, const GlyphInk& k);
void Tombstone(Sticker& s, const GlyphInk& k);
void ChevronsUp(Sticker& s, const GlyphInk& k);
void ChevronsDown(Sticker& s, const GlyphInk& k);
void Magnet(Sticker& s, const GlyphInk& k);
void CrumblingTower(Sticker& s, const GlyphInk& k);
void Cap(Sticker& s, const GlyphInk& k);
void Menu(Sticker& s, const GlyphInk& k);
void Medal(Sticker& s, const GlyphInk& k);
void Soldier(Sticker& s, const GlyphInk& k);
void Footprints(Sticker& s, const GlyphInk& k);

}  // namespace glyph
}  // namespace artgen
