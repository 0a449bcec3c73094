/*
 * Screen changes are subscribed to before the dialogs are initialised. The closing walks a
 * snapshot but asks enabled() only when a dialog's turn comes, so one disabled meanwhile is
 * skipped.
 */
#include "presentation/dialogs/PopUpDialogContainer.h"

#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"

void PopUpDialogContainer::Initialize() {
  subscriptions_ = std::make_unique<engine::Subscriptions>(engine::bus());
  subscriptions_->Add(MessageKinds::ON_SCREEN_CHANGE, [this] { OnScreenChange(); });
  for (IPopUpDialog* d : dialogs) d->Initialize();
}

void PopUpDialogContainer::CloseAllWindows() {
  // A copy: a dialog's close may open another.
  const std::vector<IPopUpDialog*> all = dialogs;
  for (IPopUpDialog* d : all) {
    if (d->enabled()) d->Close();
  }
}
