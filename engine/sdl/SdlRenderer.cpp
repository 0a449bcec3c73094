#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/Resources.h"

namespace engine::sdl {
namespace {

// Glyph runs not drawn for this many frames are let go (a few seconds).
constexpr std::uint64_t kRunLifetime = 300;
// A size no picture was prepared at is rasterised once it has been asked
// for this many frames running, or at once when no raster of the picture
// covers it or is at least three quarters of it; until then it is drawn
// stretched from one that is. A size a tween passes through is not kept.
constexpr int kSteadyFrames = 12;
// Rasters that frames made, and nine-slices, not drawn for this many frames
// are let go, those of a megabyte or more (a panel, a backdrop) after a
// second's frames; prepared rasters stay.
constexpr std::uint64_t kMadeLifetime = kRunLifetime, kLargeLifetime = 60;
constexpr int kLargePixels = 1 << 18;

std::uint64_t LifetimeOf(int width, int height) {
  return width * height >= kLargePixels ? kLargeLifetime : kMadeLifetime;
}

// Maps 0..1 to 0..255 with rounding, so 0.5 gives 128; values outside the range are clamped.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The pixel size a logical length is rasterised at; the scene renderer
// prepares with the same rounding.
int Pixels(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

int Round(float v) { return static_cast<int>(std::lround(v)); }

// The four-byte formats without alpha whose bytes lie R, G, B and B, G, R.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
constexpr Uint32 kRgbx = SDL_PIXELFORMAT_XBGR8888, kBgrx = SDL_PIXELFORMAT_XRGB8888;
#else
constexpr Uint32 kRgbx = SDL_PIXELFORMAT_RGBX8888, kBgrx = SDL_PIXELFORMAT_BGRX8888;
#endif

// Set before each sprite draw, since the texture keeps the values of its last one. Blending is
// switched off only when neither the picture nor the colour lets anything through: an opaque
// picture at alpha 0.5 still blends.
void Modulate(SDL_Texture* texture, Color color, bool opaque) {
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, Byte(color.a));
  SDL_SetTextureBlendMode(texture, opaque && color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Turned clockwise about `centre` (output pixels).
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, float rotation,
          SDL_FPoint centre) {
  if (dst.w <= 0 || dst.h <= 0) return;
  if (rotation == 0) {
    SDL_RenderCopy(renderer, texture, src, &dst);
    return;
  }
  const SDL_FRect fdst{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                       static_cast<float>(dst.h)};
  // SDL takes the pivot relative to the destination's top left corner, not to the output.
  const SDL_FPoint about{centre.x - fdst.x, centre.y - fdst.y};
  SDL_RenderCopyExF(renderer, texture, src, &fdst, rotation, &about, SDL_FLIP_NONE);
}

// Alpha is every fourth byte, starting at index 3. One pixel below 255 is enough to make the
// picture need blending.
bool Opaque(const RgbaImage& image) {
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
    if (image.pixels[i] != 255) return false;
  }
  return true;
}

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

// The smaller ratio wins, so the whole frame fits: 1280x720 in 1920x1200 has ratios 1.5 and 1.67,
// takes 1.5, and gets bars of 0 at the sides and 60 above and below. Equal sizes, or a size
// without area, give the default letterbox.
Letterbox Letterbox::Fit(ScreenSize logical, ScreenSize output) {
  if (logical.width <= 0 || logical.height <= 0 || output.width <= 0 || output.height <= 0) return {};
  if (logical == output) return {};
  const float scale = std::min(static_cast<float>(output.width) / static_cast<float>(logical.width),
                               static_cast<float>(output.height) / static_cast<float>(logical.height));
  // Bars of whole pixels, so that the frame's edges stay sharp.
  const auto bar = [scale](int out, int in) {
    // The scaled frame can exceed the output by a rounding error; the lower bound keeps the bar
    // from turning negative.
    return std::max(0.0f, std::round((static_cast<float>(out) - static_cast<float>(in) * scale) * 0.5f));
  };
  return {scale, bar(output.width, logical.width), bar(output.height, logical.height)};
}

void SdlRenderer::TextureFree::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

// Multiplying before each number goes in makes its place count, so swapped outline offsets tend to
// hash differently. Alpha is not part of the key, as it is applied when the run is drawn.
std::size_t SdlRenderer::RunKeyHash::operator()(const RunKey& k) const {
  std::size_t h = std::hash<std::string>{}(k.text);
  for (long long v : {static_cast<long long>(k.pixelSize), k.bold ? 1LL : 0LL, static_cast<long long>(k.outlineX),
                      static_cast<long long>(k.outlineY), static_cast<long long>(k.rgb)}) {
    h = h * 1000003u ^ static_cast<std::size_t>(v);
  }
  return h;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, ScreenSize logical, const FontFiles& fonts)
    : renderer_(renderer), logical_(logical), fonts_(fonts) {
  if (!renderer_) throw std::invalid_argument("an SDL renderer is needed to draw");
  SDL_RendererInfo drawer{};
  software_ = SDL_GetRendererInfo(renderer_, &drawer) == 0 && drawer.name && std::string(drawer.name) == "software";
  // The window's format when it is four bytes a pixel and the renderer takes it.
  opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  const Uint32 own = window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
  SDL_RendererInfo info{};
  if (own != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(own) == 4 && !SDL_ISPIXELFORMAT_FOURCC(own) &&
      SDL_GetRendererInfo(renderer_, &info) == 0) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      if (info.texture_formats[i] == own) opaqueFormat_ = own;
    }
  }
}

SdlRenderer::~SdlRenderer() = default;

ScreenSize SdlRenderer::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// Counts rasters alone; their mirrored copies and composed nine-slices are left out.
std::size_t SdlRenderer::rasterCount() const {
  std::size_t n = 0;
  for (const Picture& p : pictures_) n += p.rasters.size();
  return n;
}

// The sprite id is the index, with 0 meaning no sprite. A larger id grows the list, so a reference
// from an earlier call may not survive a call for another sprite.
SdlRenderer::Picture& SdlRenderer::PictureOf(SpriteId sprite) {
  if (sprite == 0) throw std::invalid_argument("no picture to draw");
  if (pictures_.size() <= sprite) pictures_.resize(sprite + 1);
  Picture& p = pictures_[sprite];
  if (!p.resolved) {
    // A file that is not found throws before the flag is set, so the next call looks again.
    p.file = Resources::Require(SpritePath(sprite));
    p.resolved = true;
  }
  return p;
}

float SdlRenderer::SpriteAspect(SpriteId sprite) {
  Picture& p = PictureOf(sprite);
  // A negative aspect means the file has not been asked yet.
  if (p.aspect < 0) p.aspect = SvgAspect(p.file);
  return p.aspect;
}

// Compares the size asked for, not the size of the image: a wide picture fitted into 64x64 may be
// less than 64 high, yet must be found again under 64x64.
const SdlRenderer::Raster* SdlRenderer::Find(const Picture& picture, int width, int height) const {
  for (const Raster& r : picture.rasters) {
    if (r.askedWidth == width && r.askedHeight == height) return &r;
  }
  return nullptr;
}

SdlRenderer::TexturePtr SdlRenderer::Texture(RgbaImage& image, bool opaque) {
  // Blended pictures in the layout windows present (XRGB) with alpha; opaque
  // ones in the window's own format, which the software renderer copies row
  // by row. A blit in any other order converts pixel by pixel.
  const Uint32 format = opaque ? opaqueFormat_ : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  TexturePtr texture(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  // The picture's own pixels turned into the texture's order, so that no
  // second copy of a large picture is made on the way.
  const bool sameOrder = format == SDL_PIXELFORMAT_RGBA32 || format == kRgbx;
  const bool swapped = format == SDL_PIXELFORMAT_BGRA32 || format == kBgrx;
  if (swapped) {
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) std::swap(image.pixels[i], image.pixels[i + 2]);
  } else if (!sameOrder) {
    std::vector<std::uint8_t> converted(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4, format,
                      converted.data(), image.width * 4);
    image.pixels.swap(converted);
  }
  SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// Textures made from another one keep its format: opaque ones stay in the window's.
SdlRenderer::TexturePtr SdlRenderer::TargetLike(SDL_Texture* model, int width, int height) {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(model, &format, nullptr, nullptr, nullptr);
  TexturePtr texture(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  return texture;
}

bool SdlRenderer::Fitted(SpriteId sprite, int width, int height) {
  // A square raster of a picture that is not square is a nine-slice's: the
  // picture fitted inside, its frame equally thick both ways.
  const float aspect = SpriteAspect(sprite);
  return width == height && aspect > 0 && std::abs(aspect - 1.0f) > 0.01f;
}

SdlRenderer::Raster& SdlRenderer::Rasterise(SpriteId sprite, int width, int height) {
  const std::filesystem::path& file = PictureOf(sprite).file;
  RgbaImage image =
      Fitted(sprite, width, height) ? RasterizeSvg(file, width, height) : RasterizeSvgFilled(file, width, height);
  return Keep(sprite, width, height, image);
}

SdlRenderer::Raster& SdlRenderer::Keep(SpriteId sprite, int width, int height, RgbaImage& image) {
  Raster r;
  r.askedWidth = width;
  r.askedHeight = height;
  r.width = image.width;
  r.height = image.height;
  r.opaque = Opaque(image);
  r.texture = Texture(image, r.opaque);
  Picture& p = pictures_[sprite];
  p.rasters.push_back(std::move(r));
  return p.rasters.back();
}

// A raster a frame made before (the loading screen's own pictures) stays one
// that frames made: it goes once it is no longer drawn.
void SdlRenderer::Prepare(SpriteId sprite, int width, int height) {
  if (Find(PictureOf(sprite), width, height)) return;
  if (!worker_) {
    Rasterise(sprite, width, height).prepared = true;
    return;
  }
  const Queued key{sprite, width, height};
  if (std::find(queued_.begin(), queued_.end(), key) != queued_.end()) return;
  queued_.push_back(key);
  worker_->Push({sprite, width, height, pictures_[sprite].file, Fitted(sprite, width, height)});
}

void SdlRenderer::PrepareInBackground() {
  if (!worker_) worker_ = std::make_unique<RasterWorker>();
}

void SdlRenderer::TakePrepared() {
  for (RasterWorker::Result& done : worker_->Take()) {
    const RasterWorker::Job& j = done.job;
    std::erase(queued_, Queued{j.sprite, j.width, j.height});
    if (!done.error.empty()) throw std::runtime_error(done.error);
    // A frame that could not wait made it already.
    if (Find(pictures_[j.sprite], j.width, j.height)) continue;
    Keep(j.sprite, j.width, j.height, done.image).prepared = true;
    ++counts_.uploaded;
  }
}

void SdlRenderer::FinishPreparing() {
  if (!worker_) return;
  worker_->Wait();
  TakePrepared();
}

const SdlRenderer::Raster& SdlRenderer::RasterFor(SpriteId sprite, int width, int height) {
  Picture& p = PictureOf(sprite);
  if (const Raster* exact = Find(p, width, height)) {
    exact->usedFrame = frame_;
    return *exact;
  }
  // How many frames running this size has been asked for; sizes no longer
  // asked for are forgotten.
  int running = 1;
  std::erase_if(p.misses, [this](const Miss& m) { return m.frame + 1 < frame_; });
  auto miss = std::find_if(p.misses.begin(), p.misses.end(),
                           [&](const Miss& m) { return m.width == width && m.height == height; });
  if (miss == p.misses.end()) {
    p.misses.push_back({width, height, frame_, 1});
  } else {
    if (miss->frame + 1 == frame_) ++miss->frames;
    miss->frame = frame_;
    running = miss->frames;
  }
  if (running < kSteadyFrames) {
    // A passing size (a tween, a pop, a figure breathing) is drawn stretched
    // from the smallest raster that covers it, else from the largest that is
    // not much smaller.
    const Raster* best = nullptr;
    for (const Raster& r : p.rasters) {
      const bool covers = r.width >= width && r.height >= height;
      if (!covers && (4 * r.width < 3 * width || 4 * r.height < 3 * height)) continue;
      const bool bestCovers = best && best->width >= width && best->height >= height;
      const int area = r.width * r.height;
      if (!best || (covers && (!bestCovers || area < best->width * best->height)) ||
          (!covers && !bestCovers && area > best->width * best->height)) {
        best = &r;
      }
    }
    if (best) {
      best->usedFrame = frame_;
      ++counts_.scaled;
      return *best;
    }
  }
  std::erase_if(p.misses, [&](const Miss& m) { return m.width == width && m.height == height; });
  ++counts_.rasterised;
  Raster& made = Rasterise(sprite, width, height);
  made.usedFrame = frame_;
  return made;
}

void SdlRenderer::LetGoOfUnused() {
  for (Picture& p : pictures_) {
    std::erase_if(p.rasters, [this](const Raster& r) {
      return !r.prepared && r.usedFrame + LifetimeOf(r.width, r.height) <= frame_;
    });
    for (Raster& r : p.rasters) {
      std::erase_if(r.sliced, [this](const Sliced& s) {
        return s.usedFrame + LifetimeOf(s.slices.width, s.slices.height) <= frame_;
      });
    }
  }
}

SDL_Texture* SdlRenderer::Oriented(const Raster& r, bool flipX, bool flipY) {
  if (!flipX && !flipY) return r.texture.get();
  TexturePtr& slot = r.mirrored[(flipX ? 1 : 0) + (flipY ? 2 : 0) - 1];
  if (slot) return slot.get();
  slot = TargetLike(r.texture.get(), r.width, r.height);
  SDL_Texture* source = r.texture.get();
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, slot.get());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Pixel for pixel, alpha and all.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(renderer_, source, nullptr, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureScaleMode(slot.get(), SDL_ScaleModeLinear);
  ++counts_.mirrored;
  return slot.get();
}

void SdlRenderer::StartFrame(Color clear) {
  ++frame_;
  counts_ = {};
  stretched_.clear();
  if (worker_) TakePrepared();
  box_ = letterbox();
  clear_ = clear;
}

bool SdlRenderer::KeepsFrames() const {
  // The software renderer draws into the window's own surface, which keeps
  // what it shows from one present to the next.
  return software_ && SDL_GetRenderTarget(renderer_) == nullptr;
}

void SdlRenderer::BeginFrameIn(Color clear) {
  StartFrame(clear);
  partial_ = true;
  clearPending_ = false;
  presentRects_.clear();
}

void SdlRenderer::DrawIn(Rect area) {
  ClearUnlessCovered();
  part_ = area;
  const Rect out = box_.ToOutput(area);
  const Rect frame = box_.ToOutput({0, 0, static_cast<float>(logical_.width), static_cast<float>(logical_.height)});
  const int x0 = static_cast<int>(std::floor(std::max(out.x, frame.x)));
  const int y0 = static_cast<int>(std::floor(std::max(out.y, frame.y)));
  const int x1 = static_cast<int>(std::ceil(std::min(out.x + out.width, frame.x + frame.width)));
  const int y1 = static_cast<int>(std::ceil(std::min(out.y + out.height, frame.y + frame.height)));
  partClip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  const SDL_Rect clip{partClip_.x, partClip_.y, partClip_.w, partClip_.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  if (clip.w > 0 && clip.h > 0) presentRects_.push_back(clip);
  clearPending_ = true;
}

void SdlRenderer::AddRedrawAreas(std::vector<Rect>& areas) const {
  areas.insert(areas.end(), lastStretched_.begin(), lastStretched_.end());
}

void SdlRenderer::BeginFrame(Color clear) {
  StartFrame(clear);
  partial_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (box_.identity()) {
    clearPending_ = true;
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const Rect content = box_.ToOutput({0, 0, static_cast<float>(logical_.width), static_cast<float>(logical_.height)});
  const SDL_Rect area{Round(content.x), Round(content.y), Round(content.width), Round(content.height)};
  SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
  SDL_RenderFillRect(renderer_, &area);
  SDL_RenderSetClipRect(renderer_, &area);
}

void SdlRenderer::ClearUnlessCovered(const SpriteDraw* cover, const Raster* raster) {
  if (!clearPending_) return;
  clearPending_ = false;
  // What is drawn on: the whole frame, or the part of it being drawn.
  const Rect on = partial_ ? part_ : Rect{0, 0, static_cast<float>(logical_.width), static_cast<float>(logical_.height)};
  if (cover && raster && raster->opaque && cover->color.a >= 1.0f && cover->rotation == 0 &&
      Round(cover->dst.x) <= std::floor(on.x) && Round(cover->dst.y) <= std::floor(on.y) &&
      Round(cover->dst.x) + Pixels(cover->dst.width) >= std::ceil(on.x + on.width) &&
      Round(cover->dst.y) + Pixels(cover->dst.height) >= std::ceil(on.y + on.height)) {
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), 255);
  if (partial_) {
    const SDL_Rect clip{partClip_.x, partClip_.y, partClip_.w, partClip_.h};
    SDL_RenderFillRect(renderer_, &clip);  // a clear would ignore the clip
  } else {
    SDL_RenderClear(renderer_);
  }
}

void SdlRenderer::EndFrame() {
  ClearUnlessCovered();
  if (capture_) {
    ReadBack();
    capture_ = false;
  }
  Present();
  last_ = counts_;
  lastStretched_.swap(stretched_);
  if (frame_ % kRunLifetime == 0) {
    std::erase_if(runs_, [this](const auto& entry) { return entry.second.usedFrame + kRunLifetime <= frame_; });
  }
  if (frame_ % kLargeLifetime == 0) LetGoOfUnused();
}

void SdlRenderer::Present() {
  // A frame drawn in parts goes to the screen in those parts only: the
  // whole window copied to the display server would cost it more than the
  // drawing cost us.
  if (partial_ && !presentRects_.empty()) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (window && SDL_RenderFlush(renderer_) == 0 &&
        SDL_UpdateWindowSurfaceRects(window, presentRects_.data(), static_cast<int>(presentRects_.size())) == 0) {
      return;
    }
  }
  SDL_RenderPresent(renderer_);
}

void SdlRenderer::ReadBack() {
  const ScreenSize size = DrawableSize();
  captured_ = RgbaImage(size.width, size.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, captured_.pixels.data(), size.width * 4) != 0) {
    throw std::runtime_error(std::string("cannot read the frame back: ") + SDL_GetError());
  }
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
  if (d.sliceBorder > 0 && d.slicePixels > 0) {
    DrawSliced(d);
    return;
  }
  const Rect& uv = d.source;
  const bool whole = uv == Rect{0, 0, 1, 1};
  if (!whole && (uv.width <= 0 || uv.height <= 0)) return;
  const int stretchedBefore = counts_.scaled;
  const Raster& r = RasterFor(d.sprite, Pixels(d.dst.width / uv.width), Pixels(d.dst.height / uv.height));
  if (counts_.scaled != stretchedBefore) NoteStretched(d);
  ClearUnlessCovered(&d, &r);
  SDL_Texture* texture = Oriented(r, d.flipX, d.flipY);
  Modulate(texture, d.color, r.opaque);
  const Rect out = box_.ToOutput(d.dst);
  const SDL_Rect dst{Round(out.x), Round(out.y), Pixels(out.width), Pixels(out.height)};
  const SDL_FPoint centre{out.x + out.width * 0.5f, out.y + out.height * 0.5f};
  // The part is cut from the mirrored copy where the mirrored picture has it.
  const float u = d.flipX ? 1 - uv.x - uv.width : uv.x;
  const float v = d.flipY ? 1 - uv.y - uv.height : uv.y;
  const SDL_Rect src{Round(u * static_cast<float>(r.width)), Round(v * static_cast<float>(r.height)),
                     Pixels(uv.width * static_cast<float>(r.width)), Pixels(uv.height * static_cast<float>(r.height))};
  Copy(renderer_, texture, whole ? nullptr : &src, dst, d.rotation, centre);
}

std::array<int, 5> SdlRenderer::ColorBytes(Color c) {
  return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), c.a >= 1.0f};
}

bool SdlRenderer::DrawsAlike(const SpriteDraw& a, const SpriteDraw& b) const {
  if (a == b) return true;
  if (a.sprite != b.sprite || a.flipX != b.flipX || a.flipY != b.flipY || !(a.source == b.source) ||
      a.rotation != 0 || b.rotation != 0 || a.sliceBorder > 0 || b.sliceBorder > 0) {
    return false;
  }
  const Rect& uv = a.source;
  if (uv.width <= 0 || uv.height <= 0) return false;
  if (ColorBytes(a.color) != ColorBytes(b.color)) return false;
  if (Pixels(a.dst.width / uv.width) != Pixels(b.dst.width / uv.width) ||
      Pixels(a.dst.height / uv.height) != Pixels(b.dst.height / uv.height)) {
    return false;
  }
  const Rect p = box_.ToOutput(a.dst), q = box_.ToOutput(b.dst);
  return Round(p.x) == Round(q.x) && Round(p.y) == Round(q.y) && Pixels(p.width) == Pixels(q.width) &&
         Pixels(p.height) == Pixels(q.height);
}

bool SdlRenderer::FillsAlike(Rect a, Color aColor, Rect b, Color bColor) const {
  if (a == b && aColor == bColor) return true;
  if (ColorBytes(aColor) != ColorBytes(bColor)) return false;
  const Rect p = box_.ToOutput(a), q = box_.ToOutput(b);
  return Round(p.x) == Round(q.x) && Round(p.y) == Round(q.y) && Round(p.x + p.width) == Round(q.x + q.width) &&
         Round(p.y + p.height) == Round(q.y + q.height);
}

bool SdlRenderer::PointsAlike(Vec2 a, Vec2 b) const {
  if (a == b) return true;
  const Rect p = box_.ToOutput({a.x, a.y, 0, 0}), q = box_.ToOutput({b.x, b.y, 0, 0});
  return Round(p.x) == Round(q.x) && Round(p.y) == Round(q.y);
}

// Nine-slices kept put together for each picture; the least recently drawn
// goes first (a panel that grows as it opens is put together at every size).
constexpr std::size_t kMostSliced = 8;

void SdlRenderer::DrawSliced(const SpriteDraw& d) {
  const int side = Pixels(d.slicePixels / d.sliceBorder);
  const int stretchedBefore = counts_.scaled;
  const Raster& r = RasterFor(d.sprite, side, side);
  if (counts_.scaled != stretchedBefore) NoteStretched(d);
  ClearUnlessCovered();

  // The frame in the raster: the same share of its longer side both ways.
  const int border = std::clamp(Round(d.sliceBorder * static_cast<float>(std::max(r.width, r.height))), 0,
                                std::min(r.width, r.height) / 2);
  const int srcX[4] = {0, border, r.width - border, r.width};
  const int srcY[4] = {0, border, r.height - border, r.height};
  // Edges in output pixels, rounded once, so that the nine parts meet exactly.
  const Rect out = box_.ToOutput(d.dst);
  const float thick = d.slicePixels * box_.scale;
  const int dstX[4] = {Round(out.x), Round(out.x + thick), Round(out.x + out.width - thick), Round(out.x + out.width)};
  const int dstY[4] = {Round(out.y), Round(out.y + thick), Round(out.y + out.height - thick),
                       Round(out.y + out.height)};
  const Slices slices{dstX[3] - dstX[0], dstY[3] - dstY[0], dstX[1] - dstX[0], dstX[3] - dstX[2],
                      dstY[1] - dstY[0], dstY[3] - dstY[2], d.flipX,           d.flipY};
  if (slices.width <= 0 || slices.height <= 0) return;
  SDL_Texture* texture = Composed(r, Oriented(r, d.flipX, d.flipY), slices, srcX, srcY);
  Modulate(texture, d.color, r.opaque);
  const SDL_FPoint centre{out.x + out.width * 0.5f, out.y + out.height * 0.5f};
  Copy(renderer_, texture, nullptr, {dstX[0], dstY[0], slices.width, slices.height}, d.rotation, centre);
}

SDL_Texture* SdlRenderer::Composed(const Raster& r, SDL_Texture* source, const Slices& slices, const int srcX[4],
                                   const int srcY[4]) {
  for (Sliced& s : r.sliced) {
    if (s.slices == slices) {
      s.usedFrame = frame_;
      return s.texture.get();
    }
  }
  // The sizes a panel passed through as it grew are not drawn any more.
  std::erase_if(r.sliced, [this](const Sliced& s) { return s.usedFrame + 1 < frame_; });
  if (r.sliced.size() >= kMostSliced) {
    r.sliced.erase(std::min_element(r.sliced.begin(), r.sliced.end(),
                                    [](const Sliced& a, const Sliced& b) { return a.usedFrame < b.usedFrame; }));
  }
  TexturePtr texture = TargetLike(source, slices.width, slices.height);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture.get());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  Modulate(source, {1, 1, 1, 1}, true);  // the parts' pixels as they are, alpha and all
  const int dstX[4] = {0, slices.left, slices.width - slices.right, slices.width};
  const int dstY[4] = {0, slices.top, slices.height - slices.bottom, slices.height};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const SDL_Rect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer_, source, &src, &dst);
    }
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  ++counts_.composed;
  r.sliced.push_back({slices, std::move(texture), frame_});
  return r.sliced.back().texture.get();
}

void SdlRenderer::NoteStretched(const SpriteDraw& d) {
  // Its whole box, turned, and the pixels its edges blend into.
  Rect r = d.dst;
  if (d.rotation != 0) {
    const float side = std::hypot(r.width, r.height);
    r = {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
  }
  stretched_.push_back({r.x - 2, r.y - 2, r.width + 4, r.height + 4});
}

void SdlRenderer::FillRect(Rect rect, Color color) {
  ClearUnlessCovered();
  const Rect out = box_.ToOutput(rect);
  // Both edges are rounded and the size is their difference, so rectangles sharing an edge at 10.5
  // both meet at 11. A very thin one can round to nothing: from 10 to 10.3 is not drawn.
  const SDL_Rect dst{Round(out.x), Round(out.y), Round(out.x + out.width) - Round(out.x),
                     Round(out.y + out.height) - Round(out.y)};
  if (dst.w <= 0 || dst.h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  SDL_RenderFillRect(renderer_, &dst);
}

const SdlRenderer::Run* SdlRenderer::RunFor(std::string_view text, int pixelSize, bool bold, int outlineX, int outlineY,
                                            Color color) {
  const std::uint8_t red = Byte(color.r), green = Byte(color.g), blue = Byte(color.b);
  lookup_.text.assign(text);
  lookup_.pixelSize = pixelSize;
  lookup_.bold = bold;
  lookup_.outlineX = outlineX;
  lookup_.outlineY = outlineY;
  lookup_.rgb = static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
  if (auto it = runs_.find(lookup_); it != runs_.end()) {
    it->second.usedFrame = frame_;
    return &it->second;
  }
  SDL_Surface* glyphs = fonts_.Render(text, pixelSize, bold);
  if (!glyphs) return nullptr;
  ++counts_.textRuns;
  RgbaImage image(glyphs->w + 2 * outlineX, glyphs->h + 2 * outlineY);
  SDL_LockSurface(glyphs);
  const SDL_PixelFormat& f = *glyphs->format;
  // The glyphs' coverage, or for an outline the union of the four copies
  // at (+-x, +-y), in the run's colour.
  for (int cy = 0; cy <= (outlineY ? 2 : 0); cy += 2) {
    for (int cx = 0; cx <= (outlineX ? 2 : 0); cx += 2) {
      for (int y = 0; y < glyphs->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
        for (int x = 0; x < glyphs->w; ++x) {
          const auto a = static_cast<unsigned>((row[x] & f.Amask) >> f.Ashift);
          std::uint8_t* p = image.At(x + cx * outlineX, y + cy * outlineY);
          p[0] = red;
          p[1] = green;
          p[2] = blue;
          p[3] = static_cast<std::uint8_t>(255 - (255 - p[3]) * (255 - a) / 255);
        }
      }
    }
  }
  SDL_UnlockSurface(glyphs);
  SDL_FreeSurface(glyphs);
  Run run;
  run.width = image.width;
  run.height = image.height;
  run.texture = Texture(image, false);
  SDL_SetTextureBlendMode(run.texture.get(), SDL_BLENDMODE_BLEND);
  run.usedFrame = frame_;
  return &runs_.emplace(lookup_, std::move(run)).first->second;
}

// Draws either the outline or the fill of a laid-out text, one texture per run. Both passes share
// the run cache, where offsets and colour tell them apart.
void SdlRenderer::DrawRuns(const TextDraw& d, bool outline) {
  int ox = 0, oy = 0;
  Color color = d.color;
  if (outline) {
    // An outline never vanishes by rounding.
    const auto thickness = [](float v) { return v == 0 ? 0 : std::max(1, static_cast<int>(std::lround(std::abs(v)))); };
    // The sign is dropped and a small value raised to 1: 0.2 gives 1, -1.6 gives 2, and exactly 0
    // stays 0. If both axes are 0 there is no outline to draw.
    ox = thickness(d.outlineOffset.x);
    oy = thickness(d.outlineOffset.y);
    if (ox == 0 && oy == 0) return;
    color = d.outlineColor;
  }
  if (color.a <= 0) return;
  for (const TextRun& run : d.layout->runs) {
    const std::string_view text = TextLayout::RunText(d.text, run);
    if (Blank(text)) continue;
    const Run* r = RunFor(text, run.pixelSize, d.bold, ox, oy, color);
    if (!r) continue;
    // Set for each draw, as the cached texture may last have been drawn with another alpha.
    SDL_SetTextureAlphaMod(r->texture.get(), Byte(color.a));
    // Moving back by the outline cancels the padding in the texture, so the fill drawn later lies
    // centred on its outline.
    const Rect out =
        box_.ToOutput({d.origin.x + run.x - static_cast<float>(ox), d.origin.y + run.y - static_cast<float>(oy),
                       static_cast<float>(r->width), static_cast<float>(r->height)});
    const SDL_Rect dst{Round(out.x), Round(out.y), Pixels(out.width), Pixels(out.height)};
    SDL_RenderCopy(renderer_, r->texture.get(), nullptr, &dst);
  }
}

void SdlRenderer::DrawText(const TextDraw& d) {
  ClearUnlessCovered();
  if (!d.layout) return;
  // The outline goes first because its shape also covers the inside of the letters, which the fill
  // then paints over.
  if (d.outline) DrawRuns(d, true);
  DrawRuns(d, false);
}

}  // namespace engine::sdl
