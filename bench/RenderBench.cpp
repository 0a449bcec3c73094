// The draw list of a full battle frame, headless: what the scene renderer
// costs a frame before the backend draws anything, and what a frame that
// changed nothing costs.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Fastest.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/SceneRenderer.h"
#include "engine/UIText.h"

namespace {

// The path names the object as well as its sprite. `at` is local to the parent, and a smaller z
// lies nearer the camera, which stands at z -10. The sprite is returned so that a caller can go on
// to adjust it, as the head's rotation does.
engine::SpriteRenderer& Picture(engine::Scene& scene, engine::GameObject& parent, const std::string& path,
                                engine::Vec3 at, engine::Vec2 size) {
  auto& obj = scene.CreateObject(path, &parent);
  obj.transform().SetLocalPosition(at);
  auto& s = obj.AddComponent<engine::SpriteRenderer>();
  s.SetSprite({path});
  s.size = size;
  return s;
}

// No position is taken: the label sits at its parent's origin until the caller moves it through
// the returned text.
engine::UIText& Label(engine::Scene& scene, engine::GameObject& parent, std::string text, engine::Vec2 size,
                      float fontSize) {
  auto& obj = scene.CreateObject("label", &parent);
  auto& t = obj.AddComponent<engine::UIText>();
  t.SetText(std::move(text));
  t.size = size;
  t.fontSize = fontSize;
  t.alignment = engine::TextAnchor::MiddleCenter;
  obj.AddComponent<engine::Outline>();
  return t;
}

// 30 cells with their ground, a frame and every third a site; 20 figures of
// three parts with a spent badge, a power badge and a power number; a HUD
// canvas of 25 images and 10 texts.
void BuildBattle(engine::Scene& scene) {
  auto& cam = scene.CreateObject("camera");
  cam.transform().SetLocalPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>().orthographicSize = 5.38f;

  auto& board = scene.CreateObject("board");
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 6; ++y) {
      auto& cell = scene.CreateObject("cell", &board);
      // Centres the board on the origin: x runs from -2 to 2 and y from -2.5 to 2.5.
      cell.transform().SetLocalPosition({(x - 2) * 1.0f, (y - 2.5f) * 1.0f, 0});
      Picture(scene, cell, "Surfaces/Ground" + std::to_string((x + y) % 3), {0, 0, 0}, {1, 1});
      Picture(scene, cell, "Cells/FrameMove", {0, 0, -0.1f}, {1, 1});
      if ((x + y) % 3 == 0) Picture(scene, cell, "Sites/Derrick", {0, 0, -0.2f}, {0.8f, 0.8f});
      // Cells are numbered column by column, so the 20 figures fill columns 0 to 2 and the two
      // lowest cells of column 3. The test stands after the ground, frame and site, which the
      // cells without a figure still need.
      if (x * 6 + y >= 20) continue;
      auto& unit = scene.CreateObject("unit", &cell);
      unit.transform().SetLocalPosition({0, 0, -1});
      auto& figure = scene.CreateObject("figure", &unit);
      // The upper three rows face the other way. The flip is on the figure and not on the unit, so
      // the badges and the power number beside it are not mirrored.
      if (y >= 3) figure.transform().SetLocalScale({-1, 1, 1});
      // Rows 0 to 5 use the folders 1, 2, 3, 4, 5 and 1 again, so a frame mixes several sets of
      // pictures.
      const std::string path = "UnitAnims/Humans/" + std::to_string(y % 5 + 1) + "/Human";
      Picture(scene, figure, path + "Body", {0, 0, 0}, {0.8f, 0.8f});
      Picture(scene, figure, path + "Head", {0, 0.3f, -0.01f}, {0.4f, 0.4f}).transform().SetLocalRotation(5);
      Picture(scene, figure, path + "Arm", {0.2f, 0, -0.02f}, {0.3f, 0.2f});
      Picture(scene, unit, "Units/Spent", {-0.35f, 0.35f, -0.1f}, {0.2f, 0.2f});
      Picture(scene, unit, "Units/PowerBack", {0.3f, -0.35f, -0.1f}, {0.35f, 0.25f});
      // The numbers run from 10 to 29 without a repeat, so no two figures share a text.
      Label(scene, unit, std::to_string(10 + x * 6 + y), {0.35f, 0.25f}, 0.18f)
          .transform()
          .SetLocalPosition({0.3f, -0.35f, -0.2f});
    }
  }

  auto& hud = scene.CreateObject("hud");
  auto& canvas = hud.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 1;
  hud.AddComponent<engine::CanvasScaler>();
  for (int i = 0; i < 25; ++i) {
    auto& obj = scene.CreateObject("image", &hud);
    auto& r = obj.AddComponent<engine::UIRect>();
    // Five columns at 0, 0.25, 0.5, 0.75 and 1 of the width. The first 15 images hang from the top
    // edge and the last 10 stand on the bottom one; the pivot below matches, so that a panel grows
    // inwards from its edge.
    r.anchorMin = r.anchorMax = {(i % 5) * 0.25f, i < 15 ? 1.0f : 0.0f};
    r.pivot = {0.5f, i < 15 ? 1.0f : 0.0f};
    // Rows are 90 apart for panels 80 high. The top rows are offset by 0, -90 and -180; for the
    // bottom ones i / 5 is 3 or 4, which the remainder turns into 0 and 90.
    r.anchoredPosition = {0, (i / 5 % 3) * (i < 15 ? -90.0f : 90.0f)};
    r.sizeDelta = {160, 80};
    auto& image = obj.AddComponent<engine::UIImage>();
    image.SetSprite({"Hud/Panel" + std::to_string(i % 4)});
    // Nine of the 25 images, 0, 3 and so on to 24, are sliced, so both ways of drawing a panel are
    // in the frame.
    if (i % 3 == 0) {
      image.sliceBorder = 0.25f;
      image.sliceSize = 16;
    }
  }
  for (int i = 0; i < 10; ++i) {
    auto& obj = scene.CreateObject("text", &hud);
    auto& r = obj.AddComponent<engine::UIRect>();
    r.anchorMin = r.anchorMax = {0.1f + 0.2f * (i % 5), i < 5 ? 0.95f : 0.05f};
    r.sizeDelta = {200, 60};
    auto& t = obj.AddComponent<engine::UIText>();
    // Odd texts carry a size tag within the line and even ones are plain Cyrillic, five of each,
    // so markup and non-Latin letters are both laid out.
    t.SetText(i % 2 ? "<size=48>12</size> / 30" : "ЭНЕРГИЯ");
    t.fontSize = 36;
    t.bestFit = true;
    t.minFontSize = 20;
    t.alignment = engine::TextAnchor::MiddleCenter;
  }
}

void BM_BattleFrameDrawList(benchmark::State& state) {
  engine::Engine engine;
  BuildBattle(engine.scene());
  engine::NullRenderer out({1080, 1920});
  engine::SceneRenderer renderer;
  renderer.Render(engine.scene(), out);  // lays the texts out once
  for (auto _ : state) {
    renderer.Render(engine.scene(), out);
    // Keeps the compiler from treating the draw list as an unused result.
    benchmark::DoNotOptimize(out.draws().data());
  }
  // Read after the loop, so that filling the counters is not part of the measured time.
  state.counters["drawn"] = renderer.stats().drawn;
  state.counters["culled"] = renderer.stats().culled;
}
BENCHMARK(BM_BattleFrameDrawList)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

// The same frame when nothing changed since it was presented: its draw list
// made and compared with the last one, nothing drawn.
void BM_StillBattleFrame(benchmark::State& state) {
  engine::Engine engine;
  BuildBattle(engine.scene());
  engine::NullRenderer out({1080, 1920});
  engine::SceneRenderer renderer;
  // There is no earlier frame to compare with yet, so this call sets the one that the loop
  // compares against, and its result is ignored.
  renderer.RenderChanged(engine.scene(), out);
  bool drawn = false;
  // The call stands to the left of || so that it runs in every iteration; the other way round, one
  // drawn frame would end the rendering for the rest of the loop.
  for (auto _ : state) drawn = renderer.RenderChanged(engine.scene(), out) || drawn;
  // A drawn frame means the loop timed something other than a still one, so the run is reported as
  // an error instead of a figure.
  if (drawn) state.SkipWithError("a still frame was drawn");
  state.counters["drawn"] = renderer.stats().drawn;
}
BENCHMARK(BM_StillBattleFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

}  // namespace
