// Every colour the pictures use. A ramp is one hue in four steps: the ink of
// its outlines, a shade, the base colour and a highlight.
#pragma once

#include "tools/artgen/Svg.h"

#include <array>
#include <string>

namespace artgen {

struct Ramp {
  Colour ink, shade, base, light;
};

struct Race {
  const char* folder;  // UnitAnims/<folder>/<n>/<name><n>.svg
  const char* name;
  Ramp ramp;
};

// In the game's race order (Humans .. Atlants).
const std::array<Race, 7>& Races();

namespace pal {

// Race ramps: the base colours are the Okabe-Ito set, told apart by
// colour-blind players too.
inline constexpr Ramp kHumans{Colour::Hex(0x0b2740), Colour::Hex(0x005488), Colour::Hex(0x0072b2), Colour::Hex(0x5aaee0)};
inline constexpr Ramp kAliens{Colour::Hex(0x06382b), Colour::Hex(0x007656), Colour::Hex(0x009e73), Colour::Hex(0x63d1ab)};
inline constexpr Ramp kMonsters{Colour::Hex(0x4a1d02), Colour::Hex(0xa44700), Colour::Hex(0xd55e00), Colour::Hex(0xf59a58)};
inline constexpr Ramp kRobots{Colour::Hex(0x766c1a), Colour::Hex(0xc8bb2a), Colour::Hex(0xf0e442), Colour::Hex(0xfbf6ae)};
inline constexpr Ramp kZombiez{Colour::Hex(0x48203f), Colour::Hex(0xa75887), Colour::Hex(0xcc79a7), Colour::Hex(0xebb6d4)};
inline constexpr Ramp kCosmo{Colour::Hex(0x1d5a8a), Colour::Hex(0x3790c4), Colour::Hex(0x56b4e9), Colour::Hex(0xaedcf7)};
inline constexpr Ramp kAtlants{Colour::Hex(0x4c3300), Colour::Hex(0xb77d00), Colour::Hex(0xe69f00), Colour::Hex(0xffcc5e)};

// Small neutral accents that sit beside a race colour without taking over.
inline constexpr Colour kWhite = Colour::Hex(0xf6f3ea);
inline constexpr Colour kMetal = Colour::Hex(0x9aa3b2);
inline constexpr Colour kMetalDark = Colour::Hex(0x4d5566);
inline constexpr Colour kMetalLight = Colour::Hex(0xd3d9e2);
inline constexpr Colour kSkin = Colour::Hex(0xf1c7a0);
inline constexpr Colour kFlame = Colour::Hex(0xffb000);
inline constexpr Colour kFlameCore = Colour::Hex(0xfff1a8);
inline constexpr Colour kShadow = Colour::Hex(0x10131c);

// The interface: dark navy panels, warm gold trim, light frames.
inline constexpr Ramp kNavy{Colour::Hex(0x0c1222), Colour::Hex(0x18223c), Colour::Hex(0x243255), Colour::Hex(0x3a4d7a)};
inline constexpr Ramp kGold{Colour::Hex(0x5a3a08), Colour::Hex(0xc98a1c), Colour::Hex(0xf2b845), Colour::Hex(0xffe39a)};
inline constexpr Ramp kGreen{Colour::Hex(0x0f3a1c), Colour::Hex(0x2c8a45), Colour::Hex(0x3fb35c), Colour::Hex(0x9ae6a8)};
inline constexpr Ramp kRed{Colour::Hex(0x4a0e10), Colour::Hex(0xb0272a), Colour::Hex(0xdd3b3b), Colour::Hex(0xff9a90)};
inline constexpr Ramp kGrey{Colour::Hex(0x22262e), Colour::Hex(0x6b717c), Colour::Hex(0x9aa0aa), Colour::Hex(0xd4d8de)};
inline constexpr Ramp kViolet{Colour::Hex(0x2a1248), Colour::Hex(0x6a3bb0), Colour::Hex(0x8f5fe0), Colour::Hex(0xcfb6ff)};
inline constexpr Ramp kCyan{Colour::Hex(0x06333d), Colour::Hex(0x1b97ad), Colour::Hex(0x3fd0e6), Colour::Hex(0xb4f3fb)};
inline constexpr Colour kInk = Colour::Hex(0x0c1222);  // the interface's outline

// Owners of sites on the board.
inline constexpr Ramp kPlayer{Colour::Hex(0x0b2740), Colour::Hex(0x2f6fb8), Colour::Hex(0x4a90e2), Colour::Hex(0xa9cff5)};
inline constexpr Ramp kEnemy = kRed;
inline constexpr Ramp kNeutral = kGrey;

}  // namespace pal
}  // namespace artgen
