#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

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

// Frames timed before an accelerated renderer is judged.
constexpr std::size_t kTimedFrames = 30;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// GL_RENDERER of the OpenGL context the renderer made current; empty when
// it draws with something else.
std::string GlRendererOf(const std::string& rendererName) {
  if (rendererName.rfind("opengl", 0) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

// The accelerated renderer SDL would pick, made in a child process: an
// OpenGL driver loaded only to learn that it is a software rasteriser stays in
// the process for good (some 75 MB), so the game asks without loading one.
// Started before this process opens SDL's video, whose display connection a
// child must not share.
class RendererProbe {
 public:
  void Start() {
    int fds[2];
    if (pipe(fds) != 0) return;
    child_ = fork();
    if (child_ < 0) {
      close(fds[0]);
      close(fds[1]);
      return;
    }
    if (child_ == 0) Probe(fds[1]);
    close(fds[1]);
    out_ = fds[0];
  }
  ~RendererProbe() {
    if (out_ >= 0) close(out_);
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
  }
  // What it found; no name when it found nothing or did not answer in time.
  RendererFacts Finish() {
    RendererFacts facts;
    std::string said;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (out_ >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
      pollfd p{out_, POLLIN, 0};
      if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      char chunk[512];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) break;
      said.append(chunk, static_cast<std::size_t>(n));
    }
    std::istringstream lines(said);
    std::string flag;
    std::getline(lines, facts.name);
    std::getline(lines, flag);
    std::getline(lines, facts.glRenderer);
    facts.softwareFlag = flag == "1";
    return facts;
  }

 private:
  [[noreturn]] static void Probe(int out) {
    // Whatever SDL or a driver says in here is not the game's to say.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    std::string said;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
      SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
      SDL_RendererInfo info{};
      if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name) {
        said = std::string(info.name) + "\n" + ((info.flags & SDL_RENDERER_SOFTWARE) ? "1" : "0") + "\n" +
               GlRendererOf(info.name) + "\n";
      }
    }
    for (std::size_t at = 0; at < said.size();) {
      const ssize_t n = write(out, said.data() + at, said.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    _exit(0);
  }

  pid_t child_ = -1;
  int out_ = -1;
};

}  // namespace

RendererChoice ChooseRenderer(const RendererFacts& f) {
  const std::string asked = Lower(f.asked);
  if (asked == "software") return {true, "SDL_RENDER_DRIVER asks for it"};
  if (f.name.empty()) return {true, "no accelerated renderer could be made"};
  if (!asked.empty()) return {false, "SDL_RENDER_DRIVER asks for it"};
  if (f.softwareFlag || f.name == "software") return {true, f.name + " draws in software"};
  const std::string gl = Lower(f.glRenderer);
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    if (gl.find(rasteriser) != std::string::npos) {
      return {true, f.name + " would draw with " + f.glRenderer + ", a software rasteriser: there is no GPU driver"};
    }
  }
  return {false, f.glRenderer.empty() ? "accelerated" : "on " + f.glRenderer};
}

bool FallsShortOf(int fps, std::vector<double> frameSeconds) {
  if (fps <= 0 || frameSeconds.empty()) return false;
  const auto middle = frameSeconds.begin() + static_cast<std::ptrdiff_t>(frameSeconds.size() / 2);
  std::nth_element(frameSeconds.begin(), middle, frameSeconds.end());
  // A quarter over a frame's time: a renderer that keeps up waits for the
  // display and no longer.
  return *middle > 1.25 / fps;
}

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
  const char* askedRenderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const std::string renderDriver = askedRenderer ? askedRenderer : "";
  RendererProbe probe;
  if (renderDriver.empty()) probe.Start();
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

    fonts_ = options.fonts;
    // Asked for by name, a renderer is made and kept; otherwise what SDL
    // would pick is known from the probe before anything is loaded here.
    RendererFacts facts = renderDriver.empty() ? probe.Finish() : RendererFacts{};
    facts.asked = renderDriver;
    const bool software = SDL_strcasecmp(renderDriver.c_str(), "software") == 0;
    std::string unmade = renderDriver.empty() && facts.name.empty() ? "the probe found none" : "";
    if (!renderDriver.empty() && !software) {
      sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!sdlRenderer_) unmade = Why();
      SDL_RendererInfo info{};
      if (sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0) facts.name = info.name ? info.name : "";
    }
    RendererChoice choice = ChooseRenderer(facts);
    if (!choice.software && !sdlRenderer_) {
      sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!sdlRenderer_) choice = {true, "no accelerated renderer could be made"}, unmade = Why();
    }
    rendererReason_ = choice.why;
    if (!sdlRenderer_ && !software && !unmade.empty()) rendererReason_ += " (" + unmade + ")";
    if (choice.software) {
      MakeSoftwareRenderer();
    } else {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(sdlRenderer_, &info);
      rendererName_ = info.name ? info.name : "";
      vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
      // Only a renderer the window chose itself is judged by its frames.
      timing_ = renderDriver.empty();
    }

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

void SdlWindow::MakeSoftwareRenderer() {
  // The software renderer presents through a window surface; SDL's default
  // of accelerating that surface costs more than the whole frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) throw std::runtime_error("cannot draw in the game window (" + Why() + ")");
  rendererName_ = "software";
  // The software renderer claims vsync but presents at once.
  vsync_ = false;
}

bool SdlWindow::FrameShown(double seconds) {
  if (!timing_) return false;
  frameSeconds_.push_back(seconds);
  if (frameSeconds_.size() < kTimedFrames) return false;
  timing_ = false;
  const int fps = std::min(refreshRate(), 60);
  if (!FallsShortOf(fps, frameSeconds_)) return false;
  const std::string slow = rendererName_;
  const ScreenSize logical = renderer_->OutputSize();
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  sdlRenderer_ = nullptr;
  MakeSoftwareRenderer();
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, logical, fonts_);
  rendererReason_ = slow + " fell short of " + std::to_string(fps) + " frames a second";
  return true;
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
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: device.Quit(); break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // The releases go elsewhere now: what is pressed is let go, and the
            // fingers are forgotten so that the next press is the pointer.
            input.FocusLost();
            fingers_.clear();
            pointerFinger_.reset();
            input.SetTouchCount(0);
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: redraw_ = true; break;
          default: break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: redraw_ = true; break;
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
