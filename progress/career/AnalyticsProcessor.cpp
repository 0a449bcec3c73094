/*
 * Turns the flow's end-of-battle calls into named events. The port forwards each call to the
 * static function of the same name, which builds the text and hands it to Send.
 */
#include "progress/career/AnalyticsProcessor.h"

#include <string>

#include "core/flow/GameModeManager.h"

namespace {

// GameModeManager must exist even when no service is set, because the event's text is built before
// Send looks for one.
std::string CurrentModeName() { return GameModeManager::Instance()->GetCurGameMode().Name(); }

class AnalyticsPort final : public IAnalyticsService {
 public:
  void RegCareerMissionWin(int num) override { AnalyticsProcessor::RegCareerMissionWin(num); }
  void RegCareerMissionFail(int num) override { AnalyticsProcessor::RegCareerMissionFail(num); }
  void RegTrainingMissionWin() override { AnalyticsProcessor::RegTrainingMissionWin(); }
  void RegTrainingMissionFail() override { AnalyticsProcessor::RegTrainingMissionFail(); }
};

}  // namespace

void AnalyticsProcessor::RegCareerMissionWin(int num) { Send("CareerMissionWin: " + std::to_string(num)); }
void AnalyticsProcessor::RegCareerMissionFail(int num) { Send("CareerMissionFail: " + std::to_string(num)); }
void AnalyticsProcessor::RegTrainingMissionWin() { Send("TrainingMissionWin: " + CurrentModeName()); }
void AnalyticsProcessor::RegTrainingMissionFail() { Send("TrainingMissionFail: " + CurrentModeName()); }

IAnalyticsService& AnalyticsProcessor::Port() {
  static AnalyticsPort port;
  return port;
}

void AnalyticsProcessor::Send(const std::string& name) {
  if (service) service->CustomEvent(name);
}
