// Start-up as a player sees it, on a small and a large phone: the loading
// screen part-way (its picture, the name, the bar partly filled: never a
// black window), then the main menu's screen, both readable. The shots stay
// in the build tree.
#include <gtest/gtest.h>

#include <string>

#include "presentation/controls/ProgressBarView.h"
#include "presentation/screens/ScreenManager.h"
#include "tests/sdl/support/Readable.h"
#include "tests/sdl/support/Screenshots.h"
#include "tests/support/World.h"

namespace {

struct Size {
  const char* name;
  engine::ScreenSize screen;
};

class StartUpScreenshots : public ::testing::TestWithParam<Size> {
 protected:
  StartUpScreenshots() { world.engine().input().screen = GetParam().screen; }

  // A box given in the 1080 x 1920 layout, on this screen (the canvases
  // match the width on a phone).
  shots::Box Layout(int x, int y, int width, int height) const {
    const double k = GetParam().screen.width / 1080.0;
    const double top = (GetParam().screen.height - 1920 * k) / 2;
    return {static_cast<int>(x * k), static_cast<int>(top + y * k), static_cast<int>(width * k),
            static_cast<int>(height * k)};
  }
  static int Brightness(shots::Rgb8 c) { return (c.r + c.g + c.b) / 3; }

  shots::ScopedRoots roots{shots::GameRoots()};
  World world{WorldOptions{.recordFlow = false, .startUp = true}};
  shots::OffscreenScreen screen{GetParam().screen};
};

TEST_P(StartUpScreenshots, TheLoadingScreenFillsItsBarThenTheMainMenuOpens) {
  const std::string size = GetParam().name;
  world.advance(1.0f / 60);
  const shots::RgbaImage first = screen.Shoot(world.engine().scene());
  shots::Save(first, "startup_first_frame_" + size);
  EXPECT_GT(Brightness(shots::Mean(first, {0, 0, GetParam().screen.width, GetParam().screen.height})), 25)
      << "the very first frame is the loading screen, not a black window";

  // The bar lies 790 below the middle, 768 wide, clear of the castles.
  const shots::Box barLeft = Layout(156, 1735, 160, 30), barRight = Layout(764, 1735, 160, 30);
  world.advance(2.5f);
  const shots::RgbaImage midway = screen.Draw(world.engine().scene());
  shots::Save(midway, "startup_loading_" + size);
  EXPECT_TRUE(shots::Readable(screen, world.engine().scene())) << "the loading screen";
  auto& bar = *world.engine().scene().FindObjectOfType<ProgressBarView>();
  EXPECT_EQ(shots::FillOutsideItsTrough(screen, world.engine().scene(), bar), 0)
      << "the bar keeps its rounded ends part-way";
  {
    // The bar stands on the dark ground, clear of the lit castles and trees.
    auto& track = *bar.GetComponent<engine::UIImage>();
    track.SetEnabled(false);
    bar.energyValue->SetEnabled(false);
    const shots::RgbaImage ground = screen.Draw(world.engine().scene());
    track.SetEnabled(true);
    bar.energyValue->SetEnabled(true);
    const shots::Box under = shots::OnScreen(bar.gameObject(), GetParam().screen);
    int lit = 0;
    for (int y = under.y; y < under.y + under.height; ++y) {
      for (int x = under.x; x < under.x + under.width; ++x) lit += Brightness(shots::PixelAt(ground, x, y)) > 70;
    }
    EXPECT_EQ(lit, 0) << "the scenery shows through under the bar";
  }
  EXPECT_GT(Brightness(shots::Mean(midway, barLeft)), Brightness(shots::Mean(midway, barRight)) + 60)
      << "part-way: the bar's left end filled, its right end still empty";
  EXPECT_GT(shots::InkShare(midway, Layout(90, 350, 900, 340), shots::Mean(midway, Layout(0, 60, 60, 60)), 40), 0.2)
      << "the emblem stands over the sky";

  ASSERT_TRUE(world.StartUp());
  world.advance(1.5f);
  const shots::RgbaImage menu = screen.Shoot(world.engine().scene());
  shots::Save(menu, "startup_main_menu_" + size);
  EXPECT_TRUE(shots::Readable(screen, world.engine().scene())) << "the main menu";
  const shots::Rgb8 sky = shots::Mean(menu, Layout(0, 0, 1080, 300));
  EXPECT_GT(sky.b, sky.r + 40) << "the menu's daylight sky, the loading screen gone";
}

INSTANTIATE_TEST_SUITE_P(Phones, StartUpScreenshots,
                         ::testing::Values(Size{"540", {540, 960}}, Size{"1440", {1440, 2560}}),
                         [](const auto& info) { return std::string("At") + info.param.name; });

}  // namespace
