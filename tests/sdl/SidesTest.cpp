// Whose unit it is, at phone size: the game's own unit views drawn by the
// window backend at 60 pixels a cell, each race's five figures as the human's
// and as the opponent's. The side mark (the ground ring and the power
// plate) tells the same figure of the two sides apart, for red-green
// colour-blind players too. The sheet stays in the build tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "engine/Camera.h"
#include "presentation/views/CellView.h"
#include "presentation/views/MapGridView.h"
#include "presentation/views/UnitView.h"
#include "tests/sdl/ArtSheet.h"
#include "tests/sdl/support/Screenshots.h"
#include "tests/support/World.h"

namespace {

using arttest::Rgb;

constexpr int kCell = 60;
constexpr int kLevels = 5;
constexpr const char* kRaces[7] = {"Humans", "Aliens", "Monsters", "Robots", "Zombiez", "Cosmo", "Atlants"};

// The side mark's pictures of a unit's view, what is hidden to see it gone:
// the ground ring and the power plate (its number stays: it is no mark).
std::vector<engine::Graphic*> MarkOf(UnitView& view) {
  std::vector<engine::Graphic*> out;
  for (UnitViewComp* c : view.comps) {
    if (auto* side = dynamic_cast<UnitViewCompSide*>(c)) out.insert(out.end(), {side->ring, side->ringFront});
    if (auto* power = dynamic_cast<UnitViewCompPower*>(c)) out.push_back(power->bg);
  }
  return out;
}

struct Strip {
  shots::RgbaImage frame;
  std::vector<Rgb> marks;  // each level's side mark, its mean colour in linear light
};

// A race's five figures in a row on plain ground, all on one side, and the
// mean colour of each one's side mark: the pixels that change when the mark
// is hidden.
Strip Draw(World& world, shots::OffscreenScreen& screen, RaceKinds race, bool human) {
  const RaceKinds other = static_cast<RaceKinds>((static_cast<int>(race) + 1) % 7);
  world.DestroyAll(world.human());
  world.DestroyAll(world.opponent());
  world.SetupBattle(human ? race : other, human ? other : race, GameModes::Survival);
  std::vector<UnitView*> views;
  for (int level = 0; level < kLevels; ++level) {
    Unit& u = world.Put(human ? world.human() : world.opponent(), level, level, 1);
    views.push_back(static_cast<UnitView*>(u.view));
  }
  for (UnitView* v : views) v->UpdateView();
  engine::Camera::main->transform().SetLocalPosition(
      {static_cast<CellView*>(world.cell(2, 1).View())->transform().position().x,
       static_cast<CellView*>(world.cell(2, 1).View())->transform().position().y, -10});
  Strip out;
  out.frame = screen.Shoot(world.engine().scene());
  std::vector<engine::Graphic*> marks;
  for (UnitView* v : views) {
    for (engine::Graphic* g : MarkOf(*v)) {
      if (g->enabled()) marks.push_back(g);
    }
  }
  for (engine::Graphic* g : marks) g->SetEnabled(false);
  const shots::RgbaImage bare = screen.Draw(world.engine().scene());
  for (engine::Graphic* g : marks) g->SetEnabled(true);
  for (int level = 0; level < kLevels; ++level) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < kCell; ++y) {
      for (int x = level * kCell; x < (level + 1) * kCell; ++x) {
        const std::uint8_t *f = out.frame.At(x, y), *o = bare.At(x, y);
        if (std::abs(f[0] - o[0]) + std::abs(f[1] - o[1]) + std::abs(f[2] - o[2]) <= 24) continue;
        r += arttest::LinearOf(f[0]), g += arttest::LinearOf(f[1]), b += arttest::LinearOf(f[2]);
        ++n;
      }
    }
    EXPECT_GT(n, kCell * kCell / 20) << kRaces[static_cast<int>(race)] << " level " << level << ": no side mark shows";
    n = std::max(n, 1);
    out.marks.push_back({arttest::GammaOf(r / n), arttest::GammaOf(g / n), arttest::GammaOf(b / n)});
  }
  return out;
}

TEST(Sides, TheSameFigureOfEachSideIsToldApartByItsSideMark) {
  struct Vision {
    const char* name;
    std::function<Rgb(Rgb)> see;
  };
  const Vision visions[] = {
      {"normal", [](Rgb c) { return c; }}, {"protanopia", arttest::Protanopia}, {"deuteranopia", arttest::Deuteranopia}};
  // Twice the 15 apart that tell two colours apart at a glance: the mark is
  // what a player looks for first.
  constexpr double kApart = 30;

  shots::ScopedRoots roots(shots::GameRoots());
  World world;
  for (int x = 0; x < Settings::gridX; ++x) {
    for (int y = 0; y < Settings::gridY; ++y) world.SetSurface(x, y, SurfaceKinds::Ground);
  }
  for (CellView* v : world.gridView->cellsList) v->UpdateView();
  engine::Camera::main->orthographicSize = 0.5f;  // one cell high: 60 pixels
  shots::OffscreenScreen screen({kLevels * kCell, kCell});

  shots::RgbaImage sheet(kLevels * kCell, 14 * kCell);
  for (int race = 0; race < 7; ++race) {
    SCOPED_TRACE(kRaces[race]);
    const Strip theirs = Draw(world, screen, static_cast<RaceKinds>(race), false);
    const Strip ours = Draw(world, screen, static_cast<RaceKinds>(race), true);
    arttest::Overlay(sheet, ours.frame, 0, race * 2 * kCell);
    arttest::Overlay(sheet, theirs.frame, 0, (race * 2 + 1) * kCell);
    for (int level = 0; level < kLevels; ++level) {
      for (const Vision& v : visions) {
        EXPECT_GE(arttest::DeltaE(v.see(ours.marks[level]), v.see(theirs.marks[level])), kApart)
            << "level " << level << ", " << v.name;
      }
    }
  }
  shots::Save(sheet, "sides_60");
}

}  // namespace
