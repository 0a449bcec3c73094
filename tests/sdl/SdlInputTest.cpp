// SDL's events through the window's own event pump into the engine's input.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "engine/sdl/SyntheticEvents.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

using engine::sdl::synthetic::FingerPhase;
namespace synthetic = engine::sdl::synthetic;

struct Presses : engine::Component, engine::IPointerHandler {
  int downs = 0, ups = 0, cancels = 0;
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
  void OnPointerCancel() override { ++cancels; }
};

// A 90 x 160 window, ten pixels a world unit, one collider over all of it.
class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() : screen({90, 160}) {
    engine.scene().CreateObject("camera").AddComponent<engine::Camera>().orthographicSize = 8;
    auto& pad = engine.scene().CreateObject("pad");
    pad.AddComponent<engine::BoxCollider2D>().Resize({9, 16}, {0, 0});
    presses = &pad.AddComponent<Presses>();
  }

  // One frame: the pump, then the engine hands the pointer to the colliders.
  void Frame() {
    screen.window().PumpEvents(engine.input(), engine.device());
    engine.RunFrame(1.0f / 60);
  }
  engine::FakeDevice& device() { return static_cast<engine::FakeDevice&>(engine.device()); }

  shots::OffscreenScreen screen;
  engine::Engine engine;
  Presses* presses = nullptr;
};

// Systems that make mouse events up from touches send both; the finger is fed,
// its made-up mouse events are not.
TEST_F(SdlInputTest, OnePressOfTheMouseOrOfOneFingerReachesInputOnce) {
  struct Case {
    const char* name;
    bool finger;
    engine::Vec2 expected;
  };
  for (const Case c : {Case{"mouse", false, {30, 40}}, Case{"finger", true, {45, 40}}}) {
    SCOPED_TRACE(c.name);
    presses->downs = presses->ups = 0;
    const auto& w = screen.window();
    if (c.finger) {
      synthetic::Finger(w, FingerPhase::Down, 7, 0.5f, 0.25f);
      synthetic::MouseMotion(w, 45, 40, true);
      synthetic::MouseButton(w, true, 45, 40, true);
    } else {
      synthetic::MouseMotion(w, 30, 40);
      synthetic::MouseButton(w, true, 30, 40);
    }
    Frame();
    EXPECT_EQ(presses->downs, 1);
    EXPECT_TRUE(engine.input().pointerHeld());
    EXPECT_EQ(engine.input().mousePosition(), c.expected);
    EXPECT_EQ(engine.input().touchCount(), c.finger ? 1 : 0);
    if (c.finger) {
      synthetic::Finger(w, FingerPhase::Up, 7, 0.5f, 0.25f);
      synthetic::MouseButton(w, false, 45, 40, true);
    } else {
      synthetic::MouseButton(w, false, 30, 40);
    }
    Frame();
    EXPECT_EQ(presses->downs, 1);
    EXPECT_EQ(presses->ups, 1);
    EXPECT_FALSE(engine.input().pointerHeld());
    EXPECT_EQ(engine.input().touchCount(), 0);
  }
}

TEST_F(SdlInputTest, TheFirstFingerIsThePointerAndEveryFingerCounts) {
  const auto& w = screen.window();
  synthetic::Finger(w, FingerPhase::Down, 1, 0.2f, 0.5f);
  synthetic::Finger(w, FingerPhase::Down, 2, 0.8f, 0.5f);
  Frame();
  EXPECT_EQ(engine.input().touchCount(), 2);
  EXPECT_EQ(presses->downs, 1);

  // The second finger neither moves nor lifts the pointer; the first does.
  synthetic::Finger(w, FingerPhase::Motion, 2, 0.9f, 0.9f);
  synthetic::Finger(w, FingerPhase::Up, 2, 0.9f, 0.9f);
  synthetic::Finger(w, FingerPhase::Motion, 1, 0.4f, 0.5f);
  Frame();
  EXPECT_EQ(engine.input().touchCount(), 1);
  EXPECT_EQ(engine.input().mousePosition(), (engine::Vec2{36, 80}));
  EXPECT_TRUE(engine.input().pointerHeld());
  // The mouse does not take the pointer from a finger.
  synthetic::MouseMotion(w, 5, 5);
  synthetic::Finger(w, FingerPhase::Up, 1, 0.4f, 0.5f);
  Frame();
  EXPECT_EQ(presses->ups, 1);
  EXPECT_EQ(engine.input().touchCount(), 0);
  EXPECT_EQ(engine.input().mousePosition(), (engine::Vec2{36, 80}));
}

// Releases that never come: the window losing the focus during a press (the
// button goes up elsewhere), a finger put down during a mouse drag (the
// mouse's release is not the pointer's any more). The press is cancelled, and
// the next press is the pointer's again.
TEST_F(SdlInputTest, APressWhoseReleaseIsLostIsCancelled) {
  const auto& w = screen.window();
  synthetic::MouseButton(w, true, 30, 40);
  Frame();
  synthetic::FocusLost(w);
  synthetic::MouseButton(w, false, 30, 40);  // seen by nobody in the game
  Frame();
  EXPECT_EQ(presses->cancels, 1);
  EXPECT_EQ(presses->ups, 0);
  EXPECT_FALSE(engine.input().pointerHeld());

  synthetic::MouseButton(w, true, 30, 40);
  Frame();
  synthetic::Finger(w, FingerPhase::Down, 4, 0.5f, 0.5f);
  Frame();
  EXPECT_EQ(presses->cancels, 2);
  EXPECT_EQ(presses->downs, 3);
  // A finger down when the focus goes is forgotten: the mouse presses again.
  synthetic::FocusLost(w);
  Frame();
  EXPECT_EQ(presses->cancels, 3);
  EXPECT_EQ(engine.input().touchCount(), 0);
  synthetic::MouseButton(w, false, 30, 40);
  synthetic::MouseButton(w, true, 30, 40);
  synthetic::MouseButton(w, false, 30, 40);
  Frame();
  EXPECT_EQ(presses->downs, 4);
  EXPECT_EQ(presses->ups, 1);
}

TEST_F(SdlInputTest, EscapeIsTheBackKeyOnceAndClosingTheWindowQuits) {
  synthetic::EscapeKey(screen.window());
  synthetic::EscapeKey(screen.window(), true);  // held down: the system repeats it
  Frame();
  EXPECT_TRUE(engine.input().backPressed());
  Frame();
  EXPECT_FALSE(engine.input().backPressed());
  EXPECT_FALSE(device().QuitRequested());

  synthetic::CloseWindow(screen.window());
  Frame();
  EXPECT_TRUE(device().QuitRequested());
}

// A window widened to 180 x 160 shows the 90 x 160 frame between bars; the
// pointer maps back through them.
TEST_F(SdlInputTest, ThePointerMapsBackThroughTheLetterbox) {
  screen.window().SetWindowSize({180, 160});
  Frame();
  EXPECT_EQ(engine.input().screen, (engine::ScreenSize{90, 160}));
  synthetic::MouseButton(screen.window(), true, 90, 40);
  Frame();
  EXPECT_EQ(engine.input().mousePosition(), (engine::Vec2{45, 40}));
  synthetic::MouseButton(screen.window(), false, 90, 40);
  synthetic::Finger(screen.window(), FingerPhase::Down, 3, 0.375f, 0.5f);
  Frame();
  EXPECT_EQ(engine.input().mousePosition(), (engine::Vec2{22.5f, 80}));
  EXPECT_EQ(presses->downs, 2);
  synthetic::Finger(screen.window(), FingerPhase::Up, 3, 0.375f, 0.5f);
  Frame();

  // A press on a bar lies off the frame: nothing is under it.
  synthetic::MouseButton(screen.window(), true, 10, 80);
  Frame();
  EXPECT_EQ(engine.input().mousePosition(), (engine::Vec2{-35, 80}));
  EXPECT_EQ(presses->downs, 2);
}

}  // namespace
