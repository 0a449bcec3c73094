// The backend's side of drawing, in screen pixels from the top-left. The
// scene renderer (SceneRenderer.h) decides what is drawn, where and in which
// order; a backend only puts it on the screen, in the order it is given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/TextLayout.h"

namespace engine {

struct SpriteDraw {
  SpriteId sprite = 0;       // SpritePath(sprite) is its resource path
  Rect dst{};                // before rotation
  float rotation = 0;        // degrees clockwise on the screen, about dst's centre
  Color color{};             // multiplies the picture, alpha included
  bool flipX = false, flipY = false;  // mirrored within dst, before rotation
  // Nine-slice: the outer `sliceBorder` of the picture's side is its frame,
  // drawn `slicePixels` thick, from a square raster of slicePixels /
  // sliceBorder pixels a side; 0 is a plain stretch.
  float sliceBorder = 0;
  float slicePixels = 0;
  // The part of the picture drawn into dst, in fractions of it from its
  // top-left (before the flips): the picture is rasterised at dst's size
  // divided by this part's.
  Rect source{0, 0, 1, 1};
  friend bool operator==(const SpriteDraw&, const SpriteDraw&) = default;
};

struct TextDraw {
  std::string_view text{};       // the source; runs are byte ranges of it
  const TextLayout* layout = nullptr;
  Vec2 origin{};                 // the box's top-left; runs are placed from it
  Color color{};
  bool bold = false;
  // Drawn first, the glyphs at +-outlineOffset around each run.
  bool outline = false;
  Color outlineColor{};
  Vec2 outlineOffset{};          // pixels, x right and y down
};

class IRenderer {
 public:
  virtual ~IRenderer() = default;

  // The size of what is drawn on, in pixels.
  virtual ScreenSize OutputSize() const = 0;
  virtual void BeginFrame(Color clear) = 0;
  virtual void EndFrame() = 0;
  virtual void DrawSprite(const SpriteDraw& draw) = 0;
  virtual void DrawText(const TextDraw& draw) = 0;
  // A plain rectangle, blended by its alpha (a whole-screen fade is one).
  virtual void FillRect(Rect rect, Color color) = 0;
  // Called while loading: rasterise the picture at this pixel size now, so
  // frames only draw textures made before.
  virtual void Prepare(SpriteId sprite, int width, int height) = 0;
  // The picture's width over its height, or 0 when it is not known.
  virtual float SpriteAspect(SpriteId sprite) = 0;
  virtual const ITextMeasurer& measurer() const = 0;
  // True when the last frame drew something that the same frame drawn again
  // would draw better (a picture stretched from a raster of another size
  // until its own is made): an unchanged frame is then drawn all the same.
  virtual bool WantsRedraw() const { return false; }
  // Whether the two draws put the same pixels on the screen: a figure that
  // breathes by less than a pixel need not be drawn again.
  virtual bool DrawsAlike(const SpriteDraw& a, const SpriteDraw& b) const { return a == b; }
  virtual bool FillsAlike(Rect a, Color aColor, Rect b, Color bColor) const { return a == b && aColor == bColor; }
  // A text is placed by its runs' points and drawn in its colours.
  virtual bool PointsAlike(Vec2 a, Vec2 b) const { return a == b; }
  virtual bool ColorsAlike(Color a, Color b) const { return a == b; }

  // A backend whose presented frame stays on the screen until the next one
  // may be given a frame in parts: BeginFrameIn instead of BeginFrame, then
  // for each part DrawIn with its rectangle and the draws that touch it,
  // then EndFrame; what lies outside the parts stays as it was.
  virtual bool KeepsFrames() const { return false; }
  virtual void BeginFrameIn(Color clear) { BeginFrame(clear); }
  virtual void DrawIn(Rect area) { (void)area; }
  // Adds where the last frame drew something that drawing it again would
  // draw better: a frame in parts redraws those places too.
  virtual void AddRedrawAreas(std::vector<Rect>& areas) const { (void)areas; }
};

// Draws nothing. Keeps the last frame's draw list for tests, and measures
// text with the fixed approximate metric. The list's strings view the
// scene's own and stay good while the scene keeps them.
class NullRenderer : public IRenderer {
 public:
  struct Draw {
    enum class Kind { Sprite, Text, Fill };
    Kind kind = Kind::Sprite;
    SpriteId sprite = 0;
    Rect rect;               // sprites and fills; a text's box origin in x, y
    Color color;
    std::uint32_t command = 0;  // of its kind, for SpriteOf and TextOf

    std::string_view path() const { return SpritePath(sprite); }
  };
  struct Prepared {
    std::string_view path;
    int width = 0, height = 0;
  };

  explicit NullRenderer(ScreenSize size = {}) : size_(size) {}

  void SetOutputSize(ScreenSize size) { size_ = size; }
  // Aspects the test knows its pictures to have; the rest are unknown.
  void SetAspect(std::string_view path, float aspect);

  ScreenSize OutputSize() const override { return size_; }
  void BeginFrame(Color clear) override;
  void EndFrame() override { ++frames_; }
  void DrawSprite(const SpriteDraw& draw) override;
  void DrawText(const TextDraw& draw) override;
  void FillRect(Rect rect, Color color) override;
  void Prepare(SpriteId sprite, int width, int height) override;
  float SpriteAspect(SpriteId sprite) override;
  const ITextMeasurer& measurer() const override { return measurer_; }

  const std::vector<Draw>& draws() const { return draws_; }
  // The whole command behind a sprite's or a text's draw.
  const SpriteDraw& SpriteOf(const Draw& d) const { return sprites_.at(d.command); }
  const TextDraw& TextOf(const Draw& d) const { return texts_.at(d.command); }
  const std::vector<Prepared>& prepared() const { return prepared_; }
  Color clearColor() const { return clear_; }
  int frames() const { return frames_; }

  // A drawn text as it reads: its runs in order, a line break between lines.
  static std::string VisibleText(const TextDraw& draw);

 private:
  ScreenSize size_;
  ApproxTextMeasurer measurer_;
  std::vector<Draw> draws_;
  std::vector<SpriteDraw> sprites_;
  std::vector<TextDraw> texts_;
  std::vector<Prepared> prepared_;
  std::vector<float> aspects_;  // by sprite id
  Color clear_;
  int frames_ = 0;
};

}  // namespace engine
