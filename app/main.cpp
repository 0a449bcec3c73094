// The game executable: opens the window, builds the game's scene and runs the
// frame loop at the display's rate, starting at the loading screen. Without a
// display, with a picture, font or sound missing, with a data folder that is
// not the player's own or that another copy of the game is using, or with a
// manager that cannot start, it says why in one line and exits with 1.
#include <malloc.h>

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
#include <utility>
#include <vector>

#include "engine/Analytics.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SafeFileWriter.h"
#include "engine/SceneRenderer.h"
#include "engine/sdl/ResourceCheck.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "presentation/GameScene.h"
#include "presentation/assets/GameArt.h"
#include "presentation/sound/SoundSetup.h"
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
  // A picture of a megabyte or more gets pages of its own, so one let go
  // gives its memory back at once, whatever was allocated after it.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  engine::Resources::SetRoots(AssetRoots());
  auto device = std::make_unique<engine::DesktopDevice>();
  // The player's own folder, and this copy of the game the only one writing
  // in it until it ends. What an earlier run left half-written goes.
  const engine::DataFolder data = device->OpenDataFolder();
  const engine::DataFolderLock lock(data);
  engine::SafeFileWriter::RemoveLeftovers(data, SaveProcessorEncr::kFileName);
  engine::sdl::SdlWindow window;
  engine::Log::Line("renderer: " + window.rendererName() + " (" + window.rendererReason() + ")");
  std::optional<engine::DesktopAnalytics> analytics;
  engine::Engine engine(std::move(device), engine::OpenSdlAudio());
  analytics.emplace(data.path());
  AnalyticsProcessor::service = &*analytics;

  const GameScene game = BuildGameScene(engine.scene());
  // Every picture and sound the game may ask for, read once while the
  // loading screen waits: one that is missing or unreadable ends start-up.
  const engine::sdl::ResourceCheck check(GameArt::AllResourcePaths(), AllSoundPaths());
  engine::SceneRenderer drawer;
  // The first frame draws the loading screen's few pictures; the rest are
  // rasterised on a thread of their own while its bar fills, and the loader
  // waits for them and for the check after the last manager.
  window.renderer().PrepareInBackground();
  game.startLoader->preparePictures = [&] {
    drawer.Prepare(engine.scene(), window.renderer());
    window.renderer().FinishPreparing();
    if (const auto fault = check.Wait()) throw std::runtime_error(*fault);
  };
  bool firstFrame = true;

  using Clock = std::chrono::steady_clock;
  using std::chrono::microseconds;
  auto last = Clock::now();
  auto tick = last;  // the next frame of the steady rate
  while (!engine.device().QuitRequested() && !game.startLoader->failure) {
    window.PumpEvents(engine.input(), engine.device());
    const auto now = Clock::now();
    // A stall (the window dragged, the machine asleep) is not played as time.
    const engine::Micros dt = std::min<engine::Micros>(
        std::chrono::duration_cast<microseconds>(now - last).count(), 250000);
    last = now;
    engine.RunFrameMicros(dt);
    if (window.TakeRedraw()) drawer.Invalidate();
    // A frame like the last one shown is neither drawn nor presented.
    const auto drawStart = Clock::now();
    const bool drawn = drawer.RenderChanged(engine.scene(), window.renderer());
    if (drawn && window.renderer().lastFrame() == engine::sdl::FrameCounts{} &&
        window.FrameShown(std::chrono::duration<double>(Clock::now() - drawStart).count())) {
      // Too slow to keep up: everything again on the software renderer.
      engine::Log::Line("renderer: " + window.rendererName() + " (" + window.rendererReason() + ")");
      window.renderer().PrepareInBackground();
      drawer.Invalidate();
      drawer.Prepare(engine.scene(), window.renderer());
    }
    if (std::exchange(firstFrame, false)) drawer.Prepare(engine.scene(), window.renderer());
    if (const auto fault = check.Fault()) throw std::runtime_error(*fault);

    // The game's frame rate, or the display's when that is lower; a frame
    // presented with vsync has waited for the display already.
    const double fps = std::min<double>(window.refreshRate(), engine.scheduler().FrameRate());
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const auto end = Clock::now();
    if (end + microseconds(1000) >= tick) tick = std::max(tick + period, end);
    if (drawn && window.vsync()) continue;
    // A routine that wakes before the next tick gets a frame of its own at
    // its time, so that a wait lasts its length and not up to a frame more.
    auto wakeAt = tick;
    const engine::Micros clock = engine.scheduler().NowMicros();
    if (const auto wake = engine.scheduler().NextWake(); wake != engine::Scheduler::kNever && wake > clock) {
      const auto due = now + microseconds(wake - clock + 1);
      if (due + microseconds(1000) < tick) wakeAt = due;
    }
    std::this_thread::sleep_until(wakeAt);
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
