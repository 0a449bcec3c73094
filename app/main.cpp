// The game executable. Until the screens exist it starts the engine and the
// language manager on this device and says what is there.
#include <cstdio>

#include "engine/Engine.h"
#include "text/LangManager.h"
#include "text/LSM.h"

int main() {
  engine::Engine engine(std::make_unique<engine::DesktopDevice>());
  auto& managers = engine.scene().CreateObject("Managers");
  managers.AddComponent<LangManager>().Initialize();
  std::printf("ORVANTA (%s)\n", LangManager::Instance()->GetCurLocal().name.c_str());
  std::printf("The battle rules run headless; the game window comes with the screens.\n");
  return 0;
}
