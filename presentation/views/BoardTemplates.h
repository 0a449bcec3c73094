// What a scene editor would hold for the board: the cell template, the pooled
// templates of everything that comes and goes on it, and the board view.
//
//   auto art = std::make_shared<BoardArt>();
//   GameArt::Fill(*art);                                   // art->motion: Idle on screen
//   mapManager.gridView = &AddBoardView(boardObject, art);  // before the managers start
//   RegisterBoardTemplates(*prefabsManager, art);
#pragma once

#include <memory>

#include "engine/Scene.h"
#include "presentation/views/BoardArt.h"

class MapGridView;
class PrefabsManager;

// A cell view with its six layers, its unit anchor, its two drop targets and
// its tap.
void BuildCellView(engine::GameObject& obj, const BoardArt& art);

// The board view on `board`: its cells come from the cell template, one world
// unit apart, centred on `board`.
MapGridView& AddBoardView(engine::GameObject& board, std::shared_ptr<const BoardArt> art);

// The templates of the unit views, their images, the bonus and site pictures
// and the effects, and the 35 figures by their paths.
void RegisterBoardTemplates(PrefabsManager& prefabs, std::shared_ptr<const BoardArt> art);
