/*
 * Turns a scene into a list of draws in screen pixels and gives a renderer either the whole list
 * or just the draws that touch changed areas. Collect walks the objects into items and sort keys,
 * sorts the keys, and has Record append the draws, with the box each may touch, to frame_.
 * RenderChanged compares frame_ with shown_, and Damage then decides between Present and
 * PresentIn. Both end in Shown, which swaps the two frames, so frame_ is this frame's list only
 * until then. Prepare shares the walk and the placing but leaves both frames alone.
 */
#include "engine/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"

namespace engine {

// A graphic's rectangle on the screen.
struct SceneRenderer::Placed {
  Vec2 centre;
  float width = 0, height = 0;
  float rotation = 0;        // clockwise on the screen
  bool flipX = false, flipY = false;
  float scaleX = 1, scaleY = 1;  // world units per local unit along its sides
  float pixelsPerUnit = 0;

  // Leaves rotation out; Bounds gives the box the turned rectangle covers.
  Rect rect() const { return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height}; }
};

namespace {

// More than this share of the screen changed, or in more places than this,
// and the whole frame is drawn.
constexpr float kMostChanged = 0.5f;
constexpr std::size_t kMostParts = 8;
// Parts this close are drawn as one.
constexpr float kNear = 8;

// The compares are strict, so with `by` 0 rectangles that only share an edge do not overlap. With
// 8, a box ending at x 100 overlaps one starting at 107 but not one starting at 108.
bool Overlap(Rect a, Rect b, float by = 0) {
  return a.x - by < b.x + b.width && b.x - by < a.x + a.width && a.y - by < b.y + b.height &&
         b.y - by < a.y + a.height;
}

Rect Union(Rect a, Rect b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Outset(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// How far past its rectangle a draw may touch pixels: rounding to whole
// pixels and filtering at its edges; a text's glyphs past their runs.
constexpr float kEdgeReach = 2;
constexpr float kGlyphReach = 4;

// A rectangle without a positive width and height counts as off the screen, so pictures of no size
// are culled here too.
bool OnScreen(Rect r, ScreenSize screen) {
  return r.width > 0 && r.height > 0 && r.x + r.width > 0 && r.y + r.height > 0 &&
         r.x < static_cast<float>(screen.width) && r.y < static_cast<float>(screen.height);
}

// The screen box a turned rectangle covers.
Rect Bounds(Rect r, float degrees) {
  if (degrees == 0) return r;
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  // The box keeps the centre: 100 by 20 turned by 90 degrees has c near 0 and s 1, so it becomes
  // 20 by 100 about the same point.
  const float w = c * r.width + s * r.height, h = s * r.width + c * r.height;
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

// Lower sorting orders first, then greater z (farther) first.
std::uint64_t Rank(int order, float z) {
  std::uint32_t bits;
  std::memcpy(&bits, &z, sizeof bits);
  // Floats as unsigned integers that sort as the floats do.
  bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
  // Flipping the sign bit makes signed orders compare as unsigned: -1 becomes 0x7FFFFFFF, just
  // below 0 at 0x80000000. The order fills the upper half, so z decides only between equal orders.
  // Inverting the depth bits puts greater z first.
  const auto high = static_cast<std::uint32_t>(order) ^ 0x80000000u;
  return (static_cast<std::uint64_t>(high) << 32) | static_cast<std::uint32_t>(~bits);
}

// A text of alpha 0 is still drawn when its outline has some alpha. The kind is tested before the
// cast, as only a text can be cast to UIText.
bool Invisible(const Graphic& g) {
  if (g.color.a > 0) return false;
  if (g.kind() != Graphic::Kind::Text) return true;
  const Outline* o = static_cast<const UIText&>(g).outline();
  return !o || o->effectColor.a <= 0;
}

// A rectangle of `aspect` (width over height) as large as fits in `r`, centred.
Rect FitAspect(Rect r, float aspect) {
  // Returning early keeps both divisions below away from zero.
  if (aspect <= 0 || r.height <= 0) return r;
  float w = r.width, h = r.height;
  // For 200 by 100 and aspect 1, 2 > 1, so the width shrinks to 100 and the result moves 50 to the
  // right to stay centred.
  if (w / h > aspect) {
    w = h * aspect;
  } else {
    h = w / aspect;
  }
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

}  // namespace

// With no camera the scale is 0; the layers made from such a view are not visible, so Walk visits
// no graphic with it.
SceneRenderer::View SceneRenderer::ViewOf(const Camera* camera, ScreenSize screen) {
  if (!camera) return {};
  const Vec3 at = camera->transform().position();
  return {camera->PixelsPerUnit(screen), at.x, at.y};
}

// Goes depth first, a parent before its children, so at equal rank children and later siblings are
// drawn on top. `here` is a copy, which confines a canvas's layer to its own subtree.
template <class F>
void SceneRenderer::Walk(GameObject& obj, const Layer& layer, bool includeInactive, F&& visit) {
  if (!includeInactive && !obj.activeSelf()) return;
  Layer here = layer;
  if (Component* c = obj.canvas()) {
    if (!includeInactive && !c->enabled()) return;  // a switched-off canvas shows nothing
    // A nested canvas replaces the layer outright; nothing of the outer canvas's order or z is
    // added to it.
    here = CanvasLayer(*static_cast<Canvas*>(c));
  }
  const std::uint32_t index = next_++;
  // A layer without a camera hides its graphics but does not stop the walk, since a canvas further
  // down may have a camera of its own.
  if (Component* g = obj.graphic(); g && here.visible && (includeInactive || g->enabled())) {
    visit(*static_cast<Graphic*>(g), here, index);
  }
  for (std::size_t i = 0; i < obj.ChildCount(); ++i) Walk(obj.Child(i), here, includeInactive, visit);
}

// Walk calls this before it visits the graphics below the canvas, so they are placed after any new
// layout.
SceneRenderer::Layer SceneRenderer::CanvasLayer(Canvas& canvas) {
  if (canvas.Fit(screen_)) canvas.Layout();
  const Camera* cam = canvas.viewCamera();
  return {true, canvas.sortingOrder, canvas.transform().position().z, ViewOf(cam, screen_), cam != nullptr};
}

SceneRenderer::Placed SceneRenderer::Place(const Graphic& g, const View& view) const {
  const Affine& m = g.transform().localToWorld();
  // The pivot is a fraction of the size, so a pivot of (0, 0) and a size of 100 by 40 put the
  // centre at local (50, 20), and a pivot of (0.5, 0.5) puts it at the origin.
  const Vec3 centre = m.Apply({(0.5f - g.pivot.x) * g.size.x, (0.5f - g.pivot.y) * g.size.y, 0});
  Placed p;
  p.pixelsPerUnit = view.pixelsPerUnit;
  // The camera's position lands in the middle of the screen, and y changes sign because it grows
  // downwards there. On a screen 800 wide at 100 pixels per unit, a camera at x 2 shows a centre
  // at x 3 at 100 + 400 = 500.
  p.centre = {(centre.x - view.x) * view.pixelsPerUnit + static_cast<float>(screen_.width) * 0.5f,
              static_cast<float>(screen_.height) * 0.5f - (centre.y - view.y) * view.pixelsPerUnit};
  // A half turn whose b and c are exactly 0 also comes here: it sets both flips and leaves the
  // rotation at 0, which gives the same picture.
  if (m.b == 0 && m.c == 0) {
    // Upright, the common case: no trigonometry.
    p.scaleX = std::abs(m.a);
    p.scaleY = std::abs(m.d);
    p.flipX = m.a < 0;
    p.flipY = m.d < 0;
  } else {
    // A mirrored map is a mirror along x followed by a rotation.
    p.flipX = m.Determinant() < 0;
    // The mirror is taken out of the x axis before its angle is measured, or a mirrored object
    // would seem turned by a further 180 degrees. The angle is then negated to count clockwise.
    const float ax = p.flipX ? -m.a : m.a, ay = p.flipX ? -m.b : m.b;
    p.scaleX = std::hypot(m.a, m.b);
    p.scaleY = std::hypot(m.c, m.d);
    p.rotation = -std::atan2(ay, ax) * 180.0f / std::numbers::pi_v<float>;
  }
  p.width = g.size.x * p.scaleX * view.pixelsPerUnit;
  p.height = g.size.y * p.scaleY * view.pixelsPerUnit;
  return p;
}

// Asks the renderer once for each sprite and keeps the answer by id. The answers belong to one
// renderer, so another one empties the cache.
float SceneRenderer::AspectOf(SpriteId sprite, IRenderer& renderer) {
  if (aspectsFrom_ != &renderer) {
    aspects_.clear();
    aspectsFrom_ = &renderer;
  }
  if (aspects_.size() <= sprite) aspects_.resize(sprite + 1, -1.0f);
  if (aspects_[sprite] < 0) aspects_[sprite] = renderer.SpriteAspect(sprite);
  return aspects_[sprite];
}

// Leaves screen and clear as they were; Collect sets them before the frame is compared or drawn.
void SceneRenderer::Frame::Clear() {
  ops.clear();
  bounds.clear();
  sprites.clear();
  fills.clear();
  texts.clear();
  runs.clear();
  bytes.clear();
}

bool SceneRenderer::Frame::SameAs(const Frame& o, const IRenderer& renderer) const {
  // The cheap compares come first, and equal op lists also guarantee that o.ops[i] exists in the
  // loop below.
  if (!(screen == o.screen && clear == o.clear && ops == o.ops)) return false;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (!SameOp(i, o, renderer)) return false;
  }
  return true;
}

// Both frames must have an op i. The kinds are compared before the payloads, because an index has
// meaning only in the list of its own kind, and each side looks up its own index.
bool SceneRenderer::Frame::SameOp(std::size_t i, const Frame& o, const IRenderer& renderer) const {
  const Op &a = ops[i], &b = o.ops[i];
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Op::Kind::Sprite: return renderer.DrawsAlike(sprites[a.index], o.sprites[b.index]);
    case Op::Kind::Fill: {
      const FillOp &f = fills[a.index], &g = o.fills[b.index];
      return renderer.FillsAlike(f.rect, f.color, g.rect, g.color);
    }
    case Op::Kind::Text: break;
  }
  const TextOp &t = texts[a.index], &u = o.texts[b.index];
  const TextDraw &x = t.draw, &y = u.draw;
  // The outline's colour counts only when there is an outline; otherwise a difference in it would
  // force a redraw that shows nothing new.
  if (!(t.runCount == u.runCount && x.bold == y.bold && x.outline == y.outline && x.outlineOffset == y.outlineOffset &&
        renderer.ColorsAlike(x.color, y.color) && (!x.outline || renderer.ColorsAlike(x.outlineColor, y.outlineColor)))) {
    return false;
  }
  for (std::uint32_t r = 0; r < t.runCount; ++r) {
    const ShownRun &p = runs[t.firstRun + r], &q = o.runs[u.firstRun + r];
    // Origin and offset are added before the compare, so only where a run lands matters: origin 10
    // with offset 5 is alike to origin 12 with offset 3. The text is compared through the copied
    // bytes, not through draw.text.
    if (!(p.length == q.length && p.pixelSize == q.pixelSize &&
          renderer.PointsAlike({x.origin.x + p.x, x.origin.y + p.y}, {y.origin.x + q.x, y.origin.y + q.y}) &&
          bytes.compare(p.begin, p.length, o.bytes, q.begin, q.length) == 0)) {
      return false;
    }
  }
  return true;
}

void SceneRenderer::Collect(Scene& scene, IRenderer& renderer) {
  // Must be set before the walk, as CanvasLayer, Place and the culling in Record all read it.
  screen_ = renderer.OutputSize();
  stats_ = {};
  items_.clear();
  keys_.clear();
  frame_.Clear();
  next_ = 0;
  const Camera* main = Camera::main;
  const Layer world{false, 0, 0, ViewOf(main, screen_), main != nullptr};
  const auto collect = [this](Graphic& g, const Layer& layer, std::uint32_t index) {
    if (Invisible(g)) return;
    int order = layer.order;
    float z = layer.z;
    // Outside a canvas each graphic sorts by its own z, and kinds other than sprites keep the
    // layer's order of 0.
    if (!layer.canvas) {
      if (g.kind() == Graphic::Kind::Sprite) order = static_cast<const SpriteRenderer&>(g).sortingOrder;
      z = g.transform().position().z;
    }
    // The item's position is taken before the item is pushed, so the key must be added first.
    keys_.push_back({Rank(order, z), index, static_cast<std::uint32_t>(items_.size())});
    items_.push_back({&g, layer.view});
  };
  for (std::size_t i = 0; i < scene.RootCount(); ++i) Walk(scene.Root(i), world, false, collect);

  // Each object has its own index, so no two keys are equal and the result does not depend on
  // std::sort being unstable.
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.index < b.index;
  });
  frame_.screen = screen_;
  frame_.clear = main ? main->backgroundColor : Color{0, 0, 0, 1};
  // Record appends in this order, which makes it the drawing order.
  for (const Key& key : keys_) Record(items_[key.item], renderer);
}

void SceneRenderer::Draw(const Op& op, IRenderer& renderer) const {
  switch (op.kind) {
    case Op::Kind::Sprite: renderer.DrawSprite(frame_.sprites[op.index]); break;
    case Op::Kind::Text: renderer.DrawText(frame_.texts[op.index].draw); break;
    case Op::Kind::Fill: renderer.FillRect(frame_.fills[op.index].rect, frame_.fills[op.index].color); break;
  }
}

void SceneRenderer::Shown(IRenderer& renderer) {
  renderer.EndFrame();
  // Swapping instead of copying hands the older frame's buffers to the next Collect, which clears
  // and refills them.
  std::swap(frame_, shown_);
  shownOn_ = &renderer;
  invalid_ = false;
}

void SceneRenderer::Present(IRenderer& renderer) {
  renderer.BeginFrame(frame_.clear);
  for (const Op& op : frame_.ops) Draw(op, renderer);
  Shown(renderer);
}

void SceneRenderer::Render(Scene& scene, IRenderer& renderer) {
  Collect(scene, renderer);
  Present(renderer);
}

bool SceneRenderer::RenderChanged(Scene& scene, IRenderer& renderer) {
  Collect(scene, renderer);
  // The compare of the draw lists comes last because it costs the most. On a false return shown_
  // still describes what is on the screen, and the next Collect overwrites frame_.
  if (!invalid_ && shownOn_ == &renderer && !renderer.WantsRedraw() && frame_.SameAs(shown_, renderer)) return false;
  if (Damage(renderer)) {
    PresentIn(renderer);
  } else {
    Present(renderer);
  }
  return true;
}

// Fills areas_ for PresentIn and returns true, or returns false when the whole frame has to be
// drawn. After false areas_ may be half filled, so it must not be used.
bool SceneRenderer::Damage(IRenderer& renderer) {
  areas_.clear();
  const Frame &now = frame_, &was = shown_;
  // Ops are matched by position, so both lists must have the same length; one added or removed
  // draw means a whole frame.
  if (invalid_ || shownOn_ != &renderer || !renderer.KeepsFrames() || !(now.screen == was.screen) ||
      !(now.clear == was.clear) || now.ops.size() != was.ops.size()) {
    return false;
  }
  renderer.AddRedrawAreas(areas_);
  for (std::size_t i = 0; i < now.ops.size(); ++i) {
    if (now.ops[i].kind != was.ops[i].kind) return false;
    if (now.SameOp(i, was, renderer)) continue;
    // The old place is needed as well as the new one, so that what lay behind a moved graphic is
    // painted again.
    areas_.push_back(now.bounds[i]);
    areas_.push_back(was.bounds[i]);
  }
  // Overlapping and neighbouring parts become one, on the screen.
  const Rect screen{0, 0, static_cast<float>(now.screen.width), static_cast<float>(now.screen.height)};
  // Done before the merging, so that places off the screen cannot stretch a part that is on it.
  std::erase_if(areas_, [&](const Rect& r) { return !Overlap(r, screen); });
  // The search starts again after each merge, because the grown rectangle may now reach one that
  // was already passed over. Each merge removes a rectangle, so the loop ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas_.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < areas_.size() && !merged; ++j) {
        if (!Overlap(areas_[i], areas_[j], kNear)) continue;
        areas_[i] = Union(areas_[i], areas_[j]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  // No areas at all is possible when the renderer wants a redraw but names no place; the whole
  // frame is drawn then.
  if (areas_.empty() || areas_.size() > kMostParts) return false;
  float changed = 0;
  for (Rect& r : areas_) {
    const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
    // Cut to the screen so that only visible pixels count: x -10 with width 50 becomes x 0 with
    // width 40. The merged parts no longer overlap, so the sum counts no pixel twice.
    r = {x0, y0, std::min(r.x + r.width, screen.width) - x0, std::min(r.y + r.height, screen.height) - y0};
    changed += r.width * r.height;
  }
  return changed <= kMostChanged * screen.width * screen.height;
}

// Needs the areas_ of a Damage call that returned true for this frame. An op that touches two
// areas is drawn once for each of them.
void SceneRenderer::PresentIn(IRenderer& renderer) {
  stats_.parts = static_cast<int>(areas_.size());
  renderer.BeginFrameIn(frame_.clear);
  for (const Rect& area : areas_) {
    renderer.DrawIn(area);
    for (std::size_t i = 0; i < frame_.ops.size(); ++i) {
      if (Overlap(frame_.bounds[i], area)) Draw(frame_.ops[i], renderer);
    }
  }
  Shown(renderer);
}

// Each path that adds an op adds exactly one entry to bounds as well, which keeps ops[i] and
// bounds[i] together. Each op stores the size of its payload list before the payload is pushed.
void SceneRenderer::Record(const Item& item, IRenderer& renderer) {
  Graphic& g = *item.graphic;
  const Placed p = Place(g, item.view);
  if (g.kind() == Graphic::Kind::Text) {
    auto& text = static_cast<UIText&>(g);
    const TextLayout& layout = text.LayoutFor({p.width, p.height}, p.pixelsPerUnit * p.scaleY, renderer.measurer());
    const Vec2 origin{p.centre.x - p.width * 0.5f, p.centre.y - p.height * 0.5f};
    // Text may run out of its rectangle on any side, so culling uses both together. With a width
    // of 100, a layout from -20 to 90 covers 100 + 20 = 120, starting 20 to the left.
    const float left = std::min(0.0f, layout.left), top = std::min(0.0f, layout.top);
    const Rect covered{origin.x + left, origin.y + top, std::max(p.width, layout.right) - left,
                       std::max(p.height, layout.bottom) - top};
    if (layout.runs.empty()) return;
    if (!OnScreen(covered, screen_)) {
      ++stats_.culled;
      return;
    }
    TextOp op;
    TextDraw& d = op.draw;
    d.text = text.text();
    d.layout = &layout;
    d.origin = origin;
    d.color = g.color;
    d.bold = text.bold;
    if (const Outline* o = text.outline()) {
      d.outline = true;
      d.outlineColor = o->effectColor;
      // The offset goes from local units to pixels, with y negated because it grows downwards on
      // the screen.
      d.outlineOffset = {o->effectDistance.x * p.pixelsPerUnit * p.scaleX,
                         -o->effectDistance.y * p.pixelsPerUnit * p.scaleY};
    }
    // What the text shows, kept apart from the scene's strings, which may
    // change before the next frame is compared with this one.
    op.firstRun = static_cast<std::uint32_t>(frame_.runs.size());
    op.runCount = static_cast<std::uint32_t>(layout.runs.size());
    for (const TextRun& run : layout.runs) {
      const std::string_view bytes = TextLayout::RunText(d.text, run);
      frame_.runs.push_back({static_cast<std::uint32_t>(frame_.bytes.size()), static_cast<std::uint32_t>(bytes.size()),
                             run.pixelSize, run.x, run.y});
      frame_.bytes.append(bytes);
    }
    frame_.ops.push_back({Op::Kind::Text, static_cast<std::uint32_t>(frame_.texts.size())});
    // Glyphs may reach a little past their runs, and the outline past them.
    frame_.bounds.push_back(
        Outset(covered, kGlyphReach + std::max(std::abs(d.outlineOffset.x), std::abs(d.outlineOffset.y))));
    frame_.texts.push_back(op);
    ++stats_.drawn;
    return;
  }

  const auto& picture = static_cast<const PictureGraphic&>(g);
  Rect dst = p.rect();
  // Tested before the aspect is fitted, which can only shrink the rectangle and so never brings a
  // culled picture back.
  if (!OnScreen(Bounds(dst, p.rotation), screen_)) {
    ++stats_.culled;
    return;
  }
  if (picture.spriteId() == 0) {
    // Only an image without a picture is drawn: as its rectangle.
    if (g.kind() == Graphic::Kind::Image) {
      frame_.ops.push_back({Op::Kind::Fill, static_cast<std::uint32_t>(frame_.fills.size())});
      frame_.bounds.push_back(Outset(dst, kEdgeReach));
      frame_.fills.push_back({dst, g.color});
      ++stats_.drawn;
    }
    return;
  }
  SpriteDraw d;
  d.sprite = picture.spriteId();
  d.rotation = p.rotation;
  d.color = g.color;
  d.flipX = p.flipX;
  d.flipY = p.flipY;
  if (g.kind() == Graphic::Kind::Sprite) {
    const auto& sprite = static_cast<const SpriteRenderer&>(g);
    // Two flips cancel out: a flipped sprite on a mirrored object is drawn unflipped.
    d.flipX = d.flipX != sprite.flipX;
    d.flipY = d.flipY != sprite.flipY;
  } else {
    const auto& image = static_cast<const UIImage&>(g);
    if (image.preserveAspect) dst = FitAspect(dst, AspectOf(d.sprite, renderer));
    if (image.sliceBorder > 0 && image.sliceSize > 0) {
      d.sliceBorder = image.sliceBorder;
      // The border is held to half of each side so that opposite borders cannot overlap: 30 pixels
      // on a picture 40 wide become 20.
      d.slicePixels = std::min({image.sliceSize * p.pixelsPerUnit * p.scaleX, dst.width * 0.5f, dst.height * 0.5f});
    }
  }
  // A sliced picture keeps the draw's default source; uvRect applies to unsliced ones only.
  if (d.slicePixels <= 0) d.source = picture.uvRect;
  d.dst = dst;
  frame_.ops.push_back({Op::Kind::Sprite, static_cast<std::uint32_t>(frame_.sprites.size())});
  frame_.bounds.push_back(Outset(Bounds(dst, d.rotation), kEdgeReach));
  frame_.sprites.push_back(d);
  ++stats_.drawn;
}

// Follows the same placing as Record but without culling or the alpha test, so hidden pictures are
// covered too. It also lays out canvases on the way, as it uses the same walk.
void SceneRenderer::Prepare(Scene& scene, IRenderer& renderer) {
  screen_ = renderer.OutputSize();
  next_ = 0;
  struct Raster {
    SpriteId sprite;
    int width, height;
    // Gives the sort its order, and the equality that std::unique needs comes with it.
    auto operator<=>(const Raster&) const = default;
  };
  std::vector<Raster> rasters;
  const auto pixels = [](float v) { return std::max(1, static_cast<int>(std::lround(v))); };
  const auto collect = [&](Graphic& g, const Layer& layer, std::uint32_t) {
    if (g.kind() == Graphic::Kind::Text) return;
    const auto& picture = static_cast<const PictureGraphic&>(g);
    if (picture.spriteId() == 0) return;
    const Placed p = Place(g, layer.view);
    Rect r = p.rect();
    if (g.kind() == Graphic::Kind::Image) {
      const auto& image = static_cast<const UIImage&>(g);
      if (image.sliceBorder > 0 && image.sliceSize > 0) {
        const float slice = std::min({image.sliceSize * p.pixelsPerUnit * p.scaleX, r.width * 0.5f, r.height * 0.5f});
        // The whole picture is sized so that its border comes out at the pixels shown: a slice of
        // 12 with a border of 0.25 asks for a side of 48.
        const int side = pixels(slice / image.sliceBorder);
        rasters.push_back({picture.spriteId(), side, side});
        return;
      }
      if (image.preserveAspect) r = FitAspect(r, AspectOf(picture.spriteId(), renderer));
    }
    // A picture shown in part is rasterised whole.
    const Rect& uv = picture.uvRect;
    // A part 64 pixels wide that shows a quarter of the picture's width asks for the whole at 256.
    if (uv.width > 0 && uv.height > 0) r = {r.x, r.y, r.width / uv.width, r.height / uv.height};
    rasters.push_back({picture.spriteId(), pixels(r.width), pixels(r.height)});
  };
  const Camera* main = Camera::main;
  const Layer world{false, 0, 0, ViewOf(main, screen_), main != nullptr};
  for (std::size_t i = 0; i < scene.RootCount(); ++i) Walk(scene.Root(i), world, true, collect);
  // Sorting brings equal requests together, so that unique leaves one for each sprite and size.
  std::sort(rasters.begin(), rasters.end());
  rasters.erase(std::unique(rasters.begin(), rasters.end()), rasters.end());
  for (const Raster& r : rasters) renderer.Prepare(r.sprite, r.width, r.height);
}

}  // namespace engine
