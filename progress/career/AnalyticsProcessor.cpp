#include "progress/career/AnalyticsProcessor.h"

#include <string>

#include "core/flow/GameModeManager.h"

namespace {

std::string CurrentModeName() { return GameModeManager::Instance()->GetCurGameMode().Name(); }

}  // namespace

void AnalyticsProcessor::RegCareerMissionWin(int num) { Send("CareerMissionWin: " + std::to_string(num)); }
void AnalyticsProcessor::RegCareerMissionFail(int num) { Send("CareerMissionFail: " + std::to_string(num)); }
void AnalyticsProcessor::RegTrainingMissionWin() { Send("TrainingMissionWin: " + CurrentModeName()); }
void AnalyticsProcessor::RegTrainingMissionFail() { Send("TrainingMissionFail: " + CurrentModeName()); }

void AnalyticsProcessor::Send(const std::string& name) {
  if (service) service->CustomEvent(name);
}
