// Draws a scene through an IRenderer: fits the canvases to the screen, walks
// the active objects in hierarchy order, sorts what is to be drawn, converts
// it to screen pixels through its camera, culls what is off the screen, and
// hands the rest to the renderer.
//
// Order: lower sorting orders first; within one, farther first (greater z);
// then hierarchy order. A world sprite has its own sorting order and z; every
// graphic of a canvas has the canvas's sorting order and the z of the canvas's
// object. Inactive objects, disabled graphics and canvases, graphics of
// alpha 0 and pictures without a path draw nothing (an image without a
// picture fills its rectangle). Texts are not turned with their object.
//
// A frame allocates nothing once the buffers have grown, and does no string
// work: texts are laid out again only when they change.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

struct RenderStats {
  int drawn = 0;
  int culled = 0;  // off the screen, or of no size
};

class SceneRenderer {
 public:
  void Render(Scene& scene, IRenderer& renderer);
  // Asks the renderer to rasterise every picture of the scene, inactive ones
  // included, at the pixel size it would be drawn at now.
  void Prepare(Scene& scene, IRenderer& renderer);

  const RenderStats& stats() const { return stats_; }

 private:
  // A camera's mapping of world points to pixels.
  struct View {
    float pixelsPerUnit = 0;
    float x = 0, y = 0;  // the camera's world position
  };
  // What the objects under a point of the walk are drawn with.
  struct Layer {
    bool canvas = false;
    int order = 0;
    float z = 0;
    View view;
    bool visible = false;  // it has a camera
  };
  struct Item {
    Graphic* graphic;
    View view;
  };
  // Sorting order and depth packed so that one integer compare orders them;
  // the hierarchy index breaks ties.
  struct Key {
    std::uint64_t rank;
    std::uint32_t index;
    std::uint32_t item;
  };
  struct Placed;

  static View ViewOf(const Camera* camera, ScreenSize screen);
  template <class F>
  void Walk(GameObject& obj, const Layer& layer, bool includeInactive, F&& visit);
  Layer CanvasLayer(Canvas& canvas);
  Placed Place(const Graphic& g, const View& view) const;
  void Emit(const Item& item, IRenderer& renderer);
  float AspectOf(SpriteId sprite, IRenderer& renderer);

  ScreenSize screen_;
  std::uint32_t next_ = 0;
  std::vector<Item> items_;
  std::vector<Key> keys_;
  std::vector<float> aspects_;  // by sprite id; below 0 not asked yet
  const IRenderer* aspectsFrom_ = nullptr;
  RenderStats stats_;
};

}  // namespace engine
