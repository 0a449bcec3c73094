// Builds the SelectRaceScreen and its content part on the menus' backdrop.
#pragma once

#include "presentation/screens/ScreenSetup.h"
#include "presentation/screens/selectrace/SelectRaceScreen.h"

SelectRaceScreen& BuildSelectRaceScreen(const ScreenSetup::Context& c);
