/*
 * Publishes the manager and subscribes it to ON_LEVEL_ACTION, so that announced actions reach the
 * current battle's level rules.
 */
#include "core/flow/LevelManager.h"

#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"

void LevelManager::Initialize() {
  isloaded = false;
  Publish();
  subscriptions_ = std::make_unique<engine::Subscriptions>(engine::bus());
  subscriptions_->Add(MessageKinds::ON_LEVEL_ACTION, [this](LevelActionKinds a) { ProcessLevelAction(a); });
  KeepAlive();
  isloaded = true;
}
