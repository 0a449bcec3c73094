// The window: its size on the display, its renderer, and no display at all.
#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/sdl/support/Screenshots.h"
#include "tests/support/ScopedEnv.h"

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

TEST(SdlWindow, ChoosesTheSoftwareRendererWhereTheAcceleratedOneWouldBeSoftwareToo) {
  struct Case {
    const char* what;
    engine::sdl::RendererFacts facts;
    bool software;
    const char* said;  // in the reason
  };
  const Case cases[] = {
      {"a GPU's driver", {"", "opengl", false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, false, "Intel"},
      {"another accelerated renderer", {"", "direct3d11", false, ""}, false, "accelerated"},
      {"llvmpipe", {"", "opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, true, "llvmpipe"},
      {"softpipe under OpenGL ES", {"", "opengles2", false, "softpipe"}, true, "software rasteriser"},
      {"swrast", {"", "opengl", false, "Mesa DRI swrast"}, true, "no GPU driver"},
      {"an older software rasteriser", {"", "opengl", false, "Software Rasterizer"}, true, "software rasteriser"},
      {"SDL says software", {"", "opengl", true, ""}, true, "software"},
      {"nothing accelerated", {"", "", false, ""}, true, "no accelerated renderer"},
      {"software asked for", {"software", "", false, ""}, true, "SDL_RENDER_DRIVER"},
      {"software asked for in capitals", {"SOFTWARE", "", false, ""}, true, "SDL_RENDER_DRIVER"},
      {"llvmpipe asked for", {"opengl", "opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, false,
       "SDL_RENDER_DRIVER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::sdl::RendererChoice choice = engine::sdl::ChooseRenderer(c.facts);
    EXPECT_EQ(choice.software, c.software);
    EXPECT_NE(choice.why.find(c.said), std::string::npos) << choice.why;
  }
}

TEST(SdlWindow, AFrameTimeOverAQuarterPastTheDisplaysFallsShort) {
  struct Case {
    int fps;
    std::vector<double> seconds;
    bool short_;
  };
  const Case cases[] = {
      {60, std::vector<double>(30, 0.0167), false},  // presented with vsync, in step with the display
      {60, std::vector<double>(30, 0.004), false},
      {60, std::vector<double>(30, 0.0334), true},   // every other vblank
      {60, {0.001, 0.001, 0.5, 0.5, 0.001}, false},  // a stall or two count for nothing
      {60, {0.03, 0.03, 0.001, 0.03, 0.03}, true},
      {30, std::vector<double>(30, 0.0334), false},  // a display of 30 a second
      {60, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::sdl::FallsShortOf(c.fps, c.seconds), c.short_) << c.fps;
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
