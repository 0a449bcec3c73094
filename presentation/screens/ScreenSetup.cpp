/*
 * Builds the layers a screen is made of: a canvas, a backdrop, stretched containers and a fade.
 * Children are drawn in the order they are added, so a builder calls these from back to front,
 * with the fade last. Each function returns the new component or object for the caller to fill or
 * keep.
 */
#include "presentation/screens/ScreenSetup.h"

#include "presentation/layout/Layout.h"

namespace ScreenSetup {

engine::Canvas& AddScreenCanvas(const Context& c, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& obj = c.scene->CreateObject(name, &parent);
  auto& canvas = obj.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  canvas.planeDistance = kPlaneDistance;
  // The scaler has to be in this list before the screen manager's Initialize runs Scale, or the
  // canvas is not fitted to the device.
  c.scaler->scalers.push_back(&obj.AddComponent<engine::CanvasScaler>());
  return canvas;
}

engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& obj = parent.scene().CreateObject(name, &parent);
  auto& rect = obj.AddComponent<engine::UIRect>();
  // Anchors at the parent's opposite corners with no extra size make the rectangle follow the
  // parent exactly.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return obj;
}

engine::UIImage& AddBackdrop(engine::GameObject& canvas, const engine::Sprite& picture) {
  engine::GameObject& obj = AddStretched(canvas, "Backdrop");
  obj.layer = kBackdropLayer;
  auto& image = obj.AddComponent<engine::UIImage>();
  image.SetSprite(picture);
  return image;
}

SmoothlyShowControl& AddScreenFade(engine::GameObject& canvas, engine::Color colour) {
  auto& fade = canvas.AddComponent<SmoothlyShowControl>();
  engine::GameObject& veil = layout::Build(layout::Veil(colour), canvas, layout::Stretched());
  fade.veil = veil.GetComponent<engine::UIImage>();
  // Shown until a fade-in starts.
  fade.transparency = 1;
  // Applies the value just set, so the veil must already be assigned.
  fade.UpdateTransparency();
  return fade;
}

}  // namespace ScreenSetup
