// The analytics events sent at the end of every battle.
#pragma once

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

 private:
  static void Send(const std::string& name);
};
