// A headless engine with a language manager started on a given device locale.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Manager.h"
#include "text/LangManager.h"

// Construction only creates the manager; Start initialises it, which leaves room to attach a
// localizator in between.
class LangWorld {
 public:
  explicit LangWorld(std::string locale = "en_US.UTF-8") : engine_(MakeDevice(std::move(locale))) {
    manager = &engine_.scene().CreateObject("Managers").AddComponent<LangManager>();
  }
  // Runs before engine_ is destroyed and clears the static instances, so the next world starts
  // with none.
  ~LangWorld() { engine::IManager::ResetAllInstances(); }

  engine::Scene& scene() { return engine_.scene(); }
  LangManager& Start() {
    manager->Initialize();
    return *manager;
  }

  LangManager* manager = nullptr;

 private:
  static std::unique_ptr<engine::IDevice> MakeDevice(std::string locale) {
    auto device = std::make_unique<engine::FakeDevice>();
    device->locale = std::move(locale);
    return device;
  }

  // Built before the constructor's body runs, which needs its scene to create the manager.
  engine::Engine engine_;
};
