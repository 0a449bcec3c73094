// The message dialogs: a text and an action to run once the message has gone.
// The message closes when a unit starts to be dragged; the tutorial's task
// message stays while the player does what it asks.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "presentation/dialogs/IPopUpDialog.h"

class Unit;

class PopUpDialogMessageBase : public IPopUpDialog {
 public:
  engine::UIImage* BG = nullptr;
  engine::Sprite bgNormal, bgTransparent;
  engine::UIText* text = nullptr;
  std::function<void()> AfterClose;

  // The see-through background while the opponent's half holds something to see.
  void Setup(const std::string& message, std::function<void()> afterClose);
  // A unit, a bonus or an oil derrick on a cell of the opponent's half.
  static bool IsUnitsInUpperPart();
  // The action a message about to be replaced still holds: its message goes
  // away without the fade that would have run it.
  std::function<void()> TakeAfterClose();

 protected:
  // Deactivates, then runs the action once (taken out first: it may open the
  // next message).
  void FinishClose();
};

class PopUpDialogMessage : public PopUpDialogMessageBase {
 public:
  void CloseNow() override { FinishClose(); }
  void OnUnitDrag(Unit* /*unit*/) { Close(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { subscriptions_.Clear(); }

 private:
  engine::Subscriptions subscriptions_{engine::bus()};
};

class PopUpDialogMessageTutorial : public PopUpDialogMessageBase {
 public:
  void CloseNow() override;
};
