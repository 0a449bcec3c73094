/*
 * Runs start-up as a chain of routines. DataLoader starts one LoadManager at a time and polls
 * isManagerLoaded and failure, the two fields through which it reports back. After the last
 * manager, FinishLoading prepares the pictures and asks for the save, whose callback tells the
 * loading screen.
 */
#include "presentation/startup/StartLoader.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "presentation/screens/loading/LoadingScreen.h"
#include "progress/save/SaveManager.h"

namespace {

constexpr float kStep = 0.1f;

std::string ClassName(const engine::IManager& manager) {
  const char* mangled = typeid(manager).name();
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence std::free as the deleter; if it fails, the
  // mangled name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : mangled;
}

}  // namespace

void StartLoader::Load() { StartRoutine(DataLoader()); }

void StartLoader::Initialize() { loadingScreen = GetComponent<LoadingScreen>(); }

engine::Routine StartLoader::DataLoader() {
  const std::vector<engine::IManager*> managers = managersBlock->GetComponentsInChildren<engine::IManager>(true);
  const int n = static_cast<int>(managers.size());
  for (int i = 0; i < n; ++i) {
    isManagerLoaded = false;
    StartRoutine(LoadManager(managers[static_cast<std::size_t>(i)]));
    while (!isManagerLoaded) {
      // Ends the whole sequence: the later managers are not started and FinishLoading is not
      // reached.
      if (failure) co_return;
      co_await engine::Wait{kStep};
    }
    loadingScreen->barView->UpdateView(i + 2, n);
  }
  FinishLoading();
}

engine::Routine StartLoader::LoadManager(engine::IManager* manager) {
  co_await engine::Wait{kStep};
  if (!manager->HasInstance()) co_await engine::Wait{kStep};
  // An exception is turned into `failure` here because DataLoader watches only the fields and
  // would otherwise go on polling.
  try {
    manager->Initialize();
  } catch (const std::exception& e) {
    Fail(*manager, e.what());
    co_return;
  } catch (...) {
    Fail(*manager, "an unknown error");
    co_return;
  }
  isManagerLoaded = true;
}

void StartLoader::Fail(const engine::IManager& manager, std::string error) {
  failure = StartLoaderFailure{ClassName(manager), std::move(error)};
  engine::Log::Line("start-up stopped: " + failure->manager + " could not start: " + failure->error);
}

void StartLoader::FinishLoading() {
  if (preparePictures) preparePictures();
  SaveManager::Instance()->Load([this] { AfterLoadGame(); });
}

void StartLoader::AfterLoadGame() { loadingScreen->NotificateAboutDataLoaded(); }
