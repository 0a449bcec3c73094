// What the window shows until the start-up screen exists: the logo and a
// title in the current language on a canvas, and a board of the generated
// surfaces with a few figures of both sides on it.
#pragma once

#include "engine/Scene.h"

void BuildStandInScreen(engine::Scene& scene);
