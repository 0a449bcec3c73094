#include "presentation/screens/finishcareer/FinishScreenCareer.h"

void FinishScreenCareer::Open(DialogScreen* from) {
  prefab->smoothly->Show();
  DialogScreen::Open(from);
}

void FinishScreenCareer::Initialize() { prefab->Initialize(); }
