// Shapes that many pictures are built from: limbs, domes, walls, tracks, eyes.
#pragma once

#include "tools/artgen/Ink.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Svg.h"

#include <vector>

namespace artgen {

// A capsule from a to b (round ends), `width` across.
Shape Limb(Pt a, Pt b, double width);
// A capsule that tapers from `wa` at a to `wb` at b.
Shape TaperedLimb(Pt a, Pt b, double wa, double wb);
// A straight bar from a to b with square ends.
Shape Bar(Pt a, Pt b, double width);
// The upper half of an ellipse standing on y = baseY.
Shape Dome(double cx, double baseY, double rx, double ry);
// A wall from x0 to x1 with merlons along its top.
Shape Crenellated(double x0, double x1, double top, double bottom, int merlons, double depth);
// A triangle pennant on a pole top at (x, y), flying right.
Shape Pennant(double x, double y, double length, double height);
// An arched gate opening standing on y = bottom.
Shape Arch(double cx, double bottom, double width, double height);

// The soft shadow every figure stands on.
void GroundShadow(Svg& svg, double cx, double rx, double y = 232, double ry = 9);
// A round eye looking right: white, pupil and glint.
void Eye(Sticker& s, Pt c, double r, Colour white = pal::kWhite);
// Tracks with their wheels, for tanks and crawlers.
void Tracks(Sticker& s, double x0, double x1, double top, double bottom, int wheels, Colour belt = pal::kMetalDark,
            Colour wheel = pal::kMetal);
// Two legs from the hips down to booted feet facing right, the far leg first.
void Legs(Sticker& s, Pt farHip, Pt farFoot, Pt nearHip, Pt nearFoot, double width, Colour farLeg, Colour nearLeg,
          Colour boots);
// A pole with a pennant on top.
void FlagPole(Sticker& s, double x, double bottom, double top, Colour flag);

}  // namespace artgen
