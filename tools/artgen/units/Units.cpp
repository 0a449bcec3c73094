/*
 * Adds five drawings for each of seven races to the catalogue, pairing figures with races by
 * index.
 */
#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/units/Figures.h"

#include <string>

namespace artgen {

void AddUnits(Catalogue& c) {
  // The order must match Races(): a swapped entry would file one race's drawings under another's
  // name.
  const std::array<RaceFigures, 7> figures{HumanFigures(), AlienFigures(),  MonsterFigures(), RobotFigures(),
                                           ZombieFigures(), CosmoFigures(), AtlantFigures()};
  for (std::size_t r = 0; r < figures.size(); ++r) {
    const Race& race = Races()[r];
    for (int level = 0; level < 5; ++level) {
      const std::string n = std::to_string(level + 1);
      c.Add(std::string("UnitAnims/") + race.folder + "/" + n + "/" + race.name + n + ".svg", figures[r][level]);
    }
  }
}

}  // namespace artgen
