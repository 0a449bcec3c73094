// Canvases: user interface laid out in canvas units on a plane in front of a
// camera. A canvas is sized to the screen through its scaler (canvas size =
// screen size / scale factor) and placed and scaled so that its objects have
// true world positions: colliders, the pointer and world-to-local conversions
// work on them as on the board.
#pragma once

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {

// Beside a Canvas: how canvas units follow the screen. The scale factor is
// exp(lerp(log(sw / rw), log(sh / rh), matchWidthOrHeight)).
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height

  float ScaleFactor(ScreenSize screen) const;
};

class Canvas : public Component {
 public:
  Canvas() { SetDrawRole(DrawRole::Canvas); }

  Camera* camera = nullptr;  // the camera it follows; null follows the main one
  int sortingOrder = 0;      // draws over world sprites of a lower order
  float planeDistance = 1;   // world units in front of the camera

  Camera* viewCamera() const { return camera ? camera : Camera::main; }

  // Sizes the canvas for the screen and places its object at the camera's
  // x and y, `planeDistance` in front of it, scaled so that one canvas unit
  // is the right number of world units (z is not scaled). Does nothing when
  // neither the screen, the scaler, the camera nor the distance changed.
  // True when the canvas size changed: its objects want Layout again.
  bool Fit(ScreenSize screen);
  // Resolves every UIRect under the canvas, inactive ones included.
  void Layout();

  Vec2 size() const { return size_; }  // canvas units, after Fit
  float scaleFactor() const { return scale_; }

 private:
  static void LayOut(GameObject& obj, Rect parent);
  struct Fitted {
    ScreenSize screen;
    float scale = 0;
    Vec3 camera;
    float cameraSize = 0;
    float planeDistance = 0;
    friend bool operator==(const Fitted&, const Fitted&) = default;
  };
  bool fitted_ = false;
  Fitted last_;
  Vec2 size_;
  float scale_ = 1;
};

// Unity-like layout of one object of a canvas, in canvas units, against its
// parent's UIRect (or the canvas; under an object without a UIRect, against
// that object's origin). The anchors are fractions of the parent's rectangle;
// the object's pivot lands `anchoredPosition` from the point the pivot picks
// between them, and its size is the anchors' span plus `sizeDelta`. Layout
// sets the object's local x and y (z kept), the size and pivot of its
// graphic, and the size and offset of its collider.
class UIRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // The rectangle in the object's own local space, as last laid out.
  Rect rect() const { return rect_; }

 private:
  friend class Canvas;
  Rect rect_;
};

}  // namespace engine
