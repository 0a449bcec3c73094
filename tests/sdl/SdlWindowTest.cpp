// The window: its size on the display, its renderer, and no display at all.
#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/sdl/support/Screenshots.h"
#include "tests/support/ScopedEnv.h"

namespace {

TEST(SdlWindow, FitsTheLargestPortraitWindowInWholePixels) {
  struct Case {
    int width, height;
    engine::ScreenSize expected;
  };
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
  shots::UseOffscreenDrivers();
  engine::sdl::SdlWindow window;
  EXPECT_EQ(window.windowSize(), (engine::ScreenSize{432, 768}));
  EXPECT_EQ(window.renderer().OutputSize(), (engine::ScreenSize{432, 768}));
  EXPECT_EQ(window.rendererName(), "software");
  EXPECT_FALSE(window.vsync());
  EXPECT_EQ(window.refreshRate(), 60);  // the driver does not say
}

// The line names the real cause, and nothing else comes before it: the
// libraries SDL loads would print their own complaints first (the Wayland
// client without its runtime folder, Xlib for a server that refuses).
TEST(SdlWindow, WithoutADisplayItSaysWhyInOneLine) {
  struct Case {
    const char* driver;
    const char* display;
    const char* says;
  };
  const Case cases[] = {
      {"no-such-display", nullptr, "SDL_VIDEODRIVER=no-such-display names no video driver this SDL has (it has x11"},
      {"no-such,other", ":0", "SDL_VIDEODRIVER=no-such,other names no video driver"},
      // Reached over TCP, where no local X server listens.
      {nullptr, "127.0.0.1:59", "no display answers at DISPLAY=127.0.0.1:59 (x11 not available)"},
      {"x11", "127.0.0.1:59", "the video driver SDL_VIDEODRIVER=x11 cannot open a display (x11 not available)"},
      {nullptr, nullptr, "no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
    const ScopedEnv display("DISPLAY", c.display);
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    testing::internal::CaptureStderr();
    try {
      engine::sdl::SdlWindow window;
      ADD_FAILURE() << "a window opened";
    } catch (const engine::sdl::NoDisplayError& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind(c.says, 0), 0u) << what;
      EXPECT_EQ(what.find("no display to open", 0) == 0, std::string(c.says).rfind("no display to open", 0) == 0)
          << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

}  // namespace
