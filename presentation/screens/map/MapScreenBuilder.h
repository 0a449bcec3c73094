// Builds the battle map's screen: the backdrop under the board, the HUD's
// canvas over it with the fade, the perk panel's target screen, and the win
// or loss overlay.
#pragma once

#include "presentation/screens/ScreenSetup.h"
#include "presentation/screens/map/MapScreen.h"

MapScreen& BuildMapScreen(const ScreenSetup::Context& c);
