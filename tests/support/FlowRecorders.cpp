/*
 * Points the flow's ports at one recorder and holds the open dialog as stored callbacks. Each new
 * message or question first closes the one before it, so a pending close action runs, and may log,
 * before the new entry is written.
 */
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

void RecordingFlow::CloseOpen() {
  onYes_ = nullptr;
  onNo_ = nullptr;
  // Moved out and cleared before the call, because the action may open another message whose own
  // close action must not be wiped.
  if (auto after = std::move(afterClose_)) {
    afterClose_ = nullptr;
    after();
  }
}

void RecordingFlow::CloseAllWindows() {
  log.push_back("CloseAllWindows");
  CloseOpen();
}

void RecordingFlow::ShowMessage(const std::string& text) {
  CloseOpen();
  log.push_back("Message: " + text);
}

void RecordingFlow::ShowMessageThen(const std::string& text, std::function<void()> afterClose) {
  // Closes the previous dialog, so the new action is stored only afterwards; stored earlier, it
  // would run at once.
  ShowMessage(text);
  afterClose_ = std::move(afterClose);
}

void RecordingFlow::ShowTutorialMessage(const std::string& text, std::function<void()> afterClose) {
  CloseOpen();
  log.push_back("Tutorial: " + text);
  afterClose_ = std::move(afterClose);
}

void RecordingFlow::AskQuestion(const std::string& text, std::function<void()> onYes, std::function<void()> onNo) {
  CloseOpen();
  log.push_back("Question: " + text + (onYes ? "" : " [No]"));
  onYes_ = std::move(onYes);
  onNo_ = std::move(onNo);
}

void RecordingFlow::CloseMessage() { CloseOpen(); }

void RecordingFlow::PressYes() {
  // Taken before CloseOpen forgets the buttons, and run after it, so a dialog opened by the answer
  // stays open. PressNo keeps the same order.
  auto yes = std::move(onYes_);
  CloseOpen();
  if (yes) yes();
}

void RecordingFlow::PressNo() {
  auto no = std::move(onNo_);
  CloseOpen();
  if (no) no();
}
