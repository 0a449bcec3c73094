// What every screen's builder shares: where a screen's objects go, the camera
// views the screens are shown with, and a screen's canvas.
//
// A screen is built by its own builder (screens/<screen>/), which adds the
// screen's object with AddScreen, its canvas with AddScreenCanvas (or its
// content part with AddScreenContent) and lays its content out with the
// layout kit. Screens are built inactive: the screen manager opens them.
#pragma once

#include <string>

#include "core/units/PrefabKinds.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/screens/CanvasAutoScaleProcessor.h"
#include "presentation/screens/DialogScreen.h"
#include "presentation/screens/ScreenPrefab.h"

namespace ScreenSetup {

// Screen canvases draw over the board and under the dialogs' canvas, and lie
// farther from the camera than it, so a dialog takes the taps over a screen.
inline constexpr int kSortingOrder = 10;
inline constexpr float kPlaneDistance = 5;
// Backdrops keep their alpha while a screen's pictures fade.
inline constexpr int kBackdropLayer = 12;

// Where the camera stands, and how much it shows, while a screen is open.
struct CameraView {
  engine::Vec3 position;
  float size = 5.38f;
};
// The battle map looks at the board, which lies about the origin.
inline constexpr CameraView kMapView{{0, 0, -10}, 5.38f};
// Every other screen is drawn on its canvas alone, the camera turned away
// from the board: its cells and units then take no taps meant for a screen.
inline constexpr CameraView kAwayFromBoard{{0, 100, -10}, 5.38f};

struct Context {
  engine::Scene* scene = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* screensRoot = nullptr;
  CanvasAutoScaleProcessor* scaler = nullptr;  // every screen canvas's scaler joins it
};

// The screen's object under the screens' root, inactive, with its screen
// component of class S, its kind, the camera and the camera view.
template <class S>
S& AddScreen(const Context& c, DialogScreenKinds kind, const std::string& name, CameraView view) {
  engine::GameObject& obj = c.scene->CreateObject(name, c.screensRoot);
  obj.SetActive(false);
  auto& screen = obj.AddComponent<S>();
  screen.kind = kind;
  screen.camera = c.camera;
  screen.cameraPosition = view.position;
  screen.cameraSize = view.size;
  return screen;
}

// A canvas under `parent` in front of the main camera, laid out for
// 1080 x 1920 and fitted to the device with the others.
engine::Canvas& AddScreenCanvas(const Context& c, engine::GameObject& parent, const std::string& name);

// A picture over the whole of `canvas`, behind what is added after it, on
// the backdrop layer.
engine::UIImage& AddBackdrop(engine::GameObject& canvas, const engine::Sprite& picture);

// An object over the whole of `parent` (a UIRect stretched to it).
engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name);

// The fade of a whole screen: one veil of `colour` over `canvas`, which must
// be its last child so that it is drawn over the rest.
SmoothlyShowControl& AddScreenFade(engine::GameObject& canvas, engine::Color colour);

// The screen's content part: a canvas with the backdrop, the body the
// screen's pieces go in, and the fade's veil over them; P is the part's class.
template <class P>
P& AddScreenContent(const Context& c, DialogScreen& screen, PrefabKinds kind, const engine::Sprite& backdrop,
                    engine::Color veil) {
  engine::Canvas& canvas = AddScreenCanvas(c, screen.gameObject(), "Content");
  auto& part = canvas.gameObject().AddComponent<P>();
  part.kind = kind;
  part.canvas = &canvas;
  AddBackdrop(canvas.gameObject(), backdrop);
  part.body = &AddStretched(canvas.gameObject(), "Body");
  part.smoothly = &AddScreenFade(canvas.gameObject(), veil);
  return part;
}

// What the screens' veils fade from: the night blue of the backdrops' tops.
inline constexpr engine::Color kVeilColour{0.05f, 0.08f, 0.19f, 1};

// A screen of class S that draws through a content part of class P (its
// `prefab`), away from the board, on `backdrop`.
template <class S, class P>
S& AddContentScreen(const Context& c, DialogScreenKinds kind, const std::string& name, PrefabKinds partKind,
                    const engine::Sprite& backdrop) {
  S& screen = AddScreen<S>(c, kind, name, kAwayFromBoard);
  screen.prefab = &AddScreenContent<P>(c, screen, partKind, backdrop, kVeilColour);
  return screen;
}

}  // namespace ScreenSetup
