#include "presentation/screens/map/MapScreen.h"

void MapScreen::Open(DialogScreen* from) {
  DialogScreen::Open(from);
  smoothly->Show();
}

void MapScreen::Initialize() { smoothly->Initialize(); }
