// Whole frames of the game's own pictures: a battle at phone and tablet
// sizes, and one small fixed scene against its golden image.
#include <gtest/gtest.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "tests/sdl/support/BattleScene.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

// Builds names such as battle_540x960. The test uses the same one for its trace and its saved
// picture, so a failure points to the image to open.
std::string Name(const char* what, engine::ScreenSize size) {
  return std::string(what) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Everything of the battle is drawn inside the screen at every size, and the
// frame after the first is drawn from the caches alone.
TEST(Screenshots, ABattleFrameAtPhoneAndTabletSizes) {
  // Declared before the engine and the screen, so the roots are still in place while those are
  // used and taken down.
  shots::ScopedRoots roots(shots::GameRoots());
  // All three sizes have the same 9 to 16 shape, so the scene keeps its proportions and just the
  // pixel count changes.
  for (const engine::ScreenSize size : {engine::ScreenSize{540, 960}, {720, 1280}, {1440, 2560}}) {
    SCOPED_TRACE(Name("battle", size));
    // Engine, scene and screen are new for each size, so the counts below belong to this size
    // alone.
    engine::Engine engine;
    const shots::BattleScene battle = shots::BuildBattleScene(engine.scene());
    shots::OffscreenScreen screen(size);
    const shots::RgbaImage& frame = screen.Shoot(engine.scene());
    shots::Save(frame, Name("battle", size));
    // The scene builder reports how many graphics it made. All of them drawn and none culled means
    // that nothing fell off the screen.
    EXPECT_EQ(screen.sceneRenderer().stats().drawn, battle.graphics);
    EXPECT_EQ(screen.sceneRenderer().stats().culled, 0);
    // Even the first frame may neither rasterise a picture nor stretch one of another size. These
    // two counts are checked alone because the first frame may still make other things.
    EXPECT_EQ(screen.renderer().lastFrame().rasterised, 0);
    EXPECT_EQ(screen.renderer().lastFrame().scaled, 0);

    // The scene has not changed since the shot, so now the whole set of counts has to be zero
    // work.
    screen.Draw(engine.scene());
    EXPECT_EQ(screen.renderer().lastFrame(), shots::kNothingMade);
  }
}

// A small scene of every kind of draw. Regenerate the golden after a wanted
// change to the drawing: ORVANTA_UPDATE_GOLDEN=1 build/dev/tests/window_tests
// --gtest_filter=Screenshots.ASmallSceneMatchesItsGolden, then look at it.
TEST(Screenshots, ASmallSceneMatchesItsGolden) {
  shots::ScopedRoots roots(shots::GameRoots());
  engine::Engine engine;
  auto& scene = engine.scene();
  auto& cam = scene.CreateObject("camera");
  auto& camera = cam.AddComponent<engine::Camera>();
  // Half the view's height: 4 units over 320 pixels make 80 pixels a unit, and the width shows
  // 2.25 units.
  camera.orthographicSize = 2;
  camera.backgroundColor = {0.1f, 0.14f, 0.22f, 1};
  // The path serves as the object's name too. The renderer is returned so that a caller can still
  // turn or tint it.
  auto sprite = [&](const char* path, engine::Vec3 at, engine::Vec3 scale) -> engine::SpriteRenderer& {
    auto& o = scene.CreateObject(path);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.SetSprite({path});
    return s;
  };
  sprite("board/surfaces/ground_1.svg", {-0.5f, 0.5f, 1}, {1, 1, 1});
  sprite("board/surfaces/water_0.svg", {0.5f, 0.5f, 1}, {1, 1, 1});
  sprite("UnitAnims/Humans/3/Human3.svg", {-0.5f, 0.5f, 0}, {0.9f, 0.9f, 1});
  // The negative x scale mirrors the figure, so the golden covers a mirrored draw as well.
  sprite("UnitAnims/Monsters/2/Monster2.svg", {0.5f, 0.5f, 0}, {-0.9f, 0.9f, 1});
  sprite("effects/star.svg", {0, -0.4f, 0}, {0.6f, 0.6f, 1}).transform().SetLocalRotation(-20);
  sprite("effects/ring.svg", {0.7f, -0.4f, 0}, {0.5f, 0.5f, 1}).color = {1, 0.8f, 0.2f, 0.7f};

  auto& hud = scene.CreateObject("hud");
  hud.AddComponent<engine::Canvas>().sortingOrder = 1;
  // The same as the screen size below, so one canvas unit is one pixel.
  hud.AddComponent<engine::CanvasScaler>().referenceResolution = {180, 320};
  auto& shade = scene.CreateObject("shade", &hud);
  auto& shadeRect = shade.AddComponent<engine::UIRect>();
  shadeRect.anchorMin = {0, 0};
  // The anchors span the full width at the bottom edge, so a width delta of 0 means as wide as the
  // screen, and the height of 96 grows upwards from the pivot.
  shadeRect.anchorMax = {1, 0};
  shadeRect.pivot = {0.5f, 0};
  shadeRect.sizeDelta = {0, 96};
  shade.AddComponent<engine::UIImage>().color = {0, 0, 0, 0.4f};
  auto& button = scene.CreateObject("button", &hud);
  auto& buttonRect = button.AddComponent<engine::UIRect>();
  // Both anchors are one point here, so sizeDelta is the full size: 150 wide, from x 15 to 165,
  // standing 12 above the bottom.
  buttonRect.anchorMin = buttonRect.anchorMax = {0.5f, 0};
  buttonRect.pivot = {0.5f, 0};
  buttonRect.anchoredPosition = {0, 12};
  buttonRect.sizeDelta = {150, 44};
  auto& image = button.AddComponent<engine::UIImage>();
  image.SetSprite({"ui/button_green.svg"});
  // The outer 3/16 of the picture is its frame, drawn 14 units thick whatever the button's size.
  image.sliceBorder = 0.1875f;
  image.sliceSize = 14;
  auto& label = scene.CreateObject("label", &button);
  auto& labelRect = label.AddComponent<engine::UIRect>();
  labelRect.anchorMin = {0, 0};
  // Anchored to all four corners with no size delta, the label covers the button exactly and its
  // text centres on it.
  labelRect.anchorMax = {1, 1};
  labelRect.sizeDelta = {0, 0};
  auto& text = label.AddComponent<engine::UIText>();
  text.SetText("В БОЙ!");
  text.fontSize = 20;
  text.bold = true;
  text.alignment = engine::TextAnchor::MiddleCenter;
  label.AddComponent<engine::Outline>().effectDistance = {1, -1};
  auto& title = scene.CreateObject("title", &hud);
  auto& titleRect = title.AddComponent<engine::UIRect>();
  titleRect.anchorMin = titleRect.anchorMax = {0.5f, 1};
  titleRect.pivot = {0.5f, 1};
  titleRect.anchoredPosition = {0, -8};
  titleRect.sizeDelta = {170, 60};
  auto& titleText = title.AddComponent<engine::UIText>();
  // Two sizes and two alphabets in one text, so the golden also holds the line layout of mixed
  // runs.
  titleText.SetText("ORVANTA\n<size=12>Ход врага</size>");
  titleText.fontSize = 26;
  titleText.alignment = engine::TextAnchor::UpperCenter;
  titleText.color = {0.95f, 0.76f, 0.3f, 1};

  shots::OffscreenScreen screen({180, 320});
  const shots::RgbaImage& frame = screen.Shoot(scene);
  // Saved before the comparison, so the new picture is there to look at when it does not match.
  shots::Save(frame, "small_scene");
  EXPECT_TRUE(shots::MatchesGolden(frame, "small_scene", 8));
}

}  // namespace
