// The 35 unit figures: five per race, level 0 first. A figure faces right and
// stands on y = 236 of a 256 square; it grows with its level, and its kind
// shows in its shape (legs, tracks, a barrel, wings, walls).
#pragma once

#include "tools/artgen/Svg.h"

#include <array>

namespace artgen {

using FigureDraw = void (*)(Svg&);
using RaceFigures = std::array<FigureDraw, 5>;

RaceFigures HumanFigures();
RaceFigures AlienFigures();
RaceFigures MonsterFigures();
RaceFigures RobotFigures();
RaceFigures ZombieFigures();
RaceFigures CosmoFigures();
RaceFigures AtlantFigures();

}  // namespace artgen
