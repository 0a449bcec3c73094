/*
 * Builds a fixed table of surface records, each a bonus with two text keys, and turns a key into
 * text through LSM when Name or Descr is called. The two lookups by kind treat an unknown value
 * differently: the table throws, while the picture sets fall back to Ground.
 */
#include "core/units/SurfaceDictionary.h"

#include <stdexcept>

#include "engine/Random.h"
#include "text/LSM.h"

std::string sSurface::Name() const { return LSM::S(name); }
std::string sSurface::Descr() const { return LSM::S(descr); }

SurfaceDictionary::SurfaceDictionary() {
  using L = LocalStrings;
  dict.emplace(SurfaceKinds::Ground, sSurface{0, L::Surfaces_Ground_n, L::Surfaces_Ground_d});
  dict.emplace(SurfaceKinds::Water, sSurface{-1, L::Surfaces_Water_n, L::Surfaces_Water_d});
  dict.emplace(SurfaceKinds::Mountains, sSurface{1, L::Surfaces_Mountains_n, L::Surfaces_Mountains_d});
  dict.emplace(SurfaceKinds::Oil, sSurface{0, L::Surfaces_Oil_n, L::Surfaces_Oil_d});
  dict.emplace(SurfaceKinds::Forest, sSurface{0, L::Surfaces_Forest_n, L::Surfaces_Forest_d});
}

const sSurface& SurfaceDictionary::GetS(SurfaceKinds kind) const {
  auto it = dict.find(kind);
  // A failed find throws instead of adding an empty record, and the cast puts the kind's number
  // into the message.
  if (it == dict.end()) throw std::out_of_range("no surface " + std::to_string(static_cast<int>(kind)));
  return it->second;
}

const std::vector<engine::Sprite>& SurfaceAssets::GetSprites(SurfaceKinds kind) const {
  switch (kind) {
    case SurfaceKinds::Water: return sWater;
    case SurfaceKinds::Mountains: return sMountains;
    case SurfaceKinds::Oil: return sOil;
    case SurfaceKinds::Forest: return sForest;
    default: return sGround;
  }
}

int SurfaceAssets::GetRandSurfNum(SurfaceKinds kind) const {
  return engine::Random::Range(0, static_cast<int>(GetSprites(kind).size()));
}
