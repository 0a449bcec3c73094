// The game's own pictures and colours, put into the holders a scene editor
// would fill, and the list of every picture file the game asks for. Paths are
// relative to assets/.
#pragma once

#include <string>
#include <vector>

#include "core/flow/BonusDictionary.h"
#include "core/modes/DifDictionary.h"
#include "core/modes/GameModesDict.h"
#include "core/perks/PerksDict.h"
#include "core/science/ScienceDict.h"
#include "core/units/SurfaceDictionary.h"
#include "core/units/UnitsDictionary.h"
#include "presentation/assets/AssetsAI.h"
#include "presentation/assets/AssetsColors.h"
#include "presentation/views/BoardArt.h"
#include "progress/career/RanksDictionary.h"

namespace GameArt {

void Fill(SurfaceAssets& a);
void Fill(BonusAssets& a);
void Fill(PerksAssets& a);
void Fill(ScienceAssets& a);
void Fill(UnitAssets& a);  // the level badges
void Fill(DifAssets& a);
void Fill(GameModeAssets& a);
void Fill(RanksAssets& a);
void Fill(AssetsAI& a);
void Fill(AssetsColors& a);
void Fill(BoardArt& a);  // frames, sites, capture bars, power plates, markers

// The picture a unit figure shows: its resource path as a file.
std::string FigurePicture(UnitKinds kind);

// Every picture the holders above, the 35 figures and the effects name, each once.
std::vector<std::string> AllResourcePaths();

}  // namespace GameArt
