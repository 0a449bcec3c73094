// Builds the game's scene headless at a window size and prints the pixel
// centre of each named control, as the window would show it:
//
//   orvanta_layout 540x960 Loading:Logo MainMenu:Play
//   Loading:Logo 270 265
//   MainMenu:Play 270 700
//
// A control is a screen kind and the name of an object on that screen (the
// first one found, depth first); on the map screen Cell(x,y) is the middle of
// the board's cell at column x, row y; Dialogs:Dialog/Object is an object of a
// pop-up dialog, as it stands when the dialog is open. Each screen is opened
// once, the loading screen first: it gives its content up when another opens.
// An unknown screen or control is an error (exit 1), so a renamed control
// fails loudly.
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

// The view of the board's cell named Cell(x,y); null for another name.
const engine::GameObject* FindCell(const MapGridView& board, const std::string& name) {
  int x = 0, y = 0;
  char end = 0;
  if (std::sscanf(name.c_str(), "Cell(%d,%d%c", &x, &y, &end) != 3 || end != ')') return nullptr;
  const ICellView* view = board.GetCellView(x, y);
  return view ? &view->transform().gameObject() : nullptr;
}

const engine::GameObject* FindObject(const engine::GameObject& root, std::string_view name) {
  if (root.name == name) return &root;
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    if (const engine::GameObject* found = FindObject(root.Child(i), name)) return found;
  }
  return nullptr;
}

// The middle of the control's rectangle (or its position without one), in
// window pixels from the top-left.
engine::Vec2 PixelCentre(const engine::GameObject& control, engine::ScreenSize size) {
  engine::Vec3 local{0, 0, 0};
  if (const auto* rect = control.GetComponent<engine::UIRect>()) {
    const engine::Rect r = rect->rect();
    local = {r.x + r.width / 2, r.y + r.height / 2, 0};
  }
  return engine::Camera::main->WorldToScreenPoint(control.transform().TransformPoint(local), size);
}

// Dialog/Object of a dialog, laid out open over whatever screen is open.
engine::Vec2 DialogControlCentre(engine::Scene& scene, const Control& c, engine::ScreenSize size) {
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
  const engine::GameObject* control = FindObject(*dialog, c.object.substr(slash + 1));
  if (!control) throw std::runtime_error("no control '" + c.arg + "'");
  const engine::Vec2 at = PixelCentre(*control, size);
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
  if (argc < 3) {
    std::fprintf(stderr, "usage: orvanta_layout WIDTHxHEIGHT Screen:Control...\n");
    return 2;
  }
  const engine::ScreenSize size = ParseSize(argv[1]);
  std::vector<Control> controls;
  for (int i = 2; i < argc; ++i) controls.push_back(ParseControl(argv[i]));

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
  std::vector<std::optional<engine::Vec2>> found(controls.size());
  for (DialogScreenKinds kind : order) {
    game.screenManager->OpenScreen(kind);
    engine::SceneRenderer().Render(engine.scene(), renderer);
    const engine::GameObject& screen = game.screenManager->GetDialogScreen(kind).gameObject();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].dialog || controls[i].screen != kind) continue;
      const engine::GameObject* control =
          kind == DialogScreenKinds::Map ? FindCell(*game.gridView, controls[i].object) : nullptr;
      if (!control) control = FindObject(screen, controls[i].object);
      if (!control) throw std::runtime_error("no control '" + controls[i].arg + "'");
      found[i] = PixelCentre(*control, size);
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].dialog) found[i] = DialogControlCentre(engine.scene(), controls[i], size);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    std::printf("%s %d %d\n", controls[i].arg.c_str(), static_cast<int>(std::lround(found[i]->x)),
                static_cast<int>(std::lround(found[i]->y)));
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
