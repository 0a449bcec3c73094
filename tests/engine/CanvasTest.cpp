/*
 * Checks that a UI canvas is fitted to the camera's view and that its children are placed from
 * anchors, pivots and sizes. Fit comes first, because it sets the canvas size from the screen and
 * the scaler; Layout then resolves the children against that size. The results are checked in
 * three ways: as local positions and sizes, as pixels projected back through the camera, and as
 * presses that must land on a laid-out button.
 */
#include "engine/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Physics2D.h"

namespace {

// Builds a camera at (3, -2, -10) and a canvas 2 units in front of it, so a fitted canvas belongs
// at z = -8. The off-centre camera shows up any code that assumes the view sits at the origin. The
// pointers refer to components living in the engine's scene and are not freed here.
class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() {
    auto& cam = engine.scene().CreateObject("camera");
    cam.transform().SetLocalPosition({3, -2, -10});
    camera = &cam.AddComponent<engine::Camera>();
    camera->orthographicSize = 5.38f;
    auto& root = engine.scene().CreateObject("canvas");
    canvas = &root.AddComponent<engine::Canvas>();
    canvas->planeDistance = 2;
    scaler = &root.AddComponent<engine::CanvasScaler>();
  }

  // Anchors are fractions of the parent's rectangle, 0 at left or bottom and 1 at right or top.
  // The size is added to the span between the anchors, so it is the full size when they coincide
  // and a margin when they differ.
  struct Spec {
    engine::Vec2 anchorMin, anchorMax, pivot, at, size;
  };
  // A null parent puts the object directly on the canvas. This just stores the values; positions
  // stay unresolved until Layout runs.
  engine::GameObject& Place(const char* name, engine::GameObject* parent, Spec spec) {
    auto& obj = engine.scene().CreateObject(name, parent ? parent : &canvas->gameObject());
    auto& r = obj.AddComponent<engine::UIRect>();
    r.anchorMin = spec.anchorMin;
    r.anchorMax = spec.anchorMax;
    r.pivot = spec.pivot;
    r.anchoredPosition = spec.at;
    r.sizeDelta = spec.size;
    return obj;
  }

  engine::Engine engine;
  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::CanvasScaler* scaler = nullptr;
};

// Portrait screens of several aspects, matched on the width and on the
// height: the canvas keeps the matched side of the reference and covers the
// screen exactly, corner to corner.
TEST_F(CanvasTest, FitCoversTheScreenAtEveryAspect) {
  struct Case {
    engine::ScreenSize screen;
    float match;
    engine::Vec2 size;
  };
  // Worked for 1000x2000: matching the width scales by 1080 / 1000, giving a height of 2160;
  // matching the height scales by 1920 / 2000, giving a width of 960. At 1080x1920 both choices
  // agree.
  const Case cases[] = {
      {{1000, 2000}, 0, {1080, 2160}},  {{1000, 2000}, 1, {960, 1920}},
      {{1080, 1920}, 0, {1080, 1920}},  {{1080, 1920}, 1, {1080, 1920}},
      {{1200, 2000}, 0, {1080, 1800}},  {{1200, 2000}, 1, {1152, 1920}},
      {{1220, 2000}, 0, {1080, 1770.4918f}}, {{1220, 2000}, 1, {1171.2f, 1920}},
      {{1500, 2000}, 0, {1080, 1440}},  {{1500, 2000}, 1, {1440, 1920}},
  };
  // These markers have no size, so their positions are exactly the canvas corners.
  auto& topRight = Place("topRight", nullptr, Spec{{1, 1}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  auto& bottomLeft = Place("bottomLeft", nullptr, Spec{{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " match " << c.match);
    scaler->matchWidthOrHeight = c.match;
    canvas->Fit(c.screen);
    canvas->Layout();
    EXPECT_NEAR(canvas->size().x, c.size.x, 0.01f);
    EXPECT_NEAR(canvas->size().y, c.size.y, 0.01f);
    const engine::Vec3 root = canvas->transform().position();
    // The canvas is centred on the camera in x and y, with z = -10 + 2.
    EXPECT_FLOAT_EQ(root.x, 3);
    EXPECT_FLOAT_EQ(root.y, -2);
    EXPECT_FLOAT_EQ(root.z, -8);
    const engine::Vec2 tr = camera->WorldToScreenPoint(topRight.transform().position(), c.screen);
    const engine::Vec2 bl = camera->WorldToScreenPoint(bottomLeft.transform().position(), c.screen);
    // Screen y grows downwards, so the top of the canvas is at pixel 0 and its bottom at the
    // screen's height.
    EXPECT_NEAR(tr.x, static_cast<float>(c.screen.width), 0.05f);
    EXPECT_NEAR(tr.y, 0, 0.05f);
    EXPECT_NEAR(bl.x, 0, 0.05f);
    EXPECT_NEAR(bl.y, static_cast<float>(c.screen.height), 0.05f);
  }
}

TEST_F(CanvasTest, FitDoesNothingUntilTheScreenOrTheCameraChanges) {
  const engine::ScreenSize screen{1080, 1920};
  EXPECT_TRUE(canvas->Fit(screen));
  // An equal counter before and after shows that the repeated Fit moved no transform, which a bare
  // position check could not tell from rewriting the same values.
  const auto changes = engine::Transform::WorldChanges();
  EXPECT_FALSE(canvas->Fit(screen));
  EXPECT_EQ(engine::Transform::WorldChanges(), changes);

  // The camera moves: the canvas follows it, its size unchanged.
  camera->transform().SetLocalPosition({0, 0, -10});
  // The result reports a change of size, not of place: the canvas has moved here and Fit still
  // returns false.
  EXPECT_FALSE(canvas->Fit(screen));
  EXPECT_EQ(canvas->transform().position(), (engine::Vec3{0, 0, -8}));
  EXPECT_TRUE(canvas->Fit({1000, 2000}));
}

// Anchors, pivots and stretching against the canvas (1080 by 1920 on a
// screen of that size) and against a parent.
TEST_F(CanvasTest, LayoutResolvesAnchorsPivotsAndStretching) {
  struct Case {
    const char* what;
    Spec spec;
    bool inPanel;
    engine::Vec2 position, size;
  };
  // The top-right corner case: that anchor is at (540, 960) from the canvas centre, and adding
  // (-20, -30) puts the pivot at (520, 930). For the top bar, the anchors span 1080, less 40 of
  // margin gives 1040, and 960 - 10 gives y = 950.
  const Case cases[] = {
      {"centred", Spec{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}}, false, {10, 20}, {200, 100}},
      {"top-right corner", Spec{{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}}, false, {520, 930}, {100, 50}},
      {"full stretch", Spec{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, false, {0, 0}, {1080, 1920}},
      {"top bar with margins", Spec{{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 200}}, false, {0, 950}, {1040, 200}},
      // The panel is 400 by 300, centred at (100, -200) of the canvas.
      {"panel's bottom-left", Spec{{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}}, true, {-195, -145}, {50, 50}},
      {"panel's right half", Spec{{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, -10}}, true, {100, 0}, {190, 290}},
  };
  // Children are measured from the panel's centre, so its own offset must not appear in their
  // positions. The right half spans x 0 to 200, which puts its centre at 100 and leaves 190 after
  // the margin of 10.
  auto& panel = Place("panel", nullptr, Spec{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -200}, {400, 300}});
  std::vector<engine::GameObject*> objects;
  for (const Case& c : cases) {
    auto& obj = Place(c.what, c.inPanel ? &panel : nullptr, c.spec);
    // Layout has to leave the depth alone while it sets x and y.
    obj.transform().SetLocalPosition({0, 0, -3});
    obj.AddComponent<engine::UIImage>();
    objects.push_back(&obj);
  }
  canvas->Fit({1080, 1920});
  canvas->Layout();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const engine::GameObject& obj = *objects[i];
    EXPECT_EQ(obj.transform().localPosition(), (engine::Vec3{c.position.x, c.position.y, -3}));
    const auto* image = obj.GetComponent<engine::UIImage>();
    EXPECT_EQ(image->size, c.size);
    EXPECT_EQ(image->pivot, c.spec.pivot);
    const engine::Rect r = obj.GetComponent<engine::UIRect>()->rect();
    // The rectangle is relative to the pivot: a pivot of (1, 1) with size 100 by 50 starts at
    // (-100, -50).
    EXPECT_EQ(r, (engine::Rect{-c.spec.pivot.x * c.size.x, -c.spec.pivot.y * c.size.y, c.size.x, c.size.y}));
  }
}

// A button laid out on the canvas is pressed where it is drawn.
TEST_F(CanvasTest, AButtonOnTheCanvasIsPressedWhereItIsLaidOut) {
  struct Presses : engine::Component, engine::IPointerHandler {
    int downs = 0;
    void OnPointerDown() override { ++downs; }
  };
  // A 200 by 100 button 40 canvas units in from the bottom-right corner.
  auto& button = Place("button", nullptr, Spec{{1, 0}, {1, 0}, {1, 0}, {-40, 40}, {200, 100}});
  // The collider gets no size here, so the presses below depend on the layout passing on the
  // button's size.
  button.AddComponent<engine::BoxCollider2D>();
  auto& presses = button.AddComponent<Presses>();
  const engine::ScreenSize screen{540, 960};  // half the reference: 2 canvas units a pixel
  // Input must use the same screen as Fit, or a pixel would map to a different canvas point.
  engine.input().screen = screen;
  canvas->Fit(screen);
  canvas->Layout();
  // Both halves of the tap are reported before a single frame, so the press has to be noticed
  // although the pointer is already up.
  auto tap = [&](float x, float y) {
    engine.input().PointerDown({x, y});
    engine.input().PointerUp({x, y});
    engine.RunFrame(0.016f);
  };
  // The button covers pixels x 420..520, y 890..940.
  tap(425, 935);
  EXPECT_EQ(presses.downs, 1);
  // One tap is 5 pixels left of the button and the next 5 pixels below it, so the count must stay
  // at 1.
  tap(415, 935);
  tap(425, 945);
  EXPECT_EQ(presses.downs, 1);
  tap(515, 895);
  EXPECT_EQ(presses.downs, 2);
}

}  // namespace
