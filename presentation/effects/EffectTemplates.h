// The looks of the battle's effects: each a few light shapes, tinted and
// tweened over about half a second, and the templates made from them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/units/PrefabKinds.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "presentation/views/BoardArt.h"

class PrefabsAssets;

struct EffectShape {
  const char* picture;  // under assets/effects/, without the extension
  engine::Color tint;
  float side;                 // cell units
  engine::Vec2 from, to;      // where it travels
  float scaleFrom, scaleTo;
  float spin;                 // degrees over its life
  float delay;                // share of the effect's length before it shows
};

struct EffectLook {
  PrefabKinds kind;
  float length;  // seconds
  std::vector<EffectShape> shapes;
};

// Every effect the board shows, one per pooled effect kind.
std::span<const EffectLook> EffectLooks();
// The resource path of a shape's picture.
std::string EffectPicture(const EffectShape& shape);

// One template per look. Still effects run no animator: they end after
// their length.
void RegisterEffectTemplates(PrefabsAssets& assets, BoardMotion motion);
