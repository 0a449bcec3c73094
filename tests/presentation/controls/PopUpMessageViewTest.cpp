/*
 * Checks the labels that rise from an anchor and fade when a value changes. Most cases call
 * ShowMessage on an anchor, fetch the label with LastLabel, step the world's clock and compare
 * position, alpha, parent and active state. A label from a unit anchor hangs under the board view
 * while it shows and goes back to the prefab pool afterwards. LastLabel must therefore be read
 * right after a show, before another one adds a newer child.
 */
#include "presentation/controls/PopUpMessageView.h"

#include <gtest/gtest.h>

#include "core/flow/MapManager.h"
#include "core/units/UnitCommonCommands.h"
#include "presentation/controls/MessagePlace.h"
#include "presentation/pools/PrefabsManager.h"
#include "tests/support/World.h"

namespace {

// Puts the anchor at (2, 1), off the origin, so a label that ignored its anchor would be noticed.
// The scene owns the anchor; the fixture just borrows the pointer.
class PopUpMessageViewTest : public ::testing::Test {
 protected:
  PopUpMessageViewTest() {
    world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
    auto& anchorObject = world.engine().scene().CreateObject("Anchor");
    anchorObject.transform().SetLocalPosition({2, 1, 0});
    unitAnchor = &anchorObject.AddComponent<MessagePlaceUnit>();
  }

  engine::Transform& board() { return BoardViewTransform(); }
  engine::GameObject& pool() { return PrefabsManager::Pool().gameObject(); }
  // The label a show took: the board view's last child.
  PopUpMessageView& LastLabel() {
    // Relies on a show adding its label behind the board's other children. The component is
    // dereferenced unchecked, so call this only when the last child is a label.
    engine::GameObject& b = board().gameObject();
    return *b.Child(b.ChildCount() - 1).GetComponent<PopUpMessageView>();
  }

  World world;
  MessagePlaceUnit* unitAnchor = nullptr;
};

// Zero counts as good and takes a plus sign. The lowest int is written as a subtraction because
// 2147483648 does not fit an int; it has no positive counterpart, so text built by negating the
// value would fail here.
TEST_F(PopUpMessageViewTest, TheSignAndTheColourFollowTheValue) {
  const PopUpMessageView defaults;
  struct Case {
    int value;
    const char* text;
    engine::Color color;
  } cases[] = {
      {0, "+0", defaults.colorGood},
      {2, "+2", defaults.colorGood},
      {-3, "-3", defaults.colorBad},
      {-2147483647 - 1, "-2147483648", defaults.colorBad},
  };
  // The clock stands still between cases, so the earlier labels are still up and each show has to
  // add a new one for LastLabel to find.
  for (const Case& c : cases) {
    unitAnchor->ShowMessage(c.value);
    PopUpMessageView& label = LastLabel();
    EXPECT_EQ(label.value->text(), c.text);
    EXPECT_EQ(label.value->color, c.color) << c.text;
  }
  // Pins the two colours themselves: the loop compares labels with these same defaults and would
  // pass whatever they were.
  EXPECT_EQ(defaults.colorGood, (engine::Color{0.1f, 0.5f, 1, 1}));
  EXPECT_EQ(defaults.colorBad, (engine::Color{1, 0, 0, 1}));
}

// One unit in five seconds is 0.2 units a second, while alpha falls by the same 0.2 a second from
// 1 to 0.
TEST_F(PopUpMessageViewTest, ALabelRisesOneUnitOverFiveSecondsFadingThenGoesBackToItsPool) {
  unitAnchor->ShowMessage(-3);
  PopUpMessageView& label = LastLabel();
  ASSERT_TRUE(label.gameObject().activeSelf());
  EXPECT_EQ(label.transform().parent(), &board());
  const engine::Vec3 start = label.transform().position();
  EXPECT_NEAR(start.x, 2, 1e-4);
  EXPECT_NEAR(start.y, 1, 0.01);
  // The number shows from the next frame on.
  EXPECT_FALSE(label.value->gameObject().activeSelf());
  world.advance(1.0f / 60);
  EXPECT_TRUE(label.value->gameObject().activeSelf());

  // The frame already spent is taken off, so the clock stands at 2.5 s, half way: y is 1 + 0.5 =
  // 1.5 and alpha 0.5.
  world.advance(2.5f - 1.0f / 60);
  EXPECT_NEAR(label.transform().position().y, 1.5f, 0.01);
  EXPECT_NEAR(label.value->color.a, 0.5f, 0.01);
  // Now at 4.95 s, where y is 1 + 4.95 / 5 = 1.99 and the label is still up. The next 0.1 s
  // crosses the five-second end.
  world.advance(2.45f);
  EXPECT_TRUE(label.gameObject().activeSelf());
  EXPECT_NEAR(label.transform().position().y, 1.99f, 0.02);

  world.advance(0.1f);
  EXPECT_FALSE(label.gameObject().activeSelf());
  EXPECT_EQ(label.gameObject().parent(), &pool());
  // One entry in the queue shows that the label was handed back once, not twice.
  ASSERT_EQ(PrefabsManager::Pool().poolKinds.GetQueue(PrefabKinds::UnitMessageView).size(), 1u);
}

TEST_F(PopUpMessageViewTest, ALabelTakenAgainFromThePoolStartsAfresh) {
  unitAnchor->ShowMessage(1);
  PopUpMessageView& first = LastLabel();
  // Outlasts the five seconds, so the label is back in the pool before the next show asks for one.
  world.advance(6);
  ASSERT_FALSE(first.gameObject().activeSelf());

  unitAnchor->ShowMessage(-1);
  PopUpMessageView& again = LastLabel();
  // The same address proves reuse. The colour, distance and height below would otherwise carry
  // over from the first run, which ended a unit higher and in the good colour.
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.value->color, again.colorBad);
  EXPECT_LT(again.distance, 0.01f);
  EXPECT_NEAR(again.transform().position().y, 1, 0.01);
}

TEST_F(PopUpMessageViewTest, ALabelGoesOnRisingOverTheBoardWhenItsUnitIsGone) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Unit& unit = world.Put(world.human(), 0, 1, 1);
  engine::GameObject& unitView = unit.view->gameObject();
  auto& power = world.engine().scene().CreateObject("Power", &unitView).AddComponent<MessagePlaceUnit>();
  // A copy taken while the unit stands, since the label is compared with it after the unit has
  // been destroyed.
  const engine::Vec3 at = power.transform().position();

  power.ShowMessage(-1);
  PopUpMessageView& label = LastLabel();
  UnitCommonCommands::DestroyUnit(unit);
  // Without this the case would prove nothing: the label has to outlive a view that really is
  // hidden.
  ASSERT_FALSE(unitView.activeInHierarchy());

  // One second of rising adds 1 / 5 = 0.2 to the height.
  world.advance(1);
  EXPECT_TRUE(label.gameObject().activeInHierarchy());
  EXPECT_NEAR(label.transform().position().x, at.x, 1e-4);
  EXPECT_NEAR(label.transform().position().y, at.y + 0.2f, 0.01);
}

// The first label has risen for 0.5 s when the second appears, so it stands at 1 + 0.5 * 0.2 =
// 1.1. Its x stays 2 although the anchor has moved to 3.
TEST_F(PopUpMessageViewTest, TwoChangesInQuickSuccessionShowTwoLabelsEachFromWhereTheAnchorWas) {
  unitAnchor->ShowMessage(1);
  PopUpMessageView& first = LastLabel();
  world.advance(0.5f);
  unitAnchor->transform().SetLocalPosition({3, 2, 0});
  unitAnchor->ShowMessage(-2);
  PopUpMessageView& second = LastLabel();

  ASSERT_NE(&first, &second);
  EXPECT_NEAR(first.transform().position().x, 2, 1e-4);
  EXPECT_NEAR(first.transform().position().y, 1.1f, 0.01);
  EXPECT_NEAR(second.transform().position().x, 3, 1e-4);
  EXPECT_NEAR(second.transform().position().y, 2, 0.01);
}

// A plain anchor holds its label as its own child, so moving the anchor afterwards moves the label
// too. With a sprite, the message goes under the board view instead.
TEST_F(PopUpMessageViewTest, APlainAnchorKeepsItsLabelWhileTheMessageWithAPictureGoesToTheBoard) {
  auto& place = world.engine().scene().CreateObject("Place").AddComponent<MessagePlace>();
  place.ShowMessage(4);
  auto* kept = place.gameObject().Child(0).GetComponent<PopUpMessageViewUnitPower>();
  ASSERT_NE(kept, nullptr);
  place.transform().SetLocalPosition({0, -3, 0});
  EXPECT_NEAR(kept->transform().position().y, -3, 0.01);

  place.ShowMessage(5, engine::Sprite{"ui/icon_oil.svg"});
  EXPECT_EQ(LastLabel().value->text(), "+5");
}

TEST_F(PopUpMessageViewTest, CellLabelsCarryTheirIcon) {
  const struct {
    PrefabKinds kind;
    const char* icon;
  } kinds[] = {{PrefabKinds::OilEnergy, "ui/icon_oil.svg"},
               {PrefabKinds::TownGrowth, "ui/icon_citizen.svg"},
               {PrefabKinds::TownDown, "ui/icon_citizen.svg"},
               {PrefabKinds::AnomalyDown, "ui/icon_anomaly.svg"}};
  for (const auto& k : kinds) {
    // Takes the label straight from the pool by kind, so the anchor and the parent have to be
    // passed to ShowMessage by hand.
    auto& label = PrefabsManager::Pool().GetPrefab<PopUpMessageView>(k.kind);
    label.ShowMessage(-1, &unitAnchor->transform(), &board());
    ASSERT_NE(label.image, nullptr);
    EXPECT_EQ(label.image->sprite().path, k.icon);
    EXPECT_FALSE(label.image->gameObject().activeSelf());
    world.advance(1.0f / 60);
    EXPECT_TRUE(label.image->gameObject().activeSelf());
    // About 2.52 s in, alpha is near 0.5. The icon must match the number's alpha, and the 0.6
    // bound shows that both have really faded.
    world.advance(2.5f);
    EXPECT_NEAR(label.image->color.a, label.value->color.a, 1e-5);
    EXPECT_LT(label.image->color.a, 0.6f);
  }
}

}  // namespace
