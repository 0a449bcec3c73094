// The engine's frames drawn with SDL2's renderer (the IRenderer of
// engine/Renderer.h). The game draws in `logical` pixels, the drawable's size
// when the window opened; after a resize the frame is scaled into the window
// with bars, and the input maps back through the same letterbox.
//
// Pictures are rasterised at the pixel size they are drawn at and cached by
// sprite and size: Prepare fills the cache while loading, so a frame only
// draws. A size no frame was prepared for is drawn stretched from another
// raster of the same picture (the smallest that covers it, else the largest
// of at least three quarters of it) until it has been asked for a few frames
// running; only then (or with no such raster) is it rasterised. Rasters that frames made and nine-slices
// not drawn for a while are let go. Opaque pictures are drawn
// without blending, and a frame that starts with an opaque picture over the
// whole screen (a backdrop) is not cleared first. Mirrored pictures and
// nine-slices are made once at their size and then copied. Texts are drawn
// from cached glyph runs keyed by text, pixel size, weight, outline and colour
// (the software renderer tints a texture several times slower than it copies
// one); runs unused for a few seconds are let go.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/RasterWorker.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SvgRaster.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine::sdl {

// Where the logical frame lies in the output: scaled by `scale`, its top-left
// at (x, y) output pixels, centred with bars on two sides.
struct Letterbox {
  float scale = 1;
  float x = 0, y = 0;

  static Letterbox Fit(ScreenSize logical, ScreenSize output);
  bool identity() const { return scale == 1 && x == 0 && y == 0; }
  Vec2 ToLogical(Vec2 output) const { return {(output.x - x) / scale, (output.y - y) / scale}; }
  Rect ToOutput(Rect r) const { return {x + r.x * scale, y + r.y * scale, r.width * scale, r.height * scale}; }
};

// What a frame had to make or stretch rather than find: all zero in steady state.
struct FrameCounts {
  int rasterised = 0;  // pictures rasterised during the frame
  int scaled = 0;      // pictures drawn from a raster of another size
  int mirrored = 0;    // mirrored copies of rasters made
  int composed = 0;    // nine-slices put together at a new size
  int textRuns = 0;    // glyph runs rendered during the frame
  int uploaded = 0;    // pictures rasterised in the background made textures
  friend bool operator==(const FrameCounts&, const FrameCounts&) = default;
};

class SdlRenderer : public IRenderer {
 public:
  // Draws through `renderer`, which outlives it. A missing font throws naming it.
  SdlRenderer(SDL_Renderer* renderer, ScreenSize logical, const FontFiles& fonts = {});
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  ScreenSize OutputSize() const override { return logical_; }
  void BeginFrame(Color clear) override;
  void EndFrame() override;
  void DrawSprite(const SpriteDraw& draw) override;
  void DrawText(const TextDraw& draw) override;
  void FillRect(Rect rect, Color color) override;
  // A missing or unreadable picture throws naming it: at once, or after
  // PrepareInBackground when its raster comes back.
  void Prepare(SpriteId sprite, int width, int height) override;
  // From now on Prepare hands the rasterising to a thread of its own and
  // returns at once; the rasters come back as textures at the start of the
  // next frames (the SDL renderer is only used on this thread).
  void PrepareInBackground();
  // Returns when every picture asked for is ready to draw.
  void FinishPreparing();
  float SpriteAspect(SpriteId sprite) override;
  const ITextMeasurer& measurer() const override { return fonts_; }
  // While a picture is drawn stretched from a raster of another size.
  bool WantsRedraw() const override { return last_.scaled > 0; }
  // Alike when they would hand SDL the same copy: the same raster, rounded
  // rectangles, colour bytes and blending. Turned and nine-sliced draws are
  // alike only when equal.
  bool DrawsAlike(const SpriteDraw& a, const SpriteDraw& b) const override;
  bool FillsAlike(Rect a, Color aColor, Rect b, Color bColor) const override;
  bool PointsAlike(Vec2 a, Vec2 b) const override;
  bool ColorsAlike(Color a, Color b) const override { return a == b || ColorBytes(a) == ColorBytes(b); }
  // With the software renderer, whose window surface keeps the last frame.
  bool KeepsFrames() const override;
  void BeginFrameIn(Color clear) override;
  void DrawIn(Rect area) override;
  // Where pictures were drawn stretched.
  void AddRedrawAreas(std::vector<Rect>& areas) const override;

  // The window's drawable now, and where the logical frame lies in it.
  ScreenSize DrawableSize() const;
  Letterbox letterbox() const { return Letterbox::Fit(logical_, DrawableSize()); }

  // The next frame's pixels (the whole drawable) are read back before it is
  // presented; a frame drawn without asking reads nothing back.
  void CaptureNextFrame() { capture_ = true; }
  const RgbaImage& capturedFrame() const { return captured_; }

  const FrameCounts& lastFrame() const { return last_; }
  // Rasters in the cache, prepared or made by frames.
  std::size_t rasterCount() const;
  std::size_t glyphRunCount() const { return runs_.size(); }

 private:
  // The bytes and blending SDL is given for a colour.
  static std::array<int, 5> ColorBytes(Color c);
  struct TextureFree {
    void operator()(SDL_Texture* t) const;
  };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
  // A nine-slice's size and the thickness of its four sides, in output pixels.
  struct Slices {
    int width = 0, height = 0, left = 0, right = 0, top = 0, bottom = 0;
    bool flipX = false, flipY = false;
    friend bool operator==(const Slices&, const Slices&) = default;
  };
  struct Sliced {
    Slices slices;
    TexturePtr texture;
    std::uint64_t usedFrame = 0;
  };
  struct Raster {
    int askedWidth = 0, askedHeight = 0;  // the cache key
    int width = 0, height = 0;            // of the texture
    bool opaque = false;
    bool prepared = false;                // kept for good; else let go when unused
    mutable std::uint64_t usedFrame = 0;
    TexturePtr texture;
    // Mirrored copies, made the first time they are drawn: the software
    // renderer mirrors through its slow turning path on every draw.
    mutable TexturePtr mirrored[3];  // along x, along y, both
    // Nine-slices put together at the sizes they were drawn at, so that a
    // frame copies one texture instead of stretching eight parts.
    mutable std::vector<Sliced> sliced;
  };
  // A size without its own raster, asked for `frames` frames running up to `frame`.
  struct Miss {
    int width = 0, height = 0;
    std::uint64_t frame = 0;
    int frames = 0;
  };
  struct Picture {
    bool resolved = false;
    std::filesystem::path file;
    float aspect = -1;  // below 0 not read yet
    std::vector<Raster> rasters;
    std::vector<Miss> misses;  // sizes drawn from another raster lately
  };
  struct RunKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int outlineX = 0, outlineY = 0;  // the glyphs themselves when both are 0
    std::uint32_t rgb = 0;
    friend bool operator==(const RunKey&, const RunKey&) = default;
  };
  struct RunKeyHash {
    std::size_t operator()(const RunKey& k) const;
  };
  struct Run {
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t usedFrame = 0;
  };

  Picture& PictureOf(SpriteId sprite);
  const Raster* Find(const Picture& picture, int width, int height) const;
  Raster& Rasterise(SpriteId sprite, int width, int height);
  bool Fitted(SpriteId sprite, int width, int height);
  Raster& Keep(SpriteId sprite, int width, int height, RgbaImage& image);
  void TakePrepared();
  const Raster& RasterFor(SpriteId sprite, int width, int height);
  SDL_Texture* Oriented(const Raster& raster, bool flipX, bool flipY);
  // Made from the image, whose pixels it reorders on the way.
  TexturePtr Texture(RgbaImage& image, bool opaque);
  TexturePtr TargetLike(SDL_Texture* model, int width, int height);
  const Run* RunFor(std::string_view text, int pixelSize, bool bold, int outlineX, int outlineY, Color color);
  // Clears now unless `cover`, about to be drawn, hides the whole frame.
  void ClearUnlessCovered(const SpriteDraw* cover = nullptr, const Raster* raster = nullptr);
  void DrawSliced(const SpriteDraw& draw);
  SDL_Texture* Composed(const Raster& raster, SDL_Texture* source, const Slices& slices, const int srcX[4],
                        const int srcY[4]);
  void DrawRuns(const TextDraw& draw, bool outline);
  void ReadBack();
  void Present();
  void LetGoOfUnused();
  void StartFrame(Color clear);
  void NoteStretched(const SpriteDraw& draw);

  SDL_Renderer* renderer_;
  std::uint32_t opaqueFormat_ = 0;  // the texture format of opaque pictures
  ScreenSize logical_;
  SdlFonts fonts_;
  Letterbox box_;
  Color clear_;
  bool clearPending_ = false;
  bool software_ = false;
  bool partial_ = false;  // this frame is drawn in parts
  Rect part_{};           // the part being drawn, in logical pixels
  struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
  } partClip_;            // and in output pixels
  std::vector<SDL_Rect> presentRects_;  // the parts of this frame, to present
  std::vector<Rect> stretched_, lastStretched_;  // where pictures were drawn stretched
  std::vector<Picture> pictures_;  // by sprite id
  std::unordered_map<RunKey, Run, RunKeyHash> runs_;
  RunKey lookup_;  // reused, so that finding a run allocates nothing
  std::uint64_t frame_ = 0;
  FrameCounts counts_, last_;
  bool capture_ = false;
  RgbaImage captured_;
  struct Queued {
    SpriteId sprite;
    int width, height;
    friend bool operator==(const Queued&, const Queued&) = default;
  };
  std::vector<Queued> queued_;  // handed to the worker, not back yet
  std::unique_ptr<RasterWorker> worker_;  // last: it stops first
};

}  // namespace engine::sdl
