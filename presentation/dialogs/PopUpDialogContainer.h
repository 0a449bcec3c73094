// The list of the scene's dialogs, one per kind, and the closing of them all
// (also on every change of screen).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Bus.h"
#include "presentation/dialogs/IPopUpDialog.h"

class PopUpDialogContainer : public engine::Component {
 public:
  std::vector<IPopUpDialog*> dialogs;  // set by the scene

  // Listens to screen changes for the whole run, then initialises each dialog.
  void Initialize();
  void OnScreenChange() { CloseAllWindows(); }
  // Close of every enabled dialog, hidden ones included.
  void CloseAllWindows();

  // The first dialog of `kind` as a D; a set-up error when there is none.
  template <class D>
  D& GetDialog(PopUpDialogKinds kind) const {
    for (IPopUpDialog* d : dialogs) {
      if (d->kind != kind) continue;
      if (auto* wanted = dynamic_cast<D*>(d)) return *wanted;
      break;
    }
    throw std::logic_error("no dialog of kind " + std::to_string(static_cast<int>(kind)) + " of the class asked for");
  }

 private:
  std::unique_ptr<engine::Subscriptions> subscriptions_;
};
