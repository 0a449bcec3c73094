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
//
// RenderChanged draws nothing when the frame is the one last presented: the
// same draws in the same order, each text showing the same runs of the same
// bytes. A still screen then costs the walk and one compare of its draw list.
// On a backend that keeps its frames, a frame whose draws are those of the
// last one, some of them changed, is drawn only where they were and are:
// every draw that touches those places, in order, clipped to them.
#pragma once

#include <cstdint>
#include <string>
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
  int parts = 0;   // the last frame presented was drawn in so many parts; 0 when whole
};

class SceneRenderer {
 public:
  // Draws and presents the frame.
  void Render(Scene& scene, IRenderer& renderer);
  // Draws and presents the frame unless it is the one last presented, the
  // renderer does not ask for another (IRenderer::WantsRedraw) and nothing
  // invalidated it; true when it drew.
  bool RenderChanged(Scene& scene, IRenderer& renderer);
  // What the next RenderChanged finds is drawn: the window lost its pixels
  // (exposed, resized) or the renderer was replaced.
  void Invalidate() { invalid_ = true; }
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
  // One draw of a frame, in the order given to the renderer.
  struct Op {
    enum class Kind : std::uint8_t { Sprite, Text, Fill };
    Kind kind;
    std::uint32_t index;  // into the frame's list of its kind
    friend bool operator==(const Op&, const Op&) = default;
  };
  struct FillOp {
    Rect rect;
    Color color;
    friend bool operator==(const FillOp&, const FillOp&) = default;
  };
  // A text's draw and the runs it shows, copied out of its layout.
  struct TextOp {
    TextDraw draw;  // its text and layout are the scene's own: not compared
    std::uint32_t firstRun = 0, runCount = 0;
  };
  struct ShownRun {
    std::uint32_t begin = 0, length = 0;  // in the frame's bytes
    int pixelSize = 0;
    float x = 0, y = 0;
    friend bool operator==(const ShownRun&, const ShownRun&) = default;
  };
  struct Frame {
    ScreenSize screen;
    Color clear;
    std::vector<Op> ops;
    std::vector<Rect> bounds;  // what each op may touch on the screen
    std::vector<SpriteDraw> sprites;
    std::vector<FillOp> fills;
    std::vector<TextOp> texts;
    std::vector<ShownRun> runs;
    std::string bytes;

    void Clear();
    // Every draw alike on `renderer` (IRenderer::DrawsAlike).
    bool SameAs(const Frame& other, const IRenderer& renderer) const;
    // Op i draws what op i of `other` drew.
    bool SameOp(std::size_t i, const Frame& other, const IRenderer& renderer) const;
  };

  static View ViewOf(const Camera* camera, ScreenSize screen);
  template <class F>
  void Walk(GameObject& obj, const Layer& layer, bool includeInactive, F&& visit);
  Layer CanvasLayer(Canvas& canvas);
  Placed Place(const Graphic& g, const View& view) const;
  // The frame's draw list, in frame_.
  void Collect(Scene& scene, IRenderer& renderer);
  void Record(const Item& item, IRenderer& renderer);
  void Draw(const Op& op, IRenderer& renderer) const;
  // Ends the frame drawn: it is the one shown now.
  void Shown(IRenderer& renderer);
  void Present(IRenderer& renderer);
  // Where this frame differs from the one shown, as a few rectangles, when
  // it has the same draws and differs in few enough places.
  bool Damage(IRenderer& renderer);
  void PresentIn(IRenderer& renderer);
  float AspectOf(SpriteId sprite, IRenderer& renderer);

  ScreenSize screen_;
  std::uint32_t next_ = 0;
  std::vector<Item> items_;
  std::vector<Key> keys_;
  std::vector<float> aspects_;  // by sprite id; below 0 not asked yet
  const IRenderer* aspectsFrom_ = nullptr;
  RenderStats stats_;
  Frame frame_, shown_;  // this frame's list, and the last one presented
  std::vector<Rect> areas_;  // the parts of a frame drawn in parts
  const IRenderer* shownOn_ = nullptr;
  bool invalid_ = true;
};

}  // namespace engine
