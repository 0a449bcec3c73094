/*
 * Checks a bar that shows progress by sliding its fill from maxLeft, empty, up to 0, full.
 * UpdateView sets the target and may leave an action, and the engine's clock then moves the fill
 * and runs the action on arrival.
 */
#include "presentation/views/CellSiteViews.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

// A bar of 100 local units whose fill starts empty.
class CaptureBarTest : public ::testing::Test {
 protected:
  CaptureBarTest() {
    auto& obj = engine.scene().CreateObject("Bar");
    bar = &obj.AddComponent<CaptureBar>();
    fill = &engine.scene().CreateObject("Fill", &obj).AddComponent<engine::UIImage>();
    fill->size = {10, 100};
    bar->energyValue = fill;
    bar->maxLeft = -100;
    bar->speed = 100;
    bar->ResetView();
  }
  float FillY() const { return bar->energyValue->transform().localPosition().y; }

  engine::Engine engine;
  CaptureBar* bar = nullptr;
  engine::UIImage* fill = nullptr;
  int arrived = 0;
};

TEST_F(CaptureBarTest, HeadsForItsValueOutOfItsMaximum) {
  // The target is maxLeft * (1 - cur / max), held at 0: 7 of 14 gives -100 * 0.5 = -50, and 5 of 3
  // stays at 0.
  for (auto [cur, max, y] : {std::tuple{7, 14, -50.0f}, {0, 3, -100.0f}, {3, 3, 0.0f}, {5, 3, 0.0f}, {1, 4, -75.0f}}) {
    bar->UpdateView(cur, max);
    EXPECT_FLOAT_EQ(bar->newTarget.y, y) << cur << " of " << max;
  }
}

TEST_F(CaptureBarTest, GlidesAtItsSpeedAndRunsItsActionOnceWhenItArrives) {
  bar->UpdateView(1, 2, [this] { ++arrived; });
  engine.Advance(0.25f);
  // A quarter second at 100 units a second takes the fill from -100 to -75, halfway to its target
  // of -50.
  EXPECT_NEAR(FillY(), -75, 1.0f);
  EXPECT_TRUE(bar->isAnim);
  EXPECT_EQ(arrived, 0);
  engine.Advance(0.3f);
  EXPECT_NEAR(FillY(), -50, 0.01f);  // a glide ends within 0.01
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(bar->isAnim);
  // A later call without an action does not run it again.
  bar->UpdateView(2, 2);
  engine.Advance(1);
  EXPECT_NEAR(FillY(), 0, 0.01f);
  EXPECT_EQ(arrived, 1);
}

TEST_F(CaptureBarTest, AnActionGivenAtItsTargetWaitsForALaterGlide) {
  // 0 of 2 is where the fill already stands, so no glide starts and the action is kept.
  bar->UpdateView(0, 2, [this] { ++arrived; });
  engine.Advance(1);
  EXPECT_EQ(arrived, 0);
  bar->UpdateView(2, 2);
  engine.Advance(1);
  EXPECT_EQ(arrived, 1);
}

TEST_F(CaptureBarTest, AnIdleBarTakesNoFrames) {
  bar->UpdateView(2, 2);
  engine.Advance(2);
  EXPECT_FALSE(engine.scene().HasLiveUpdaters());
  bar->UpdateView(1, 2);
  EXPECT_TRUE(engine.scene().HasLiveUpdaters());
}

TEST_F(CaptureBarTest, TheFillShowsOnlyInsideTheBarsSlot) {
  EXPECT_EQ(fill->size.y, 0);  // empty
  for (auto [cur, shown] : {std::pair{1, 25.0f}, {2, 50.0f}, {4, 100.0f}}) {
    bar->UpdateView(cur, 4);
    engine.Advance(2);
    EXPECT_NEAR(fill->size.y, shown, 0.01f);
    // Drawn from the slot's bottom edge, -50, up to -50 + shown.
    const float bottom = FillY() + (0 - fill->pivot.y) * fill->size.y;
    // The pivot makes up for the slide: at 1 of 4 the fill is at -75 and 25 high, so a pivot of -1
    // puts its bottom at -50; at 4 of 4 it is at 0 and 100 high, and the pivot is 0.5.
    EXPECT_NEAR(bottom, -50, 1e-3f);
  }
}

}  // namespace
