// The five bonus kinds: what a kind's generation gains per draw, where a
// generated one may lie, its texts and its picture.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/board/BoardEnums.h"
#include "core/units/UnitEnums.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "text/LocalStrings.h"

struct sBonus {
  sBonus(BonusKinds kind, int turnProb, std::initializer_list<SurfaceKinds> surfaces, LocalStrings name,
         LocalStrings descr)
      : name(name), descr(descr), kind(kind), turnProb(turnProb), avSurf(surfaces) {}

  LocalStrings name;
  LocalStrings descr;
  BonusKinds kind;
  int turnProb;  // what the kind's accumulator gains each time it is drawn
  std::vector<SurfaceKinds> avSurf;

  std::string Name() const;
  std::string Descr() const;
  bool IsAvSurf(SurfaceKinds s) const;
};

class BonusDictionary {
 public:
  BonusDictionary();
  // Throws for a kind without a row (None).
  const sBonus& GetSBonus(BonusKinds bonus) const;

  std::map<BonusKinds, sBonus> dict;
};

class BonusAssets : public engine::Component {
 public:
  engine::Sprite sHeal, sNewUnit, sUpgrade, sResources, sScience;
  // Any value but the four others selects the Heal picture.
  const engine::Sprite& GetSprite(BonusKinds bonus) const;
};
