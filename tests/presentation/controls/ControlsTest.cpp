/*
 * Drives small on-screen controls (fades, buttons, a check box, a pulsing highlight, progress bars
 * and difficulty skulls) in an engine with simulated time. A test builds its objects, changes a
 * control by a call or a finger, advances the clock and reads the colours, positions or counters
 * that result. ControlsTest holds the engine, its camera and the finger; FadeTest adds a group of
 * graphics, and BarTest makes bars with a fill. Timed checks allow a tolerance or a few frames of
 * slack, because fades and glides move in frame steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "presentation/controls/CheckBox.h"
#include "presentation/controls/DifSkulls.h"
#include "presentation/controls/ProgressBarView.h"
#include "presentation/controls/Shining.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "tests/support/SimPointer.h"

namespace {

// The fade tests look a few frames before and after the one-second mark, so rounding in the summed
// frame times can't decide the result.
constexpr float kFrame = 1.0f / 60;

class ControlsTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the scene can already be used here and in the
  // derived fixtures.
  ControlsTest() { scene().CreateObject("Camera").AddComponent<engine::Camera>(); }

  engine::Scene& scene() { return engine.scene(); }
  engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
    return scene().CreateObject(name, parent);
  }
  // Depth is an argument of its own and at.z is dropped. A smaller z lies nearer to the finger,
  // which is how the cover test puts one button over another.
  template <class B>
  B& ButtonAt(engine::Vec3 at, float z = 0) {
    auto& obj = Object("Button");
    obj.transform().SetLocalPosition({at.x, at.y, z});
    obj.AddComponent<engine::BoxCollider2D>();
    auto& b = obj.AddComponent<B>();
    b._image = &obj.AddComponent<engine::UIImage>();
    return b;
  }

  // Declared before the finger, which is constructed from it, and therefore destroyed after it.
  engine::Engine engine;
  SimPointer finger{engine};
};

// ---- the fade ----

class FadeTest : public ControlsTest {
 protected:
  // Builds one graphic for each case the fade tells apart, among them a sprite on an inactive
  // child and two pictures on the excluded layer. Those two start at 0.7 and 0.4, values that a
  // finished fade, ending at 0 or 1, could not leave by chance.
  FadeTest() {
    auto& root = Object("Group");
    fade = &root.AddComponent<SmoothlyShowControl>();
    auto& textObject = Object("Text", &root);
    text = &textObject.AddComponent<engine::UIText>();
    outline = &textObject.AddComponent<engine::Outline>();
    auto& buttonObject = Object("Button", &root);
    button = &buttonObject.AddComponent<engine::UIImage>();
    buttonObject.AddComponent<engine::UIButton>().targetGraphic = button;
    auto& hidden = Object("Hidden", &root);
    hidden.SetActive(false);
    sprite = &hidden.AddComponent<engine::SpriteRenderer>();
    auto& keptObject = Object("Kept", &root);
    keptObject.layer = kKeptLayer;
    kept = &keptObject.AddComponent<engine::SpriteRenderer>();
    kept->color.a = 0.7f;
    auto& keptImageObject = Object("KeptImage", &root);
    keptImageObject.layer = kKeptLayer;
    keptImage = &keptImageObject.AddComponent<engine::UIImage>();
    keptImage->color.a = 0.4f;
    fade->layersExclude = {kKeptLayer};
    // Comes last, when the children it gathers exist.
    fade->Initialize();
  }

  static constexpr int kKeptLayer = 5;
  SmoothlyShowControl* fade = nullptr;
  engine::UIText* text = nullptr;
  engine::Outline* outline = nullptr;
  engine::UIImage* button = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::SpriteRenderer* kept = nullptr;
  engine::UIImage* keptImage = nullptr;
};

TEST_F(FadeTest, InitializeCollectsInactiveGraphicsToo) {
  EXPECT_EQ(fade->texts.size(), 1u);
  EXPECT_EQ(fade->outlines.size(), 1u);
  EXPECT_EQ(fade->buttons.size(), 1u);
  EXPECT_EQ(fade->images.size(), 2u);  // the hidden sprite included
  // The button's picture and the excluded image. Excluded layers are collected like the others;
  // the exclusion only takes effect while fading.
  EXPECT_EQ(fade->iImages.size(), 2u);
}

TEST_F(FadeTest, AFadeInTakesOneSecondAtSpeedOne) {
  fade->Show();
  // Show drops the alpha to 0 at once, before a frame has run.
  EXPECT_EQ(text->color.a, 0);
  engine.Advance(0.5f);
  EXPECT_NEAR(text->color.a, 0.5f, 0.02f);
  EXPECT_NEAR(outline->effectColor.a, 0.5f, 0.02f);
  EXPECT_NEAR(button->color.a, 0.5f, 0.02f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
  // The clock now stands two frames short of a second. isOpen is true only while the fade-in runs:
  // three frames later it is false, and the alpha is exactly 1.
  engine.Advance(0.5f - 2 * kFrame);
  EXPECT_TRUE(fade->isOpen);
  engine.Advance(3 * kFrame);
  EXPECT_FALSE(fade->isOpen);
  EXPECT_EQ(text->color.a, 1);
}

TEST_F(FadeTest, AFadeOutRunsItsActionOnceAfterOneSecond) {
  int ran = 0;
  fade->Hide([&] { ++ran; });
  EXPECT_EQ(text->color.a, 1);
  // Two frames short of the end the action must still be waiting; the next three frames cross it.
  engine.Advance(1 - 2 * kFrame);
  EXPECT_EQ(ran, 0);
  engine.Advance(3 * kFrame);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(text->color.a, 0);
  engine.Advance(2);
  EXPECT_EQ(ran, 1);
  // The action stays stored: a fade-out without one runs it again.
  fade->Hide();
  engine.Advance(1.1f);
  EXPECT_EQ(ran, 2);
}

TEST_F(FadeTest, ExcludedLayersKeepTheirAlphaWhileTextsOutlinesAndButtonsFade) {
  fade->Hide([] {});
  engine.Advance(0.5f);
  EXPECT_NEAR(text->color.a, 0.5f, 0.02f);
  EXPECT_EQ(kept->color.a, 0.7f);
  EXPECT_EQ(keptImage->color.a, 0.4f);
  // A button's picture fades even on an excluded layer.
  button->gameObject().layer = kKeptLayer;
  // 0.5 s and 0.25 s of fading leave 1 - 0.75 = 0.25, so the picture went on fading after its
  // layer changed.
  engine.Advance(0.25f);
  EXPECT_NEAR(button->color.a, 0.25f, 0.02f);
}

TEST_F(FadeTest, AShowDuringAFadeOutCancelsItWithoutItsActionAndAHideDuringAFadeInReverses) {
  int ran = 0;
  fade->Hide([&] { ++ran; });
  engine.Advance(0.5f);
  fade->Show();
  // Long enough for the cancelled fade-out to have ended too, had it merely been paused; its
  // action would then have run.
  engine.Advance(2);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(text->color.a, 1);

  fade->Show();
  engine.Advance(0.5f);
  fade->Hide([&] { ++ran; });
  // Hide starts from full alpha, not from the 0.5 reached so far, so the text jumps to 1 before it
  // fades.
  EXPECT_EQ(text->color.a, 1);
  EXPECT_FALSE(fade->isOpen);
  engine.Advance(1.1f);
  EXPECT_EQ(ran, 1);
}

TEST_F(FadeTest, AFadeOnAnInactiveObjectWaitsUntilItIsActive) {
  int ran = 0;
  fade->gameObject().SetActive(false);
  fade->Hide([&] { ++ran; });
  // Three times the length of a fade, yet nothing moves while the object is inactive. Once active,
  // the fade still needs its whole second.
  engine.Advance(3);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(text->color.a, 1);
  fade->gameObject().SetActive(true);
  engine.Advance(1.1f);
  EXPECT_EQ(ran, 1);
}

TEST_F(FadeTest, AnActionThatHidesTheControlAgainIsSafeAndRunsOnTheNextFade) {
  int ran = 0;
  // Hide is called from inside the stored action and overwrites it. The control has to keep the
  // running callable alive until it returns, or its captures would vanish in the middle of the
  // call.
  std::function<void()> again = [&] {
    ++ran;
    if (ran == 1) fade->Hide(again);  // replaces the action that is running
  };
  fade->Hide(again);
  // Two fades of one second and some slack. The test on ran ends the chain after the second run.
  engine.Advance(2.2f);
  EXPECT_EQ(ran, 2);
}

TEST_F(FadeTest, AScreenFadeChangesOnlyItsVeil) {
  auto& veilObject = Object("Veil", &fade->gameObject());
  fade->veil = &veilObject.AddComponent<engine::UIImage>();
  fade->veil->color = {0.1f, 0.1f, 0.2f, 1};
  // A second call on the same group rebuilds the lists instead of adding to them, and leaves the
  // veil out of iImages, so the count stays 2.
  fade->Initialize();
  EXPECT_EQ(fade->iImages.size(), 2u);
  fade->Show();
  // A veil works the other way round: Show takes it from 1 to 0 and Hide from 0 to 1, while the
  // graphics under it keep their alpha.
  EXPECT_EQ(fade->veil->color.a, 1);
  engine.Advance(0.5f);
  EXPECT_NEAR(fade->veil->color.a, 0.5f, 0.02f);
  EXPECT_EQ(text->color.a, 1);
  EXPECT_EQ(button->color.a, 1);
  EXPECT_EQ(fade->veil->color.r, 0.1f);
  int ran = 0;
  engine.Advance(1);
  fade->Hide([&] { ++ran; });
  EXPECT_EQ(fade->veil->color.a, 0);
  engine.Advance(1.1f);
  EXPECT_EQ(fade->veil->color.a, 1);
  EXPECT_EQ(ran, 1);
}

// ---- buttons and the check box ----

TEST_F(ControlsTest, AButtonClicksOnReleaseOverItselfOnly) {
  auto& b = ButtonAt<SimpleButton>({0, 0, 0});
  auto& other = ButtonAt<SimpleButton>({3, 0, 0});
  int clicks = 0, otherClicks = 0;
  b.action = [&] { ++clicks; };
  other.action = [&] { ++otherClicks; };

  finger.Press({0.2f, 0.1f, 0});
  EXPECT_TRUE(b.isClick);
  EXPECT_EQ(b._image->color, (engine::Color{0.9f, 0.9f, 0.9f, 1}));
  EXPECT_EQ(clicks, 0);
  finger.Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b._image->color, (engine::Color{1, 1, 1, 1}));

  // Slid off before the release: given up, but the tint comes back.
  finger.Press({0, 0, 0});
  // The release lands on the other button, which must not click either, because the press did not
  // begin there.
  finger.SlideTo({3, 0, 0});
  finger.Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(otherClicks, 0);
  EXPECT_EQ(b._image->color, (engine::Color{1, 1, 1, 1}));

  // Pressed elsewhere, released over it.
  finger.Press({3, 0, 0});
  finger.SlideTo({0, 0, 0});
  finger.Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonCoveredByAnotherAtReleaseDoesNotClick) {
  auto& below = ButtonAt<SimpleButton>({0, 0, 0});
  int clicks = 0;
  below.action = [&] { ++clicks; };
  finger.Press({0, 0, 0});
  // The press began on the lower button, but the release asks again what lies on top, and z = -1
  // is nearer than 0.
  auto& cover = ButtonAt<SimpleButton>({0, 0, 0}, -1);  // appears on top meanwhile
  finger.Release();
  EXPECT_EQ(clicks, 0);
  (void)cover;
}

TEST_F(ControlsTest, ButtonEventsRunTheirHandlersInOrderAndSetColorBGTintsBothPictures) {
  auto& b = ButtonAt<SimpleButtonEvents>({0, 0, 0});
  b.image = &Object("Sprite").AddComponent<engine::SpriteRenderer>();
  std::vector<int> order;
  // The empty handler in the middle has to be skipped: calling an empty std::function throws, and
  // the second handler would never run.
  b.OnClick = {[&] { order.push_back(1); }, nullptr, [&] { order.push_back(2); }};
  finger.Tap({0, 0, 0});
  EXPECT_EQ(order, (std::vector<int>{1, 2}));

  const engine::Color red{1, 0, 0, 1};
  b.SetColorBG(red);
  EXPECT_EQ(b.image->color, red);
  EXPECT_EQ(b._image->color, red);
}

TEST_F(ControlsTest, ACheckBoxReportsItsClickAndLeavesItsStateToItsOwner) {
  auto& obj = Object("Check");
  obj.AddComponent<engine::BoxCollider2D>();
  auto& box = obj.AddComponent<CheckBox>();
  box.image = &obj.AddComponent<engine::UIImage>();
  box.spriteOn = {"ui/checkbox_on.svg"};
  box.spriteOff = {"ui/checkbox_off.svg"};
  int clicks = 0;
  box.onClick = [&] { ++clicks; };

  finger.Tap({0, 0, 0});
  EXPECT_EQ(clicks, 1);
  // A click only reports. The owner then calls SetState, which changes the flag and the picture
  // together.
  EXPECT_FALSE(box.isOn);
  box.SetState(true);
  EXPECT_EQ(box.image->sprite(), box.spriteOn);
  // Writing the flag directly does not touch the picture, so UpdateView has to follow.
  box.isOn = false;
  box.UpdateView();
  EXPECT_EQ(box.image->sprite(), box.spriteOff);
}

// ---- the highlight ----

TEST_F(ControlsTest, AHighlightPulsesAndWhenSwitchedOffSlowlyStopsLitThenShinesFallingFirst) {
  auto& obj = Object("Glow");
  auto& picture = obj.AddComponent<engine::SpriteRenderer>();
  picture.color.a = 0.5f;
  auto& glow = obj.AddComponent<Shining>();
  // The alpha moves one unit a second, so 0.5 becomes 0.75. The highlight finds the picture on its
  // own object without being told.
  engine.Advance(0.25f);
  EXPECT_EQ(glow.image, &picture);
  EXPECT_NEAR(picture.color.a, 0.75f, 0.03f);
  // A quarter second up to 1 and a quarter down give 0.75 again, so only dir tells falling from
  // rising.
  engine.Advance(0.5f);  // past the peak, falling
  EXPECT_EQ(glow.dir, -1);
  EXPECT_NEAR(picture.color.a, 0.75f, 0.05f);

  glow.SwitchOffSlowly();
  // From 0.75 that is 0.25 s down and 0.5 s up, 0.75 s together; the rest is slack for the frame
  // steps.
  engine.Advance(0.8f);  // down to 0.5, up again to the peak, and stops there
  EXPECT_FALSE(glow.enabled());
  // The last step may carry the alpha past 1, so the lit value is stored and compared with itself
  // later.
  EXPECT_GE(picture.color.a, 1.0f);
  const float lit = picture.color.a;
  engine.Advance(1);
  EXPECT_EQ(picture.color.a, lit);

  glow.Shine();
  // Falling from the peak for 0.2 s takes off about 0.2, well over the 0.1 asked for.
  engine.Advance(0.2f);
  EXPECT_LT(picture.color.a, lit - 0.1f);
}

TEST_F(ControlsTest, AHiddenHighlightKeepsItsAlpha) {
  auto& obj = Object("Glow");
  auto& picture = obj.AddComponent<engine::SpriteRenderer>();
  auto& glow = obj.AddComponent<Shining>();
  engine.Advance(0.3f);
  glow.Hide();
  // Read after Hide, so the check covers the second that follows: no step of the pulse may run
  // while hidden.
  const float a = picture.color.a;
  engine.Advance(1);
  EXPECT_EQ(picture.color.a, a);
}

// ---- the bars ----

TEST(ProgressBarTest, TheFillCoordinateIsMaxLeftForNothingAndZeroForTheMaximumOrMore) {
  // The coordinate is maxLeft * (1 - cur / max): 8 * (1 - 1/4) = 6 for 1 of 4. A current value
  // above the maximum stays at 0, and so does a maximum of zero or less, which thus counts as a
  // full bar.
  const struct {
    int cur, max;
    float coord;
  } cases[] = {{0, 14, 8}, {7, 14, 4}, {14, 14, 0}, {20, 14, 0}, {1, 4, 6}, {0, 0, 0}, {3, -2, 0}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(IProgressBarView::FillCoord(8, c.cur, c.max), c.coord) << c.cur << "/" << c.max;
  }
}

class BarTest : public ControlsTest {
 protected:
  // The fill is a child of the bar, so its local position is in the bar's own units.
  template <class Bar>
  Bar& MakeBar(engine::Vec3 fillAt) {
    auto& obj = Object("Bar");
    auto& bar = obj.AddComponent<Bar>();
    auto& fill = Object("Fill", &obj);
    fill.transform().SetLocalPosition(fillAt);
    bar.energyValue = &fill.AddComponent<engine::UIImage>();
    return bar;
  }
  static engine::Vec3 At(const IProgressBarView& bar) { return bar.energyValue->transform().localPosition(); }
};

TEST_F(BarTest, AHorizontalBarGlidesToHalfForSevenOfFourteen) {
  auto& bar = MakeBar<ProgressBarViewHorAnim>({-4, 0.5f, 2});
  bar.maxLeft = -4;
  bar.UpdateView(7, 14);
  // -4 * (1 - 7/14) = -2. The y and z of the fill pass into the target unchanged.
  EXPECT_EQ(bar.newTarget, (engine::Vec3{-2, 0.5f, 2}));
  engine.Advance(0.2f);  // 5 units a second: one unit on its way
  EXPECT_NEAR(At(bar).x, -3, 0.05f);
  engine.Advance(0.5f);
  EXPECT_NEAR(At(bar).x, -2, 0.01f);
  EXPECT_EQ(At(bar).y, 0.5f);
  EXPECT_EQ(At(bar).z, 2);
}

TEST_F(BarTest, TheLoadingBarTakesItsEmptyPositionFromTheSceneAndGlidesOnlyOnceInitialised) {
  auto& bar = MakeBar<ProgressBarView>({-6, 0, 0});
  bar.UpdateView(1, 2);
  engine.Advance(1);
  EXPECT_EQ(At(bar).x, -6);
  // Takes the fill's present x, -6, as the empty position, so it must run while the fill still
  // lies there. 1 of 2 then leads to -3.
  bar.Initialize();
  EXPECT_EQ(bar.maxLeft, -6);
  bar.UpdateView(1, 2);
  engine.Advance(1);
  EXPECT_NEAR(At(bar).x, -3, 0.01f);
}

// A fill that slides out of its bar shows only the part still inside it:
// the left of the bar to the fill's front, and there the picture's own
// start, as the full fill lies in the trough, so that its rounded start
// stays in the trough's rounded end.
TEST_F(BarTest, AFillIsCutToItsBarWhereverItSlides) {
  struct Case {
    int cur, max;
    float left, right;  // the drawn part, in the bar's units
    float u, uWidth;    // the part of the picture
  };
  // For 1 of 4 the middle of the fill lies at -8 * 3/4 = -6, so its 8 units would span -10 to -2.
  // The bar spans -4 to 4, which leaves -4 to -2: width 2, the first quarter of the picture.
  const Case cases[] = {
      {0, 4, 0, 0, 0, 0}, {1, 4, -4, -2, 0, 0.25f}, {2, 4, -4, 0, 0, 0.5f}, {4, 4, -4, 4, 0, 1}, {9, 4, -4, 4, 0, 1},
  };
  auto& bar = MakeBar<ProgressBarViewNoAnimHor>({-8, 0, 0});
  bar.maxLeft = -8;
  bar.barWidth = 8;
  auto& fill = static_cast<engine::UIImage&>(*bar.energyValue);
  fill.size = {8, 1};
  fill.SetSprite({"fill.svg"});
  for (const Case& c : cases) {
    bar.UpdateView(c.cur, c.max);
    const float x = At(bar).x;
    const std::string what = std::to_string(c.cur) + "/" + std::to_string(c.max);
    EXPECT_NEAR(fill.size.x, c.right - c.left, 1e-4f) << what;
    // With zero width there is no edge and no part of the picture to compare.
    if (c.right <= c.left) continue;
    // The position keeps following the value, so the cut is made with size and pivot. At x = -6
    // and width 2 the left edge is -4 only with a pivot of -1; values outside 0 to 1 are normal
    // here.
    EXPECT_NEAR(x - fill.pivot.x * fill.size.x, c.left, 1e-4f) << what;
    EXPECT_NEAR(fill.uvRect.x, c.u, 1e-4f) << what;
    EXPECT_NEAR(fill.uvRect.width, c.uWidth, 1e-4f) << what;
  }

  // Gliding, it is cut on every frame of the way.
  auto& loading = MakeBar<ProgressBarView>({-8, 0, 0});
  loading.barWidth = 8;
  loading.energyValue->size = {8, 1};
  // Needs barWidth and size set beforehand, because it already cuts the fill. Centred at -8, the
  // fill spans -12 to -4 and lies wholly outside the bar.
  loading.Initialize();
  EXPECT_EQ(loading.energyValue->size.x, 0) << "placed empty, it shows nothing";
  loading.UpdateView(1, 1);
  engine.Advance(0.4f);  // two units of eight on its way
  EXPECT_NEAR(loading.energyValue->size.x, 2, 0.2f);
  EXPECT_NEAR(At(loading).x - loading.energyValue->pivot.x * loading.energyValue->size.x, -4, 1e-4f);
}

TEST_F(BarTest, AnExperienceBarJumpsAtOnceAndMovesItsSecondFillOnlyWhenItHasOne) {
  auto& bar = MakeBar<ProgressBarViewNoAnimHor>({-8, 1, 0});
  bar.maxLeft = -8;
  bar.UpdateView(3, 4);
  // -8 * (1 - 3/4) = -2, reached without advancing the clock.
  EXPECT_EQ(At(bar), (engine::Vec3{-2, 1, 0}));
  bar.UpdateViewDif(1, 4);  // no second fill: nothing
  EXPECT_EQ(At(bar).x, -2);
  auto& dif = Object("Dif", &bar.gameObject());
  dif.transform().SetLocalPosition({-8, 5, 0});
  bar.energyValueDif = &dif.AddComponent<engine::UIImage>();
  bar.UpdateViewDif(1, 4);
  // -8 * (1 - 1/4) = -6. The second fill takes the height of the first, 1, and loses its own 5.
  EXPECT_EQ(dif.transform().localPosition(), (engine::Vec3{-6, 1, 0}));
}

TEST_F(BarTest, TheCaptureBarRunsItsActionOnceAtTheEndOfTheGlideThatFollowsIt) {
  auto& bar = MakeBar<ProgressBarViewOil>({0.3f, -3, 0});
  bar.maxLeft = -3;
  int ran = 0;
  bar.UpdateView(1, 3, [&] { ++ran; });
  // This bar slides along y: -3 * (1 - 1/3) = -2. The glide is still running after 0.1 s and over
  // by 0.4 s.
  EXPECT_FLOAT_EQ(bar.newTarget.y, -2);
  engine.Advance(0.1f);
  EXPECT_TRUE(bar.isAnim);
  EXPECT_EQ(ran, 0);
  engine.Advance(0.3f);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(bar.isAnim);
  EXPECT_NEAR(At(bar).y, -2, 0.01f);
  EXPECT_EQ(At(bar).x, 0.3f);

  // The first action was dropped once it had run, unlike the fade's, which stays stored.
  bar.UpdateView(2, 3);  // no action given: nothing more runs
  engine.Advance(1);
  EXPECT_EQ(ran, 1);
  EXPECT_NEAR(At(bar).y, -1, 0.01f);

  // Already at its target: no glide, and the action waits for a later one.
  bar.UpdateView(2, 3, [&] { ran += 10; });
  engine.Advance(1);
  EXPECT_EQ(ran, 1);
  // A call without an action leaves a waiting one in place, so the glide from -1 to 0 runs it and
  // adds 10.
  bar.UpdateView(3, 3);
  engine.Advance(1);
  EXPECT_EQ(ran, 11);

  // Position and target both return to the empty place, so no glide is left over.
  bar.ResetView();
  EXPECT_EQ(At(bar), (engine::Vec3{0.3f, -3, 0}));
  EXPECT_EQ(bar.newTarget, At(bar));
}

TEST_F(BarTest, AnActionMayGiveTheCaptureBarItsNextAction) {
  auto& bar = MakeBar<ProgressBarViewOil>({0, -3, 0});
  bar.maxLeft = -3;
  std::vector<int> ran;
  bar.UpdateView(1, 3, [&] {
    ran.push_back(1);
    // Given while the first action is still running. The bar must let go of the old action before
    // calling it; clearing it afterwards would wipe out this new one.
    bar.UpdateView(2, 3, [&] { ran.push_back(2); });
  });
  engine.Advance(2);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// ---- the skulls ----

TEST_F(ControlsTest, DifficultySkullsLightOneTwoOrThree) {
  DifSkulls& skulls = Object("Skulls").AddComponent<DifSkulls>();
  skulls.sActive = {"ui/skull_on.svg"};
  skulls.sInactive = {"ui/skull_off.svg"};
  for (int i = 0; i < 3; ++i) skulls.skulls.push_back(&Object("Skull").AddComponent<engine::UIImage>());
  const struct {
    DifKinds dif;
    int lit;
  } cases[] = {{DifKinds::Easy, 1}, {DifKinds::Norm, 2}, {DifKinds::Hard, 3}};
  // One control passes through the levels in turn, and the dark skulls are checked as well: for
  // Norm, 0 and 1 are lit and 2 is dark.
  for (const auto& c : cases) {
    skulls.SetupDif(c.dif);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(skulls.skulls[i]->sprite(), i < c.lit ? skulls.sActive : skulls.sInactive) << c.lit << " " << i;
    }
  }
}

}  // namespace
