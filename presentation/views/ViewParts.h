// Small steps the board's views share.
#pragma once

#include "engine/Graphic.h"
#include "engine/Scene.h"

namespace ViewParts {

// Hangs a pooled object under `parent` at its origin, unscaled (still inactive).
inline void HangUnder(engine::GameObject& obj, engine::GameObject& parent) {
  obj.SetParent(&parent, false);
  obj.transform().SetLocalPosition({0, 0, 0});
  obj.transform().SetLocalScale({1, 1, 1});
}

// Sets a picture only when it changes: a refresh that changes nothing costs
// no lookup.
inline void SetSprite(engine::PictureGraphic& g, const engine::Sprite& s) {
  if (g.sprite() != s) g.SetSprite(s);
}

}  // namespace ViewParts
