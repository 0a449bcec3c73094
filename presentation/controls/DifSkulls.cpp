/*
 * Lights each skull whose index does not exceed the difficulty's numeric value, so value 1 lights
 * skulls 0 and 1.
 */
#include "presentation/controls/DifSkulls.h"

void DifSkulls::SetupDif(DifKinds dif) {
  for (std::size_t i = 0; i < skulls.size(); ++i) {
    skulls[i]->SetSprite(static_cast<int>(i) <= static_cast<int>(dif) ? sActive : sInactive);
  }
}
