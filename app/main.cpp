// The game executable: opens the window, runs the frame loop at the
// display's rate and, until the start-up screen exists, shows a stand-in.
// Without a display, or with a picture, font or sound missing, it says why in
// one line and exits with 1.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/StandInScreen.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SceneRenderer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "presentation/sound/SoundSetup.h"
#include "text/LangManager.h"

namespace {

// The pictures in the source tree and the sounds the build made, unless
// ORVANTA_ASSETS lists other folders (separated by ':') for an installed game.
std::vector<std::filesystem::path> AssetRoots() {
  std::vector<std::filesystem::path> roots;
  if (const char* list = std::getenv("ORVANTA_ASSETS"); list && *list) {
    std::string rest = list;
    for (std::size_t at; !rest.empty(); rest = at == std::string::npos ? "" : rest.substr(at + 1)) {
      at = rest.find(':');
      if (const std::string root = rest.substr(0, at); !root.empty()) roots.emplace_back(root);
    }
    return roots;
  }
  return {ORVANTA_SOURCE_ASSETS_DIR, ORVANTA_BUILD_ASSETS_DIR};
}

void Run() {
  engine::Resources::SetRoots(AssetRoots());
  engine::sdl::SdlWindow window;
  engine::Engine engine(std::make_unique<engine::DesktopDevice>(), engine::OpenSdlAudio());
  auto& managers = engine.scene().CreateObject("Managers");
  managers.AddComponent<LangManager>().Initialize();
  AddSoundManager(managers).Initialize();
  BuildStandInScreen(engine.scene());

  engine::SceneRenderer drawer;
  drawer.Prepare(engine.scene(), window.renderer());

  using Clock = std::chrono::steady_clock;
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / window.refreshRate()));
  auto last = Clock::now();
  auto next = last + period;
  while (!engine.device().QuitRequested()) {
    window.PumpEvents(engine.input(), engine.device());
    const auto now = Clock::now();
    // A stall (the window dragged, the machine asleep) is not played as time.
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
    last = now;
    engine.RunFrame(dt);
    // Until the screens take the back key, it leaves the game.
    if (engine.input().backPressed()) engine.device().Quit();
    drawer.Render(engine.scene(), window.renderer());
    if (!window.vsync()) {
      std::this_thread::sleep_until(next);
      next = std::max(next + period, Clock::now());
    }
  }
}

}  // namespace

int main() {
  try {
    Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orvanta: %s\n", e.what());
    return 1;
  }
  return 0;
}
