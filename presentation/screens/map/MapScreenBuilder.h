// Builds the battle map's screen: its canvas over the board and the fade.
#pragma once

#include "presentation/screens/ScreenSetup.h"
#include "presentation/screens/map/MapScreen.h"

MapScreen& BuildMapScreen(const ScreenSetup::Context& c);
