/*
 * Checks coroutines run by the engine's scheduler on behalf of a component. A routine runs at once
 * up to its first wait, then resumes from RunFrame or Advance when its time comes or when the next
 * frame does. It ends early if it is stopped, if its owner is destroyed or if its object goes
 * inactive. The recorder logs each step with the scheduler's clock, so the tests can compare exact
 * times, and the last tests count frames as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

class Recorder : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;

  // The first wait is timed; the second, of zero, means the next frame and not an immediate
  // return.
  engine::Routine Steps(float wait) {
    Note("begin");
    co_await engine::Wait{wait};
    Note("after wait");
    co_await engine::Wait{0};
    Note("next frame");
  }
  engine::Routine Outer() {
    Note("outer begin");
    // The outer routine stays suspended until the inner one has finished, its waits included.
    co_await Inner();
    Note("outer end");
  }
  engine::Routine Inner() {
    Note("inner begin");
    co_await engine::Wait{0.5f};
    Note("inner end");
  }
  engine::Routine Throws() {
    co_await engine::Wait{0.1f};
    throw std::runtime_error("boom");
  }
  engine::Routine StopsItself() {
    Note("before");
    // The running routine is not cut off inside this call; it goes on to the next co_await and is
    // not resumed from there.
    StopAllRoutines();
    co_await engine::Wait{0};
    Note("never");
  }
  engine::Routine Stopper(float wait, engine::RoutineId victim) {
    co_await engine::Wait{wait};
    StopRoutine(victim);
  }
  void Note(std::string s) {
    // Time is in whole microseconds, so a step at 0.6 s is logged as "@600000" with no rounding to
    // allow for.
    log->push_back(s + "@" + std::to_string(gameObject().scene().scheduler().NowMicros()));
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  std::vector<std::string> log;
  Recorder& MakeRecorder() {
    auto& r = engine.scene().CreateObject("r").AddComponent<Recorder>();
    // The log must be set before a routine starts, since its first step writes to it inside
    // StartRoutine.
    r.log = &log;
    return r;
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
  auto& r = MakeRecorder();
  r.StartRoutine(r.Steps(0.4f));
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0"}));
}

TEST_F(RoutineTest, TimedWaitResumesExactlyWhenDue) {
  auto& r = MakeRecorder();
  r.StartRoutine(r.Steps(0.6f));
  engine.Advance(0.59f);
  EXPECT_EQ(log.size(), 1u);
  // The two advances add up to exactly 0.6 s, so the wait ends on its due time and not a frame
  // later.
  engine.Advance(0.01f);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "after wait@600000");
}

TEST_F(RoutineTest, WaitZeroResumesOnTheNextFrameOnly) {
  auto& r = MakeRecorder();
  r.StartRoutine(r.Steps(0.0f));
  ASSERT_EQ(log.size(), 1u);
  engine.RunFrame(0.01f);
  ASSERT_EQ(log.size(), 2u);  // "after wait" in frame 1, not at once
  engine.RunFrame(0.01f);
  ASSERT_EQ(log.size(), 3u);  // "next frame" one frame later, not the same frame
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  auto& r = MakeRecorder();
  r.StartRoutine(r.Outer());
  EXPECT_EQ(log, (std::vector<std::string>{"outer begin@0", "inner begin@0"}));
  engine.Advance(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"outer begin@0", "inner begin@0", "inner end@500000",
                                           "outer end@500000"}));
}

TEST_F(RoutineTest, RoutineDiesWithItsOwner) {
  auto& obj = engine.scene().CreateObject("r");
  auto& r = obj.AddComponent<Recorder>();
  r.log = &log;
  r.StartRoutine(r.Steps(0.2f));
  engine.scene().Destroy(obj);
  engine.Advance(1.0f);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineStopsWhenItsObjectGoesInactive) {
  auto& r = MakeRecorder();
  r.StartRoutine(r.Steps(0.2f));
  r.gameObject().SetActive(false);
  // Going active again does not revive the routine, so the log keeps its single "begin".
  r.gameObject().SetActive(true);
  engine.Advance(1.0f);
  EXPECT_EQ(log.size(), 1u);
  r.gameObject().SetActive(false);
  EXPECT_THROW(r.StartRoutine(r.Steps(0.1f)), std::logic_error);
}

TEST_F(RoutineTest, StopAllAndStopOne) {
  auto& r = MakeRecorder();
  const auto a = r.StartRoutine(r.Steps(0.2f));
  r.StartRoutine(r.Steps(0.3f));
  r.StopRoutine(a);
  // 0.25 s is past the stopped routine's wake at 0.2 but before the other's at 0.3, so
  // StopAllRoutines still finds that one waiting.
  engine.Advance(0.25f);
  EXPECT_EQ(log.size(), 2u);  // two begins, the stopped one never resumes
  r.StopAllRoutines();
  engine.Advance(1.0f);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, RoutineMayStopItselfWhileRunning) {
  auto& r = MakeRecorder();
  // A routine that is over before StartRoutine returns gives id 0.
  EXPECT_EQ(r.StartRoutine(r.StopsItself()), 0u);
  engine.Advance(0.1f);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, ErrorsInsideARoutineReachTheFrameLoop) {
  auto& r = MakeRecorder();
  r.StartRoutine(r.Throws());
  EXPECT_THROW(engine.Advance(0.2f), std::runtime_error);
  // The routine that threw is removed as well, so the error is not raised again on a later frame.
  EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, AdvanceJumpsWhenNothingNeedsFrames) {
  auto& r = MakeRecorder();
  r.StartRoutine(r.Steps(10.0f));
  const auto before = engine.scheduler().Frame();
  engine.Advance(10.0f);
  // Ten seconds pass in fewer than five frames because Advance goes straight to the next wake. The
  // step after the zero wait has not run yet, hence two entries.
  EXPECT_LT(engine.scheduler().Frame() - before, 5u);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, AStoppedRoutineNoLongerHoldsAFrameAtItsWake) {
  auto& r = MakeRecorder();
  auto& clock = engine.scheduler();
  engine.RunFrame(0.01f);  // past the recorder's start
  // Counts the frames used by Advance alone; starting and stopping happen before the count.
  // Comparing two such counts avoids relying on an exact number.
  const auto framesOf = [&](auto&& start) {
    start();
    const auto before = clock.Frame();
    engine.Advance(2.0f);
    return clock.Frame() - before;
  };
  const auto alone = framesOf([&] { r.StartRoutine(r.Steps(1.0f)); });
  EXPECT_EQ(framesOf([&] {
              const auto early = r.StartRoutine(r.Steps(0.2f));
              r.StartRoutine(r.Steps(1.0f));
              r.StopRoutine(early);
            }),
            alone);

  // Stopped by another routine in the same pass, after the pass saw it.
  const auto stopperAlone = framesOf([&] { r.StartRoutine(r.Stopper(0.1f, 0)); });
  EXPECT_EQ(framesOf([&] {
              // The victim starts first, so it is passed over as still waiting before the stopper
              // runs. Its wake at 0.5 s must then cost no extra frame.
              const auto victim = r.StartRoutine(r.Steps(0.5f));
              r.StartRoutine(r.Stopper(0.1f, victim));
            }),
            stopperAlone);
  EXPECT_EQ(clock.RunningCount(), 0u);
}

}  // namespace
