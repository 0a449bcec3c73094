// Floating value labels drawn by the window backend over a board cell: a
// unit's loss in red, a town's growth in blue with its icon.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "presentation/controls/MessagePlace.h"
#include "presentation/controls/PopUpMessageView.h"
#include "presentation/pools/PrefabsManager.h"
#include "tests/sdl/support/Screenshots.h"
#include "tests/support/World.h"

namespace {

TEST(LabelScreenshots, ALossInRedAndAGrowthInBlueWithItsIcon) {
  shots::ScopedRoots roots(shots::GameRoots());
  World world;
  engine::Camera::main->transform().SetLocalPosition({2, 2.5f, -10});
  engine::Camera::main->orthographicSize = 3;
  engine::Camera::main->backgroundColor = {0.13f, 0.2f, 0.17f, 1};
  engine::Scene& scene = world.engine().scene();
  auto& anchor = scene.CreateObject("Anchor").AddComponent<MessagePlaceUnit>();
  anchor.transform().SetLocalPosition({1, 2.5f, 0});
  anchor.ShowMessage(-3);
  auto& town = PrefabsManager::Pool().GetPrefab<PopUpMessageView>(PrefabKinds::TownGrowth);
  auto& cell = scene.CreateObject("Cell");
  cell.transform().SetLocalPosition({3, 2.5f, 0});
  town.ShowMessage(1, &cell.transform(), &BoardViewTransform());
  world.advance(0.1f);

  shots::OffscreenScreen screen({540, 960});
  const shots::RgbaImage& frame = screen.Shoot(scene);
  shots::Save(frame, "labels");
  // 160 pixels a unit: the loss left of the middle, the growth right of it.
  int red = 0, blue = 0;
  for (int y = 380; y < 500; ++y) {
    for (int x = 0; x < 540; ++x) {
      const shots::Rgb8 p = shots::PixelAt(frame, x, y);
      if (x < 270) red += p.r > 180 && p.g < 80 && p.b < 80;
      if (x >= 270) blue += p.b > 180 && p.r < 80;
    }
  }
  EXPECT_GT(red, 300);
  EXPECT_GT(blue, 300);
  // The town's citizen icon beside its number.
  const engine::Vec2 icon = engine::Camera::main->WorldToScreenPoint(town.image->transform().position(), {540, 960});
  EXPECT_LT(icon.x, 420);
  EXPECT_GT(shots::InkShare(frame, {static_cast<int>(icon.x) - 20, static_cast<int>(icon.y) - 20, 40, 40},
                            shots::Rgb8{33, 51, 43}, 30),
            0.3);
}

}  // namespace
