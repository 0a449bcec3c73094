/*
 * Renders small scenes into a NullRenderer, which keeps the draws of a frame as a list, and
 * compares that list with the expected order, rectangles, colours and text layouts. The fixture
 * holds one scene with a camera and has helpers that add sprites, canvases and images; Frame and
 * Paths render it and hand back the result. Tests that need an untouched scene for each case build
 * a separate engine. Besides the plain Render, the tests cover RenderChanged, which skips a frame
 * equal to the last one, and Prepare, which asks for pictures ahead of drawing.
 */
#include "engine/SceneRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"

namespace {

using Draw = engine::NullRenderer::Draw;

// A 1000 by 1000 screen over a camera at the origin showing 10 by 10 world
// units: 100 pixels a unit, the world's origin at pixel (500, 500).
class SceneRendererTest : public ::testing::Test {
 protected:
  SceneRendererTest() {
    auto& cam = scene.CreateObject("camera");
    // Canvas depths count from here: a canvas at distance 8 lies at z -10 + 8 = -2.
    cam.transform().SetLocalPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
  }

  // The path doubles as the object's name. The size stays at its default of 1 by 1 unit, which is
  // 100 by 100 pixels here.
  engine::SpriteRenderer& Sprite(const std::string& path, engine::Vec3 at, engine::GameObject* parent = nullptr) {
    auto& obj = scene.CreateObject(path, parent);
    obj.transform().SetLocalPosition(at);
    auto& s = obj.AddComponent<engine::SpriteRenderer>();
    s.SetSprite({path});
    return s;
  }
  engine::Canvas& MakeCanvas(int order, float distance) {
    auto& obj = scene.CreateObject("canvas");
    auto& c = obj.AddComponent<engine::Canvas>();
    c.sortingOrder = order;
    c.planeDistance = distance;
    auto& scaler = obj.AddComponent<engine::CanvasScaler>();
    // Equal to the size of the output, so one canvas unit is one pixel.
    scaler.referenceResolution = {1000, 1000};
    return c;
  }
  // `at` is measured from the centre of the canvas: a 400 by 200 image at {0, 0} covers the pixels
  // from (300, 400) to (700, 600).
  engine::UIImage& Image(const std::string& path, engine::Canvas& c, engine::Vec2 at, engine::Vec2 size) {
    auto& obj = scene.CreateObject(path, &c.gameObject());
    auto& r = obj.AddComponent<engine::UIRect>();
    r.anchoredPosition = at;
    r.sizeDelta = size;
    auto& image = obj.AddComponent<engine::UIImage>();
    image.SetSprite({path});
    return image;
  }

  // Returns the list that `out` holds, not a copy. Read it, and the draws in it, before the next
  // frame is rendered.
  const std::vector<Draw>& Frame() {
    renderer.Render(scene, out);
    return out.draws();
  }
  // Copies the paths into strings of their own, so the result stays valid when another frame
  // replaces the list.
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const Draw& d : Frame()) paths.emplace_back(d.path());
    return paths;
  }

  engine::Engine engine;
  // Refers into `engine`, which therefore has to be declared first.
  engine::Scene& scene = engine.scene();
  engine::Camera* camera = nullptr;
  engine::NullRenderer out{{1000, 1000}};
  engine::SceneRenderer renderer;
};

TEST_F(SceneRendererTest, OrderIsSortingOrderThenFarFirstThenHierarchy) {
  Sprite("front", {0, 0, -1});
  auto& board = scene.CreateObject("board");
  Sprite("cell", {0, 0, 0}, &board);
  Sprite("cellFrame", {0, 0, 0}, &board);  // same depth: after the earlier sibling
  Sprite("far", {0, 0, 5});
  // The nearest z of all, even behind the camera at -10, yet the lower sorting order puts it first
  // and it is still drawn.
  Sprite("dragged", {0, 0, -50}).sortingOrder = -1;
  Sprite("overlay", {0, 0, 3}).sortingOrder = 2;
  // The canvas's graphics take its order and its own depth, whatever theirs.
  engine::Canvas& hud = MakeCanvas(1, 8);  // z -2
  Image("hudBack", hud, {}, {10, 10});
  // Its own z of 40 must not send it behind `hudBack`; within a canvas the hierarchy decides.
  Image("hudFront", hud, {}, {10, 10}).transform().SetLocalPosition({0, 0, 40});
  engine::Canvas& under = MakeCanvas(0, 20);  // z 10: behind every world sprite
  Image("backdrop", under, {}, {10, 10});
  // Order -1 holds `dragged`. Order 0 runs from far to near: `backdrop` at z 10, `far` at 5, the
  // two cells at 0, `front` at -1. Order 1 is the hud and order 2 is `overlay`, although its z of
  // 3 is farther than the hud's -2.
  EXPECT_EQ(Paths(), (std::vector<std::string>{"dragged", "backdrop", "far", "cell", "cellFrame", "front", "hudBack",
                                               "hudFront", "overlay"}));
}

TEST_F(SceneRendererTest, OnlyLiveVisibleGraphicsOnTheScreenAreDrawn) {
  Sprite("shown", {0, 0, 0});
  auto& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  Sprite("underHidden", {0, 0, 0}, &hidden);
  Sprite("disabled", {0, 0, 0}).SetEnabled(false);
  Sprite("clear", {0, 0, 0}).color.a = 0;
  Sprite("", {0, 0, 0});                 // no picture
  Sprite("offRight", {5.6f, 0, 0});      // 1 by 1, its left edge beyond x 5
  // Its left edge is at 5.4 - 0.5 = 4.9, just inside the right border at 5; the sprite above
  // starts at 5.1.
  Sprite("edge", {5.4f, 0, 0});          // half on the screen
  Sprite("flat", {0, 0, 0}).size = {1, 0};
  engine::Canvas& off = MakeCanvas(0, 1);
  Image("onOffCanvas", off, {}, {10, 10});
  // Turns off the canvas component and not its object, which is enough to take the image out of
  // the frame.
  off.SetEnabled(false);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"shown", "edge"}));
  // Nine graphics were added besides the camera. Two are drawn and two counted as culled, so the
  // other five are left out before either count.
  EXPECT_EQ(renderer.stats().drawn, 2);
  EXPECT_EQ(renderer.stats().culled, 2);
}

TEST_F(SceneRendererTest, SpritesArePlacedTurnedAndMirroredThroughTheCamera) {
  struct Case {
    const char* what;
    void (*setup)(engine::SpriteRenderer&, engine::GameObject& parent);
    // The rectangle before the turn, so a sprite turned by a quarter keeps its 200 by 100.
    engine::Rect dst;
    // In degrees, with the sign reversed from the world's: screen y runs down, so a turn of 90
    // comes out as -90.
    float rotation;
    bool flipX, flipY;
  };
  // In the plain case the centre (1.5, 2) falls on pixel (650, 300), and 2 by 1 units are 200 by
  // 100 pixels, so the corner is (550, 250). Turning the parent by 90 moves the centre to (-2,
  // 1.5), pixel (300, 350), corner (200, 300). Halving the parent's scale moves it to (0.75, 1),
  // pixel (575, 400), and halves the size, corner (525, 375).
  const Case cases[] = {
      {"plain", [](auto&, auto&) {}, {550, 250, 200, 100}, 0, false, false},
      {"bottom-left pivot", [](auto& s, auto&) { s.pivot = {0, 0}; }, {650, 200, 200, 100}, 0, false, false},
      {"mirrored figure", [](auto& s, auto&) { s.transform().SetLocalScale({-1, 1, 1}); }, {550, 250, 200, 100}, 0,
       true, false},
      {"mirrored and flipped back", [](auto& s, auto&) {
         // Two mirrorings cancel: the negative scale and flipX together must give a draw that is
         // not flipped.
         s.transform().SetLocalScale({-1, 1, 1});
         s.flipX = true;
       },
       {550, 250, 200, 100}, 0, false, false},
      {"upside down", [](auto& s, auto&) { s.transform().SetLocalScale({1, -2, 1}); }, {550, 200, 200, 200}, 0,
       false, true},
      {"turned a quarter", [](auto& s, auto&) { s.transform().SetLocalRotation(90); }, {550, 250, 200, 100}, -90,
       false, false},
      // The parent turns the sprite about the parent's origin.
      {"turned with its parent", [](auto&, auto& p) { p.transform().SetLocalRotation(90); }, {200, 300, 200, 100},
       -90, false, false},
      {"scaled by its parent", [](auto&, auto& p) { p.transform().SetLocalScale({0.5f, 0.5f, 1}); },
       {525, 375, 100, 50}, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each case, since `setup` changes the sprite or its parent and nothing of
    // that may carry over.
    engine::Engine fresh;
    auto& cam = fresh.scene().CreateObject("camera").AddComponent<engine::Camera>();
    cam.orthographicSize = 5;
    auto& parent = fresh.scene().CreateObject("parent");
    auto& obj = fresh.scene().CreateObject("sprite", &parent);
    obj.transform().SetLocalPosition({1.5f, 2, 0});
    auto& s = obj.AddComponent<engine::SpriteRenderer>();
    s.SetSprite({"unit"});
    s.size = {2, 1};
    // Runs after position and size are set, so a case overrides only what it names.
    c.setup(s, parent);
    renderer.Render(fresh.scene(), out);
    ASSERT_EQ(out.draws().size(), 1u);
    const engine::SpriteDraw& d = out.SpriteOf(out.draws()[0]);
    // Compared with a tolerance because turning by an angle leaves small rounding errors in the
    // position.
    EXPECT_NEAR(d.dst.x, c.dst.x, 1e-3f);
    EXPECT_NEAR(d.dst.y, c.dst.y, 1e-3f);
    EXPECT_NEAR(d.dst.width, c.dst.width, 1e-3f);
    EXPECT_NEAR(d.dst.height, c.dst.height, 1e-3f);
    EXPECT_NEAR(d.rotation, c.rotation, 1e-3f);
    EXPECT_EQ(d.flipX, c.flipX);
    EXPECT_EQ(d.flipY, c.flipY);
  }
}

TEST_F(SceneRendererTest, ImagesSliceKeepTheirAspectOrFillTheirRectangle) {
  engine::Canvas& c = MakeCanvas(0, 1);  // one canvas unit a pixel
  auto& panel = Image("panel", c, {0, 0}, {400, 200});
  panel.sliceBorder = 0.25f;
  panel.sliceSize = 30;
  auto& thin = Image("panel", c, {0, 300}, {400, 40});
  thin.sliceBorder = 0.25f;
  thin.sliceSize = 30;  // no thicker than half the bar
  auto& icon = Image("wide", c, {-300, 0}, {100, 100});
  icon.preserveAspect = true;
  // Width over height, told to the renderer before the frame so that the icon's shape can be
  // worked out.
  out.SetAspect("wide", 2);
  auto& fade = Image("", c, {0, 0}, {1000, 1000});
  fade.color = {0, 0, 0, 0.25f};

  const auto& draws = Frame();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_FLOAT_EQ(out.SpriteOf(draws[0]).sliceBorder, 0.25f);
  EXPECT_FLOAT_EQ(out.SpriteOf(draws[0]).slicePixels, 30);
  EXPECT_EQ(draws[0].rect, (engine::Rect{300, 400, 400, 200}));
  // The bar is 40 pixels high, so the border of 30 it asks for is cut to 20; otherwise the upper
  // and lower borders would overlap.
  EXPECT_FLOAT_EQ(out.SpriteOf(draws[1]).slicePixels, 20);
  // The icon's square is centred on pixel (200, 500). At twice as wide as high it keeps the width
  // of 100, takes a height of 50 and stays centred, so y is 500 - 25 = 475.
  EXPECT_EQ(draws[2].rect, (engine::Rect{150, 475, 100, 50}));
  EXPECT_EQ(draws[3].kind, Draw::Kind::Fill);
  EXPECT_EQ(draws[3].rect, (engine::Rect{0, 0, 1000, 1000}));
  EXPECT_FLOAT_EQ(draws[3].color.a, 0.25f);
}

TEST_F(SceneRendererTest, TextsAreLaidOutOnceAndDrawnWithTheirOutline) {
  engine::Canvas& c = MakeCanvas(0, 1);
  auto& obj = scene.CreateObject("label", &c.gameObject());
  auto& rect = obj.AddComponent<engine::UIRect>();
  rect.sizeDelta = {200, 100};
  auto& text = obj.AddComponent<engine::UIText>();
  text.SetText("<size=40>Hi</size> there");
  text.fontSize = 20;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.color = {1, 1, 0, 1};
  auto& outline = obj.AddComponent<engine::Outline>();
  // World y runs up, so -2 here is an offset of +2 on the screen, as checked below.
  outline.effectDistance = {2, -2};

  const auto& draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  const engine::TextDraw& d = out.TextOf(draws[0]);
  EXPECT_EQ(engine::NullRenderer::VisibleText(d), "Hi there");
  // The top left corner of the 200 by 100 rectangle around (500, 500). It does not move with the
  // alignment.
  EXPECT_EQ(d.origin, (engine::Vec2{400, 450}));
  EXPECT_EQ(d.color, (engine::Color{1, 1, 0, 1}));
  EXPECT_TRUE(d.outline);
  EXPECT_EQ(d.outlineOffset, (engine::Vec2{2, 2}));
  // The tag splits the text into two runs, "Hi" at 40 and " there" at the component's own size.
  ASSERT_EQ(d.layout->runs.size(), 2u);
  EXPECT_EQ(d.layout->runs[0].pixelSize, 40);

  for (int i = 0; i < 3; ++i) Frame();
  text.SetText("<size=40>Hi</size> there");
  Frame();
  // Five frames and an equal text set again have needed one layout. Setting the same string must
  // not count as a change.
  EXPECT_EQ(text.layoutCount(), 1u);
  text.SetText("Bye");
  EXPECT_EQ(engine::NullRenderer::VisibleText(out.TextOf(Frame()[0])), "Bye");
  text.fontSize = 30;
  Frame();
  // The new text and the new font size cost one layout each on top of the first.
  EXPECT_EQ(text.layoutCount(), 3u);

  outline.SetEnabled(false);
  EXPECT_FALSE(out.TextOf(Frame()[0]).outline);
  // A text that is fully transparent leaves the list altogether.
  text.color.a = 0;
  EXPECT_TRUE(Frame().empty());
}

TEST_F(SceneRendererTest, TheFrameIsClearedToTheCamerasBackground) {
  camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  Frame();
  EXPECT_EQ(out.clearColor(), camera->backgroundColor);
  EXPECT_EQ(out.frames(), 1);
}

// Asks for the next frame whatever it holds, as a backend does while it
// draws a picture stretched from a raster of another size.
class RedrawingRenderer : public engine::NullRenderer {
 public:
  using NullRenderer::NullRenderer;
  bool WantsRedraw() const override { return wants; }
  bool wants = false;
};

// A frame like the last one presented is not drawn again; any change that
// shows is. The change is made between two frames of the same scene.
TEST_F(SceneRendererTest, AFrameLikeTheLastOnePresentedIsNotDrawnAgain) {
  // The parts that a case may change. The drawer and the renderer are among them because some
  // changes are made there and not in the scene.
  struct Scene {
    engine::SpriteRenderer* sprite;
    engine::UIText* text;
    engine::UIImage* fill;
    engine::Camera* camera;
    engine::SceneRenderer* drawer;
    RedrawingRenderer* out;
  };
  struct Case {
    const char* what;
    void (*change)(Scene&);
    // Whether the frame after the change must be drawn; false for changes that leave the picture
    // as it was.
    bool drawn;
  };
  const Case cases[] = {
      {"nothing", [](Scene&) {}, false},
      {"the same text set again", [](Scene& s) { s.text->SetText("12"); }, false},
      {"the same position set again", [](Scene& s) { s.sprite->transform().SetLocalPosition({0, 0, 0}); }, false},
      {"a sprite a hair to the right", [](Scene& s) { s.sprite->transform().SetLocalPosition({0.001f, 0, 0}); }, true},
      {"a sprite turned", [](Scene& s) { s.sprite->transform().SetLocalRotation(1); }, true},
      {"a sprite mirrored", [](Scene& s) { s.sprite->flipX = true; }, true},
      {"another picture", [](Scene& s) { s.sprite->SetSprite({"other"}); }, true},
      {"a sprite fading", [](Scene& s) { s.sprite->color.a = 0.99f; }, true},
      {"a sprite hidden", [](Scene& s) { s.sprite->gameObject().SetActive(false); }, true},
      // The same string object holds the new digits, in a layout of the same shape.
      {"a text's digits", [](Scene& s) { s.text->SetText("13"); }, true},
      {"a text's size", [](Scene& s) { s.text->fontSize = 31; }, true},
      {"a text's colour", [](Scene& s) { s.text->color.g = 0.5f; }, true},
      {"a text's outline", [](Scene& s) { s.text->GetComponent<engine::Outline>()->effectDistance = {2, -1}; }, true},
      {"a fade's alpha", [](Scene& s) { s.fill->color.a = 0.5f; }, true},
      {"the background", [](Scene& s) { s.camera->backgroundColor = {0, 0, 1, 1}; }, true},
      {"the screen's size", [](Scene& s) { s.out->SetOutputSize({1000, 900}); }, true},
      {"the window exposed", [](Scene& s) { s.drawer->Invalidate(); }, true},
      {"the backend asking", [](Scene& s) { s.out->wants = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so every change is measured against the same two starting frames.
    engine::Engine fresh;
    engine::Scene& sc = fresh.scene();
    auto& cam = sc.CreateObject("camera").AddComponent<engine::Camera>();
    cam.orthographicSize = 5;
    auto& s = sc.CreateObject("unit").AddComponent<engine::SpriteRenderer>();
    s.SetSprite({"unit"});
    auto& canvasObj = sc.CreateObject("canvas");
    canvasObj.AddComponent<engine::Canvas>().planeDistance = 1;
    canvasObj.AddComponent<engine::CanvasScaler>().referenceResolution = {1000, 1000};
    auto& label = sc.CreateObject("label", &canvasObj);
    label.AddComponent<engine::UIRect>().sizeDelta = {200, 100};
    auto& text = label.AddComponent<engine::UIText>();
    text.SetText("12");
    // Has to be there from the start, because the outline case fetches it with GetComponent and
    // uses it unchecked.
    label.AddComponent<engine::Outline>();
    auto& veil = sc.CreateObject("veil", &canvasObj);
    veil.AddComponent<engine::UIRect>().sizeDelta = {1000, 1000};
    auto& fill = veil.AddComponent<engine::UIImage>();
    fill.color = {0, 0, 0, 0.25f};

    RedrawingRenderer screen({1000, 1000});
    engine::SceneRenderer drawer;
    Scene parts{&s, &text, &fill, &cam, &drawer, &screen};
    // Nothing has been presented yet, so the first call has to draw; the second finds the same
    // frame and must not.
    EXPECT_TRUE(drawer.RenderChanged(sc, screen)) << "the first frame";
    EXPECT_FALSE(drawer.RenderChanged(sc, screen)) << "the same frame";
    const std::size_t shown = screen.draws().size();
    c.change(parts);
    EXPECT_EQ(drawer.RenderChanged(sc, screen), c.drawn);
    // The first frame counts as one, and a second is counted only if the change was drawn.
    EXPECT_EQ(screen.frames(), c.drawn ? 2 : 1);
    if (!c.drawn) {
      EXPECT_EQ(screen.draws().size(), shown) << "the last frame's list stays";
    }
  }
  // A frame shown on one backend is new to another.
  engine::SceneRenderer drawer;
  Sprite("unit", {0, 0, 0});
  engine::NullRenderer other({1000, 1000});
  // Drawer and scene are the same in both calls and only the target differs, so what was last
  // presented must be remembered together with its renderer.
  EXPECT_TRUE(drawer.RenderChanged(scene, out));
  EXPECT_TRUE(drawer.RenderChanged(scene, other));
}

TEST_F(SceneRendererTest, PrepareAsksForEveryPictureAtItsSizeOnce) {
  Sprite("unit", {0, 0, 0});
  Sprite("unit", {1, 0, 0});  // the same raster
  auto& big = Sprite("unit", {2, 0, 0});
  // The same picture at 200 by 200 pixels is a raster of its own, unlike the sprite above, which
  // differs only in position.
  big.size = {2, 2};
  auto& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  // Hidden through its parent and disabled as well, yet still asked for: Prepare also covers what
  // is not showing now.
  Sprite("bonus", {0, 0, 0}, &hidden).SetEnabled(false);
  engine::Canvas& c = MakeCanvas(0, 1);
  auto& panel = Image("panel", c, {}, {400, 200});
  panel.sliceBorder = 0.25f;
  panel.sliceSize = 30;
  c.gameObject().SetActive(false);

  // No frame is rendered beforehand, so Prepare has to work out the sizes itself.
  renderer.Prepare(scene, out);
  std::vector<std::string> asked;
  for (const auto& p : out.prepared()) {
    asked.push_back(std::string(p.path) + " " + std::to_string(p.width) + "x" + std::to_string(p.height));
  }
  // Sorted so that the check does not depend on the order in which the pictures are asked for.
  std::sort(asked.begin(), asked.end());
  // Five graphics give four requests. The sliced panel is asked for by its border and not by its
  // 400 by 200 rectangle: a quarter of the picture must be 30 pixels, so its side is 30 / 0.25 =
  // 120.
  EXPECT_EQ(asked, (std::vector<std::string>{"bonus 100x100", "panel 120x120", "unit 100x100", "unit 200x200"}));
}

}  // namespace
