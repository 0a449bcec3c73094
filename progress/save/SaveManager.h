// The run's save: the file's processor, the restore at start-up and the one
// record tree that every save refills. It is the flow's save service.
#pragma once

#include <functional>
#include <memory>

#include "core/flow/FlowPorts.h"
#include "engine/Manager.h"
#include "progress/save/SaveProcessorEncr.h"
#include "progress/state/GameStateSaveLoader.h"
#include "progress/state/lGameState.h"

class SaveManager : public engine::Manager<SaveManager>, public ISaveService {
 public:
  std::unique_ptr<SaveProcessorEncr> saveProcessor;
  GameStateSaveLoader loader;
  ::lGameState lGameState;

  ~SaveManager() override;
  void Initialize() override;
  // Refills the tree from the live game and writes it.
  void Save() override;
  // Once, when every manager has initialised: reads the file and restores
  // what it holds, switches the sound on when it is on, then calls `OnFinish`.
  void Load(const std::function<void()>& OnFinish);
};
