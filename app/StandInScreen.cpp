/*
 * Fills a scene once with a fixed picture: a camera, a board of sprites in world units, and a
 * canvas of interface elements laid out by anchors. The board is layered by depth, with the
 * backdrop at 5, the surfaces at 0 and the figures at -1, nearest the camera at -10. The two
 * helpers create or dress objects and return the drawing component, so that a caller can still
 * change its size, mirroring or colour.
 */
#include "app/StandInScreen.h"

#include <string>

#include "core/units/SurfaceDictionary.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "presentation/assets/GameArt.h"
#include "text/LSM.h"

namespace {

// The sprite's path doubles as the object's name, and the picture starts out square. A caller that
// needs another shape sets `size` on the returned renderer.
engine::SpriteRenderer& Picture(engine::Scene& scene, engine::GameObject& parent, const engine::Sprite& sprite,
                                engine::Vec3 at, float size) {
  auto& obj = scene.CreateObject(sprite.path, &parent);
  obj.transform().SetLocalPosition(at);
  auto& s = obj.AddComponent<engine::SpriteRenderer>();
  s.SetSprite(sprite);
  s.size = {size, size};
  return s;
}

engine::UIText& Title(engine::GameObject& obj, const std::string& text, float fontSize) {
  auto& t = obj.AddComponent<engine::UIText>();
  t.SetText(text);
  t.fontSize = fontSize;
  t.bold = true;
  t.bestFit = true;
  t.alignment = engine::TextAnchor::MiddleCenter;
  auto& outline = obj.AddComponent<engine::Outline>();
  outline.effectColor = {0.05f, 0.07f, 0.13f, 1};
  outline.effectDistance = {3, -3};
  return t;
}

// The board's surfaces, a row a string from the opponent's side: g round,
// w ater, m ountains, o il, f orest.
constexpr const char* kRows[6] = {"gfwgg", "ggmgf", "wgggo", "oggfw", "fgmgg", "ggwfg"};

// Unlisted letters fall through to ground, so 'g' needs no case of its own.
SurfaceKinds SurfaceOf(char c) {
  switch (c) {
    case 'w': return SurfaceKinds::Water;
    case 'm': return SurfaceKinds::Mountains;
    case 'o': return SurfaceKinds::Oil;
    case 'f': return SurfaceKinds::Forest;
    default: return SurfaceKinds::Ground;
  }
}

}  // namespace

void BuildStandInScreen(engine::Scene& scene) {
  auto& cam = scene.CreateObject("Camera");
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  // The size is half the visible height: 9.6 units high, hence 5.4 wide at 9:16, which is the size
  // given to the backdrop below.
  camera.orthographicSize = 4.8f;  // the board and a margin across a 9:16 screen
  camera.backgroundColor = {0.07f, 0.1f, 0.16f, 1};

  auto& world = scene.CreateObject("Board");
  Picture(scene, world, {"screens/map_background.svg"}, {0, 0, 5}, 1).size = {5.4f, 9.6f};
  SurfaceAssets surfaces;
  GameArt::Fill(surfaces);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 5; ++x) {
      // The strings start at the opponent's side while y grows upwards from the player's, so the
      // row index is flipped: y 0 reads the last string, y 5 the first.
      const auto& variants = surfaces.GetSprites(SurfaceOf(kRows[5 - y][x]));
      // Neighbouring cells step through the variants along the diagonals; with three variants,
      // cell (2, 2) takes index 1. The offsets centre the five columns on x 0 and put the rows at
      // -3.4 to 1.6.
      Picture(scene, world, variants[static_cast<std::size_t>(x + y) % variants.size()], {x - 2.0f, y - 3.4f, 0}, 1);
    }
  }
  for (int level = 0; level < 5; ++level) {
    Picture(scene, world, {GameArt::FigurePicture(UnitKindOf(RaceKinds::Humans, level))}, {level - 2.0f, -3.4f, -1},
            0.9f);
  }
  // Doubling the level spreads the three figures over columns -2, 0 and 2 of the top row, whose
  // height is 5 - 3.4 = 1.6.
  for (int level = 0; level < 3; ++level) {
    // The opponent's figures face the player.
    Picture(scene, world, {GameArt::FigurePicture(UnitKindOf(RaceKinds::Monsters, level))},
            {level * 2 - 2.0f, 1.6f, -1}, 0.9f)
        .transform()
        .SetLocalScale({-1, 1, 1});
  }

  auto& hud = scene.CreateObject("Canvas");
  hud.AddComponent<engine::Canvas>().sortingOrder = 1;
  hud.AddComponent<engine::CanvasScaler>();
  auto& logo = scene.CreateObject("Logo", &hud);
  auto& logoRect = logo.AddComponent<engine::UIRect>();
  // Anchors and pivot share the top centre, so the offset below is measured from the screen's top
  // edge to the logo's.
  logoRect.anchorMin = logoRect.anchorMax = logoRect.pivot = {0.5f, 1};
  logoRect.anchoredPosition = {0, -30};
  logoRect.sizeDelta = {900, 338};
  auto& logoImage = logo.AddComponent<engine::UIImage>();
  logoImage.SetSprite({"screens/logo.svg"});
  logoImage.preserveAspect = true;
  // The title sits on the logo's ribbon.
  auto& title = scene.CreateObject("Title", &logo);
  auto& titleRect = title.AddComponent<engine::UIRect>();
  titleRect.anchorMin = {0.2f, 0.14f};
  titleRect.anchorMax = {0.8f, 0.36f};
  // With the anchors apart, the size comes from the parent: 0.6 of 900 is 540 wide and 0.22 of 338
  // about 74 high. A zero delta adds nothing to that.
  titleRect.sizeDelta = {0, 0};
  Title(title, LSM::S(LocalStrings::Label_MainMenu_Title), 64);
  auto& sides = scene.CreateObject("Sides", &hud);
  auto& sidesRect = sides.AddComponent<engine::UIRect>();
  sidesRect.anchorMin = sidesRect.anchorMax = sidesRect.pivot = {0.5f, 1};
  // The logo ends 30 + 338 = 368 below the top, so this line of text starts 12 below it.
  sidesRect.anchoredPosition = {0, -380};
  sidesRect.sizeDelta = {1000, 90};
  Title(sides, LSM::S(LocalStrings::Race_Humans_n) + " — " + LSM::S(LocalStrings::Race_Monsters_n), 56).color = {
      0.95f, 0.76f, 0.3f, 1};
}
