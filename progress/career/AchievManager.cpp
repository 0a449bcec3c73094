/*
 * Connects the win counter and the analytics port to the flow, and on destruction clears each
 * pointer only if it still holds what was installed here.
 */
#include "progress/career/AchievManager.h"

#include "progress/career/AnalyticsProcessor.h"

AchievManager::~AchievManager() {
  if (FlowPorts::wins == this) FlowPorts::wins = nullptr;
  if (FlowPorts::analytics == &AnalyticsProcessor::Port()) FlowPorts::analytics = nullptr;
}

void AchievManager::Initialize() {
  isloaded = false;
  Publish();
  FlowPorts::wins = this;
  FlowPorts::analytics = &AnalyticsProcessor::Port();
  KeepAlive();
  isloaded = true;
}
