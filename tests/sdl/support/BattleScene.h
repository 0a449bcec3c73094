// A full battle frame made of the game's own pictures, as the battle map will
// show it: the map's background, 30 cells with their surfaces, move and attack
// frames and a few sites, 20 figures (the opponent's mirrored) each with its
// level badge, power badge and power number, some spent, and a HUD canvas of
// bands, bars, buttons, icons and texts. The screenshot tests look at it at
// phone and tablet sizes; the render benchmark draws it.
#pragma once

#include <vector>

#include "engine/Scene.h"
#include "engine/UIText.h"

namespace shots {

struct BattleScene {
  std::vector<engine::UIText*> texts;
  int graphics = 0;  // everything that draws
};

// Builds it into an empty scene, with its own camera.
BattleScene BuildBattleScene(engine::Scene& scene);
// Its HUD alone: a canvas of the top and bottom bands with their counters,
// bars, buttons and texts, over whatever board the scene shows.
BattleScene BuildBattleHud(engine::Scene& scene);

}  // namespace shots
