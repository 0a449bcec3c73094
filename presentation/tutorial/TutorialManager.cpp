/*
 * Initialize registers the manager as both flow services, and the destructor clears a port only if
 * it still points here.
 */
#include "presentation/tutorial/TutorialManager.h"

TutorialManager::~TutorialManager() {
  if (FlowPorts::tutorial == this) FlowPorts::tutorial = nullptr;
  if (FlowPorts::tutorialState == this) FlowPorts::tutorialState = nullptr;
}

void TutorialManager::Initialize() {
  isloaded = false;
  Publish();
  FlowPorts::tutorial = this;
  FlowPorts::tutorialState = this;
  KeepAlive();
  isloaded = true;
}
