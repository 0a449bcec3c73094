// Builds the loading screen: the backdrop, the emblem with the game's name
// and the loading bar, with the loader beside it over `managersBlock`.
#pragma once

#include "presentation/screens/ScreenSetup.h"
#include "presentation/screens/loading/LoadingScreen.h"

LoadingScreen& BuildLoadingScreen(const ScreenSetup::Context& c, engine::GameObject& managersBlock);
