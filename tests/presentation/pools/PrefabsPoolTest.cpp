/*
 * Exercises the object pool by taking objects, handing them back and taking them again, then
 * comparing addresses, parents and queue sizes. Objects of the general kinds are built from the
 * template list, while figures are loaded by path and go back to their queue only after a delay on
 * the engine's clock. The fixture builds the manager, pool, factory and templates in a bare scene
 * and leaves initialisation to the test, so extra templates can be added first. The last test runs
 * without the fixture and checks the same reuse through real units in a World.
 */
#include "presentation/pools/PrefabsPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/units/UnitCommonCommands.h"
#include "engine/Engine.h"
#include "presentation/pools/PrefabsManager.h"
#include "tests/support/World.h"

namespace {

struct Spark : PrefabClass {};
struct Label : PrefabClass {};
struct PowerLabel : Label {};
struct Picture : PrefabClass {};
// The overrides are empty because the pool tests only follow where the object goes and never look
// at what it draws.
struct TestView : IUnitView, PrefabClass {
  void Setup(Unit&) override {}
  void UpdateView() override {}
};

// Keeps the animations it was asked for, in order, so a test can see what a hand-back requested.
class RecordingAnim : public IUnitViewImageAnimContr {
 public:
  std::vector<UnitViewImageAnimKinds> played;
  void PlayAnim(UnitViewImageAnimKinds kind) override { played.push_back(kind); }
};

// The template adds one C and knows nothing of the class or kind it is registered under, so a test
// can register a mismatch on purpose.
template <class C>
engine::Template Makes() {
  return [](engine::GameObject& o) { o.AddComponent<C>(); };
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A manager with its pool, factory and template list; one figure resource.
class PrefabsPoolTest : public ::testing::Test {
 protected:
  // Does not call Initialize: a kind registered twice must be reported there, and some tests still
  // have entries to add.
  PrefabsPoolTest() {
    auto& managers = engine.scene().CreateObject("Managers");
    manager = &managers.AddComponent<PrefabsManager>();
    poolObject = &engine.scene().CreateObject("Pool", &managers);
    pool = &poolObject->AddComponent<PrefabsPool>();
    factory = &poolObject->AddComponent<TempPrefabObjectsFactory>();
    assets = &poolObject->AddComponent<PrefabsAssets>();
    manager->prefabsPool = pool;
    manager->tempPrefabObjects = factory;
    manager->assets = assets;
    pool->assets = assets;

    assets->Add<Spark>(PrefabKinds::AnimHeal, Makes<Spark>());
    assets->Add<PowerLabel>(PrefabKinds::UnitMessageView, Makes<PowerLabel>());
    assets->Add<TestView>(PrefabKinds::UnitView, Makes<TestView>());
    assets->Add<Picture>(PrefabKinds::UnitImageAnim, Makes<Picture>());
    // Runs once per figure built, so figuresLoaded stays the same when a queued figure is reused.
    factory->loader.Register("UnitAnims/Humans/1/Human1", [this](engine::GameObject& o) {
      ++figuresLoaded;
      auto& figure = o.AddComponent<PrefabUnitView>();
      figure.anim = &o.AddComponent<RecordingAnim>();
    });
    user = &engine.scene().CreateObject("User");
    // Away from the origin, so an object's local and world positions differ while it is under the
    // user.
    user->transform().SetLocalPosition({3, 2, 0});
  }
  // Managers are reached through static instances, which would otherwise carry over to the next
  // test. The body runs before the engine member is destroyed, so the scene still exists at this
  // point.
  ~PrefabsPoolTest() override { engine::IManager::ResetAllInstances(); }

  std::size_t Queued(PrefabKinds kind) { return pool->poolKinds.GetQueue(kind).size(); }
  std::size_t QueuedFigures(UnitKinds kind) { return pool->poolUnits.GetQueue(kind).size(); }
  // What a user does with a taken object: places it under itself and shows it.
  template <class T>
  T& TakeAndShow(PrefabKinds kind) {
    // The pool hands the object over inactive and still under the pool object, so both calls below
    // are needed before it counts as shown by a user.
    T& obj = pool->GetPrefab<T>(kind);
    obj.gameObject().SetParent(user, false);
    obj.gameObject().SetActive(true);
    return obj;
  }
  // Gives the figure a position, a mirrored scale and a rotation that all differ from the
  // defaults, so that the reset at its hand-back can be seen.
  PrefabUnitView& TakeFigure(UnitKinds kind) {
    PrefabUnitView& figure = pool->GetPrefab(kind);
    figure.gameObject().SetParent(user, false);
    figure.transform().SetLocalPosition({0.5f, 0.25f, 0});
    figure.transform().SetLocalScale({-1, 1, 1});
    figure.transform().SetLocalRotation(30);
    figure.gameObject().SetActive(true);
    return figure;
  }

  // Declared before the pointers below, which own nothing and point into this engine's scene.
  engine::Engine engine;
  PrefabsManager* manager = nullptr;
  engine::GameObject* poolObject = nullptr;
  PrefabsPool* pool = nullptr;
  TempPrefabObjectsFactory* factory = nullptr;
  PrefabsAssets* assets = nullptr;
  engine::GameObject* user = nullptr;
  int figuresLoaded = 0;
};

TEST_F(PrefabsPoolTest, AKindIsMadeOnItsFirstRequestAndTakenBackAfterAHandBack) {
  manager->Initialize();
  Spark& first = pool->GetPrefab<Spark>(PrefabKinds::AnimHeal);
  EXPECT_EQ(first.kind, PrefabKinds::AnimHeal);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_EQ(first.gameObject().parent(), poolObject);

  first.gameObject().SetParent(user, false);
  first.gameObject().SetActive(true);
  first.transform().SetLocalPosition({1, 1, 0});
  // The first object is still out, so this request has to build another one.
  Spark& second = TakeAndShow<Spark>(PrefabKinds::AnimHeal);
  EXPECT_NE(&first, &second);

  // Local (1, 1, 0) under a user at (3, 2, 0) is (4, 3, 0) in the world. The hand-back changes the
  // parent but must keep this world position.
  const engine::Vec3 where = first.transform().position();
  first.Free();
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_EQ(first.gameObject().parent(), poolObject);
  EXPECT_EQ(first.transform().position(), where);
  EXPECT_EQ(&pool->GetPrefab<Spark>(PrefabKinds::AnimHeal), &first);
}

TEST_F(PrefabsPoolTest, AnObjectHandedBackTwiceIsQueuedOnce) {
  manager->Initialize();
  Spark& spark = TakeAndShow<Spark>(PrefabKinds::AnimHeal);
  spark.Free();
  // Moved away between the two hand-backs: the second must park the object again without adding a
  // second queue entry.
  spark.gameObject().SetParent(user, false);
  spark.Free();
  EXPECT_EQ(Queued(PrefabKinds::AnimHeal), 1u);
  EXPECT_EQ(spark.gameObject().parent(), poolObject);
  EXPECT_EQ(&pool->GetPrefab<Spark>(PrefabKinds::AnimHeal), &spark);
  // The request above emptied the queue, so this one builds a new object. A duplicate entry would
  // have returned the same address to two users.
  EXPECT_NE(&pool->GetPrefab<Spark>(PrefabKinds::AnimHeal), &spark);
}

TEST_F(PrefabsPoolTest, ObjectsComeBackInTheOrderTheyWereHandedBack) {
  manager->Initialize();
  Spark& a = TakeAndShow<Spark>(PrefabKinds::AnimHeal);
  Spark& b = TakeAndShow<Spark>(PrefabKinds::AnimHeal);
  Spark& c = TakeAndShow<Spark>(PrefabKinds::AnimHeal);
  // The order b, c, a tells a first-in, first-out queue from the alternatives: a stack would give
  // a, c, b and the order of creation a, b, c.
  b.Free();
  c.Free();
  a.Free();
  EXPECT_EQ(&pool->GetPrefab<Spark>(PrefabKinds::AnimHeal), &b);
  EXPECT_EQ(&pool->GetPrefab<Spark>(PrefabKinds::AnimHeal), &c);
  EXPECT_EQ(&pool->GetPrefab<Spark>(PrefabKinds::AnimHeal), &a);
}

TEST_F(PrefabsPoolTest, AKindServesRequestsForTheClassesItsTemplateMakes) {
  manager->Initialize();
  Label& label = TakeAndShow<Label>(PrefabKinds::UnitMessageView);
  EXPECT_NE(dynamic_cast<PowerLabel*>(&label), nullptr);
  label.Free();
  // The template makes a PowerLabel, so requests for the base and for the derived class share one
  // queue and get the same object.
  EXPECT_EQ(&pool->GetPrefab<PowerLabel>(PrefabKinds::UnitMessageView), &label);
}

// A request for a class the kind's template does not make used to take the
// parked object out of its queue and drop it.
TEST_F(PrefabsPoolTest, ARequestForTheWrongClassFailsAndLosesNoObject) {
  manager->Initialize();
  // With the queue empty, the failed request still builds a Spark and leaves it queued, so the
  // pool object gains one child. With one parked, nothing is built and the parked object stays
  // queued.
  for (const bool parked : {false, true}) {
    SCOPED_TRACE(parked ? "an object parked" : "the queue empty");
    if (parked) pool->GetPrefab<Spark>(PrefabKinds::AnimHeal).Free();
    const std::size_t objects = poolObject->ChildCount();
    try {
      pool->GetPrefab<Label>(PrefabKinds::AnimHeal);
      ADD_FAILURE() << "a Spark kind served a Label";
    } catch (const std::logic_error& e) {
      EXPECT_TRUE(Contains(e.what(), "Spark")) << e.what();
      EXPECT_TRUE(Contains(e.what(), "Label")) << e.what();
    }
    EXPECT_EQ(Queued(PrefabKinds::AnimHeal), 1u);
    EXPECT_EQ(poolObject->ChildCount(), parked ? objects : objects + 1);
    // Takes the object and keeps it, so the second pass starts with an empty queue again.
    pool->GetPrefab<Spark>(PrefabKinds::AnimHeal);
    EXPECT_EQ(Queued(PrefabKinds::AnimHeal), 0u);
  }
}

TEST_F(PrefabsPoolTest, SetUpErrorsOfTheTemplateListAreReportedWithTheKind) {
  assets->Add<Label>(PrefabKinds::AnimAttack, Makes<Spark>());  // says Label, makes a Spark
  // A pooled part the pool did not make would stay behind at a hand-back.
  assets->Add<Spark>(PrefabKinds::AnimMerge, [](engine::GameObject& o) {
    o.AddComponent<Spark>();
    o.scene().CreateObject("Glow", &o).AddComponent<Picture>();
  });
  manager->Initialize();
  struct Case {
    const char* what;
    std::function<void()> request;
    // Only a part of the error text, so the rest of the wording may change freely.
    const char* message;
  };
  const std::vector<Case> cases = {
      {"kind without template", [&] { pool->GetPrefab<Spark>(PrefabKinds::AnimSiren); }, "kind 8"},
      {"template makes another class", [&] { pool->GetPrefab<Label>(PrefabKinds::AnimAttack); }, "kind 3"},
      {"template makes a second pooled part", [&] { pool->GetPrefab<Spark>(PrefabKinds::AnimMerge); }, "kind 4"},
      {"handed back under a foreign kind",
       [&] {
         Spark& s = TakeAndShow<Spark>(PrefabKinds::AnimHeal);
         // The kind is changed while the object is out. Free must then throw, and the check after
         // the loop shows that the object did not enter the other kind's queue.
         s.kind = PrefabKinds::UnitMessageView;
         s.Free();
       },
       "kind 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.request();
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
      EXPECT_TRUE(Contains(e.what(), c.message)) << e.what();
    }
  }
  EXPECT_EQ(Queued(PrefabKinds::UnitMessageView), 0u);
}

TEST_F(PrefabsPoolTest, TwoTemplatesOfOneKindFailWhenTheManagerInitialises) {
  // The fixture has already registered this kind. Adding it again is accepted here, and the error
  // comes only from Initialize.
  assets->Add<Spark>(PrefabKinds::AnimHeal, Makes<Spark>());
  EXPECT_THROW(manager->Initialize(), std::logic_error);
}

TEST_F(PrefabsPoolTest, TheManagerPublishesItselfAndOutlivesScreens) {
  manager->Initialize();
  EXPECT_EQ(PrefabsManager::Instance(), manager);
  EXPECT_TRUE(manager->isloaded);
  EXPECT_TRUE(manager->gameObject().keepAlive);
  EXPECT_EQ(&PrefabsManager::Pool(), pool);
}

TEST_F(PrefabsPoolTest, AFigureIsQueuedOnlyAFullDelayAfterItsHandBack) {
  manager->Initialize();
  PrefabUnitView& first = TakeFigure(UnitKinds::Humans1);
  EXPECT_EQ(figuresLoaded, 1);
  EXPECT_EQ(first.unitKind, UnitKinds::Humans1);
  // The cast holds because the resource registered in the fixture puts a RecordingAnim on the
  // figure.
  auto* anim = static_cast<RecordingAnim*>(first.anim);

  first.Free();
  // Returning: parked and reset at once, still shown, not yet queued.
  EXPECT_EQ(first.gameObject().parent(), poolObject);
  EXPECT_EQ(first.transform().localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(first.transform().localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(first.transform().localRotation(), 0);
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_EQ(anim->played, std::vector<UnitViewImageAnimKinds>{UnitViewImageAnimKinds::NoAnim});

  // Just short of the 0.3 second delay: the first figure is not available yet, so the next request
  // loads a second one.
  engine.Advance(0.29f);
  PrefabUnitView& second = TakeFigure(UnitKinds::Humans1);
  EXPECT_NE(&second, &first);
  EXPECT_EQ(figuresLoaded, 2);

  // Brings the total to 0.3 seconds, when the figure is hidden and queued.
  engine.Advance(0.01f);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_EQ(QueuedFigures(UnitKinds::Humans1), 1u);
  EXPECT_EQ(&pool->GetPrefab(UnitKinds::Humans1), &first);
  EXPECT_EQ(figuresLoaded, 2);
}

// A second hand-back used to start a second timer that hid the figure again
// after its next user had taken it.
TEST_F(PrefabsPoolTest, AFigureHandedBackTwiceIsQueuedOnceAndStaysWithItsNextUser) {
  manager->Initialize();
  PrefabUnitView& figure = TakeFigure(UnitKinds::Humans1);
  figure.Free();
  engine.Advance(0.1f);
  figure.Free();
  // 0.3 seconds after the first hand-back but only 0.2 after the second. The figure being queued
  // now shows that the second call did not restart the delay.
  engine.Advance(0.2f);
  EXPECT_EQ(QueuedFigures(UnitKinds::Humans1), 1u);

  EXPECT_EQ(&TakeFigure(UnitKinds::Humans1), &figure);
  // Runs well past 0.4 seconds, when a timer started by the second hand-back would have ended and
  // hidden the figure from its new user.
  engine.Advance(0.5f);
  EXPECT_TRUE(figure.gameObject().activeInHierarchy());
  EXPECT_EQ(figure.gameObject().parent(), user);
  EXPECT_EQ(QueuedFigures(UnitKinds::Humans1), 0u);
}

TEST_F(PrefabsPoolTest, AFigureThatCannotBeMadeNamesItsPath) {
  // This resource loads but carries no figure component, unlike the other path in the list, which
  // has no resource at all. Both errors must name the path.
  factory->loader.Register("UnitAnims/Cosmo/4/Cosmo4", Makes<Spark>());
  manager->Initialize();
  for (auto [kind, path] : std::vector<std::pair<UnitKinds, std::string>>{
           {UnitKinds::Cosmo3, "UnitAnims/Cosmo/3/Cosmo3"},  // no resource
           {UnitKinds::Cosmo4, "UnitAnims/Cosmo/4/Cosmo4"},  // not a figure
       }) {
    try {
      pool->GetPrefab(kind);
      ADD_FAILURE() << "a figure made for " << path;
    } catch (const std::exception& e) {
      EXPECT_TRUE(Contains(e.what(), path)) << e.what();
    }
  }
  // A path can be registered only once; the second attempt throws.
  EXPECT_THROW(factory->loader.Register("UnitAnims/Cosmo/4/Cosmo4", Makes<Spark>()), std::logic_error);
}

TEST_F(PrefabsPoolTest, HandingBackAUnitViewHandsBackEveryPooledObjectUnderIt) {
  manager->Initialize();
  IUnitView& view = pool->TakeUnitView();
  view.gameObject().SetParent(user, false);
  view.gameObject().SetActive(true);
  Picture& picture = TakeAndShow<Picture>(PrefabKinds::UnitImageAnim);
  // The picture goes under the view and the effect under the picture, so the hand-back has to
  // search deeper than the view's direct children.
  picture.gameObject().SetParent(&view.gameObject(), false);
  Spark& effect = TakeAndShow<Spark>(PrefabKinds::AnimHeal);
  effect.gameObject().SetParent(&picture.gameObject(), false);
  effect.gameObject().SetActive(false);  // an effect that has ended still goes back

  view.gameObject().SetActive(false);
  pool->ReturnUnitView(view);
  // Each object must land in its own kind's queue and directly under the pool object, no longer
  // nested in the view.
  for (auto [kind, obj] : std::vector<std::pair<PrefabKinds, engine::GameObject*>>{
           {PrefabKinds::UnitView, &view.gameObject()},
           {PrefabKinds::UnitImageAnim, &picture.gameObject()},
           {PrefabKinds::AnimHeal, &effect.gameObject()}}) {
    SCOPED_TRACE(obj->name);
    EXPECT_EQ(Queued(kind), 1u);
    EXPECT_EQ(obj->parent(), poolObject);
    EXPECT_FALSE(obj->activeSelf());
  }
  EXPECT_EQ(&pool->TakeUnitView(), &view);
}

TEST_F(PrefabsPoolTest, AUnitViewNoPoolMadeIsRefused) {
  manager->Initialize();
  // Built straight in the scene, so it did not come from the pool. The refusal must come before
  // any change: the view keeps its parent and the queue stays empty.
  auto& loose = user->scene().CreateObject("Loose", user).AddComponent<TestView>();
  EXPECT_THROW(pool->ReturnUnitView(loose), std::logic_error);
  EXPECT_EQ(loose.gameObject().parent(), user);
  EXPECT_EQ(Queued(PrefabKinds::UnitView), 0u);
}

TEST(PrefabsPoolWorldTest, ADestroyedUnitsViewServesTheNextUnit) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  Unit& first = world.Put(world.human(), 0, 1, 1);
  // Saved before the unit is destroyed, so the checks below need not go through the unit.
  IUnitView* view = first.view;
  UnitCommonCommands::DestroyUnit(first);
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(view->gameObject().parent(), &PrefabsManager::Pool().gameObject());

  // The new unit is on the other side and is put with different arguments, yet it must receive the
  // same view, shown again and bound to it.
  Unit& next = world.Put(world.opponent(), 2, 3, 4);
  EXPECT_EQ(next.view, view);
  EXPECT_TRUE(view->gameObject().activeInHierarchy());
  EXPECT_EQ(static_cast<UnitView*>(view)->unit, &next);
}

}  // namespace
