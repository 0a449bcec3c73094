// Builds the FinishScreen and its content part on the menus' backdrop.
#pragma once

#include "presentation/screens/ScreenSetup.h"
#include "presentation/screens/finish/FinishScreen.h"

FinishScreen& BuildFinishScreen(const ScreenSetup::Context& c);
