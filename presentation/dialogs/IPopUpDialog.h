// The base of every pop-up dialog: it fades in when shown, fades out when
// closed and deactivates itself when the fade-out ends. Its fade runs only
// while its object is active, so a hidden dialog told to close stays as it is.
#pragma once

#include "engine/Scene.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/dialogs/PopUpDialogKinds.h"

class IPopUpDialog : public engine::Component {
 public:
  PopUpDialogKinds kind = PopUpDialogKinds::Message;
  SmoothlyShowControl* smoothly = nullptr;  // on the dialog's object or beneath it

  virtual void Initialize();
  virtual void Show();
  // The close control: a click, then Close.
  virtual void OnCloseClick();
  virtual void Close();
  // At the end of the fade-out.
  virtual void CloseNow();
};
