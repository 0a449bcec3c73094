// The seventeen sciences: what each needs before it opens, which races may
// learn it, its texts and its picture.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/science/ScienceKinds.h"
#include "core/units/UnitEnums.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "text/LocalStrings.h"

struct sScience {
  sScience(ScienceKinds kind, LocalStrings name, LocalStrings descr, engine::Sprite image, int minLevel,
           ScienceKinds baseScience, std::initializer_list<RaceKinds> races)
      : kind(kind),
        name(name),
        descr(descr),
        image(std::move(image)),
        minLevel(minLevel),
        baseScience(baseScience),
        avRaces(races) {}

  ScienceKinds kind;
  LocalStrings name;
  LocalStrings descr;
  engine::Sprite image;
  int minLevel;              // sciences a side must know before this one opens
  ScienceKinds baseScience;  // None: no prerequisite
  std::vector<RaceKinds> avRaces;  // empty: every race

  std::string Name() const;
  std::string Descr() const;
  bool IsAvFoRace(RaceKinds race) const;
};

class ScienceAssets : public engine::Component {
 public:
  engine::Sprite sArmy2, sArmy3, sArmy4, sArmy5, sLaserWeapon, sSuperBombs, sPilotsEducation, sContrattack, sMountains,
      sShips, sModernMedicine, sAncientPower, sWaterPower, sPoisonFang, sSuperGrowth, sScienceBreakthrough, sWin;
};

class ScienceDict {
 public:
  explicit ScienceDict(const ScienceAssets& assets);
  // Throws for a kind without a row (None).
  const sScience& GetSScience(ScienceKinds kind) const;
  // The rows in the order the table was built.
  const std::vector<ScienceKinds>& Order() const { return order_; }

  std::map<ScienceKinds, sScience> dict;

 private:
  std::vector<ScienceKinds> order_;
};
