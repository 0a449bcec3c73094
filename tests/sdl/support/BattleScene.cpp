/*
 * Fills a scene with a battle in progress for drawing tests: a camera, a board of 5 x 6 cells with
 * figures, and a HUD on a canvas above it. Every sprite, image and text is made through a Builder,
 * which counts the graphics and gathers pointers to the texts as it goes. The board is measured in
 * world units around the camera, the HUD in canvas units from the screen's edges. BuildBattleHud
 * also works alone; BuildBattleScene calls it last and adds its results to its own. The pointers
 * handed back refer to components in the scene, so they are good only while those objects live.
 */
#include "tests/sdl/support/BattleScene.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "presentation/assets/GameArt.h"

namespace shots {
namespace {

using engine::Vec2;
using engine::Vec3;

// Keeps a reference to the scene, which must outlive it. Its tally in out starts empty, so two
// builders on one scene have to be added together by the caller.
class Builder {
 public:
  explicit Builder(engine::Scene& scene) : scene_(scene) {}

  // The path serves as the object's name as well. The position is local to the parent, so a cell
  // or unit carries its sprites with it.
  engine::SpriteRenderer& Sprite(engine::GameObject& parent, const std::string& path, Vec3 at, Vec2 size,
                                 int order = 0) {
    auto& obj = scene_.CreateObject(path, &parent);
    obj.transform().SetLocalPosition(at);
    auto& s = obj.AddComponent<engine::SpriteRenderer>();
    s.SetSprite({path});
    s.size = size;
    s.sortingOrder = order;
    ++out.graphics;
    return s;
  }

  // Text standing in the world, its font size in world units. The box size and position are left
  // to the caller.
  engine::UIText& Text(engine::GameObject& parent, std::string text, float fontSize, bool outline) {
    auto& obj = scene_.CreateObject("text", &parent);
    auto& t = obj.AddComponent<engine::UIText>();
    t.SetText(std::move(text));
    t.fontSize = fontSize;
    t.bold = true;
    t.alignment = engine::TextAnchor::MiddleCenter;
    if (outline) {
      auto& o = obj.AddComponent<engine::Outline>();
      o.effectColor = {0.05f, 0.07f, 0.13f, 1};
      // In proportion to the font, as world text is tiny: at size 0.2 the shift is 0.016 units. An
      // outline is not counted as a graphic of its own.
      o.effectDistance = {fontSize * 0.08f, -fontSize * 0.08f};
    }
    out.texts.push_back(&t);
    ++out.graphics;
    return t;
  }

  // An object of the HUD anchored to the canvas.
  engine::GameObject& Ui(engine::GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
    auto& obj = scene_.CreateObject("ui", &parent);
    auto& r = obj.AddComponent<engine::UIRect>();
    // Both anchors sit at one point, so sizeDelta is the whole size and does not stretch with the
    // parent.
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = pivot;
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return obj;
  }

  engine::UIImage& Image(engine::GameObject& parent, const std::string& path, Vec2 anchor, Vec2 pivot, Vec2 at,
                         Vec2 size) {
    auto& img = Ui(parent, anchor, pivot, at, size).AddComponent<engine::UIImage>();
    img.SetSprite({path});
    ++out.graphics;
    return img;
  }

  engine::UIText& Label(engine::GameObject& parent, std::string text, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size,
                        float fontSize) {
    auto& obj = Ui(parent, anchor, pivot, at, size);
    auto& t = obj.AddComponent<engine::UIText>();
    t.SetText(std::move(text));
    t.fontSize = fontSize;
    t.bold = true;
    t.bestFit = true;
    // Best fit may shrink a long text to 60 percent of the asked size, 46 to 27.6 for instance.
    t.minFontSize = fontSize * 0.6f;
    t.alignment = engine::TextAnchor::MiddleCenter;
    auto& o = obj.AddComponent<engine::Outline>();
    o.effectColor = {0.05f, 0.07f, 0.13f, 1};
    o.effectDistance = {2, -2};
    out.texts.push_back(&t);
    ++out.graphics;
    return t;
  }

  BattleScene out;

 private:
  engine::Scene& scene_;
};

// The surfaces of the board, a row a string: g round, w ater, m ountains, o il, f orest.
constexpr const char* kBoard[6] = {"ggwgg", "gmggf", "ogfgg", "ggfwg", "fggmo", "ggwgg"};

// Any letter without a name of its own, g among them, gives ground. For 'w' and 1 the path is
// board/surfaces/water_1.svg.
std::string SurfacePicture(char s, int variant) {
  const char* name = s == 'w' ? "water" : s == 'm' ? "mountains" : s == 'o' ? "oil" : s == 'f' ? "forest" : "ground";
  return std::string("board/surfaces/") + name + "_" + std::to_string(variant) + ".svg";
}

}  // namespace

BattleScene BuildBattleScene(engine::Scene& scene) {
  Builder b(scene);
  auto& cam = scene.CreateObject("camera");
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographicSize = 4.8f;  // the board's width and a margin fill a 9:16 screen
  camera.backgroundColor = {0.07f, 0.1f, 0.16f, 1};

  auto& world = scene.CreateObject("world");
  // As large as the camera's view at 9:16: 2 * 4.8 = 9.6 high and 9.6 * 9 / 16 = 5.4 wide. The
  // camera is at z -10, so 5 puts it behind the board.
  b.Sprite(world, "screens/map_background.svg", {0, 0, 5}, {5.4f, 9.6f}, -1);

  auto& board = scene.CreateObject("board", &world);
  board.transform().SetLocalPosition({0, -0.1f, 0});
  int unit = 0;
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 6; ++y) {
      auto& cell = scene.CreateObject("cell", &board);
      cell.transform().SetLocalPosition({x - 2.0f, y - 2.5f, 0});
      // The strings run from the top row down while y grows upwards, so y = 0 reads the last
      // string.
      const char surface = kBoard[5 - y][x];
      b.Sprite(cell, SurfacePicture(surface, (x + y) % 3), {0, 0, 0}, {1, 1});
      // x + y is at most 9, so only the diagonal with sum 3 matches: four cells, none of them the
      // town's. Sites, frames and units take ever smaller z, nearer the camera.
      if ((x + y) % 7 == 3) b.Sprite(cell, "board/sites/derrick_neutral.svg", {0, 0, -0.1f}, {0.9f, 0.9f});
      if (x == 4 && y == 3) b.Sprite(cell, "board/sites/town_player_2.svg", {0, 0, -0.1f}, {0.9f, 0.9f});
      if (y == 2 && x != 2) b.Sprite(cell, "board/frames/move.svg", {0, 0, -0.2f}, {1, 1});
      if (y == 3 && x == 2) b.Sprite(cell, "board/frames/attack.svg", {0, 0, -0.2f}, {1, 1});

      // Ten figures a side on the two home rows of each and the rows next to them.
      const bool mine = y <= 1 || (y == 2 && x == 2);
      const bool theirs = y >= 4 || (y == 3 && x == 2);
      if (!mine && !theirs) continue;
      // 22 cells qualify. Columns are filled in order, so the cap leaves the last column's cells
      // at y 4 and 5 without a figure.
      if (unit >= 20) continue;
      ++unit;
      const int level = (x + y) % 5;
      auto& view = scene.CreateObject("unit", &cell);
      view.transform().SetLocalPosition({0, 0, -1});
      const UnitKinds kind = UnitKindOf(mine ? RaceKinds::Humans : RaceKinds::Monsters, level);
      auto& figure = b.Sprite(view, GameArt::FigurePicture(kind), {0, 0.05f, 0}, {0.9f, 0.9f});
      // Only the figure is mirrored, not the unit's object, so the level badge and the number keep
      // their places and stay readable.
      if (theirs) figure.transform().SetLocalScale({-1, 1, 1});
      b.Sprite(view, "ui/levels/level" + std::to_string(level) + ".svg", {-0.34f, 0.34f, -0.1f}, {0.28f, 0.28f});
      b.Sprite(view, mine ? "board/power_normal.svg" : "board/power_hurt.svg", {0.3f, -0.33f, -0.1f}, {0.38f, 0.3f});
      // Gives 3 to 42, so both one and two digits occur: x = 2, y = 3 makes 3 + 23 = 26.
      b.Text(view, std::to_string(3 + (x * 7 + y * 3) % 40), 0.2f, true)
          .transform()
          .SetLocalPosition({0.3f, -0.33f, -0.2f});
      // The text just added is the last in the list; it gets the same box as the plate beneath it.
      b.out.texts.back()->size = {0.38f, 0.3f};
      if (mine && (x + y) % 4 == 0) b.Sprite(view, "board/marker_spent.svg", {0.34f, 0.34f, -0.1f}, {0.24f, 0.24f});
    }
  }

  // Merged after the board is done, so board texts come first in the list and the HUD's labels
  // follow.
  const BattleScene hud = BuildBattleHud(scene);
  b.out.texts.insert(b.out.texts.end(), hud.texts.begin(), hud.texts.end());
  b.out.graphics += hud.graphics;
  return b.out;
}

BattleScene BuildBattleHud(engine::Scene& scene) {
  Builder b(scene);
  auto& hud = scene.CreateObject("hud");
  auto& canvas = hud.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 1;
  hud.AddComponent<engine::CanvasScaler>();
  // Each point is used as anchor and pivot alike, which pins an element's corner to the same
  // corner of the screen. Offsets then run inwards: negative y from the top, negative x from the
  // right.
  const Vec2 top{0.5f, 1}, bottom{0.5f, 0}, topLeft{0, 1}, topRight{1, 1}, bottomLeft{0, 0}, bottomRight{1, 0};
  b.Image(hud, "hud/hud_band.svg", top, top, {0, 0}, {1080, 200});
  b.Image(hud, "hud/turn_player.svg", topLeft, topLeft, {24, -20}, {150, 150});
  b.Label(hud, "ТВОЙ ХОД", topLeft, topLeft, {180, -30}, {330, 60}, 44);
  b.Image(hud, "hud/energy_bar_bg.svg", topLeft, topLeft, {180, -100}, {420, 52});
  // Inset by 6 in a bar 52 high, so a fill of 40 leaves the same rim above and below. The other
  // bar does likewise with 44 and 32.
  b.Image(hud, "hud/energy_bar_fill.svg", topLeft, topLeft, {186, -106}, {260, 40});
  b.Label(hud, "<size=40>12</size> / 30", topLeft, topLeft, {180, -96}, {420, 60}, 30);
  b.Image(hud, "hud/goal_kills.svg", topRight, topRight, {-190, -24}, {90, 90});
  b.Label(hud, "7 / 15", topRight, topRight, {-40, -40}, {150, 60}, 40);
  b.Image(hud, "hud/ai_bar_bg.svg", topRight, topRight, {-40, -124}, {330, 44});
  b.Image(hud, "hud/ai_bar_fill.svg", topRight, topRight, {-46, -130}, {200, 32});
  b.Image(hud, "hud/button_menu.svg", topRight, topRight, {-400, -30}, {110, 110});

  // The top band upside down, turned about its middle.
  b.Image(hud, "hud/hud_band.svg", bottom, {0.5f, 0.5f}, {0, 100}, {1080, 200}).transform().SetLocalScale({1, -1, 1});
  b.Image(hud, "hud/button_perks.svg", bottomLeft, bottomLeft, {30, 30}, {140, 140});
  b.Image(hud, "hud/science_button.svg", bottomLeft, bottomLeft, {190, 30}, {140, 140});
  auto& skip = b.Image(hud, "ui/button_green.svg", bottomRight, bottomRight, {-30, 40}, {400, 120});
  skip.sliceBorder = 0.1875f;
  skip.sliceSize = 40;
  // Lies inside the button with 20 to spare at each side and 10 above and below; move the two
  // together.
  b.Label(hud, "ПРОПУСТИТЬ", bottomRight, bottomRight, {-50, 50}, {360, 100}, 46);
  // Slots start at 360, 430 and 500, leaving gaps of 10. The third is off, so both pictures get
  // drawn.
  for (int i = 0; i < 3; ++i) {
    b.Image(hud, i < 2 ? "hud/slot_on.svg" : "hud/slot_off.svg", bottomLeft, bottomLeft, {360.0f + i * 70, 70},
            {60, 60});
  }
  return b.out;
}

}  // namespace shots
