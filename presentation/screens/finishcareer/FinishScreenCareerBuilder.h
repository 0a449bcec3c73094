// Builds the FinishScreenCareer and its content part on the menus' backdrop.
#pragma once

#include "presentation/screens/ScreenSetup.h"
#include "presentation/screens/finishcareer/FinishScreenCareer.h"

FinishScreenCareer& BuildFinishScreenCareer(const ScreenSetup::Context& c);
