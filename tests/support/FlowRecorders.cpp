#include "tests/support/FlowRecorders.h"

#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"

void RecordingFlow::Install() {
  FlowPorts::save = this;
  FlowPorts::career = this;
  FlowPorts::wins = this;
  FlowPorts::analytics = this;
  FlowPorts::dialogs = this;
}

void RecordingFlow::Listen(engine::Subscriptions& subscriptions) {
  subscriptions.Add(MessageKinds::UPDATE_INTERFACE, [this] { log.push_back("UPDATE_INTERFACE"); });
  subscriptions.Add(MessageKinds::ON_PLAYER_START_TURN, [this](Player* p) {
    log.push_back(p == PlayerManager::Instance()->player.get() ? "ON_PLAYER_START_TURN human"
                                                               : "ON_PLAYER_START_TURN opponent");
  });
  subscriptions.Add(MessageKinds::OPEN_FINISH_SCREEN, [this] { log.push_back("OPEN_FINISH_SCREEN"); });
}
