/*
 * Builds small layouts on a 1080 by 1920 canvas and compares the resulting rectangles, texts,
 * clicks and draws with values worked out by hand. The geometry tests call Build, then Lay, then
 * read nodes through InCanvas, because a node has its final rectangle only after the canvas is
 * laid out. The tests for clicks and fading run a render pass with a NullRenderer in place of Lay,
 * and the text test reads only what Build itself sets.
 */
#include "presentation/layout/Layout.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "engine/Renderer.h"
#include "engine/SceneRenderer.h"
#include "presentation/assets/UiArt.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "tests/support/SimPointer.h"
#include "tests/support/World.h"
#include "text/LSM.h"
#include "text/LocalizableTextView.h"

namespace {

// A node's rectangle in the canvas's own units, its y pointing up.
engine::Rect InCanvas(const engine::GameObject& canvas, const engine::GameObject& obj) {
  // The rectangle is local to its node, so two opposite corners go out to world space and back
  // into the canvas's space. Two corners are enough only while no node is rotated.
  const engine::Rect r = obj.GetComponent<engine::UIRect>()->rect();
  const engine::Vec3 lo = canvas.transform().InverseTransformPoint(obj.transform().TransformPoint({r.x, r.y, 0}));
  const engine::Vec3 hi = canvas.transform().InverseTransformPoint(
      obj.transform().TransformPoint({r.x + r.width, r.y + r.height, 0}));
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The tolerance absorbs the float error of the trip through world space.
void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.width, w, 0.01f);
  EXPECT_NEAR(r.height, h, 0.01f);
}

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() {
    auto& obj = world.engine().scene().CreateObject("Canvas");
    canvas = &obj.AddComponent<engine::Canvas>();
    obj.AddComponent<engine::CanvasScaler>();
    world.engine().input().screen = {1080, 1920};
  }
  void Lay() {
    // The canvas is fitted to the screen first, so that the layout works from the fitted size.
    canvas->Fit({1080, 1920});
    canvas->Layout();
  }
  engine::GameObject& root() { return canvas->gameObject(); }

  World world;
  engine::Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, AColumnStacksFixedPartsAndSharesTheRestByWeight) {
  engine::GameObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  using namespace layout;
  // The fixed space counts as a part like the others, so five parts make four gaps. The fixed
  // sizes add up to 100 + 50 + 80 = 230.
  Build(Column({Anchor().Size(100).Into(a), Space(50), Anchor().Flex(1).Into(b), Anchor().Flex(3).Into(c),
                Row({Anchor().Size(200), Anchor().Into(d)}).Size(80).Gap(40)})
            .Pad(10)
            .Gap(20),
        root(), Centred({600, 1000}, {0, 100}));
  Lay();
  // Inside: 580 wide from x -290, 980 tall from y 590 down; the flexible
  // parts share 980 - 230 - 4 gaps of 20 = 670.
  ExpectRect(InCanvas(root(), *a), -290, 490, 580, 100);
  // Weights 1 and 3 split the 670 into 167.5 and 502.5. A rectangle's y is its bottom edge, so the
  // part's own height is subtracted as well: 490 - 20 - 50 - 20 - 167.5 = 232.5.
  ExpectRect(InCanvas(root(), *b), -290, 490 - 20 - 50 - 20 - 167.5f, 580, 167.5f);
  // This comes to -290, one gap of 20 above the row's top at -390 + 80 = -310, so the column is
  // filled exactly.
  ExpectRect(InCanvas(root(), *c), -290, 490 - 90 - 167.5f - 20 - 502.5f, 580, 502.5f);
  // The row's second part follows 200 units and a gap and takes the rest.
  ExpectRect(InCanvas(root(), *d), -290 + 240, -390, 340, 80);
}

TEST_F(LayoutTest, AnOverlayIsPlacedAgainstItsParentOutsideTheFlow) {
  engine::GameObject *panel = nullptr, *close = nullptr, *body = nullptr;
  using namespace layout;
  Build(Panel(UiArt::kPanel, {Text("body").Flex().Into(body), CloseButton([] {}).Into(close)}).Into(panel), root(),
        Centred({900, 600}));
  Lay();
  // The panel's top-right corner is at (450, 300). The control is 140 square and reaches 20 past
  // that corner both ways, which puts its bottom-left at (330, 180).
  ExpectRect(InCanvas(root(), *close), 450 + 20 - 140, 300 + 20 - 140, 140, 140);
  // The close control takes no room from the body.
  ExpectRect(InCanvas(root(), *body), -450 + 72, -300 + 72, 900 - 144, 600 - 144);
  EXPECT_NE(panel->GetComponent<engine::BoxCollider2D>(), nullptr);
  EXPECT_EQ(panel->GetComponent<engine::UIImage>()->sprite(), UiArt::kPanel);
}

TEST_F(LayoutTest, TextsAreLocalisedByKeyWrapAndShrinkToFit) {
  engine::UIText *keyed = nullptr, *literal = nullptr;
  using namespace layout;
  Build(Column({Title(LocalStrings::Label_CityPopup_n).Into(keyed), Text("12").Into(literal)}), root(),
        Centred({600, 400}));
  EXPECT_EQ(keyed->text(), LSM::S(LocalStrings::Label_CityPopup_n));
  // A text made from a key carries the key's member name as its id; the literal below gets no such
  // component at all.
  EXPECT_EQ(keyed->GetComponent<LocalizableTextView>()->id, "Label_CityPopup_n");
  EXPECT_TRUE(keyed->bold);
  EXPECT_EQ(literal->text(), "12");
  EXPECT_EQ(literal->GetComponent<LocalizableTextView>(), nullptr);
  for (const engine::UIText* t : {keyed, literal}) {
    EXPECT_TRUE(t->wrap);
    EXPECT_TRUE(t->bestFit);
    // Shrinking to fit needs a range to work in, so the smallest size may not exceed the normal
    // one.
    EXPECT_LE(t->minFontSize, t->fontSize);
  }
}

TEST_F(LayoutTest, AButtonClicksWhereItIsDrawnAndIsNearerThanItsPanel) {
  int clicks = 0;
  SimpleButton* button = nullptr;
  using namespace layout;
  Build(Panel(UiArt::kPanel, {Space(), ButtonRow({Button(UiArt::kButtonGreen, LocalStrings::Perk_Label_ChosePerkButton,
                                                           [&] { ++clicks; })
                                                        .Size(300)
                                                        .Into(button)})}),
        root(), Centred({900, 600}));
  engine::NullRenderer renderer;
  renderer.SetOutputSize({1080, 1920});
  // Lay is not called in this test; the render pass has to place the button before its rectangle
  // is used for the tap.
  engine::SceneRenderer().Render(world.engine().scene(), renderer);
  ASSERT_NE(button, nullptr);
  // A smaller z is nearer, so the button lies in front of the panel around it and gets the touch
  // where the two overlap.
  EXPECT_LT(button->transform().position().z, button->gameObject().parent()->transform().position().z);
  SimPointer finger(world.engine());
  // The offset starts from the rectangle's bottom-left corner, not from the transform's own
  // origin. With a width of 300, 150 is the middle across.
  finger.Tap(button->transform().TransformPoint({button->GetComponent<engine::UIRect>()->rect().x + 150,
                                                 button->GetComponent<engine::UIRect>()->rect().y + 40, 0}));
  EXPECT_EQ(clicks, 1);
  // The button's parent is its row and the row's parent is the panel. The space ahead of the row
  // keeps the button away from the panel's centre.
  finger.Tap(button->gameObject().parent()->parent()->transform().position());  // the panel, away from it
  EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, AScreenFadesThroughOneVeilOverEverythingElse) {
  engine::UIImage* veil = nullptr;
  using namespace layout;
  engine::GameObject& screen =
      Build(Column({Image(UiArt::kPanel).Flex(), Text("title").Size(100), Veil({0.1f, 0.1f, 0.2f, 1}).Into(veil)}),
            root(), Stretched());
  auto& fade = screen.AddComponent<SmoothlyShowControl>();
  // The control gets its veil before Initialize and Show, so the fade has its image from the
  // start.
  fade.veil = veil;
  fade.Initialize();
  fade.Show();
  engine::NullRenderer renderer;
  renderer.SetOutputSize({1080, 1920});
  engine::SceneRenderer().Render(world.engine().scene(), renderer);
  // Drawn last, as one rectangle over the screen.
  ASSERT_FALSE(renderer.draws().empty());
  const auto& last = renderer.draws().back();
  EXPECT_EQ(last.kind, engine::NullRenderer::Draw::Kind::Fill);
  // These are the renderer's output coordinates, counted from a corner, unlike the centred canvas
  // units of the tests above.
  ExpectRect(last.rect, 0, 0, 1080, 1920);
  world.advance(0.5f);
  // Half a second into the fade the veil is half transparent; the tolerance allows for time
  // passing in whole frames.
  EXPECT_NEAR(veil->color.a, 0.5f, 0.02f);
  // The picture beneath stays opaque: only the veil's alpha changes, not that of each child.
  EXPECT_EQ(screen.FindChild("Image")->GetComponent<engine::UIImage>()->color.a, 1);
}

TEST(LayoutKeyNames, AKeyGivesItsMemberName) {
  EXPECT_EQ(layout::KeyName(LocalStrings::Label_UnitInfo_Power), "Label_UnitInfo_Power");
  EXPECT_EQ(layout::KeyName(LocalStrings::Perk_Revolution_e), "Perk_Revolution_e");
  // The key that stands for no text gives an empty name, not the word None.
  EXPECT_EQ(layout::KeyName(LocalStrings::None), "");
}

}  // namespace
