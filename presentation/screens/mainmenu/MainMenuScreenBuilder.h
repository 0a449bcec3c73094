// Builds the MainMenuScreen and its content part on the menus' backdrop.
#pragma once

#include "presentation/screens/ScreenSetup.h"
#include "presentation/screens/mainmenu/MainMenuScreen.h"

MainMenuScreen& BuildMainMenuScreen(const ScreenSetup::Context& c);
