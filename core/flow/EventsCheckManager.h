// Pending check events (a new career rank waiting for the result screen) and
// the delayed actions that end a turn after an animation. It lives across
// screen changes, so a pending turn end survives one.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/flow/GameEnums.h"
#include "engine/Bus.h"
#include "engine/Manager.h"

class CheckEventsContainer {
 public:
  std::vector<CheckEventsType> events;

  void Add(CheckEventsType e) {
    if (!Contains(e)) events.push_back(e);
  }
  void Rem(CheckEventsType e) { std::erase(events, e); }
  bool Contains(CheckEventsType e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
  void Clear() { events.clear(); }
};

class EventsCheckManager : public engine::Manager<EventsCheckManager> {
 public:
  CheckEventsContainer eventsContainer;

  void Initialize() override;
  void OnEvent(CheckEventsType e) { eventsContainer.Add(e); }
  void ClearEvent(CheckEventsType e) { eventsContainer.Rem(e); }
  bool IsEvent(CheckEventsType e) const { return eventsContainer.Contains(e); }
  // Runs `action` once, `time` seconds from now; never inside this call.
  engine::RoutineId FinishDifWithWait(std::function<void()> action, float time);

 private:
  engine::Routine WaitAndRun(std::function<void()> action, float time);
  std::unique_ptr<engine::Subscriptions> subscriptions_;
};

namespace DifActionFinishCor {
inline engine::RoutineId FinishAction(std::function<void()> action, float time) {
  return EventsCheckManager::Instance()->FinishDifWithWait(std::move(action), time);
}
}  // namespace DifActionFinishCor
