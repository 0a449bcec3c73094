/*
 * Gathers the picture lists of all families into one Catalogue, refusing malformed paths as they
 * are added and repeated paths once the list is complete; nothing is drawn until Render runs.
 */
#include "tools/artgen/Catalogue.h"

#include <set>
#include <stdexcept>

namespace artgen {

std::string Picture::Render() const {
  Svg svg(width, height);
  draw(svg);
  return svg.Str();
}

void Catalogue::Add(std::string path, std::function<void(Svg&)> draw) { Add(std::move(path), 256, 256, std::move(draw)); }

void Catalogue::Add(std::string path, double width, double height, std::function<void(Svg&)> draw) {
  // The length test comes first so size() - 4 cannot wrap; it also refuses a bare ".svg".
  if (path.size() < 5 || path.substr(path.size() - 4) != ".svg") throw std::logic_error("not an .svg path: " + path);
  pictures_.push_back({std::move(path), width, height, std::move(draw)});
}

Catalogue Everything() {
  Catalogue c;
  AddUnits(c);
  AddBoard(c);
  AddEffects(c);
  AddUi(c);
  AddHud(c);
  AddScreens(c);
  AddRanksAndModes(c);
  AddPerksAndSciences(c);
  std::set<std::string> seen;
  for (const auto& p : c.Pictures()) {
    if (!seen.insert(p.path).second) throw std::logic_error("two pictures at " + p.path);
  }
  return c;
}

}  // namespace artgen
