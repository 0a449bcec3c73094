// The analytics events sent at the end of every battle.
#pragma once

#include "core/flow/FlowPorts.h"
#include "engine/Analytics.h"

class AnalyticsProcessor {
 public:
  // Installed at start-up; without one the events go nowhere.
  static inline engine::IAnalytics* service = nullptr;

  static void RegCareerMissionWin(int num);
  static void RegCareerMissionFail(int num);
  // A single battle: the event names its mode in the current language.
  static void RegTrainingMissionWin();
  static void RegTrainingMissionFail();

  // The four events as the flow's analytics service.
  static IAnalyticsService& Port();

 private:
  static void Send(const std::string& name);
};
