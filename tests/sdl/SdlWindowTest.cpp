// The window: its size on the display, its renderer, and no display at all.
#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/sdl/support/Screenshots.h"

namespace {

TEST(SdlWindow, FitsTheLargestPortraitWindowInWholePixels) {
  struct Case {
    int width, height;
    engine::ScreenSize expected;
  };
  // Height limits the first two: 1050 * 9 / 16 = 590.6 becomes 591, so the result is rounded to
  // nearest, not down. Width limits 400 x 1000, where 400 * 16 / 9 = 711.1 becomes 711. A display
  // of no size gives an empty size.
  const Case cases[] = {
      {1024, 768, {432, 768}},    {1920, 1050, {591, 1050}}, {400, 1000, {400, 711}},
      {1080, 1920, {1080, 1920}}, {9, 16, {9, 16}},          {0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::sdl::FitPortrait(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

// The offscreen driver's display is 1024 x 768 with nothing reserved.
TEST(SdlWindow, OpensPortraitOnTheDisplayAndDrawsItsDrawablePixels) {
  // Has to come before the window is made: SDL settles on a video driver when its video part
  // starts.
  shots::UseOffscreenDrivers();
  engine::sdl::SdlWindow window;
  EXPECT_EQ(window.windowSize(), (engine::ScreenSize{432, 768}));
  EXPECT_EQ(window.renderer().OutputSize(), (engine::ScreenSize{432, 768}));
  EXPECT_EQ(window.rendererName(), "software");
  EXPECT_FALSE(window.vsync());
  EXPECT_EQ(window.refreshRate(), 60);  // the driver does not say
}

TEST(SdlWindow, WithoutADisplayItSaysSo) {
  const char* old = std::getenv("SDL_VIDEODRIVER");
  // Copied into a string, since setenv may invalidate what getenv returned. The optional keeps an
  // unset variable apart from an empty one.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  try {
    engine::sdl::SdlWindow window;
    ADD_FAILURE() << "a window opened";
  } catch (const engine::sdl::NoDisplayError& e) {
    EXPECT_NE(std::string(e.what()).find("display"), std::string::npos) << e.what();
  }
  // Later tests in this process must find the variable as it was, unset included.
  if (saved) {
    setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
}

}  // namespace
