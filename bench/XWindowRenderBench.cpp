// The battle frame (see BattleFrame.h) drawn into a real X window of
// 1080 x 1920 and presented, as the game draws it. Needs an X display: run it
// through bench/xwindow-bench, which starts a virtual one. The renderer is
// SDL's choice unless SDL_RENDER_DRIVER names one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>

#include "bench/BattleFrame.h"
#include "bench/Fastest.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

void BM_XWindowBattleFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no X display: run bench/xwindow-bench");
    return;
  }
  shots::ScopedRoots roots(shots::GameRoots());
  // One window for the whole run: the benchmark calls this several times,
  // and SDL's X11 driver does not come back once its subsystem is shut.
  static engine::sdl::SdlWindow window = [&] {
    engine::sdl::WindowOptions options;
    options.size = engine::ScreenSize{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    return engine::sdl::SdlWindow(options);
  }();
  state.SetLabel(window.rendererName());
  bench::DrawBattleFrames(state, window.renderer());
}
BENCHMARK(BM_XWindowBattleFrame)
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("fastest", Fastest);

}  // namespace
