/*
 * Feeds pointer and key events to the engine's input, runs frames and compares the hooks that the
 * colliders heard. Each box from the fixture carries a collider and a Probe, which appends its tag
 * and the hook's name to one list shared through g_events, so the order of calls across boxes is
 * kept. Tests aim in world units and let Screen turn them into pixels. The camera and screen size
 * set by the fixture fix that scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Physics2D.h"

namespace {

// The fixture points this at its own list and sets it back to null at the end. Probe hooks use it
// unchecked, so they may run only in between.
std::vector<std::string>* g_events = nullptr;

// Writes one entry per call: a press on the box tagged `a` gives "a:down".
class Probe : public engine::Component, public engine::IPointerHandler {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void OnPointerDown() override { g_events->push_back(tag_ + ":down"); }
  void OnPointerOver() override { g_events->push_back(tag_ + ":over"); }
  void OnPointerHeld() override { g_events->push_back(tag_ + ":held"); }
  void OnPointerUp() override { g_events->push_back(tag_ + ":up"); }
  void OnPointerCancel() override { g_events->push_back(tag_ + ":cancel"); }

 private:
  std::string tag_;
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    g_events = &events;
    auto& cam = engine.scene().CreateObject("camera").AddComponent<engine::Camera>();
    // Half the visible height in world units, so 10 units fill the screen from top to bottom.
    cam.orthographicSize = 5;
    engine.input().screen = {1000, 1000};  // 100 pixels per world unit
  }
  ~InputTest() override { g_events = nullptr; }

  // The collider keeps its default size, one unit square around `at`. The camera looks from the
  // side of negative z, so a box with a lower z lies in front.
  engine::GameObject& Box(const char* tag, engine::Vec3 at, int layer = 0) {
    auto& o = engine.scene().CreateObject(tag);
    o.transform().SetLocalPosition(at);
    o.layer = layer;
    o.AddComponent<engine::BoxCollider2D>();
    o.AddComponent<Probe>(tag);
    return o;
  }
  engine::Vec2 Screen(float x, float y) { return engine.input().WorldToScreen({x, y, 0}); }

  // Declared before the engine, so it is destroyed after the engine and the probes in it.
  std::vector<std::string> events;
  engine::Engine engine;
};

TEST_F(InputTest, ScreenAndWorldPointsRoundTrip) {
  // Screen y runs down and world y runs up: x is (600 - 500) / 100 = 1 and y is (500 - 300) / 100
  // = 2.
  const engine::Vec3 w = engine.input().ScreenToWorld({600, 300});
  EXPECT_FLOAT_EQ(w.x, 1.0f);
  EXPECT_FLOAT_EQ(w.y, 2.0f);
  const engine::Vec2 s = Screen(1.0f, 2.0f);
  EXPECT_FLOAT_EQ(s.x, 600);
  EXPECT_FLOAT_EQ(s.y, 300);
}

TEST_F(InputTest, PressHoldAndReleaseReachThePressedCollider) {
  Box("a", {0, 0, 0});
  engine.input().PointerDown(Screen(0.1f, 0.1f));
  engine.RunFrame(0.016f);
  engine.input().PointerMove(Screen(3, 3));  // off the collider: still held by it
  engine.RunFrame(0.016f);
  engine.input().PointerUp(Screen(3, 3));
  engine.RunFrame(0.016f);
  // One "over" against two "held": leaving the box ends the first but not the second, and the
  // release still goes to the box that was pressed.
  EXPECT_EQ(events, (std::vector<std::string>{"a:down", "a:over", "a:held", "a:held", "a:up"}));
}

TEST_F(InputTest, TopmostColliderIsTheNearestToTheCamera) {
  Box("cell", {0, 0, 0});
  Box("unit", {0, 0, -1});
  engine.input().PointerDown(Screen(0, 0));
  engine.RunFrame(0.016f);
  ASSERT_FALSE(events.empty());
  // Only the first entry is compared, as other hooks may follow the press in the same frame.
  EXPECT_EQ(events.front(), "unit:down");
}

TEST_F(InputTest, RaycastSeesOnlyTheMaskedLayerAndLiveColliders) {
  auto& cell = Box("cell", {2, 2, 0}, 8);
  Box("unit", {2, 2, -1}, 0);
  // The box on layer 0 is nearer, so without the mask it would be the one hit. The point lies 0.3
  // from the centre on both axes, inside the half unit that the collider reaches; x 2.6 below is
  // 0.6 away and misses.
  auto hit = engine::Physics2D::Raycast({2.3f, 1.7f}, engine::Physics2D::LayerMask(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->gameObject(), &cell);
  EXPECT_FALSE(engine::Physics2D::Raycast({2.6f, 2.0f}, engine::Physics2D::LayerMask(8)));
  cell.SetActive(false);
  EXPECT_FALSE(engine::Physics2D::Raycast({2, 2}, engine::Physics2D::LayerMask(8)));
}

TEST_F(InputTest, PressOnNothingSendsNothing) {
  Box("a", {0, 0, 0});
  // Misses the box, so there is no pressed collider for the release to reach either.
  engine.input().PointerDown(Screen(4, 4));
  engine.RunFrame(0.016f);
  engine.input().PointerUp(Screen(4, 4));
  engine.RunFrame(0.016f);
  EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, NoPointerYetMeansNoHooks) {
  // Under the top-left pixel, where a pointer that was never reported "is".
  Box("corner", engine.input().ScreenToWorld({0, 0}));
  for (int i = 0; i < 3; ++i) engine.RunFrame(0.016f);
  EXPECT_TRUE(events.empty());
}

// A resting pointer hears "over" every frame from whatever is under it now,
// however that changed since it last moved.
TEST_F(InputTest, ARestingPointerFollowsWhatComesAndGoesUnderIt) {
  auto& a = Box("a", {0, 0, 0});
  engine.input().PointerMove(Screen(0, 0));
  // Empties the list first, so each result holds the hooks of that one frame. The pointer is moved
  // only once in this test, before the first frame; every later difference comes from the scene,
  // the camera or the screen.
  auto frame = [&] {
    events.clear();
    engine.RunFrame(0.016f);
    return events;
  };
  using Events = std::vector<std::string>;
  EXPECT_EQ(frame(), Events{"a:over"});
  EXPECT_EQ(frame(), Events{"a:over"});

  a.transform().SetLocalPosition({3, 0, 0});
  EXPECT_EQ(frame(), Events{});
  a.transform().SetLocalPosition({0, 0, 0});
  EXPECT_EQ(frame(), Events{"a:over"});

  auto& front = Box("front", {0, 0, -1});
  // The nearer box takes the pointer alone; the one behind it hears nothing.
  EXPECT_EQ(frame(), Events{"front:over"});
  front.SetActive(false);
  EXPECT_EQ(frame(), Events{"a:over"});

  engine::Camera::main->transform().SetLocalPosition({3, 0, 0});  // the view moves off it
  EXPECT_EQ(frame(), Events{});
  engine::Camera::main->transform().SetLocalPosition({0, 0, 0});
  engine::Camera::main->orthographicSize = 50;  // the screen's centre still shows a
  EXPECT_EQ(frame(), Events{"a:over"});
  // With a half height of 50 units, 100 pixels show 100 units, one each. The pointer rests at
  // pixel y 500, which is 450 below the centre at 50.
  engine.input().screen = {1000, 100};  // the same pixel now shows (0, -450)
  EXPECT_EQ(frame(), Events{});
  // With the old screen back the pointer is over the box again, so the empty frame below comes
  // from its destruction alone.
  engine.input().screen = {1000, 1000};

  engine.scene().Destroy(a);
  EXPECT_EQ(frame(), Events{});
}

// A press whose release never comes: the pressed collider hears that it is
// over, once, and hears nothing more of the pointer.
TEST_F(InputTest, APressEndedWithoutItsReleaseIsCancelled) {
  Box("a", {0, 0, 0});
  Box("b", {3, 0, 0});
  const struct {
    const char* name;
    void (*end)(engine::Input&, engine::Vec2 elsewhere);
    bool held;  // the pointer is still down afterwards
    // Both cases cancel `a` before `b` hears anything. After the lost focus a frame runs with the
    // pointer's last position on `b`, yet no "b:over" appears.
    std::vector<std::string> expected;
  } cases[] = {
      {"a second press", [](engine::Input& in, engine::Vec2 at) { in.PointerDown(at); }, true,
       {"a:down", "a:cancel", "b:down", "b:over", "b:held", "b:up"}},
      {"the window losing focus", [](engine::Input& in, engine::Vec2) { in.FocusLost(); }, false,
       {"a:down", "a:cancel", "b:down", "b:up"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // The press, the move and its end all come before the next frame, and the hooks must still
    // keep that order.
    engine.input().PointerDown(Screen(0, 0));
    engine.input().PointerMove(Screen(3, 0));
    c.end(engine.input(), Screen(3, 0));
    engine.RunFrame(0.016f);
    EXPECT_EQ(engine.input().pointerHeld(), c.held);
    // Losing the focus lets go of the pointer, so the release below needs a new press; after a
    // second press the pointer is already down.
    if (!c.held) engine.input().PointerDown(Screen(3, 0));
    engine.input().PointerUp(Screen(3, 0));
    engine.RunFrame(0.016f);
    EXPECT_EQ(events, c.expected);
    // Nothing held: losing the focus now tells nobody.
    events.clear();
    engine.input().FocusLost();
    engine.RunFrame(0.016f);
    // The pointer rests on `b`, so it hears "over", but no "cancel" as nothing was pressed.
    EXPECT_EQ(events, (std::vector<std::string>{"b:over"}));
  }
}

// The key is reported before the frame, stays visible once that frame has run, and is cleared by
// the next.
TEST_F(InputTest, BackKeyShowsForOneFrame) {
  engine.input().BackKey();
  engine.RunFrame(0.016f);
  EXPECT_TRUE(engine.input().backPressed());
  engine.RunFrame(0.016f);
  EXPECT_FALSE(engine.input().backPressed());
}

}  // namespace
