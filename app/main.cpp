// The game executable: opens the window, builds the game's scene and runs the
// frame loop at the display's rate, starting at the loading screen. Without a
// display, with a picture, font or sound missing, with a data folder that is
// not the player's own or that another copy of the game is using, or with a
// manager that cannot start, it says why in one line and exits with 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Analytics.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SafeFileWriter.h"
#include "engine/SceneRenderer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "presentation/GameScene.h"
#include "presentation/startup/StartLoader.h"
#include "progress/career/AnalyticsProcessor.h"
#include "progress/save/SaveProcessorEncr.h"

namespace {

// The pictures in the source tree and the sounds the build made, unless
// ORVANTA_ASSETS lists other folders (separated by ':') for an installed game.
// A folder that is not there is named: otherwise the first missing file
// would be, which points the wrong way.
std::vector<std::filesystem::path> AssetRoots() {
  std::vector<std::filesystem::path> roots;
  const char* list = std::getenv("ORVANTA_ASSETS");
  if (list && *list) {
    std::string rest = list;
    for (std::size_t at; !rest.empty(); rest = at == std::string::npos ? "" : rest.substr(at + 1)) {
      at = rest.find(':');
      if (const std::string root = rest.substr(0, at); !root.empty()) roots.emplace_back(root);
    }
  } else {
    roots = {ORVANTA_SOURCE_ASSETS_DIR, ORVANTA_BUILD_ASSETS_DIR};
  }
  for (const std::filesystem::path& root : roots) {
    std::error_code ec;
    if (std::filesystem::is_directory(root, ec)) continue;
    const std::string named = list && *list ? "ORVANTA_ASSETS names " : "the game's assets are in ";
    throw std::runtime_error(named + root.string() + (std::filesystem::exists(root, ec) ? ", which is not a folder"
                                                                                        : ", a folder that does not exist"));
  }
  return roots;
}

// The exit status: 1 when start-up stopped at a manager (the loader has said which).
int Run() {
  engine::Resources::SetRoots(AssetRoots());
  auto device = std::make_unique<engine::DesktopDevice>();
  // The player's own folder, and this copy of the game the only one writing
  // in it until it ends. What an earlier run left half-written goes.
  const engine::DataFolder data = device->OpenDataFolder();
  const engine::DataFolderLock lock(data);
  engine::SafeFileWriter::RemoveLeftovers(data, SaveProcessorEncr::kFileName);
  engine::sdl::SdlWindow window;
  std::optional<engine::DesktopAnalytics> analytics;
  engine::Engine engine(std::move(device), engine::OpenSdlAudio());
  analytics.emplace(data.path());
  AnalyticsProcessor::service = &*analytics;

  const GameScene game = BuildGameScene(engine.scene());
  engine::SceneRenderer drawer;
  // The first frames draw the loading screen's few pictures as they come;
  // the rest are made while its bar fills.
  game.startLoader->preparePictures = [&] { drawer.Prepare(engine.scene(), window.renderer()); };

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto next = last;
  while (!engine.device().QuitRequested() && !game.startLoader->failure) {
    window.PumpEvents(engine.input(), engine.device());
    const auto now = Clock::now();
    // A stall (the window dragged, the machine asleep) is not played as time.
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
    last = now;
    engine.RunFrame(dt);
    drawer.Render(engine.scene(), window.renderer());
    if (!window.vsync()) {
      // The game's frame rate, or the display's when that is lower.
      const double fps = std::min<double>(window.refreshRate(), engine.scheduler().FrameRate());
      next = std::max(next + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)),
                      Clock::now());
      std::this_thread::sleep_until(next);
    }
  }
  AnalyticsProcessor::service = nullptr;
  return game.startLoader->failure ? 1 : 0;
}

}  // namespace

int main() {
  try {
    return Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orvanta: %s\n", e.what());
    return 1;
  }
}
