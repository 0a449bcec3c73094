// A row of difficulty skulls: one lit for Easy, two for Norm, three for Hard.
#pragma once

#include <vector>

#include "core/flow/GameEnums.h"
#include "engine/Graphic.h"

class DifSkulls : public engine::Component {
 public:
  engine::Sprite sActive, sInactive;
  std::vector<engine::PictureGraphic*> skulls;

  void SetupDif(DifKinds dif);
};
