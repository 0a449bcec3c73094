// The five surfaces and the editor-set pictures of each.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/units/UnitEnums.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "text/LocalStrings.h"

struct sSurface {
  int powerBonus;  // shown to the player; the power rules compute their own
  LocalStrings name;
  LocalStrings descr;

  std::string Name() const;
  std::string Descr() const;
};

class SurfaceDictionary {
 public:
  SurfaceDictionary();
  const sSurface& GetS(SurfaceKinds kind) const;

  std::map<SurfaceKinds, sSurface> dict;
};

// The alternative pictures of each surface.
class SurfaceAssets : public engine::Component {
 public:
  std::vector<engine::Sprite> sGround, sWater, sMountains, sOil, sForest;

  const engine::Sprite& GetSprite(SurfaceKinds kind) const { return GetSprites(kind).at(0); }
  const engine::Sprite& GetSprite(SurfaceKinds kind, int num) const { return GetSprites(kind).at(num); }
  // Any value but Water, Mountains, Oil and Forest selects the Ground set.
  const std::vector<engine::Sprite>& GetSprites(SurfaceKinds kind) const;
  int GetRandSurfNum(SurfaceKinds kind) const;
};
