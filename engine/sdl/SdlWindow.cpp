#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::sdl {
namespace {

std::string Why() { return SDL_GetError(); }

}  // namespace

ScreenSize FitPortrait(int width, int height) {
  if (width <= 0 || height <= 0) return {0, 0};
  const int w = static_cast<int>(std::lround(static_cast<double>(height) * 9.0 / 16.0));
  if (w <= width) return {std::max(w, 1), height};
  const int h = static_cast<int>(std::lround(static_cast<double>(width) * 16.0 / 9.0));
  return {width, std::clamp(h, 1, height)};
}

SdlWindow::SdlWindow(const WindowOptions& options) {
  // One finger is one pointer: no mouse events made up from touches, and no
  // touches made up from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Without a desktop session SDL would try each driver in turn, and some
  // print their own complaints on the way: say it once, plainly.
  const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    throw NoDisplayError("no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw NoDisplayError("no display to open the game window on (" + Why() + ")");
  }
  try {
    // Without a display SDL falls back on drivers that show nothing; only
    // someone who asks for one by name (the tests) gets it.
    const std::string current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((current == "offscreen" || current == "dummy") && !(asked && SDL_strcasecmp(asked, current.c_str()) == 0)) {
      throw NoDisplayError("no display to open the game window on");
    }
    if (SDL_GetNumVideoDisplays() < 1) throw NoDisplayError("no display to open the game window on");
    SDL_Rect usable{0, 0, 0, 0};
    if (!options.size && SDL_GetDisplayUsableBounds(0, &usable) != 0) {
      throw NoDisplayError("no display to open the game window on (" + Why() + ")");
    }
    const ScreenSize size = options.size ? *options.size : FitPortrait(usable.w, usable.h);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window_) throw NoDisplayError("cannot open the game window (" + Why() + ")");
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!options.size && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
      // The frame the window manager adds must fit on the display too.
      const ScreenSize inner = FitPortrait(usable.w - left - right, usable.h - top - bottom);
      SDL_SetWindowSize(window_, inner.width, inner.height);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = driver && SDL_strcasecmp(driver, "software") == 0;
    // The software renderer presents through a window surface; SDL's default
    // of accelerating that surface costs more than the whole frame.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdlRenderer_ = SDL_CreateRenderer(
        window_, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_ && !software) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) throw std::runtime_error("cannot draw in the game window (" + Why() + ")");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_, &info);
    rendererName_ = info.name ? info.name : "";
    // The software renderer claims vsync but presents at once.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && rendererName_ != "software";

    // The game's pixels are the drawable's as the window opens.
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, ScreenSize{w, h}, options.fonts);
  } catch (...) {
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
}

SdlWindow::~SdlWindow() {
  renderer_.reset();  // its textures go before the SDL renderer
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

ScreenSize SdlWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void SdlWindow::SetWindowSize(ScreenSize points) { SDL_SetWindowSize(window_, points.width, points.height); }

std::uint32_t SdlWindow::id() const { return SDL_GetWindowID(window_); }

Vec2 SdlWindow::FromWindowPoint(float x, float y) const {
  // Points become drawable pixels (more of them on a dense display), then
  // the logical frame's pixels through the letterbox.
  const ScreenSize points = windowSize();
  const ScreenSize pixels = renderer_->DrawableSize();
  const float kx = points.width > 0 ? static_cast<float>(pixels.width) / static_cast<float>(points.width) : 1.0f;
  const float ky = points.height > 0 ? static_cast<float>(pixels.height) / static_cast<float>(points.height) : 1.0f;
  return renderer_->letterbox().ToLogical({x * kx, y * ky});
}

Vec2 SdlWindow::FromFinger(float x, float y) const {
  const ScreenSize pixels = renderer_->DrawableSize();
  return renderer_->letterbox().ToLogical(
      {x * static_cast<float>(pixels.width), y * static_cast<float>(pixels.height)});
}

void SdlWindow::PumpEvents(Input& input, IDevice& device) {
  input.screen = renderer_->OutputSize();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: device.Quit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != id()) break;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) device.Quit();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // The releases go elsewhere now: what is pressed is let go, and the
          // fingers are forgotten so that the next press is the pointer.
          input.FocusLost();
          fingers_.clear();
          pointerFinger_.reset();
          input.SetTouchCount(0);
        }
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) input.BackKey();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Presses the system made up from a touch: the finger is fed already.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || pointerFinger_) break;
        const Vec2 at = FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          input.PointerDown(at);
        } else {
          input.PointerUp(at);
        }
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || pointerFinger_) break;
        input.PointerMove(FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const std::pair<std::int64_t, std::int64_t> finger{e.tfinger.touchId, e.tfinger.fingerId};
        const Vec2 at = FromFinger(e.tfinger.x, e.tfinger.y);
        // The first finger down is the pointer until it lifts; the others
        // only count.
        if (e.type == SDL_FINGERDOWN) {
          fingers_.insert(finger);
          if (!pointerFinger_) {
            pointerFinger_ = finger;
            input.PointerDown(at);
          }
        } else if (e.type == SDL_FINGERMOTION) {
          if (pointerFinger_ == finger) input.PointerMove(at);
        } else {
          fingers_.erase(finger);
          if (pointerFinger_ == finger) {
            pointerFinger_.reset();
            input.PointerUp(at);
          }
        }
        input.SetTouchCount(static_cast<int>(fingers_.size()));
        break;
      }
      default: break;
    }
  }
}

}  // namespace engine::sdl
