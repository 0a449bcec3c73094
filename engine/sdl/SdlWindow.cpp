#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace engine::sdl {
namespace {

std::string Why() { return SDL_GetError(); }

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Runs `step` with the process's standard error caught, and returns what was
// written there. The libraries SDL loads print their own complaints (Xlib
// prints an X server's refusal, the Wayland client a missing runtime folder)
// before SDL returns: caught, the game's line comes alone and can carry them.
std::string CatchingStderr(const std::function<void()>& step) {
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  const int sink = ::memfd_create("orvanta-stderr", MFD_CLOEXEC);
  if (saved < 0 || sink < 0 || ::dup2(sink, STDERR_FILENO) < 0) {
    if (saved >= 0) ::close(saved);
    if (sink >= 0) ::close(sink);
    step();
    return {};
  }
  step();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string text;
  char buf[4096];
  ::lseek(sink, 0, SEEK_SET);
  for (ssize_t n; text.size() < 64 * 1024 && (n = ::read(sink, buf, sizeof buf)) > 0;) {
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(sink);
  return text;
}

// What a video driver printed, as it was, when the window opens after all.
void PassOn(const std::string& printed) {
  if (!printed.empty()) std::fwrite(printed.data(), 1, printed.size(), stderr);
}

// The lines the libraries printed and SDL's own error, as one clause.
std::string Reason(const std::string& printed, const std::string& sdlError) {
  std::string out;
  std::size_t from = 0;
  while (from < printed.size()) {
    std::size_t end = printed.find('\n', from);
    if (end == std::string::npos) end = printed.size();
    std::string line = printed.substr(from, end - from);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) out += (out.empty() ? "" : "; ") + line;
    from = end + 1;
  }
  if (!sdlError.empty()) out += (out.empty() ? "" : "; ") + sdlError;
  return out.empty() ? "no reason given" : out;
}

// The video drivers this SDL was built with, and whether `asked` (SDL takes
// a list separated by commas) names any of them.
std::string DriverList() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) list += (i ? ", " : "") + std::string(SDL_GetVideoDriver(i));
  return list;
}

bool NamesADriver(const std::string& asked) {
  std::size_t from = 0;
  while (from <= asked.size()) {
    std::size_t end = asked.find(',', from);
    if (end == std::string::npos) end = asked.size();
    const std::string name = asked.substr(from, end - from);
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
      if (SDL_strcasecmp(name.c_str(), SDL_GetVideoDriver(i)) == 0) return true;
    }
    from = end + 1;
  }
  return false;
}

// SDL's video on the display the environment names, or one line that says
// what stands in the way.
void OpenVideo() {
  const std::string asked = Env("SDL_VIDEODRIVER");
  const std::string x = Env("DISPLAY");
  const std::string wayland = Env("WAYLAND_DISPLAY");
  // Without a desktop session SDL would try each driver in turn: say it
  // once, plainly.
  if (asked.empty() && x.empty() && wayland.empty()) {
    throw NoDisplayError("no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  int rc = 0;
  std::string printed = CatchingStderr([&rc] { rc = SDL_InitSubSystem(SDL_INIT_VIDEO); });
  if (!asked.empty()) {
    if (rc == 0) return PassOn(printed);
    if (!NamesADriver(asked)) {
      throw NoDisplayError("SDL_VIDEODRIVER=" + asked + " names no video driver this SDL has (it has " + DriverList() +
                           ")");
    }
    throw NoDisplayError("the video driver SDL_VIDEODRIVER=" + asked + " cannot open a display (" +
                         Reason(printed, Why()) + ")");
  }
  // Without a display SDL falls back on drivers that show nothing; only
  // someone who asks for one by name (the tests) gets it.
  const std::string current = rc == 0 && SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (rc == 0 && current != "offscreen" && current != "dummy") return PassOn(printed);
  if (rc == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The display the environment names is asked again, alone, for its reason:
  // the first try's last error is that of whichever driver came last.
  const bool onWayland = !wayland.empty();
  const std::string where = onWayland ? "WAYLAND_DISPLAY=" + wayland : "DISPLAY=" + x;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, onWayland ? "wayland" : "x11");
  printed = CatchingStderr([&rc] { rc = SDL_InitSubSystem(SDL_INIT_VIDEO); });
  const std::string why = rc == 0 ? "" : Why();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (rc == 0) return PassOn(printed);
  throw NoDisplayError("no display answers at " + where + " (" + Reason(printed, why) + ")");
}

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
  OpenVideo();
  try {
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
