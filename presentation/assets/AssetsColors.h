// The colours of victory and defeat.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"

class AssetsColors : public engine::Component {
 public:
  engine::Color Win;
  engine::Color Fail;
};
