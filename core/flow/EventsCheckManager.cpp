/*
 * Keeps the pending check events in step with bus messages, and runs delayed actions as routines
 * started on this manager.
 */
#include "core/flow/EventsCheckManager.h"

#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"

void EventsCheckManager::Initialize() {
  isloaded = false;
  Publish();
  subscriptions_ = std::make_unique<engine::Subscriptions>(engine::bus());
  subscriptions_->Add(MessageKinds::ON_CHECK_EVENT, [this](CheckEventsType e) { OnEvent(e); });
  subscriptions_->Add(MessageKinds::ON_CHECK_EVENT_FINISH, [this](CheckEventsType e) { ClearEvent(e); });
  KeepAlive();
  isloaded = true;
}

engine::RoutineId EventsCheckManager::FinishDifWithWait(std::function<void()> action, float time) {
  return StartRoutine(WaitAndRun(std::move(action), time));
}

// The action is taken by value so that the coroutine frame owns it during the wait; a reference
// could outlive the caller's object.
engine::Routine EventsCheckManager::WaitAndRun(std::function<void()> action, float time) {
  co_await engine::Wait{time};
  action();
}
