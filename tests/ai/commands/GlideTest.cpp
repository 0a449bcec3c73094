/*
 * Checks the one glide that unit actions share: Move takes a unit, a goal and a callback, and
 * later frames carry the unit's view to the goal while its cell stays the same. The callback comes
 * from a frame after the start, not from Move itself. A new Move replaces the running glide and
 * drops its callback.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/board/ICellView.h"
#include "core/flow/UnitsManager.h"
#include "core/units/IUnitView.h"
#include "tests/support/World.h"

namespace {

UnitMovingAnim& Glide() { return *UnitsManager::Instance()->animProc->moving; }
engine::Transform& ViewOf(World& w, int x, int y) { return w.cell(x, y).View()->transform(); }

float PlanarDistance(const engine::Transform& a, const engine::Transform& b) {
  return (a.position().xy() - b.position().xy()).Length();
}

// Runs `action` from inside a frame, in the update pass, before the glide.
class InFrame : public engine::Component {
 public:
  InFrame() { WantsUpdate(); }
  std::function<void()> action;

 protected:
  void Update(float) override {
    // The action is emptied before it runs, so it runs once and may set a new one without losing
    // it.
    if (auto a = std::exchange(action, nullptr)) a();
  }
};

class GlideTest : public ::testing::Test {
 protected:
  GlideTest() {
    world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
    unit = &world.Put(world.opponent(), 0, 1, 4);
  }
  std::uint64_t Frame() { return world.engine().scheduler().Frame(); }
  void PlayFrame() { world.engine().RunFrameMicros(world.engine().scheduler().FrameMicros()); }

  World world;
  Unit* unit = nullptr;
};

TEST_F(GlideTest, NeverEndsInsideMoveAndEndsOnTheFirstFrameWhenAlreadyThere) {
  int calls = 0;
  // The goal is the unit's own cell: the distance is zero, yet the callback waits for a frame.
  Glide().Move(*unit, ViewOf(world, 1, 4), [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Glide().gameObject().activeSelf());
  PlayFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Glide().gameObject().activeSelf());
}

TEST_F(GlideTest, StartedWithinAFrameItTakesTheNextFrame) {
  auto& starter = world.engine().scene().CreateObject("starter").AddComponent<InFrame>();
  // A glide has run before; the idle glide then leaves the update list and
  // comes back behind the starter.
  Glide().Move(*unit, ViewOf(world, 1, 4), nullptr);
  PlayFrame();
  PlayFrame();
  std::uint64_t startedIn = 0, endedIn = 0;
  starter.action = [&] {
    startedIn = Frame();
    Glide().Move(*unit, ViewOf(world, 1, 4), [&] { endedIn = Frame(); });
  };
  PlayFrame();
  ASSERT_NE(startedIn, 0u);
  // Had the glide been updated later in its starting frame, it would have ended there and this
  // would be set.
  EXPECT_EQ(endedIn, 0u);
  PlayFrame();
  EXPECT_EQ(endedIn, startedIn + 1);
}

TEST_F(GlideTest, MovesOnlyTheViewSpeedsUpThenSlowsDownAndLands) {
  engine::Transform& view = unit->view->transform();
  engine::Transform& target = ViewOf(world, 3, 2);
  const float start = PlanarDistance(view, target);
  int calls = 0;
  Glide().Move(*unit, target, [&] {
    ++calls;
    // The glide object is off before its callback runs.
    EXPECT_FALSE(Glide().gameObject().activeSelf());
  });
  // Never slower than its lowest speed, whatever depth the target has.
  const int frames = static_cast<int>(start / Glide().minSpeed * 60) + 1;
  std::vector<float> steps;
  float last = start;
  for (int frame = 0; frame < frames && calls == 0; ++frame) {
    PlayFrame();
    const float now = PlanarDistance(view, target);
    // The distance gained in this frame, which serves as the measure of speed.
    steps.push_back(last - now);
    last = now;
    EXPECT_EQ(unit->place.cell, &world.cell(1, 4));
  }
  ASSERT_EQ(calls, 1);
  EXPECT_LT(last, 0.1f);
  EXPECT_FLOAT_EQ(view.localPosition().z, Glide().deltaZ);
  ASSERT_GT(steps.size(), 10u);
  // Faster at the middle than at either end.
  const float middle = steps[steps.size() / 2];
  EXPECT_GT(middle, steps.front());
  // The last entry belongs to the frame in which the callback ran, so the one before it is
  // compared.
  EXPECT_GT(middle, steps[steps.size() - 2]);
}

TEST_F(GlideTest, ACallbackMayStartTheNextGlideAndASecondMoveReplacesTheFirst) {
  int first = 0, second = 0, back = 0;
  Glide().Move(*unit, ViewOf(world, 4, 0), [&] { ++first; });
  PlayFrame();
  // Replaces the glide to (4,0) one frame after its start; its own callback then starts a third
  // glide, back to the unit's cell.
  Glide().Move(*unit, ViewOf(world, 2, 4), [&] {
    ++second;
    Glide().Move(*unit, ViewOf(world, 1, 4), [&] { ++back; });
  });
  world.advance(10.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(back, 1);
  EXPECT_LT(PlanarDistance(unit->view->transform(), ViewOf(world, 1, 4)), 0.1f);
}

}  // namespace
