// The dialogs as the scene holds them: their own canvas over the screens and
// the HUD, one dialog of each kind, all hidden, and the manager that opens
// them. Every dialog's layout is written here, with the layout kit.
#pragma once

#include "engine/Canvas.h"
#include "presentation/dialogs/DialogsManager.h"

namespace DialogsSetup {

// Above every screen and HUD canvas, and nearer the camera, so that a
// dialog is drawn over them and takes the taps that land on it.
inline constexpr int kSortingOrder = 100;
inline constexpr float kPlaneDistance = 2;

// Builds the dialog canvas (kept across screens) and adds the dialogs'
// manager to the managers block; the loader initialises it with the others.
DialogsManager& AddDialogsManager(engine::GameObject& managersBlock);

// The canvas the dialogs are on, once built.
engine::Canvas& DialogsCanvas(const DialogsManager& manager);

}  // namespace DialogsSetup
