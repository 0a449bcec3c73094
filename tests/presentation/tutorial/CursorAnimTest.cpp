/*
 * Drives the tutorial's hand cursor through its two animations, a slide between two points and a
 * pointing move onto one, and checks where the hand is and how opaque it is as simulated time
 * passes. The first fixture takes the cursor from a built world and adds two marker objects; a
 * derived fixture turns dialogs on for the tests that render or open screens. Both animations move
 * one shared hand, so several tests switch or stop them midway to see that nothing of the earlier
 * run lingers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Graphic.h"
#include "engine/Sprite.h"
#include "core/flow/FlowPorts.h"
#include "presentation/hud/HudPieces.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/tutorial/CursorAnimProcessor.h"
#include "presentation/tutorial/TutorialCursorSetup.h"
#include "presentation/tutorial/TutorialManager.h"
#include "tests/presentation/hud/HudTestSupport.h"
#include "tests/support/World.h"

namespace {

using engine::Vec3;

// Depth is left out, so a hand drawn nearer the camera than its target still counts as on it: (1,
// 0, 0) and (1, 0, -5) are 0 apart.
float Planar(Vec3 a, Vec3 b) { return (a.xy() - b.xy()).Length(); }

// The scene's own cursor, sliding and pointing between marker objects.
class CursorTest : public ::testing::Test {
 protected:
  explicit CursorTest(WorldOptions options = {}) : world(options) {
    // The cast gives null for another cursor type, which the first test asserts against.
    cursor = dynamic_cast<CursorAnimProcessor*>(TutorialManager::Instance()->cursorAnimProcessor);
  }

  engine::Transform& Marker(const char* name, Vec3 at) {
    auto& object = world.engine().scene().CreateObject(name);
    object.transform().SetPosition(at);
    return object.transform();
  }
  engine::GameObject& HandObject() const { return cursor->moving->cursorView->gameObject(); }
  Vec3 Hand() const { return HandObject().transform().position(); }
  float Alpha() const { return HandObject().GetComponent<engine::SpriteRenderer>()->color.a; }
  // An active hand with zero alpha counts as hidden; both animations pass through that state.
  bool Shown() const { return HandObject().activeInHierarchy() && Alpha() > 0; }
  // The speed is alpha per second, so a speed of 2 would give a fade of 0.5 s.
  float FadeTime() const { return 1.0f / cursor->moving->smoothlySpeed; }

  World world;
  CursorAnimProcessor* cursor = nullptr;
  // Members are initialised in declaration order, so the markers must stay below the world whose
  // scene they are created in.
  engine::Transform& a = Marker("A", {-1, 0, 0});
  engine::Transform& b = Marker("B", {1, 0, 0});
};

TEST_F(CursorTest, TheSceneBuildsItHiddenAndHandsItToTheTutorial) {
  ASSERT_NE(cursor, nullptr);
  EXPECT_FALSE(HandObject().activeSelf());
  EXPECT_FALSE(cursor->moving->gameObject().activeSelf());
  EXPECT_FALSE(cursor->point->gameObject().activeSelf());
  EXPECT_EQ(cursor->moving->cursorView, cursor->point->cursorView);
}

TEST_F(CursorTest, SlidesFromStartToEndFadingInThenFadesOutAndStartsAgain) {
  // The markers stand 2 units apart, so one pass takes 2 / speed seconds.
  const float slide = Planar(a.position(), b.position()) / cursor->moving->speed;
  cursor->PlayMoving(&a, &b);
  EXPECT_TRUE(cursor->moving->isPlaying);
  // Its ends are not read yet: nothing shows where the hand was last.
  EXPECT_FALSE(Shown());

  // One short frame lets the slide read its ends and put the hand on the start.
  world.advance(0.02f);
  EXPECT_TRUE(cursor->moving->isSetupped);
  EXPECT_LT(Planar(Hand(), a.position()), 0.1f);

  world.advance(FadeTime() / 2);
  EXPECT_NEAR(Alpha(), 0.5f, 0.1f);
  world.advance(FadeTime());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);

  // The steps so far add up to 0.02 s and one and a half fades; taking the fades off brings the
  // total to half a slide, where the hand crosses x = 0. The slide must last at least three fades,
  // or this step would be negative.
  world.advance(slide / 2 - 1.5f * FadeTime());
  EXPECT_NEAR(Hand().x, 0.0f, 0.1f);
  EXPECT_NEAR(Hand().y, 0.0f, 1e-4f);

  // Arrived: it rests on the end while it fades out.
  world.advance(slide / 2 + 0.05f);
  EXPECT_LT(Planar(Hand(), b.position()), 0.1f);
  EXPECT_TRUE(cursor->moving->isDelayed);
  EXPECT_LT(Alpha(), 1.0f);
  EXPECT_TRUE(Shown());

  // Faded out: back at the start, fading in for the next pass.
  world.advance(FadeTime());
  EXPECT_FALSE(cursor->moving->isDelayed);
  // The tolerance is wider here because the next pass has already carried the hand a little way
  // off the start.
  EXPECT_LT(Planar(Hand(), a.position()), 0.3f);
  EXPECT_LT(Alpha(), 1.0f);
  const float x = Hand().x;
  world.advance(slide / 4);
  EXPECT_GT(Hand().x, x);
  EXPECT_TRUE(cursor->moving->isPlaying);
}

TEST_F(CursorTest, SlidesBetweenWhereItsEndsStoodJustAfterTheStart) {
  cursor->PlayMoving(&a, &b);
  world.advance(0.1f);
  b.SetPosition({1, 3, 0});
  // Timed by the old end at (1, 0, 0). A slide that followed the marker live would finish 3 units
  // higher.
  world.advance(Planar(a.position(), {1, 0, 0}) / cursor->moving->speed);
  EXPECT_LT(Planar(Hand(), {1, 0, 0}), 0.1f);
}

TEST_F(CursorTest, PointsOntoItsTargetFromTheOffsetAndRepeats) {
  CursorAnimPoint& point = *cursor->point;
  const Vec3 start = b.position() + point.vOffset;
  const float pass = Planar(start, b.position()) / point.speed;

  cursor->PlayPoint(&b);
  EXPECT_TRUE(HandObject().activeSelf());
  // No time has passed: pointing places the hand within the call, while a slide waits for the next
  // frame.
  EXPECT_LT(Planar(Hand(), start), 1e-4f);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);

  world.advance(pass / 2);
  EXPECT_LT(Planar(Hand(), (start + b.position()) * 0.5f), 0.1f);
  world.advance(pass / 2 + 0.05f);
  EXPECT_LT(Planar(Hand(), b.position()), 0.1f);
  EXPECT_TRUE(point.isDelayed);

  world.advance(FadeTime());
  EXPECT_LT(Planar(Hand(), start), 0.2f);
  EXPECT_FALSE(point.isDelayed);
}

TEST_F(CursorTest, StartingOneAnimationHidesTheOther) {
  cursor->PlayPoint(&b);
  world.advance(0.3f);
  cursor->PlayMoving(&a, &b);
  EXPECT_FALSE(cursor->point->isPlaying);
  EXPECT_FALSE(cursor->point->gameObject().activeSelf());
  // The hand is shared, so showing it now would flash it where the pointing left it.
  EXPECT_FALSE(Shown());
  world.advance(0.02f);
  EXPECT_LT(Planar(Hand(), a.position()), 0.1f);

  cursor->PlayPoint(&a);
  EXPECT_FALSE(cursor->moving->isPlaying);
  EXPECT_FALSE(cursor->moving->gameObject().activeSelf());
  EXPECT_LT(Planar(Hand(), a.position() + cursor->point->vOffset), 1e-4f);
}

TEST_F(CursorTest, StopMidSlideHidesTheHandWhereItIs) {
  cursor->PlayMoving(&a, &b);
  world.advance(0.3f);
  const Vec3 where = Hand();
  cursor->Stop();
  EXPECT_FALSE(cursor->moving->isPlaying);
  EXPECT_FALSE(HandObject().activeSelf());
  EXPECT_FALSE(cursor->moving->gameObject().activeSelf());
  world.advance(2.0f);
  EXPECT_EQ(Hand(), where);
  EXPECT_FALSE(HandObject().activeSelf());
}

TEST_F(CursorTest, AFadeOutStoppedHalfwayNeverRestartsThePass) {
  cursor->PlayMoving(&a, &b);
  // Just past the arrival, so the stop below falls inside the fade-out.
  world.advance(Planar(a.position(), b.position()) / cursor->moving->speed + 0.05f);
  ASSERT_TRUE(cursor->moving->isDelayed);
  cursor->Stop();
  // With the ends swapped, a leftover restart would show as a hand 2 units away, at x = -1.
  cursor->PlayMoving(&b, &a);
  // The old fade-out would have put the hand back at the old start.
  world.advance(0.02f);
  EXPECT_LT(Planar(Hand(), b.position()), 0.1f);
  world.advance(FadeTime());
  EXPECT_LT(Hand().x, b.position().x);
  EXPECT_FALSE(cursor->moving->isDelayed);
}

// Stopping an idle cursor must also leave it able to play afterwards.
TEST_F(CursorTest, AStopWithNoStartChangesNothing) {
  cursor->Stop();
  world.advance(1.0f);
  EXPECT_FALSE(HandObject().activeSelf());
  EXPECT_FALSE(cursor->moving->isPlaying);
  EXPECT_FALSE(cursor->point->isPlaying);
  cursor->PlayPoint(&a);
  EXPECT_TRUE(HandObject().activeSelf());
}

class CursorOnScreenTest : public CursorTest {
 protected:
  CursorOnScreenTest() : CursorTest(WorldOptions{.dialogs = true}) {}
};

TEST_F(CursorOnScreenTest, IsDrawnOverTheBoardAndTheScreenUnderTheDialogs) {
  world.StartBattle(GameModes::Survival);
  world.OpenScreen(DialogScreenKinds::Map);
  FlowPorts::ShowTutorialMessage("Go to the next cell");
  world.advance(1.0f);
  cursor->PlayPoint(&b);
  world.advance(0.1f);
  world.Render();

  const auto& draws = world.renderer.draws();
  const engine::SpriteId hand = engine::InternSprite(TutorialCursorSetup::kHand.path);
  const auto handDraw = std::find_if(draws.begin(), draws.end(), [&](const auto& d) { return d.sprite == hand; });
  ASSERT_NE(handDraw, draws.end());
  // Some cell is drawn before it, the dialog's panel after it.
  const auto cellDraw = std::find_if(draws.begin(), draws.end(),
                                     [](const auto& d) { return d.path().starts_with("board/surfaces/"); });
  ASSERT_NE(cellDraw, draws.end());
  // Draws are listed in drawing order, so an earlier iterator lies underneath.
  EXPECT_LT(cellDraw, handDraw);
  // The search begins at the hand, so finding the text at all proves it was drawn later.
  const auto messageDraw = std::find_if(handDraw, draws.end(), [&](const auto& d) {
    return d.kind == engine::NullRenderer::Draw::Kind::Text &&
           engine::NullRenderer::VisibleText(world.renderer.TextOf(d)) == "Go to the next cell";
  });
  EXPECT_NE(messageDraw, draws.end());
}

// The first lesson's hand picks the new unit up where a finger does: on the
// slot's figure, not on the slot's corner.
TEST_F(CursorOnScreenTest, TheFirstLessonsHandStartsOnTheSlotsFigure) {
  world.engine().input().screen = {1080, 1920};
  world.StartBattle(GameModes::Tutorial, GameModeTypes::Career);
  TutorialManager::Instance()->StartTutorial();
  world.OpenScreen(DialogScreenKinds::Map);
  world.Render();
  world.advance(0.02f);
  // The hand may still be fully transparent this early, so having read its ends is enough.
  ASSERT_TRUE(Shown() || cursor->moving->isSetupped);
  const PlayerNewUnitView& slot = hudtest::Piece<PlayerNewUnitView>(world);
  EXPECT_LT(Planar(Hand(), slot.unitPlace->position()), 0.05f);
  // Shows that the figure and the corner are far enough apart for the check above to tell them
  // apart.
  EXPECT_GT(Planar(Hand(), slot.transform().position()), 0.3f);
}

}  // namespace
