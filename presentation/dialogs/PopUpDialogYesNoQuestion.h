// A question with Yes and No buttons. Each action runs only from its own
// button, after the question has begun to close, so that a dialog the action
// opens stays open; however else the question goes, neither runs.
#pragma once

#include <functional>
#include <string>

#include "engine/UIText.h"
#include "presentation/dialogs/IPopUpDialog.h"

class PopUpDialogYesNoQuestion : public IPopUpDialog {
 public:
  engine::UIText* text = nullptr;
  engine::GameObject* bYes = nullptr;
  engine::GameObject* bNo = nullptr;  // alone, it moves to the middle
  std::function<void()> OnYes, OnNo;

  // The Yes button shows only with a Yes action.
  void Setup(const std::string& question, std::function<void()> onYes, std::function<void()> onNo);
  void CliclYes();
  // Closes whether or not there is a No action.
  void ClickNo();
  void Close() override;

 private:
  void PlaceNo(bool alone);
  bool placed_ = false;
  float noBesideYes_ = 0, noAlone_ = 0;
};
