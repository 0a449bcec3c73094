// The SDL renderer on the offscreen driver: pictures pixel for pixel, their
// colour, turns, flips and nine slices, fills, the letterbox, and the cache
// that keeps rasterising out of the frames.
#include "engine/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "tests/sdl/support/Screenshots.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::SpriteDraw;
using engine::sdl::SdlRenderer;
using shots::PixelAt;
using shots::Rgb8;
using shots::RgbaImage;

constexpr Rgb8 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

// The channels are compared one by one with EXPECT, so one wrong colour reports all its channels
// and the test goes on to its next pixel. A tolerance of 0 asks for the exact value. Alpha is not
// looked at.
void ExpectNear(Rgb8 got, Rgb8 want, int tolerance, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

// The viewBox repeats the width and height, so one unit in `body` is one pixel at the picture's
// own size, and a Box of w by h covers it to the edges.
std::string Svg(int w, int h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" + body +
         "</svg>";
}

// `extra` goes into the tag as it is and must be whole attributes, such as fill-opacity="0.5" for
// the half white picture.
std::string Box(int x, int y, int w, int h, const char* fill, const char* extra = "") {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
         "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\" " + extra + "/>";
}

// Fixture for the tests that draw. GoogleTest builds a new one for each test, so each starts with
// its own folder, screen and renderer, and the raster counts below can be given as plain numbers.
// The constructor body writes the pictures after the members exist; that is early enough, because
// a picture's file is first needed when a test prepares, measures or draws it.
class SdlRendererTest : public ::testing::Test {
 protected:
  SdlRendererTest() {
    Write("red.svg", Svg(64, 64, Box(0, 0, 64, 64, "#ff0000")));
    Write("white.svg", Svg(64, 64, Box(0, 0, 64, 64, "#ffffff")));
    Write("halfwhite.svg", Svg(64, 64, Box(0, 0, 64, 64, "#ffffff", "fill-opacity=\"0.5\"")));
    Write("quads.svg", Svg(64, 64,
                           Box(0, 0, 32, 32, "#ff0000") + Box(32, 0, 32, 32, "#00ff00") + Box(0, 32, 32, 32, "#0000ff") +
                               Box(32, 32, 32, 32, "#ffffff")));
    // A quarter of the side is red frame, the middle green.
    Write("frame.svg", Svg(256, 256, Box(0, 0, 256, 256, "#ff0000") + Box(64, 64, 128, 128, "#00ff00")));
    // Twice as wide: a frame of an eighth of its width on every side.
    Write("wideframe.svg", Svg(256, 128, Box(0, 0, 256, 128, "#ff0000") + Box(32, 32, 192, 64, "#00ff00")));
    // The file is there and can be opened, so what fails is reading it as a picture. That is a
    // different case from a missing file.
    Write("garbage.svg", "this is no picture");
  }

  // The stream is a temporary: it closes at the end of the statement, so the text is on disk
  // before anything reads the file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder.path() / name) << text; }

  SdlRenderer& renderer() { return screen.renderer(); }

  // Draws one whole frame and hands back its pixels. The capture has to be asked for before the
  // frame begins, and can be read once EndFrame is through. The result refers to the renderer's
  // own image, so look at it before drawing the next frame.
  const RgbaImage& Frame(const std::function<void(SdlRenderer&)>& draw, Color clear = {0, 0, 0, 1}) {
    renderer().CaptureNextFrame();
    renderer().BeginFrame(clear);
    draw(renderer());
    renderer().EndFrame();
    return renderer().capturedFrame();
  }

  // Fills in the picture and its rectangle and leaves the other fields at their defaults, so a
  // test sets just what it is about. It is static so that lambdas without a capture can call it.
  static SpriteDraw Draw(const char* path, Rect dst) {
    SpriteDraw d;
    d.sprite = engine::InternSprite(path);
    d.dst = dst;
    return d;
  }

  // The order of these three matters: `roots` takes the path of `folder`, so the folder must be
  // built first. They go in reverse order, the screen first and the folder last.
  TempFolder folder;
  shots::ScopedRoots roots{{folder.path()}};
  // The frame is 100 by 100, and until a test resizes the window a coordinate in a draw is the
  // same pixel in the captured image.
  shots::OffscreenScreen screen{{100, 100}};
};

TEST_F(SdlRendererTest, DrawsAPictureIntoItsRectanglePixelForPixel) {
  const RgbaImage& f = Frame([](SdlRenderer& r) { r.DrawSprite(Draw("red.svg", {10, 20, 30, 40})); }, {0, 0, 1, 1});
  // ASSERT rather than EXPECT: with another size the pixel checks below would mean nothing.
  ASSERT_EQ(f.width, 100);
  ASSERT_EQ(f.height, 100);
  // The right and bottom edges are exclusive: 10 + 30 = 40, so column 39 is the last one inside
  // and 40 the first outside; rows run from 20 to 59 in the same way. Tolerance 0 on both sides of
  // the edge rules out any softening there.
  for (auto [x, y] : {std::pair{10, 20}, {39, 20}, {10, 59}, {39, 59}}) ExpectNear(PixelAt(f, x, y), kRed, 0, "inside");
  for (auto [x, y] : {std::pair{9, 20}, {40, 20}, {10, 19}, {10, 60}}) ExpectNear(PixelAt(f, x, y), kBlue, 0, "outside");
  shots::Save(f, "renderer_rectangle");
}

TEST_F(SdlRendererTest, ColourAndAlphaMultiplyThePicture) {
  struct Case {
    const char* name;
    const char* picture;
    Color color;
    Color clear;
    Rgb8 expected;
  };
  // The draw's colour multiplies the picture's, alpha included, and the result is blended over the
  // clear colour. In "both", green is 255 x 0.5 from the picture x 0.5 from the colour, about 64
  // over black. In "faded opaque", half of red and half of the blue behind it give 128 and 127.
  const Case cases[] = {
      {"tinted", "white.svg", {1, 0.5f, 0, 1}, {0, 0, 0, 1}, {255, 128, 0}},
      // An opaque picture made see-through by its colour still blends.
      {"faded opaque", "red.svg", {1, 1, 1, 0.5f}, {0, 0, 1, 1}, {128, 0, 127}},
      {"see-through picture", "halfwhite.svg", {1, 1, 1, 1}, {0, 0, 0, 1}, {128, 128, 128}},
      {"both", "halfwhite.svg", {0, 1, 0, 0.5f}, {0, 0, 0, 1}, {0, 64, 0}},
  };
  for (const Case& c : cases) {
    SpriteDraw d = Draw(c.picture, {0, 0, 50, 50});
    d.color = c.color;
    const RgbaImage& f = Frame([&](SdlRenderer& r) { r.DrawSprite(d); }, c.clear);
    // Two steps either way leave room for rounding where alphas are multiplied and blended.
    ExpectNear(PixelAt(f, 25, 25), c.expected, 2, c.name);
  }
}

// Quadrants red, green / blue, white; flips mirror within the rectangle,
// turns go clockwise about its centre.
TEST_F(SdlRendererTest, FlipsAndTurnsAboutTheCentre) {
  struct Case {
    bool flipX, flipY;
    float rotation;
    Rgb8 topLeft, topRight, bottomLeft, bottomRight;
  };
  // The last case fixes the order, flip first and then turn. Flipped, the picture is green, red /
  // white, blue; a quarter turn clockwise brings the bottom left corner to the top left, which
  // gives white, green / blue, red. Turning first would give red, blue / green, white.
  const Case cases[] = {
      {false, false, 0, kRed, kGreen, kBlue, kWhite},   {true, false, 0, kGreen, kRed, kWhite, kBlue},
      {false, true, 0, kBlue, kWhite, kRed, kGreen},    {false, false, 90, kBlue, kRed, kWhite, kGreen},
      {false, false, 180, kWhite, kBlue, kGreen, kRed}, {true, false, 90, kWhite, kGreen, kBlue, kRed},
  };
  for (const Case& c : cases) {
    // The rectangle is square, so a quarter turn about its centre (50, 50) covers the same pixels
    // and the same four samples serve all cases.
    SpriteDraw d = Draw("quads.svg", {20, 20, 60, 60});
    d.flipX = c.flipX;
    d.flipY = c.flipY;
    d.rotation = c.rotation;
    const RgbaImage& f = Frame([&](SdlRenderer& r) { r.DrawSprite(d); });
    const std::string where = std::string(c.flipX ? "flipX " : "") + (c.flipY ? "flipY " : "") + "turned " +
                              std::to_string(static_cast<int>(c.rotation));
    // 35 and 65 are the middles of the quadrants, 15 pixels from the seams at 50, where scaling 64
    // pixels to 60 may mix neighbouring colours.
    ExpectNear(PixelAt(f, 35, 35), c.topLeft, 8, where + " top left");
    ExpectNear(PixelAt(f, 65, 35), c.topRight, 8, where + " top right");
    ExpectNear(PixelAt(f, 35, 65), c.bottomLeft, 8, where + " bottom left");
    ExpectNear(PixelAt(f, 65, 65), c.bottomRight, 8, where + " bottom right");
  }
}

// Part of a picture is cut from it at the whole picture's scale, not squeezed
// into the rectangle; mirrored, the same part is shown mirrored. A scene
// picture shown in part is prepared whole, so the frame makes nothing.
TEST_F(SdlRendererTest, APartOfAPictureIsCutNotSqueezed) {
  struct Case {
    const char* name;
    Rect source;
    bool flipX;
    Rgb8 left, right;
  };
  // `source` is in fractions of the picture. The last case shows that mirroring happens within the
  // part: the top left quarter stays red, where mirroring the whole picture before the cut would
  // bring in green.
  const Case cases[] = {
      {"top left quarter", {0, 0, 0.5f, 0.5f}, false, kRed, kRed},
      {"top half", {0, 0, 1, 0.5f}, false, kRed, kGreen},
      {"right half of the top", {0.5f, 0, 0.5f, 0.5f}, false, kGreen, kGreen},
      {"mirrored top half", {0, 0, 1, 0.5f}, true, kGreen, kRed},
      {"mirrored top left quarter", {0, 0, 0.5f, 0.5f}, true, kRed, kRed},
  };
  for (const Case& c : cases) {
    // The rectangle shrinks with the part, which keeps the whole picture at 60 pixels: half of it
    // is 30 wide. Were the whole picture squeezed into those 30 pixels, the right sample of the
    // first case would be green, not red.
    SpriteDraw d = Draw("quads.svg", {20, 20, 60 * c.source.width, 60 * c.source.height});
    d.source = c.source;
    d.flipX = c.flipX;
    const RgbaImage& f = Frame([&](SdlRenderer& r) { r.DrawSprite(d); });
    ExpectNear(PixelAt(f, 22, 22), c.left, 8, std::string(c.name) + " left");
    // Three pixels in from the right edge: for a part 30 wide that is 20 + 30 - 3 = 47.
    ExpectNear(PixelAt(f, 20 + static_cast<int>(60 * c.source.width) - 3, 22), c.right, 8, std::string(c.name) + " right");
  }

  // The second half goes through a scene, because there the size to prepare has to be worked out
  // from the object and its uvRect. A wrong size would show up as a raster made or scaled in the
  // frame.
  engine::Engine engine;
  auto& scene = engine.scene();
  scene.CreateObject("camera").AddComponent<engine::Camera>().orthographicSize = 5;
  auto& bar = scene.CreateObject("bar");
  bar.transform().SetLocalScale({6, 2, 1});
  auto& cut = bar.AddComponent<engine::SpriteRenderer>();
  cut.SetSprite({"quads.svg"});
  cut.uvRect = {0, 0, 0.25f, 1};
  screen.Shoot(scene);
  EXPECT_EQ(renderer().lastFrame(), shots::kNothingMade);
}

// The frame keeps its thickness however the rectangle is stretched, also for
// a picture that is not square; only the middle stretches.
TEST_F(SdlRendererTest, NineSlicesKeepTheirFrameThickness) {
  struct Case {
    const char* picture;
    float border;
  };
  // The border is a fraction of the picture's width and holds for all four sides: 0.25 x 256 = 64
  // and 0.125 x 256 = 32 pixels of red, just as the two files are drawn.
  for (const Case c : {Case{"frame.svg", 0.25f}, Case{"wideframe.svg", 0.125f}}) {
    for (const Rect dst : {Rect{5, 10, 90, 30}, Rect{30, 5, 40, 90}}) {
      SpriteDraw d = Draw(c.picture, dst);
      d.sliceBorder = c.border;
      // The frame must come out 8 pixels thick, whatever its thickness in the picture. Plain
      // stretching to 90 wide would make the first frame about 22 pixels thick at the sides, and
      // the green samples 10 pixels in would be red.
      d.slicePixels = 8;
      const RgbaImage& f = Frame([&](SdlRenderer& r) { r.DrawSprite(d); });
      const int x0 = static_cast<int>(dst.x), y0 = static_cast<int>(dst.y);
      // x1 and y1 are the last column and row inside, hence the - 1 here and the + 1 where the
      // size is put into words. For {5, 10, 90, 30} they are 94 and 39.
      const int x1 = x0 + static_cast<int>(dst.width) - 1, y1 = y0 + static_cast<int>(dst.height) - 1;
      const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
      const std::string where = std::string(c.picture) + " in " + std::to_string(x1 - x0 + 1) + "x" +
                                std::to_string(y1 - y0 + 1);
      // Samples 2 pixels in from the middle of each side, and one 5 pixels into the top left
      // corner, all within the 8 pixels of frame.
      for (auto [x, y] : {std::pair{x0 + 2, my}, {x1 - 2, my}, {mx, y0 + 2}, {mx, y1 - 2}, {x0 + 5, y0 + 5}}) {
        ExpectNear(PixelAt(f, x, y), kRed, 8, where + " frame at " + std::to_string(x) + "," + std::to_string(y));
      }
      for (auto [x, y] : {std::pair{x0 + 10, my}, {x1 - 10, my}, {mx, y0 + 10}, {mx, y1 - 10}}) {
        ExpectNear(PixelAt(f, x, y), kGreen, 8, where + " middle at " + std::to_string(x) + "," + std::to_string(y));
      }
      // One pixel beyond the sides must be the exact clear colour, so the slices may not spill
      // over. Both rectangles leave at least 5 columns free for this.
      ExpectNear(PixelAt(f, x0 - 1, my), kBlack, 0, where + " left of it");
      ExpectNear(PixelAt(f, x1 + 1, my), kBlack, 0, where + " right of it");
    }
  }
}

// A frame is cleared first unless an opaque picture hides all of it; what
// the frame before left must never show through.
TEST_F(SdlRendererTest, ClearsUnlessAnOpaquePictureCoversTheWholeFrame) {
  struct Case {
    const char* name;
    const char* picture;
    Color color;
    Rgb8 expected;
  };
  // The expected colours tell a missing clear apart. Half white over the blue clear is (128, 128,
  // 255); over the green left by the frame before it would be (128, 255, 128).
  const Case cases[] = {
      {"opaque backdrop", "red.svg", {1, 1, 1, 1}, kRed},
      {"see-through backdrop", "halfwhite.svg", {1, 1, 1, 1}, {128, 128, 255}},
      {"faded backdrop", "red.svg", {1, 1, 1, 0.5f}, {128, 0, 127}},
  };
  for (const Case& c : cases) {
    // Fills the frame with green first, a colour that none of the expected results would contain
    // if it showed through alone.
    Frame([](SdlRenderer& r) { r.FillRect({0, 0, 100, 100}, {0, 1, 0, 1}); });
    SpriteDraw d = Draw(c.picture, {0, 0, 100, 100});
    d.color = c.color;
    const RgbaImage& f = Frame([&](SdlRenderer& r) { r.DrawSprite(d); }, {0, 0, 1, 1});
    ExpectNear(PixelAt(f, 50, 50), c.expected, 2, c.name);
  }
  Frame([](SdlRenderer& r) { r.FillRect({0, 0, 100, 100}, {0, 1, 0, 1}); });
  // With no draws at all nothing covers the frame, so the clear must still happen.
  ExpectNear(PixelAt(Frame([](SdlRenderer&) {}, {0, 0, 1, 1}), 50, 50), kBlue, 0, "an empty frame");
}

TEST_F(SdlRendererTest, FillsRectanglesBlendedByTheirAlpha) {
  // The frame is cleared to black, so half white comes out as 255 x 0.5, about 128. The opaque
  // square ends at 50 + 10 = 60, which makes 59 its last pixel and 60 the first outside.
  const RgbaImage& f = Frame([](SdlRenderer& r) {
    r.FillRect({10, 10, 20, 20}, {1, 1, 1, 0.5f});
    r.FillRect({50, 50, 10, 10}, {0, 1, 0, 1});
  });
  ExpectNear(PixelAt(f, 15, 15), {128, 128, 128}, 2, "half white");
  ExpectNear(PixelAt(f, 50, 50), kGreen, 0, "opaque corner");
  ExpectNear(PixelAt(f, 59, 59), kGreen, 0, "opaque corner");
  ExpectNear(PixelAt(f, 60, 60), kBlack, 0, "outside");
}

TEST_F(SdlRendererTest, AnUnpreparedSizeIsDrawnScaledUntilItStays) {
  const engine::SpriteId red = engine::InternSprite("red.svg");
  // Asking twice for the same picture and size must leave one raster.
  renderer().Prepare(red, 40, 40);
  renderer().Prepare(red, 40, 40);
  EXPECT_EQ(renderer().rasterCount(), 1u);
  struct Step {
    float side;
    int frames;  // drawn so many frames running; the last one is looked at
    int rasterised, scaled;
  };
  // A passing size is stretched from the smallest raster that covers it, else
  // from the largest of three quarters of it or more; a size that stays a
  // dozen frames gets its own, and one far larger than any is made at once.
  const Step steps[] = {{40, 1, 0, 0}, {30, 1, 0, 1}, {30, 10, 0, 1}, {30, 1, 1, 0}, {30, 1, 0, 0},
                        {35, 1, 0, 1}, {50, 1, 0, 1}, {50, 11, 1, 0}, {50, 1, 0, 0}, {45, 1, 0, 1},
                        {80, 1, 1, 0}, {80, 1, 0, 0}};
  for (const Step& s : steps) {
    // A pointer, because it is set anew by each drawn frame and the checks after the loop need the
    // last one.
    const RgbaImage* f = nullptr;
    for (int i = 0; i < s.frames; ++i) {
      f = &Frame([&](SdlRenderer& r) { r.DrawSprite(Draw("red.svg", {0, 0, s.side, s.side})); });
    }
    EXPECT_EQ(renderer().lastFrame().rasterised, s.rasterised) << s.side;
    EXPECT_EQ(renderer().lastFrame().scaled, s.scaled) << s.side;
    // While a picture is shown stretched the renderer must ask for another frame: a size gets its
    // own raster by being drawn further, so a still screen would otherwise keep the stretched one.
    EXPECT_EQ(renderer().WantsRedraw(), s.scaled > 0) << s.side;
    const int edge = static_cast<int>(s.side) - 1;
    ExpectNear(PixelAt(*f, edge, edge), kRed, 8, "drawn at " + std::to_string(edge));
    // Two past the last pixel, not one, as the edge of a stretched raster may be blended. At 40
    // the samples are 39 and 41.
    ExpectNear(PixelAt(*f, edge + 2, edge + 2), kBlack, 0, "outside " + std::to_string(edge));
  }
  // A picture with no raster at all is made at once.
  Frame([&](SdlRenderer& r) { r.DrawSprite(Draw("white.svg", {0, 0, 20, 20})); });
  EXPECT_EQ(renderer().lastFrame().rasterised, 1);
}

// A figure that breathes, a logo that pops: every size they pass through,
// even one held for a few frames, comes from the rasters there are.
TEST_F(SdlRendererTest, SizesAnAnimationPassesThroughAreNotKept) {
  renderer().Prepare(engine::InternSprite("red.svg"), 40, 40);
  for (int frame = 0; frame < 240; ++frame) {
    // Up and down between 36 and 44 pixels, each size held three frames.
    const int step = frame / 3 % 16;
    // The size climbs from 36 at step 0 to 44 at step 8 and falls to 37 at step 15; a round takes
    // 48 frames, so 240 are five rounds. Size 38 is drawn 30 times in all, but 3 in a row at most,
    // so the count towards a raster of its own must start again when the size changes.
    const float side = static_cast<float>(36 + (step < 8 ? step : 16 - step));
    Frame([&](SdlRenderer& r) { r.DrawSprite(Draw("red.svg", {10, 10, side, side})); });
  }
  EXPECT_EQ(renderer().rasterCount(), 1u);
}

// What frames made for pictures no longer shown goes after a while; what
// the loading prepared stays.
TEST_F(SdlRendererTest, RastersFramesMadeAreLetGoWhenNoLongerDrawn) {
  renderer().Prepare(engine::InternSprite("red.svg"), 40, 40);
  renderer().Prepare(engine::InternSprite("quads.svg"), 30, 30);
  Frame([&](SdlRenderer& r) {
    r.DrawSprite(Draw("white.svg", {0, 0, 20, 20}));
    SpriteDraw panel = Draw("frame.svg", {0, 0, 90, 60});
    panel.sliceBorder = 0.25f;
    panel.slicePixels = 10;
    r.DrawSprite(panel);
  });
  // The two prepared ones, the white picture and the sliced panel, which adds one.
  EXPECT_EQ(renderer().rasterCount(), 4u);
  // These frames are not captured, since no pixel is looked at. The red picture is drawn in all of
  // them, the other prepared one in none, so its staying cannot come from use.
  for (int frame = 0; frame < 1000; ++frame) {
    renderer().BeginFrame({0, 0, 0, 1});
    renderer().DrawSprite(Draw("red.svg", {0, 0, 40, 40}));
    renderer().EndFrame();
  }
  EXPECT_EQ(renderer().rasterCount(), 2u) << "the prepared rasters";
  // The count alone does not say which rasters are left; drawing the unused prepared picture
  // without making anything does.
  Frame([&](SdlRenderer& r) { r.DrawSprite(Draw("quads.svg", {0, 0, 30, 30})); });
  EXPECT_EQ(renderer().lastFrame(), shots::kNothingMade);
}

// Pictures prepared on the worker come back as textures by the time
// preparing is finished; one that cannot be read is named then.
TEST_F(SdlRendererTest, PicturesPreparedInTheBackgroundAreReadyWhenPreparingFinishes) {
  // This has to come before the Prepare calls it is meant for.
  renderer().PrepareInBackground();
  // The second round asks again for pictures that may still be in the making; the count of 2 below
  // shows that they are not made twice.
  for (int i = 0; i < 2; ++i) {
    renderer().Prepare(engine::InternSprite("red.svg"), 40, 40);
    renderer().Prepare(engine::InternSprite("quads.svg"), 30, 30);
  }
  renderer().FinishPreparing();
  EXPECT_EQ(renderer().rasterCount(), 2u);
  const RgbaImage& f = Frame([&](SdlRenderer& r) {
    r.DrawSprite(Draw("red.svg", {0, 0, 40, 40}));
    r.DrawSprite(Draw("quads.svg", {50, 50, 30, 30}));
  });
  EXPECT_EQ(renderer().lastFrame(), shots::kNothingMade);
  ExpectNear(PixelAt(f, 20, 20), kRed, 0, "the red square");
  // The quads cover 50 to 79 both ways, so the bottom left quarter is x 50 to 64 and y 65 to 79,
  // and (55, 75) lies well inside it.
  ExpectNear(PixelAt(f, 55, 75), kBlue, 0, "the quads' blue quarter");

  // Outside the try on purpose: in the background Prepare must not throw for a bad picture, the
  // error waits for FinishPreparing.
  renderer().Prepare(engine::InternSprite("garbage.svg"), 20, 20);
  try {
    renderer().FinishPreparing();
    ADD_FAILURE() << "a picture that is none was prepared";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("garbage.svg"), std::string::npos) << e.what();
  }
}

TEST_F(SdlRendererTest, AMissingOrUnreadablePictureNamesItsFile) {
  // Without PrepareInBackground the error comes out of Prepare itself. The message must hold the
  // path as it was asked for, both for a file that is missing and for one that is no picture.
  for (const char* path : {"nowhere/missing.svg", "garbage.svg"}) {
    try {
      renderer().Prepare(engine::InternSprite(path), 32, 32);
      ADD_FAILURE() << path << " prepared";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(renderer().SpriteAspect(engine::InternSprite("nowhere/missing.svg")), std::runtime_error);
  // The aspect is width over height, 256 / 128 = 2, and is to be had without preparing the picture
  // first.
  EXPECT_FLOAT_EQ(renderer().SpriteAspect(engine::InternSprite("wideframe.svg")), 2.0f);
}

// A frame of every kind of draw: after the loading's Prepare the first frame
// rasterises nothing, and a second identical frame makes nothing at all.
TEST_F(SdlRendererTest, PreparedFramesDrawOnlyWhatIsCached) {
  engine::Engine engine;
  auto& scene = engine.scene();
  auto& cam = scene.CreateObject("camera");
  cam.AddComponent<engine::Camera>().orthographicSize = 5;
  // Puts a picture into the world and returns its component, so that the caller can still change
  // it, as the half-transparent red one does.
  auto picture = [&](const char* path, engine::Vec3 at, engine::Vec3 scale, float turn) -> engine::SpriteRenderer& {
    auto& o = scene.CreateObject(path);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    o.transform().SetLocalRotation(turn);
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.SetSprite({path});
    return s;
  };
  picture("quads.svg", {-2, 2, 0}, {1.5f, 1, 1}, 0);
  // The negative x scale mirrors this one, and it is turned as well.
  picture("quads.svg", {2, 2, 0}, {-1, 1, 1}, 30);
  picture("red.svg", {0, 0, 0}, {2.3f, 0.7f, 1}, 0).color = {1, 1, 1, 0.5f};
  auto& hud = scene.CreateObject("hud");
  hud.AddComponent<engine::Canvas>();
  hud.AddComponent<engine::CanvasScaler>().referenceResolution = {100, 100};
  // The same for the canvas. The box of 37 by 23 has the shape of neither picture, so it makes a
  // difference for the 2 to 1 picture that it keeps its aspect.
  auto image = [&](const char* path, engine::Vec2 at) -> engine::UIImage& {
    auto& o = scene.CreateObject(path, &hud);
    auto& r = o.AddComponent<engine::UIRect>();
    r.anchoredPosition = at;
    r.sizeDelta = {37, 23};
    auto& img = o.AddComponent<engine::UIImage>();
    img.SetSprite({path});
    return img;
  };
  image("wideframe.svg", {-25, -30}).preserveAspect = true;
  auto& sliced = image("frame.svg", {25, -30});
  sliced.sliceBorder = 0.25f;
  sliced.sliceSize = 6;
  auto& label = scene.CreateObject("label", &hud);
  label.AddComponent<engine::UIRect>().sizeDelta = {90, 20};
  auto& text = label.AddComponent<engine::UIText>();
  text.SetText("Ход <size=14>12</size>");
  text.fontSize = 10;
  label.AddComponent<engine::Outline>();

  shots::Save(screen.Shoot(scene), "renderer_prepared_scene");
  // Three pictures in the world, two images and the label; the outline belongs to the label's draw
  // and does not count by itself.
  EXPECT_EQ(screen.sceneRenderer().stats().drawn, 6);
  EXPECT_EQ(renderer().lastFrame().rasterised, 0);
  EXPECT_EQ(renderer().lastFrame().scaled, 0);
  // Preparing covers the pictures, not the texts: their runs are made by the first frame that
  // draws them.
  EXPECT_GT(renderer().lastFrame().textRuns, 0);
  // Kept from after the first frame, to show below that the second one adds nothing to either
  // cache and drops nothing.
  const std::size_t rasters = renderer().rasterCount(), runs = renderer().glyphRunCount();

  // One mirrored and one composed picture are still made in the first frame, though nothing is
  // rasterised for them. That is why kNothingMade is expected from the second frame on.
  EXPECT_EQ(renderer().lastFrame().mirrored, 1);
  EXPECT_EQ(renderer().lastFrame().composed, 1);

  screen.Draw(scene);
  EXPECT_EQ(renderer().lastFrame(), shots::kNothingMade);
  EXPECT_EQ(renderer().rasterCount(), rasters);
  EXPECT_EQ(renderer().glyphRunCount(), runs);
}

TEST(Letterbox, FitsTheFrameCentredBetweenBars) {
  struct Case {
    engine::ScreenSize output;
    engine::sdl::Letterbox expected;
  };
  // The scale is the smaller of the two ratios, and the bars share what is left, rounded to whole
  // pixels. For 181 x 320 it is min(2.01, 2) = 2, leaving 1 pixel of width, and half of that
  // rounds to 1. For 100 x 400 it is 100 / 90; the frame is 177.8 high and the bar 111.1, so 111.
  const Case cases[] = {
      {{90, 160}, {1, 0, 0}},     {{180, 160}, {1, 45, 0}},  {{45, 80}, {0.5f, 0, 0}},
      {{90, 200}, {1, 0, 20}},    {{181, 320}, {2, 1, 0}},   {{100, 400}, {100.0f / 90, 0, 111}},
  };
  for (const Case& c : cases) {
    const auto box = engine::sdl::Letterbox::Fit({90, 160}, c.output);
    EXPECT_FLOAT_EQ(box.scale, c.expected.scale) << c.output.width << "x" << c.output.height;
    EXPECT_FLOAT_EQ(box.x, c.expected.x) << c.output.width << "x" << c.output.height;
    EXPECT_FLOAT_EQ(box.y, c.expected.y) << c.output.width << "x" << c.output.height;
    // There and back: the frame's point (30, 40) is put into the window by scale and offset, and
    // ToLogical must undo it. In 180 x 160 that is (75, 40) and back to (30, 40).
    const engine::Vec2 back = box.ToLogical({box.x + 30 * box.scale, box.y + 40 * box.scale});
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.y, 40, 1e-3);
  }
}

// After a resize the frame keeps its size and is scaled between black bars.
TEST_F(SdlRendererTest, AResizedWindowShowsTheFrameLetterboxed) {
  // The frame of 100 by 100 fits at scale 1, which leaves bars 50 wide on the left and right:
  // columns 0 to 49 and 150 to 199.
  screen.window().SetWindowSize({200, 100});
  const RgbaImage& f = Frame([](SdlRenderer& r) { r.DrawSprite(Draw("red.svg", {0, 0, 10, 10})); }, {0, 0, 1, 1});
  // Two sizes are at play: OutputSize stays that of the frame, which drawing code works in, while
  // the captured image has the size of the window.
  EXPECT_EQ(renderer().OutputSize(), (engine::ScreenSize{100, 100}));
  ASSERT_EQ(f.width, 200);
  ExpectNear(PixelAt(f, 49, 50), kBlack, 0, "left bar");
  ExpectNear(PixelAt(f, 150, 50), kBlack, 0, "right bar");
  // The picture's column 0 now lies at 50 and its last at 59, so 60 is the first column of the
  // blue background. Rows do not move, as there are no bars above or below.
  ExpectNear(PixelAt(f, 50, 5), kRed, 0, "the picture, moved with the frame");
  ExpectNear(PixelAt(f, 60, 50), kBlue, 0, "the frame's own background");

  screen.window().SetWindowSize({200, 200});
  const RgbaImage& big = Frame([](SdlRenderer& r) { r.DrawSprite(Draw("red.svg", {0, 0, 10, 10})); }, {0, 0, 1, 1});
  // At scale 2 the picture of 10 covers 20 pixels, so 19 is its last. Pixel 20 is left out and the
  // tolerance is wider, as scaling may soften the edge.
  ExpectNear(PixelAt(big, 19, 19), kRed, 8, "scaled twice as large");
  ExpectNear(PixelAt(big, 21, 21), kBlue, 8, "scaled twice as large");
}

}  // namespace
