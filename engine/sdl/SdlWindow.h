// The game's window: portrait, as large as fits the display, drawn pixel for
// pixel at any pixel density, resizable with the frame letterboxed into it.
// It turns SDL's events into the engine's input: the mouse and one finger
// as the pointer (never both for one finger), the number of fingers down,
// Escape as the back key, and closing the window as the device's quit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

// The window cannot be opened: there is no display, the one named does not
// answer, or the video driver asked for does not exist.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "ORVANTA";
  // In screen points; none fits a 9:16 window to the display.
  std::optional<ScreenSize> size;
  FontFiles fonts;
};

// The largest 9:16 size in whole pixels that fits `width` x `height`.
ScreenSize FitPortrait(int width, int height);

// What the window knows of the accelerated renderer SDL made for it.
struct RendererFacts {
  std::string asked;          // SDL_RENDER_DRIVER; empty when unset
  std::string name;           // SDL's name of the renderer it made; empty when it made none
  bool softwareFlag = false;  // SDL says it is a software renderer
  std::string glRenderer;     // its OpenGL driver's GL_RENDERER, when it draws with OpenGL
};
struct RendererChoice {
  bool software = false;  // SDL's own software renderer rather than the accelerated one
  std::string why;
};
// The software renderer when it is asked for, when nothing accelerated could
// be made, or when the accelerated one is a software rasteriser itself (no GPU
// driver: llvmpipe, softpipe, swrast); otherwise the accelerated one. Asked
// for by SDL_RENDER_DRIVER, a renderer is kept whatever it is.
RendererChoice ChooseRenderer(const RendererFacts& facts);
// Whether frames that took these times to draw and present (seconds; the
// middle one counts) fall short of `fps` a second.
bool FallsShortOf(int fps, std::vector<double> frameSeconds);

class SdlWindow {
 public:
  // Throws NoDisplayError, one line naming the cause, without a display;
  // names a missing font.
  explicit SdlWindow(const WindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SdlRenderer& renderer() { return *renderer_; }
  // SDL's name of the renderer in use ("software", "opengl", ...), and why.
  const std::string& rendererName() const { return rendererName_; }
  const std::string& rendererReason() const { return rendererReason_; }
  // Presenting waits for the display; without it the frame loop paces itself.
  bool vsync() const { return vsync_; }
  // The display's refresh rate in frames a second (60 when it does not say).
  int refreshRate() const;
  ScreenSize windowSize() const;  // in screen points
  void SetWindowSize(ScreenSize points);
  std::uint32_t id() const;

  // Hands everything that happened since the last call to the engine's
  // input and device. Pointer positions are the logical frame's pixels.
  void PumpEvents(Input& input, IDevice& device);
  // True once after the window lost what it showed (exposed, resized,
  // restored) since the last call: the next frame must be drawn whole.
  bool TakeRedraw() { return std::exchange(redraw_, false); }
  // How long a frame that made nothing new took to draw and present. After
  // the first few, an accelerated renderer that SDL_RENDER_DRIVER did not ask
  // for and that falls short of 60 frames a second gives way to the software
  // renderer: then true, and renderer() is a new one with nothing prepared.
  bool FrameShown(double seconds);

 private:
  void MakeSoftwareRenderer();
  Vec2 FromWindowPoint(float x, float y) const;
  Vec2 FromFinger(float x, float y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  FontFiles fonts_;
  std::string rendererName_, rendererReason_;
  bool vsync_ = false;
  bool timing_ = false;                // frames are timed to see if they keep up
  std::vector<double> frameSeconds_;
  bool redraw_ = false;
  using Finger = std::pair<std::int64_t, std::int64_t>;  // touch device, finger
  std::set<Finger> fingers_;                             // down now
  std::optional<Finger> pointerFinger_;                  // the finger that is the pointer
};

}  // namespace engine::sdl
