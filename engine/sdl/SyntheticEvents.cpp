/*
 * Builds SDL events by hand and puts them on SDL's queue, where the window's event pump picks them
 * up. Each function starts from a zeroed event, sets the type and the fields for that type, stamps
 * it with the window's id and hands it to one shared push helper. Nothing is dispatched here: the
 * events wait until the queue is pumped.
 */
#include "engine/sdl/SyntheticEvents.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine::sdl::synthetic {
namespace {

void Push(SDL_Event& e) {
  e.common.timestamp = SDL_GetTicks();
  // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter dropped it,
  // and that throws here too.
  if (SDL_PushEvent(&e) != 1) throw std::runtime_error(std::string("cannot queue an SDL event: ") + SDL_GetError());
}

void WindowEvent(const SdlWindow& window, SDL_WindowEventID event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window.id();
  e.window.event = event;
  Push(e);
}

}  // namespace

void MouseButton(const SdlWindow& window, bool down, int x, int y, bool fromTouch) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = window.id();
  // Sets the event's source: SDL_TOUCH_MOUSEID marks a mouse event derived from touch, 0 an
  // ordinary mouse.
  e.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  Push(e);
}

void MouseMotion(const SdlWindow& window, int x, int y, bool fromTouch) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window.id();
  e.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  e.motion.x = x;
  e.motion.y = y;
  Push(e);
}

void Finger(const SdlWindow& window, FingerPhase phase, std::int64_t finger, float x, float y) {
  SDL_Event e{};
  e.type = phase == FingerPhase::Down ? SDL_FINGERDOWN : phase == FingerPhase::Motion ? SDL_FINGERMOTION : SDL_FINGERUP;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  // Contact is full pressure while the finger is down or moving and none once it lifts.
  e.tfinger.pressure = phase == FingerPhase::Up ? 0.0f : 1.0f;
  e.tfinger.windowID = window.id();
  Push(e);
}

void EscapeKey(const SdlWindow& window, bool repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = window.id();
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  e.key.keysym.sym = SDLK_ESCAPE;
  Push(e);
}

void CloseWindow(const SdlWindow& window) { WindowEvent(window, SDL_WINDOWEVENT_CLOSE); }
void FocusLost(const SdlWindow& window) { WindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST); }

}  // namespace engine::sdl::synthetic
