// What the scene draws. A graphic is a rectangle of `size` local units whose
// `pivot` (0..1 on each side, 0.5 the centre) sits at its object's position,
// turned and scaled with the object (a negative x scale mirrors it). The
// scene renderer draws it; alone it only holds what is to be drawn.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace engine {

class Graphic : public Component {
 public:
  enum class Kind : std::uint8_t { Sprite, Image, Text };

  Color color;  // alpha included; a graphic of alpha 0 is not drawn
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};

  Kind kind() const { return kind_; }

 protected:
  explicit Graphic(Kind kind) : kind_(kind) { SetDrawRole(DrawRole::Graphic); }

 private:
  Kind kind_;
};

// A graphic showing a picture. The picture is set through SetSprite, which
// gives it the id frames draw it by.
class PictureGraphic : public Graphic {
 public:
  // The part of the picture drawn into the rectangle, in fractions of the
  // picture from its top-left corner: a bar that fills is its fill picture
  // cut, not squeezed. Nine-sliced images always show the whole picture.
  Rect uvRect{0, 0, 1, 1};

  const Sprite& sprite() const { return sprite_; }
  SpriteId spriteId() const { return spriteId_; }
  void SetSprite(Sprite sprite) {
    spriteId_ = InternSprite(sprite.path);
    sprite_ = std::move(sprite);
  }

 protected:
  using Graphic::Graphic;

 private:
  Sprite sprite_;
  SpriteId spriteId_ = 0;
};

// A picture in the world, ordered by `sortingOrder`, then by depth (on a
// canvas, by the canvas's).
class SpriteRenderer : public PictureGraphic {
 public:
  SpriteRenderer() : PictureGraphic(Kind::Sprite) {}

  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
};

// A picture on a canvas. Without a picture it is a plain rectangle of its
// colour (a whole-screen fade is one). With `sliceBorder` > 0 it is drawn in
// nine parts: the outer `sliceBorder` of the picture's side is frame, drawn
// `sliceSize` local units thick, and only the middle stretches.
class UIImage : public PictureGraphic {
 public:
  UIImage() : PictureGraphic(Kind::Image) {}

  bool preserveAspect = false;  // fit the picture inside the rectangle
  float sliceBorder = 0;
  float sliceSize = 0;
};

// A button's picture, for the fades that tint every button's image.
class UIButton : public Component {
 public:
  Graphic* targetGraphic = nullptr;
};

}  // namespace engine
