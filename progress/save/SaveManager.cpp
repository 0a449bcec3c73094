/*
 * Ties the save file to the running game through the flow's save service, with one processor for
 * both directions.
 */
#include "progress/save/SaveManager.h"

#include "core/flow/Sounds.h"
#include "engine/Engine.h"

SaveManager::~SaveManager() {
  if (FlowPorts::save == this) FlowPorts::save = nullptr;
}

void SaveManager::Initialize() {
  isloaded = false;
  Publish();
  saveProcessor = std::make_unique<SaveProcessorEncr>(engine::device());
  lGameState.Initialize();
  FlowPorts::save = this;
  KeepAlive();
  isloaded = true;
}

void SaveManager::Save() {
  // The refill must come before the write, or the file would get the tree as the last save left
  // it.
  lGameState.SetupFromCurrentState();
  saveProcessor->Save(lGameState);
}

void SaveManager::Load(const std::function<void()>& OnFinish) {
  // When no save can be read nothing is restored, but the sound step and OnFinish still run.
  if (std::optional<::lGameState> saved = saveProcessor->GetSave<::lGameState>()) loader.Load(*saved);
  if (ISoundPlayer* sound = GameSounds::player; sound && sound->IsSound()) sound->SetSound(true);
  if (OnFinish) OnFinish();
}
