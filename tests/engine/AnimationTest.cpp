/*
 * Tests keyframe sampling and the two components that play clips on scene objects: Animator, a
 * state machine driven by parameters, and ClipPlayer, which plays clips by name. The fixtures
 * build a small object tree, attach a component and step the engine in frames of 0.1 s, so
 * expected values follow from the number of frames run. Results are read from the animated child
 * objects, the current state, or the hooks and events that fired. Switching the object off and on
 * stands in for returning an effect to its pool and taking it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorCondition;
using Mode = engine::AnimatorCondition::Mode;

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  return clip;
}

TEST(AnimationClipTest, SamplesHoldAtTheEndsAndEaseBetweenKeys) {
  // A key's ease shapes the stretch that leaves it. At 2.5 the time is a quarter of the way from 2
  // to 4; InOut turns 0.25 into 3 * 0.0625 - 2 * 0.015625 = 0.15625, so the value is 20 - 20 *
  // 0.15625 = 16.875. Outside the keys the nearest one holds.
  const std::vector<engine::Keyframe> keys = {{1, 10, engine::Ease::Linear}, {2, 20, engine::Ease::InOut}, {4, 0}};
  struct Case {
    float t, value;
  };
  const Case cases[] = {{0, 10}, {1, 10}, {1.5f, 15}, {2, 20}, {2.5f, 16.875f}, {3, 10}, {4, 0}, {9, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(AnimationClip::Sample(keys, c.t), c.value) << c.t;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    auto& child = scene.CreateObject("Glow", &obj);
    glow = &child.AddComponent<engine::SpriteRenderer>();
  }
  // One frame of 0.1 s.
  void Frame() { engine.RunFrame(0.1f); }
  // Adds the animator to the shared object and starts it on the given controller. If the object is
  // active, the first state is entered before this returns.
  engine::Animator& Animated(std::shared_ptr<engine::AnimatorController> c) {
    auto& a = obj.AddComponent<engine::Animator>();
    a.SetController(std::move(c));
    return a;
  }

  // Declaration order matters: scene refers into engine and obj is created in scene, so both must
  // come after it.
  engine::Engine engine;
  engine::Scene& scene = engine.scene();
  engine::GameObject& obj = scene.CreateObject("effect");
  engine::SpriteRenderer* glow = nullptr;
};

// The figure's controller: an int "state" picks the clip from any state.
TEST_F(AnimatorTest, ParametersPickTheStateOnTheNextFrame) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{.name = "state", .isBool = false, .value = 0}, {.name = "IsActive", .isBool = true, .value = 0}};
  c->states = {{.name = "NoAnim"}, {.name = "Stand"}, {.name = "Bump"}, {.name = "Wide"}};
  // The list is tried in order, and all conditions of a transition must hold. With state 0 and
  // IsActive set, NoAnim wins the first frame; once it is the current state it is not entered
  // again, so Bump gets its turn on the next.
  c->anyState = {{.to = "NoAnim", .conditions = {{"state", Mode::Equals, 0}}},
                 {.to = "Stand", .conditions = {{"state", Mode::Equals, 1}}},
                 {.to = "Bump", .conditions = {{"IsActive", Mode::If}, {"state", Mode::Less, 1}}},
                 {.to = "Wide", .conditions = {{"state", Mode::Greater, 5}}}};
  auto& a = Animated(c);
  EXPECT_EQ(a.currentState(), "NoAnim");

  struct Step {
    const char* what;
    void (*change)(engine::Animator&);
    const char* state;
  };
  const Step steps[] = {
      {"nothing changed", [](auto&) {}, "NoAnim"},
      {"state 1", [](auto& x) { x.SetInteger("state", 1); }, "Stand"},
      {"the same again stays", [](auto& x) { x.SetInteger("state", 1); }, "Stand"},
      {"a bool alone is not enough", [](auto& x) { x.SetBool("IsActive", true); }, "Stand"},
      // Back to 0: the first any-state transition that holds wins.
      {"state 0", [](auto& x) { x.SetInteger("state", 0); }, "NoAnim"},
      {"then the bump, next frame", [](auto&) {}, "Bump"},
      {"state 9", [](auto& x) { x.SetInteger("state", 9); }, "Wide"},
  };
  for (const Step& s : steps) {
    const std::string before = a.currentState();
    s.change(a);
    // Setting a parameter only stores it; the state may not move until a frame runs.
    EXPECT_EQ(a.currentState(), before) << s.what;
    Frame();
    EXPECT_EQ(a.currentState(), s.state) << s.what;
  }
  EXPECT_EQ(a.GetInteger("state"), 9);
  EXPECT_TRUE(a.GetBool("IsActive"));
  // A parameter's type is fixed by the controller, so writing an int as a bool is refused just
  // like an unknown name.
  EXPECT_THROW(a.SetBool("state", true), std::invalid_argument);
  EXPECT_THROW(a.SetInteger("missing", 1), std::invalid_argument);
}

// A figure parked inactive in its pool is set up before it is shown.
TEST_F(AnimatorTest, AnAnimatorNotYetEnabledKeepsItsParametersAndStartsFromTheDefaults) {
  obj.SetActive(false);
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{.name = "IsActive", .isBool = true, .value = 0}, {.name = "state", .isBool = false, .value = 2}};
  c->states = {{.name = "Idle"}};
  auto& a = Animated(c);
  EXPECT_EQ(a.GetInteger("state"), 2);
  a.SetBool("IsActive", true);
  a.SetInteger("state", 5);
  EXPECT_TRUE(a.GetBool("IsActive"));
  EXPECT_EQ(a.GetInteger("state"), 5);
  // Enabling resets the parameters to the controller's defaults: state goes from 5 back to 2 and
  // IsActive to false. Whatever should affect the play has to be set after activation.
  obj.SetActive(true);
  EXPECT_FALSE(a.GetBool("IsActive"));
  EXPECT_EQ(a.GetInteger("state"), 2);
  EXPECT_EQ(a.currentState(), "Idle");
}

// A one-shot effect: it plays, and its exit hook hands it back to the pool,
// which switches the object off. Taken again, it plays from the start.
TEST_F(AnimatorTest, ExitHooksEndAnEffectAndEnablingStartsItAgain) {
  auto play = Clip("Play", 0.3f, false);
  // The track finds its target by the child's name, here the object made in the fixture.
  play->Track("Glow", AnimatedProperty::Alpha, {{0, 1}, {0.3f, 0}});
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{.name = "hits", .value = 2}};
  c->states = {{.name = "Play", .clip = play, .transitions = {{.to = "Done", .atEnd = true}}}, {.name = "Done"}};
  auto& a = Animated(c);
  int exits = 0;
  a.OnStateExit("Play", [&] {
    ++exits;
    obj.SetActive(false);
  });
  // Differs from the default of 2, so the later check can tell that enabling reset it.
  a.SetInteger("hits", 7);

  EXPECT_FLOAT_EQ(glow->color.a, 1);
  Frame();
  Frame();
  EXPECT_EQ(exits, 0);
  // After 0.2 of 0.3 s the linear fade has a third of its alpha left. The tolerance absorbs
  // rounding from adding up frame times.
  EXPECT_NEAR(glow->color.a, 1.0f / 3, 1e-5f);
  Frame();  // the clip's end: the transition is taken, the hook switches it off
  EXPECT_EQ(exits, 1);
  EXPECT_FLOAT_EQ(glow->color.a, 0);
  EXPECT_FALSE(obj.activeSelf());
  // A switched-off animator has no current state, and the frames that follow must not run the hook
  // again.
  EXPECT_EQ(a.currentState(), "");
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(exits, 1);

  obj.SetActive(true);
  EXPECT_EQ(a.currentState(), "Play");
  EXPECT_FLOAT_EQ(glow->color.a, 1);
  EXPECT_EQ(a.GetInteger("hits"), 2);
  // The hook stays registered while the object is off, so the second play also ends with it and
  // makes two exits.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(exits, 2);
}

TEST_F(AnimatorTest, EventsFireOnceARoundAndMayStopThePlay) {
  auto loop = Clip("Loop", 1.0f, true);
  loop->Event(0, "start").Event(0.25f, "quarter").Event(1.0f, "end");
  auto c = std::make_shared<engine::AnimatorController>();
  c->states = {{.name = "Loop", .clip = loop}};
  auto& a = obj.AddComponent<engine::Animator>();
  std::vector<std::string> heard;
  // Listeners must be added before the controller is set, because the event at time 0 fires inside
  // SetController.
  for (const char* name : {"start", "quarter", "end"}) a.OnEvent(name, [&heard, name] { heard.push_back(name); });
  a.SetController(c);
  EXPECT_EQ(heard, (std::vector<std::string>{"start"}));
  // This passes 0.25 and then the end at 1.0, which also starts the next round. Its quarter at
  // 1.25 is not reached yet.
  for (int i = 0; i < 12; ++i) Frame();  // 1.2 s
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "quarter", "end", "start"}));

  // Listeners add up: the earlier one still records the name, then this one switches the object
  // off. The remaining events of the long frame are dropped.
  a.OnEvent("quarter", [&] { obj.SetActive(false); });
  heard.clear();
  engine.RunFrame(2.0f);  // two rounds in one frame: the first quarter stops it
  EXPECT_EQ(heard, (std::vector<std::string>{"quarter"}));
}

TEST_F(AnimatorTest, AControllerNamingWhatItLacksIsRefused) {
  auto& a = obj.AddComponent<engine::Animator>();
  auto c = std::make_shared<engine::AnimatorController>();
  // Each step below repairs the previous fault and leaves one new one: an unknown target state, a
  // missing parameter, a parameter of the wrong type, an unknown entry state. The last controller
  // has none and is accepted on the same animator.
  c->states = {{.name = "A", .transitions = {{.to = "B"}}}};
  EXPECT_THROW(a.SetController(c), std::invalid_argument);
  c->states = {{.name = "A", .transitions = {{.to = "A", .conditions = {{"flag", Mode::If}}}}}};
  EXPECT_THROW(a.SetController(c), std::invalid_argument);
  c->parameters = {{.name = "flag", .isBool = false}};
  EXPECT_THROW(a.SetController(c), std::invalid_argument);  // an int tested as a bool
  c->parameters = {{.name = "flag", .isBool = true}};
  c->entry = "Z";
  EXPECT_THROW(a.SetController(c), std::invalid_argument);
  c->entry = "A";
  EXPECT_NO_THROW(a.SetController(c));
}

// Adds a Body child and a player with two clips: a looping bob and a zero-length pose. The parent
// is put at a position of its own so a test can show that playing leaves it alone.
class ClipPlayerTest : public AnimatorTest {
 protected:
  ClipPlayerTest() {
    body = &scene.CreateObject("Body", &obj);
    stand = Clip("Stand", 1.0f, true);
    stand->Track("Body", AnimatedProperty::PositionY, {{0, 0}, {0.5f, 0.1f}, {1, 0}});
    rest = Clip("Stop", 0, false);
    rest->Track("Body", AnimatedProperty::PositionY, {{0, 0}});
    player = &obj.AddComponent<engine::ClipPlayer>();
    player->AddClip(stand);
    player->AddClip(rest);
    obj.transform().SetLocalPosition({3, 4, 0});
  }
  float BodyY() const { return body->transform().localPosition().y; }

  engine::GameObject* body = nullptr;
  std::shared_ptr<AnimationClip> stand, rest;
  engine::ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, StandBobsTheFigureAndStopRestsIt) {
  player->Play("Stand");
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_NEAR(BodyY(), 0.1f, 1e-5f);
  for (int i = 0; i < 8; ++i) Frame();  // 1.3 s: round again
  // 1.3 s is 0.3 s into the second round, on the way up: 0.1 * 0.3 / 0.5 = 0.06.
  EXPECT_NEAR(BodyY(), 0.06f, 1e-5f);
  EXPECT_TRUE(player->isPlaying());

  player->Play("Stop");
  // Play applies the first sample at once, with no frame in between.
  EXPECT_FLOAT_EQ(BodyY(), 0);
  EXPECT_EQ(player->playing(), "Stop");
  EXPECT_FALSE(player->isPlaying());  // a pose, held

  player->Play("Stand");
  Frame();
  Frame();
  // Stop freezes the pose and clears the playing name, whereas the Stop clip moves the body to 0
  // and keeps its name. Two frames in, the height is 0.1 * 0.2 / 0.5 = 0.04.
  player->Stop();
  Frame();
  EXPECT_NEAR(BodyY(), 0.04f, 1e-5f);  // held where it was
  EXPECT_EQ(player->playing(), "");
  // The figure itself stays where its holder put it.
  EXPECT_EQ(obj.transform().localPosition(), (engine::Vec3{3, 4, 0}));
}

TEST_F(ClipPlayerTest, OnlyTheFiguresPartsOrItsOwnColourMayBeAnimated) {
  EXPECT_THROW(player->Play("Walk"), std::invalid_argument);
  auto jump = Clip("Jump", 1, false);
  // An empty path means the figure itself. Its position belongs to whoever holds it, so the clip
  // is refused when added; the alpha track below, on the same path, is allowed.
  jump->Track("", AnimatedProperty::PositionY, {{0, 0}, {1, 1}});
  EXPECT_THROW(player->AddClip(jump), std::invalid_argument);

  auto fade = Clip("Fade", 1, false);
  fade->Track("", AnimatedProperty::Alpha, {{0, 1}, {1, 0}});
  fade->ColorTrack("Glow", {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}});
  auto& own = obj.AddComponent<engine::SpriteRenderer>();
  player->AddClip(fade);
  player->Play("Fade");
  for (int i = 0; i < 5; ++i) Frame();
  // Half way through the 1 s clip, alpha is half gone and the glow is an even mix of red and blue.
  EXPECT_NEAR(own.color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(glow->color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(glow->color.b, 0.5f, 1e-5f);
}

}  // namespace
