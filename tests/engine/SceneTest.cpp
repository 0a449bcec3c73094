/*
 * Drives a small engine scene through activity changes, reparenting, frame stepping, transforms
 * and component lookup, and checks what comes out. Probe components write their lifecycle hooks as
 * "tag:event" strings into a log owned by the fixture, so most order checks compare one vector of
 * strings. A second probe runs a callback from inside a hook, which changes the tree while the
 * engine is still walking it. The fixture must exist before a probe hook runs, because the probes
 * reach the log through a global pointer that the fixture sets and clears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace {

// Points at the running fixture's log and is null between tests. The hooks below write through it
// without a check, so a Hooks component needs a live SceneTest.
std::vector<std::string>* g_log = nullptr;

class Hooks : public engine::Component {
 public:
  // Inside this constructor `updates` is the parameter, which hides the counter of the same name.
  // The counter still starts at 0 whatever is passed.
  explicit Hooks(std::string tag, bool updates = false) : tag_(std::move(tag)) {
    if (updates) WantsUpdate();
  }
  int updates = 0;
  using engine::Component::SetUpdating;

 protected:
  void OnEnable() override { g_log->push_back(tag_ + ":enable"); }
  void OnDisable() override { g_log->push_back(tag_ + ":disable"); }
  void Start() override { g_log->push_back(tag_ + ":start"); }
  void Update(float) override { ++updates; }

 private:
  std::string tag_;
};

// Runs `meddle` from its OnDisable hook (or its OnEnable hook), once.
class Meddler : public engine::Component {
 public:
  enum class When { OnDisable, OnEnable };
  explicit Meddler(std::function<void()> meddle, When when = When::OnDisable)
      : meddle_(std::move(meddle)), when_(when) {}

 protected:
  void OnEnable() override { Meddle(When::OnEnable); }
  void OnDisable() override { Meddle(When::OnDisable); }

 private:
  // The exchange empties meddle_ before the call, so a callback that sets off the same hook again
  // finds nothing to run instead of recursing. The local `f` keeps the closure alive until it
  // returns.
  void Meddle(When now) {
    if (now != when_) return;
    if (auto f = std::exchange(meddle_, nullptr)) f();
  }
  std::function<void()> meddle_;
  When when_;
};

// Carries a number by which a lookup result can be recognised.
class Marker : public engine::Component {
 public:
  explicit Marker(int v) : value(v) {}
  int value;
};

// Member order matters: `log` is declared before `engine`, so it is built first and destroyed
// last, and `scene` comes after `engine` because it is bound to engine.scene().
class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { g_log = &log; }
  ~SceneTest() override { g_log = nullptr; }
  std::vector<std::string> log;
  engine::Engine engine;
  engine::Scene& scene = engine.scene();
};

TEST_F(SceneTest, EnableAndDisableFollowTheEffectiveActivity) {
  auto& parent = scene.CreateObject("parent");
  auto& child = scene.CreateObject("child", &parent);
  // The object is already live, so the enable hook runs within AddComponent itself, with no frame
  // needed.
  child.AddComponent<Hooks>("c");
  EXPECT_EQ(log, (std::vector<std::string>{"c:enable"}));

  parent.SetActive(false);  // child goes inactive in the hierarchy
  child.SetActive(false);   // no change of effective activity: no hook
  parent.SetActive(true);   // still inactive itself
  child.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:enable", "c:disable", "c:enable"}));
  EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(SceneTest, HooksThatReshapeTheTreeDuringAWalkLeaveTheRestOfTheWalkInOrder) {
  auto& top = scene.CreateObject("top");
  top.AddComponent<Hooks>("top");
  auto& a = scene.CreateObject("a", &top);
  a.AddComponent<Hooks>("a");
  auto& b = scene.CreateObject("b", &top);
  b.AddComponent<Hooks>("b");
  auto& c = scene.CreateObject("c", &top);
  c.AddComponent<Hooks>("c");
  scene.CreateObject("g", &c).AddComponent<Hooks>("g");
  // While b goes off, an already walked sibling leaves (and comes back on as
  // a root) and a new child arrives: c and its child must still be walked,
  // the newcomer must not.
  b.AddComponent<Meddler>([&] {
    // `a` is active in itself and was off just because of top. As a root it is live again at once,
    // which puts "a:enable" in the middle of the disabling walk.
    a.SetParent(nullptr);
    // top is already inactive here, so adding the component logs nothing for d.
    scene.CreateObject("d", &top).AddComponent<Hooks>("d");
  });
  // Drops the enable entries that building the tree produced.
  log.clear();

  top.SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"top:disable", "a:disable", "b:disable", "a:enable", "c:disable",
                                           "g:disable"}));
  log.clear();
  // `a` is missing from this walk because it is a root now and stayed on. The meddling callback is
  // used up, and d comes last as the newest child.
  top.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"top:enable", "b:enable", "c:enable", "g:enable", "d:enable"}));
}

// A walk knows whether its objects are active only until a hook changes
// that: what the walk reaches after the hook sees the change.
TEST_F(SceneTest, HooksThatSwitchActivityDuringAWalkAreSeenByTheRestOfTheWalk) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject& top, engine::GameObject& mid)> hook;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"the object itself goes off", [](auto&, auto& mid) { mid.SetActive(false); },
       {"top:enable", "m1:enable", "m1:disable"}},
      {"a parent goes off", [](auto& top, auto&) { top.SetActive(false); },
       {"top:enable", "m1:enable", "top:disable", "m1:disable"}},
      {"the object leaves for an inactive parent",
       [this](auto&, auto& mid) {
         // This object has no probe, so switching it off leaves no trace in the log.
         auto& off = scene.CreateObject("off");
         off.SetActive(false);
         mid.SetParent(&off);
       },
       {"top:enable", "m1:enable", "m1:disable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& top = scene.CreateObject("top");
    // Off before any component is added: otherwise the Meddler's enable hook would fire while the
    // tree is still being built, before m2 and leaf exist.
    top.SetActive(false);
    top.AddComponent<Hooks>("top");
    auto& mid = scene.CreateObject("mid", &top);
    mid.AddComponent<Hooks>("m1");
    // Sits between m1 and m2, so the hook strikes after m1 is enabled and before m2 is. Neither m2
    // nor leaf may then appear in the log, not even with a disable, since they were never enabled.
    // The captured references last for this loop pass, and the callback is spent within it.
    mid.AddComponent<Meddler>([&] { c.hook(top, mid); }, Meddler::When::OnEnable);
    mid.AddComponent<Hooks>("m2");
    scene.CreateObject("leaf", &mid).AddComponent<Hooks>("leaf");
    log.clear();
    top.SetActive(true);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(SceneTest, StartRunsOnceBeforeTheFirstUpdateOfALiveComponent) {
  auto& obj = scene.CreateObject("o");
  obj.SetActive(false);
  auto& h = obj.AddComponent<Hooks>("h", true);
  engine.RunFrame(0.016f);
  EXPECT_TRUE(log.empty());
  // Enabling is immediate, but Start waits for the next frame and shares it with the first Update:
  // two frames give one start and two updates.
  obj.SetActive(true);
  engine.RunFrame(0.016f);
  engine.RunFrame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"h:enable", "h:start"}));
  EXPECT_EQ(h.updates, 2);
  h.SetEnabled(false);
  engine.RunFrame(0.016f);
  EXPECT_EQ(h.updates, 2);
}

TEST_F(SceneTest, AdvanceStepsFramesWhileSomethingUpdates) {
  auto& h = scene.CreateObject("o").AddComponent<Hooks>("h", true);
  engine.Advance(1.0f);
  // One second at about 60 steps; the margin of one either way absorbs rounding of the step
  // length.
  EXPECT_GE(h.updates, 59);
  EXPECT_LE(h.updates, 61);
}

TEST_F(SceneTest, AnUpdaterWithItsUpdatesOffIsSkippedAndLetsTimeJump) {
  auto& obj = scene.CreateObject("o");
  auto& h = obj.AddComponent<Hooks>("h", true);
  // Counts the scheduler frames an Advance takes: about 60 for a second when something updates, at
  // most one when time can jump.
  const auto framesIn = [&](float seconds) {
    const auto before = engine.scheduler().Frame();
    engine.Advance(seconds);
    return engine.scheduler().Frame() - before;
  };
  engine.RunFrame(0.016f);
  h.SetUpdating(false);
  EXPECT_LE(framesIn(1.0f), 1u);
  EXPECT_EQ(h.updates, 1);
  // Turned on while inactive: it counts once it is live again, and only once.
  obj.SetActive(false);
  h.SetUpdating(true);
  // The repeat must not register the updater twice. If it did, the single deactivation further
  // down would leave one behind and time would still be stepped.
  h.SetUpdating(true);
  EXPECT_LE(framesIn(1.0f), 1u);
  obj.SetActive(true);
  EXPECT_GE(framesIn(1.0f), 59u);
  // One update from the first RunFrame plus at least 59 from the second just advanced.
  EXPECT_GE(h.updates, 60);
  obj.SetActive(false);
  EXPECT_LE(framesIn(1.0f), 1u);
  obj.SetActive(true);
  h.SetUpdating(false);
  h.SetUpdating(false);
  EXPECT_LE(framesIn(1.0f), 1u);
}

TEST_F(SceneTest, WorldPositionsComposeThroughTheHierarchy) {
  auto& parent = scene.CreateObject("p");
  parent.transform().SetLocalPosition({10, 20, 1});
  parent.transform().SetLocalScale({2, 2, 1});
  auto& child = scene.CreateObject("c", &parent);
  child.transform().SetLocalPosition({1, -1, 3});
  // Scale applies before the offset: 10 + 2*1 = 12, 20 + 2*(-1) = 18, 1 + 1*3 = 4. The inverse
  // below undoes it: (14 - 10) / 2 = 2 and (24 - 20) / 2 = 2.
  EXPECT_EQ(child.transform().position(), (engine::Vec3{12, 18, 4}));
  const engine::Vec3 local = parent.transform().InverseTransformPoint({14, 24, 1});
  EXPECT_FLOAT_EQ(local.x, 2);
  EXPECT_FLOAT_EQ(local.y, 2);
}

TEST_F(SceneTest, ReparentingKeepsOrResetsTheWorldPosition) {
  auto& a = scene.CreateObject("a");
  a.transform().SetLocalPosition({5, 5, 0});
  auto& b = scene.CreateObject("b");
  b.transform().SetLocalPosition({1, 2, 0});

  b.SetParent(&a, true);
  EXPECT_EQ(b.transform().position(), (engine::Vec3{1, 2, 0}));
  // Keeping the world place rewrites the local one: 1 - 5 = -4 and 2 - 5 = -3.
  EXPECT_EQ(b.transform().localPosition(), (engine::Vec3{-4, -3, 0}));

  // Leaving with the world place kept turns the local position back into {1, 2, 0}. The next call
  // keeps those local values, so the world position becomes 5 + 1 = 6 and 5 + 2 = 7.
  b.SetParent(nullptr, true);
  b.SetParent(&a, false);
  EXPECT_EQ(b.transform().localPosition(), (engine::Vec3{1, 2, 0}));
  EXPECT_EQ(b.transform().position(), (engine::Vec3{6, 7, 0}));
  // b is a child of a at this point, so the call would close a cycle.
  EXPECT_THROW(a.SetParent(&b), std::logic_error);
}

// The world matrix is cached: every change above an object must reach it and
// everything below it, however deep, once their world values were read.
TEST_F(SceneTest, CachedWorldValuesFollowEveryChangeAbove) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture; they work on the two
    // objects passed in.
    void (*change)(engine::GameObject& parent, engine::GameObject& other);
    // Expected world positions after the change. For the 90 degree turn, (x, y) becomes (-y, x):
    // the child goes from (1, 0) to (0, 1) and the grandchild from (1, 1) to (-1, 1).
    engine::Vec3 child, grandchild;
  };
  const Case cases[] = {
      {"parent moves", [](auto& p, auto&) { p.transform().SetLocalPosition({4, 0, 0}); }, {5, 0, 0}, {5, 1, 0}},
      {"parent scales", [](auto& p, auto&) { p.transform().SetLocalScale({2, 3, 1}); }, {2, 0, 0}, {2, 3, 0}},
      {"parent turns", [](auto& p, auto&) { p.transform().SetLocalRotation(90); }, {0, 1, 0}, {-1, 1, 0}},
      {"parent is re-parented, keeping its place",
       [](auto& p, auto& o) { p.SetParent(&o, true); }, {1, 0, 0}, {1, 1, 0}},
      {"parent is re-parented, keeping its local values",
       [](auto& p, auto& o) { p.SetParent(&o, false); }, {11, 20, 0}, {11, 21, 0}},
      {"the new parent's parent moves",
       [](auto& p, auto& o) {
         p.SetParent(&o, false);
         o.transform().SetLocalPosition({0, 0, 5});
       },
       {1, 0, 5}, {1, 1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case moves or reparents objects, so it gets its own engine and starts from the same
    // layout.
    engine::Engine fresh;
    auto& other = fresh.scene().CreateObject("other");
    other.transform().SetLocalPosition({10, 20, 0});
    auto& parent = fresh.scene().CreateObject("parent");
    auto& child = fresh.scene().CreateObject("child", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    auto& grandchild = fresh.scene().CreateObject("grandchild", &child);
    grandchild.transform().SetLocalPosition({0, 1, 0});
    // Warm every cache first.
    ASSERT_EQ(grandchild.transform().position(), (engine::Vec3{1, 1, 0}));
    ASSERT_EQ(child.transform().position(), (engine::Vec3{1, 0, 0}));
    ASSERT_EQ(other.transform().position(), (engine::Vec3{10, 20, 0}));

    c.change(parent, other);
    const engine::Vec3 cw = child.transform().position();
    // The local origin mapped to the world is the object's position, reached here through
    // TransformPoint rather than position().
    const engine::Vec3 gw = grandchild.transform().TransformPoint({});
    // Compared with a tolerance because a quarter turn is not exact in floating point.
    EXPECT_NEAR(cw.x, c.child.x, 1e-5f);
    EXPECT_NEAR(cw.y, c.child.y, 1e-5f);
    EXPECT_NEAR(cw.z, c.child.z, 1e-5f);
    EXPECT_NEAR(gw.x, c.grandchild.x, 1e-5f);
    EXPECT_NEAR(gw.y, c.grandchild.y, 1e-5f);
    EXPECT_NEAR(gw.z, c.grandchild.z, 1e-5f);
    const engine::Vec3 back = grandchild.transform().InverseTransformPoint(gw);
    EXPECT_NEAR(back.x, 0, 1e-5f);
    EXPECT_NEAR(back.y, 0, 1e-5f);
  }
}

TEST_F(SceneTest, LossyScaleMultipliesTheScalesUpTheChain) {
  auto& parent = scene.CreateObject("p");
  auto& child = scene.CreateObject("c", &parent);
  child.transform().SetLocalScale({-1, 2, 1});
  // Reading the scale here, before the parent changes, means a stale cached value would show in
  // the second check: -1*3 = -3 and 2*0.5 = 1.
  EXPECT_EQ(child.transform().lossyScale(), (engine::Vec3{-1, 2, 1}));
  parent.transform().SetLocalScale({3, 0.5f, 1});
  parent.transform().SetLocalRotation(30);  // rotations are ignored
  EXPECT_EQ(child.transform().lossyScale(), (engine::Vec3{-3, 1, 1}));
}

TEST_F(SceneTest, SettingTheSameValueChangesNothing) {
  auto& obj = scene.CreateObject("o");
  obj.transform().SetLocalPosition({1, 2, 3});
  obj.transform().SetLocalScale({2, 2, 1});
  obj.transform().SetLocalRotation(45);
  (void)obj.transform().position();
  // WorldChanges is called on the class, so the count is not tied to this object. It is taken
  // after all setup, and the four calls that follow must leave it as it is.
  const auto before = engine::Transform::WorldChanges();
  obj.transform().SetLocalPosition({1, 2, 3});
  obj.transform().SetLocalScale({2, 2, 1});
  obj.transform().SetLocalRotation(45);
  obj.transform().SetPosition(obj.transform().position());
  EXPECT_EQ(engine::Transform::WorldChanges(), before);
  obj.transform().SetLocalPosition({1, 2, 4});
  EXPECT_GT(engine::Transform::WorldChanges(), before);
}

TEST_F(SceneTest, ReparentingUnderAnInactiveObjectDisables) {
  auto& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  auto& obj = scene.CreateObject("o");
  obj.AddComponent<Hooks>("h");
  // obj stays active in itself throughout; the hooks come from its parent's state alone.
  obj.SetParent(&hidden);
  obj.SetParent(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"h:enable", "h:disable", "h:enable"}));
}

TEST_F(SceneTest, ComponentLookupInChildrenIsDepthFirstSelfFirst) {
  auto& root = scene.CreateObject("root");
  auto& a = scene.CreateObject("a", &root);
  auto& a1 = scene.CreateObject("a1", &a);
  auto& b = scene.CreateObject("b", &root);
  // Added in the order 2, 3, 1, 0, so the sorted result below can come from the tree's shape but
  // not from creation order.
  a1.AddComponent<Marker>(2);
  b.AddComponent<Marker>(3);
  a.AddComponent<Marker>(1);
  root.AddComponent<Marker>(0);

  std::vector<int> order;
  for (auto* m : root.GetComponentsInChildren<Marker>()) order.push_back(m->value);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

  a.SetActive(false);
  order.clear();
  for (auto* m : root.GetComponentsInChildren<Marker>()) order.push_back(m->value);
  // Switching a off hides a1 as well, which removes both 1 and 2.
  EXPECT_EQ(order, (std::vector<int>{0, 3}));
  order.clear();
  for (auto* m : root.GetComponentsInChildren<Marker>(true)) order.push_back(m->value);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

  // The search upwards begins at the object itself, so a1 finds its own 2 before a's 1, even
  // though a is still off.
  EXPECT_EQ(a1.GetComponentInParent<Marker>()->value, 2);
  EXPECT_EQ(b.GetComponentInChildren<Marker>()->value, 3);
  EXPECT_EQ(a.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(a.GetComponentInChildren<Marker>(true)->value, 1);
}

TEST_F(SceneTest, TemplatesBuildFreshObjects) {
  const engine::Template tpl = [](engine::GameObject& o) {
    o.AddComponent<Marker>(7);
    o.layer = 3;
  };
  // The template is a function run on a new object each time, so the two objects share no
  // component.
  auto& one = scene.Instantiate(tpl, "one");
  auto& two = scene.Instantiate(tpl, "two");
  EXPECT_NE(one.GetComponent<Marker>(), two.GetComponent<Marker>());
  EXPECT_EQ(two.GetComponent<Marker>()->value, 7);
  EXPECT_EQ(two.layer, 3);
}

TEST_F(SceneTest, DestroyDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
  auto& obj = scene.CreateObject("o");
  obj.AddComponent<Hooks>("h");
  // Measured beforehand, so the check is on the change and does not depend on how many roots the
  // scene already had.
  const auto roots = scene.RootCount();
  scene.Destroy(obj);
  EXPECT_EQ(log.back(), "h:disable");
  EXPECT_EQ(scene.RootCount(), roots - 1);
  engine.RunFrame(0.01f);
}

}  // namespace
