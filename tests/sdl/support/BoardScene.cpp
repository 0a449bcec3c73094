/*
 * Starts a battle from a seed, places both armies from fixed level lists and leaves one human unit
 * held by a simulated finger. Armies go down in the board's own cell order, sites before open
 * ground. The board is then shown on the map screen or behind a hand-built backdrop and HUD. The
 * press comes last, once the views and camera are in place, and is not released here.
 */
#include "tests/sdl/support/BoardScene.h"

#include <algorithm>
#include <vector>

#include "core/board/MapGrid.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "tests/sdl/support/BattleScene.h"

namespace shots {
namespace {

bool HasSite(const Cell& c) { return c.place.HasOilDerrick() || c.place.HasTown() || c.place.HasAnomaly(); }

// Asked of ground cells only: Deploy takes a site without looking at its surface, bonus or
// reservation.
bool Open(const Cell& c) {
  const SurfaceKinds s = c.surf.surface;
  return !c.place.HasUnit() && !c.place.HasBonus() && !c.place.isReserved &&
         (s == SurfaceKinds::Ground || s == SurfaceKinds::Forest || s == SurfaceKinds::Oil);
}

// A mid-battle army on rows [from, to]: the first units on the sites there,
// the rest on open ground.
void Deploy(World& world, Player& side, int from, int to, const std::vector<int>& levels, int onSites) {
  std::vector<Cell*> sites, ground;
  for (Cell* c : world.grid().cellsList) {
    if (c->y() < from || c->y() > to || c->place.HasUnit()) continue;
    (HasSite(*c) ? sites : ground).push_back(c);
  }
  std::size_t s = 0, g = 0;
  for (int level : levels) {
    Cell* c = nullptr;
    // With levels {1, 0, 2, 3, 0} and onSites 2, levels 1 and 0 take the first two sites; if there
    // is just one, level 0 goes to open ground.
    if (onSites-- > 0 && s < sites.size()) c = sites[s++];
    // g moves past each cell it tries, so none is tried twice. Once the ground runs out, a unit is
    // left out without an error.
    while (!c && g < ground.size()) {
      if (Open(*ground[g])) c = ground[g];
      ++g;
    }
    if (c) world.Put(side, level, c->x(), c->y());
  }
}

}  // namespace

BoardScene BuildBoardScene(GameModes mode, std::uint64_t seed, BoardMotion motion, bool full, bool onMap) {
  BoardScene out;
  out.world = std::make_unique<World>(WorldOptions{.seed = seed, .motion = motion});
  World& world = *out.world;
  world.StartBattle(mode, GameModeTypes::OneBattle, DifKinds::Norm, RaceKinds::Humans, RaceKinds::Monsters);
  std::vector<int> human{1, 0, 2, 3, 0}, opponent{0, 2, 1, 3, 0};
  if (full) {
    human.insert(human.end(), {1, 0, 2, 4, 1});
    opponent.insert(opponent.end(), {1, 0, 4, 2, 0});
  }
  Deploy(world, world.human(), 0, 2, human, 2);
  Deploy(world, world.opponent(), 3, 5, opponent, 1);
  // Some have fought and some have acted.
  world.human().units.units[3]->power.power -= 2;
  UnitCommonCommands::SpendCharge(*world.human().units.units[2]);
  UnitCommonCommands::SpendCharge(*world.opponent().units.units.back());
  world.human().units.UpdateView();
  world.opponent().units.UpdateView();

  if (onMap) {
    world.OpenScreen(DialogScreenKinds::Map);
    world.advance(1.5f);  // past the map's fade-in
  } else {
    engine::Scene& scene = world.engine().scene();
    engine::Camera& camera = *engine::Camera::main;
    // Half the view's height: 9.6 units tall is 5.4 wide at 9:16, the backdrop's size below.
    camera.orthographicSize = 4.8f;  // the board's width and a margin fill a 9:16 screen
    camera.backgroundColor = {0.07f, 0.1f, 0.16f, 1};
    auto& backdrop = scene.CreateObject("MapBackground");
    backdrop.transform().SetLocalPosition({0, 0, 5});
    auto& picture = backdrop.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite({"screens/map_background.svg"});
    picture.size = {5.4f, 9.6f};
    picture.sortingOrder = -1;
    out.hudGraphics = BuildBattleHud(scene).graphics;
  }

  // The human's unit nearest the middle, lifted and held between two cells.
  const auto& units = world.human().units.units;
  const auto held = std::min_element(units.begin(), units.end(), [](const UnitPtr& a, const UnitPtr& b) {
    auto score = [](const Unit& u) {
      // The lowest score wins: (2,1) off a site scores 1, (1,0) scores 10, and (2,1) on a site
      // 101.
      return (HasSite(*u.place.cell) ? 100 : 0) + std::abs(u.place.cell->x() - 2) * 10 + u.place.cell->y();
    };
    return score(*a) < score(*b);
  });
  out.dragged = held->get();
  out.finger = std::make_unique<SimPointer>(world.engine());
  // Read before the press, so the slide is measured from where the unit stood.
  const engine::Vec3 from = out.dragged->view->transform().position();
  out.finger->Press(from);
  out.finger->SlideTo(from + engine::Vec3{0.35f, 0.45f, 0});
  return out;
}

}  // namespace shots
