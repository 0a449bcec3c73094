// Builds the CareerScreen and its content part on the menus' backdrop.
#pragma once

#include "presentation/screens/ScreenSetup.h"
#include "presentation/screens/career/CareerScreen.h"

CareerScreen& BuildCareerScreen(const ScreenSetup::Context& c);
