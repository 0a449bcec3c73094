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

class SdlWindow {
 public:
  // Throws NoDisplayError, one line naming the cause, without a display;
  // names a missing font.
  explicit SdlWindow(const WindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SdlRenderer& renderer() { return *renderer_; }
  // SDL's name of the renderer in use ("software", "opengl", ...).
  const std::string& rendererName() const { return rendererName_; }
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

 private:
  Vec2 FromWindowPoint(float x, float y) const;
  Vec2 FromFinger(float x, float y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::string rendererName_;
  bool vsync_ = false;
  using Finger = std::pair<std::int64_t, std::int64_t>;  // touch device, finger
  std::set<Finger> fingers_;                             // down now
  std::optional<Finger> pointerFinger_;                  // the finger that is the pointer
};

}  // namespace engine::sdl
