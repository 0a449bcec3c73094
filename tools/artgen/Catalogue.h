// The list of every picture the game uses: its path under assets/, its size
// and the code that draws it.
#pragma once

#include "tools/artgen/Svg.h"

#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Picture {
  std::string path;  // relative to assets/, ending in .svg
  double width = 256, height = 256;
  std::function<void(Svg&)> draw;

  std::string Render() const;
};

class Catalogue {
 public:
  // A 256 square.
  void Add(std::string path, std::function<void(Svg&)> draw);
  void Add(std::string path, double width, double height, std::function<void(Svg&)> draw);
  const std::vector<Picture>& Pictures() const { return pictures_; }

 private:
  std::vector<Picture> pictures_;
};

// The whole game's pictures, one family after another.
Catalogue Everything();

// The families, one source file each.
void AddUnits(Catalogue& c);
void AddBoard(Catalogue& c);
void AddEffects(Catalogue& c);
void AddUi(Catalogue& c);
void AddHud(Catalogue& c);
void AddScreens(Catalogue& c);
void AddRanksAndModes(Catalogue& c);
void AddPerksAndSciences(Catalogue& c);

}  // namespace artgen
