// Real SDL events put on SDL's own queue as the system delivers them, so that
// the window tests drive the window's event pump itself. Mouse positions are
// window points; finger positions are 0..1 across the window.
#pragma once

#include <cstdint>

#include "engine/sdl/SdlWindow.h"

namespace engine::sdl::synthetic {

// `fromTouch`: the event a system makes up from a finger (SDL_TOUCH_MOUSEID).
void MouseButton(const SdlWindow& window, bool down, int x, int y, bool fromTouch = false);
void MouseMotion(const SdlWindow& window, int x, int y, bool fromTouch = false);

enum class FingerPhase { Down, Motion, Up };
void Finger(const SdlWindow& window, FingerPhase phase, std::int64_t finger, float x, float y);

void EscapeKey(const SdlWindow& window, bool repeat = false);
void CloseWindow(const SdlWindow& window);
void FocusLost(const SdlWindow& window);

}  // namespace engine::sdl::synthetic
