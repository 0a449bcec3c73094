// Builds the game's scene headless at a window size and prints the pixel
// centre of each named control, as the window would show it:
//
//   orvanta_layout 540x960 Loading:Logo MainMenu:Play
//   Loading:Logo 270 265
//   MainMenu:Play 270 700
//
// With --rect first, each control's rectangle instead: left, top, width and
// height in pixels.
//
//   orvanta_layout --rect 540x960 Map:NewUnitSlot
//   Map:NewUnitSlot 15 805 115 115
//
// A control is a screen kind and the name of an object on that screen (the
// first one found, depth first); Screen:Outer/Object is an object named so
// under the first object named Outer (a page of a screen, a group of
// buttons); on the map screen Cell(x,y) is the board's cell at column x, row
// y; Dialogs:Dialog/Object is an object of a pop-up dialog, as it stands when
// the dialog is open. Each screen is opened once, the loading screen first:
// it gives its content up when another opens. An unknown screen or control
// is an error (exit 1), so a renamed control fails loudly.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Manager.h"
#include "engine/Physics2D.h"
#include "engine/Renderer.h"
#include "engine/SceneRenderer.h"
#include "presentation/GameScene.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/views/MapGridView.h"

namespace {

struct ScreenName {
  std::string_view name;
  DialogScreenKinds kind;
};

constexpr ScreenName kScreens[] = {
    {"Loading", DialogScreenKinds::Loading},
    {"MainMenu", DialogScreenKinds::MainMenu},
    {"SelectRace", DialogScreenKinds::SelectRace},
    {"Career", DialogScreenKinds::Career},
    {"Map", DialogScreenKinds::Map},
    {"Finish", DialogScreenKinds::Finish},
    {"FinishScreenCareer", DialogScreenKinds::FinishScreenCareer},
};

struct Control {
  std::string arg;
  DialogScreenKinds screen;
  std::string object;
  bool dialog = false;  // Dialogs:Dialog/Object, looked up over the last screen
};

constexpr std::string_view kDialogs = "Dialogs";

Control ParseControl(const std::string& arg) {
  const std::size_t colon = arg.find(':');
  if (colon == std::string::npos) throw std::runtime_error("'" + arg + "' is not Screen:Control");
  const std::string_view screen = std::string_view(arg).substr(0, colon);
  if (screen == kDialogs) return {arg, DialogScreenKinds::Loading, arg.substr(colon + 1), true};
  for (const ScreenName& s : kScreens) {
    if (s.name == screen) return {arg, s.kind, arg.substr(colon + 1)};
  }
  throw std::runtime_error("no screen '" + std::string(screen) + "'");
}

engine::ScreenSize ParseSize(const std::string& arg) {
  int w = 0, h = 0;
  if (std::sscanf(arg.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
    throw std::runtime_error("'" + arg + "' is not WIDTHxHEIGHT");
  }
  return {w, h};
}

const engine::GameObject* FindObject(const engine::GameObject& root, std::string_view name) {
  if (root.name == name) return &root;
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    if (const engine::GameObject* found = FindObject(root.Child(i), name)) return found;
  }
  return nullptr;
}

// The board's cell named Cell(x,y), as the finger finds it: its drop target,
// a cell square; null for another name.
const engine::GameObject* FindCell(const MapGridView& board, const std::string& name) {
  int x = 0, y = 0;
  char end = 0;
  if (std::sscanf(name.c_str(), "Cell(%d,%d%c", &x, &y, &end) != 3 || end != ')') return nullptr;
  const ICellView* view = board.GetCellView(x, y);
  if (!view) return nullptr;
  const engine::GameObject& cell = view->transform().gameObject();
  const engine::GameObject* target = FindObject(cell, "DropTarget");
  return target ? target : &cell;
}

// The object at the end of a path of names (Outer/Inner/...), each looked up
// under the one before.
const engine::GameObject* FindPath(const engine::GameObject& root, std::string_view path) {
  const engine::GameObject* at = &root;
  while (at) {
    const std::size_t slash = path.find('/');
    at = FindObject(*at, path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return at;
}

// Where a control is drawn, in window pixels from the top-left: its
// rectangle's corners, or a collider's box, or its position alone.
struct PixelBox {
  engine::Vec2 min, max;
  engine::Vec2 Centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

PixelBox PixelBoxOf(const engine::GameObject& control, engine::ScreenSize size) {
  engine::Vec3 a{0, 0, 0}, b{0, 0, 0};
  if (const auto* rect = control.GetComponent<engine::UIRect>()) {
    const engine::Rect r = rect->rect();
    a = {r.x, r.y, 0};
    b = {r.x + r.width, r.y + r.height, 0};
  } else if (const auto* box = control.GetComponent<engine::BoxCollider2D>()) {
    a = {box->offset.x - box->size.x / 2, box->offset.y - box->size.y / 2, 0};
    b = {box->offset.x + box->size.x / 2, box->offset.y + box->size.y / 2, 0};
  }
  const engine::Vec2 p = engine::Camera::main->WorldToScreenPoint(control.transform().TransformPoint(a), size);
  const engine::Vec2 q = engine::Camera::main->WorldToScreenPoint(control.transform().TransformPoint(b), size);
  return {{std::min(p.x, q.x), std::min(p.y, q.y)}, {std::max(p.x, q.x), std::max(p.y, q.y)}};
}

// Dialog/Object of a dialog, laid out open over whatever screen is open.
PixelBox DialogControlBox(engine::Scene& scene, const Control& c, engine::ScreenSize size) {
  const std::size_t slash = c.object.find('/');
  if (slash == std::string::npos) throw std::runtime_error("'" + c.arg + "' is not Dialogs:Dialog/Object");
  const engine::GameObject* dialogs = nullptr;
  for (std::size_t i = 0; i < scene.RootCount() && !dialogs; ++i) {
    if (scene.Root(i).name == kDialogs) dialogs = &scene.Root(i);
  }
  engine::GameObject* dialog = dialogs ? dialogs->FindChild(c.object.substr(0, slash)) : nullptr;
  if (!dialog) throw std::runtime_error("no dialog for '" + c.arg + "'");
  const bool wasActive = dialog->activeSelf();
  dialog->SetActive(true);
  engine::NullRenderer renderer(size);
  engine::SceneRenderer().Render(scene, renderer);
  const engine::GameObject* control = FindPath(*dialog, c.object.substr(slash + 1));
  if (!control) throw std::runtime_error("no control '" + c.arg + "'");
  const PixelBox at = PixelBoxOf(*control, size);
  dialog->SetActive(wasActive);
  return at;
}

// A fresh data folder for the managers, removed when done.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-layout-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

int Run(int argc, char** argv) {
  const bool rects = argc > 1 && std::string_view(argv[1]) == "--rect";
  const int first = rects ? 2 : 1;
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: orvanta_layout [--rect] WIDTHxHEIGHT Screen:Control...\n");
    return 2;
  }
  const engine::ScreenSize size = ParseSize(argv[first]);
  std::vector<Control> controls;
  for (int i = first + 1; i < argc; ++i) controls.push_back(ParseControl(argv[i]));

  TempFolder data;
  auto device = std::make_unique<engine::FakeDevice>();
  device->dataPath = data.path;
  engine::Engine engine(std::move(device));
  const GameScene game = BuildGameScene(engine.scene(), {.addAIManager = {}, .startLoading = false});
  for (engine::IManager* m : game.managersBlock->GetComponentsInChildren<engine::IManager>(true)) m->Initialize();

  std::vector<DialogScreenKinds> order;
  for (const Control& c : controls) {
    if (!c.dialog && std::find(order.begin(), order.end(), c.screen) == order.end()) order.push_back(c.screen);
  }
  std::stable_partition(order.begin(), order.end(),
                        [](DialogScreenKinds k) { return k == DialogScreenKinds::Loading; });

  engine::NullRenderer renderer(size);
  std::vector<std::optional<PixelBox>> found(controls.size());
  for (DialogScreenKinds kind : order) {
    game.screenManager->OpenScreen(kind);
    engine::SceneRenderer().Render(engine.scene(), renderer);
    const engine::GameObject& screen = game.screenManager->GetDialogScreen(kind).gameObject();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].dialog || controls[i].screen != kind) continue;
      const engine::GameObject* control =
          kind == DialogScreenKinds::Map ? FindCell(*game.gridView, controls[i].object) : nullptr;
      if (!control) control = FindPath(screen, controls[i].object);
      if (!control) throw std::runtime_error("no control '" + controls[i].arg + "'");
      found[i] = PixelBoxOf(*control, size);
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].dialog) found[i] = DialogControlBox(engine.scene(), controls[i], size);
  }
  const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const PixelBox& b = *found[i];
    if (rects) {
      std::printf("%s %d %d %d %d\n", controls[i].arg.c_str(), px(b.min.x), px(b.min.y), px(b.max.x) - px(b.min.x),
                  px(b.max.y) - px(b.min.y));
    } else {
      std::printf("%s %d %d\n", controls[i].arg.c_str(), px(b.Centre().x), px(b.Centre().y));
    }
  }
  engine::IManager::ResetAllInstances();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orvanta_layout: %s\n", e.what());
    return 1;
  }
}
