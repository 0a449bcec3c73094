/*
 * Judges a drawn frame by what a player can make out: contrast and size of the texts, size of the
 * touch areas, and how labels fit their buttons. LookAt renders the scene through a Recorder that
 * notes the draws, then draws it again with those texts off; the pixels that differ are the
 * glyphs, and the second frame is their background. Texts are measured before controls, because a
 * control looks its label up among them. The findings gather as sentences, which Readable turns
 * into one test result. FillOutsideItsTrough applies the same hide-and-compare method to a
 * progress bar.
 */
#include "tests/sdl/support/Readable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "presentation/controls/SimpleButton.h"
#include "text/TextCase.h"

namespace shots {
namespace {

// Forwards a frame to the window's renderer and keeps what each text and
// picture was drawn as.
class Recorder : public engine::IRenderer {
 public:
  struct Text {
    const char* source = nullptr;  // the UIText's own string
    std::string text;
    // Copied by value, like the text, so that it can be read after the render has ended.
    engine::TextLayout layout;
    engine::Vec2 origin;
    engine::Color color;
    float outline = 0;  // pixels the outline reaches beyond the glyphs
    // Fills from this index on were drawn later and so lie over the text.
    std::size_t fillsBefore = 0;
  };
  struct Picture {
    engine::SpriteId sprite = 0;
    engine::Rect dst;
  };
  struct Fill {
    engine::Rect rect;
    engine::Color color;
  };

  explicit Recorder(engine::IRenderer& inner) : inner_(inner) {}

  engine::ScreenSize OutputSize() const override { return inner_.OutputSize(); }
  void BeginFrame(engine::Color clear) override { inner_.BeginFrame(clear); }
  void EndFrame() override { inner_.EndFrame(); }
  void DrawSprite(const engine::SpriteDraw& d) override {
    pictures.push_back({d.sprite, d.dst});
    inner_.DrawSprite(d);
  }
  void DrawText(const engine::TextDraw& d) override {
    // The larger offset serves for both axes, as the padding made from it is the same on all four
    // sides.
    const float outline = d.outline ? std::max(std::abs(d.outlineOffset.x), std::abs(d.outlineOffset.y)) : 0;
    // The data pointer is kept as an identity, to be matched with a UIText's string; the
    // characters are read from the copy beside it.
    texts.push_back({d.text.data(), std::string(d.text), *d.layout, d.origin, d.color, outline, fills.size()});
    inner_.DrawText(d);
  }
  void FillRect(engine::Rect rect, engine::Color color) override {
    fills.push_back({rect, color});
    inner_.FillRect(rect, color);
  }
  // Sizes, aspects and text measures come from the inner renderer, so a recorded frame is laid out
  // just as an unrecorded one.
  void Prepare(engine::SpriteId sprite, int width, int height) override { inner_.Prepare(sprite, width, height); }
  float SpriteAspect(engine::SpriteId sprite) override { return inner_.SpriteAspect(sprite); }
  const engine::ITextMeasurer& measurer() const override { return inner_.measurer(); }

  std::vector<Text> texts;
  std::vector<Picture> pictures;
  std::vector<Fill> fills;

 private:
  engine::IRenderer& inner_;
};

// Relative luminance of an sRGB colour with channels from 0 to 255: 0 for black, 1 for white.
// Doubles let blended colours come in unrounded.
double Luminance(double r, double g, double b) {
  auto lin = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// Runs from 1 for equal luminances to 21 for black against white (1.05 / 0.05), whichever comes
// first.
double Ratio(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

// No state is checked here, so callers test for themselves whether a component is enabled.
template <class T>
std::vector<T*> AllLive(engine::Scene& scene) {
  std::vector<T*> out;
  for (std::size_t i = 0; i < scene.RootCount(); ++i) {
    for (T* t : scene.Root(i).GetComponentsInChildren<T>()) out.push_back(t);
  }
  return out;
}

std::string PathOf(const engine::GameObject& obj) {
  std::string path = obj.name;
  for (const engine::GameObject* p = obj.parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

// A disabled handler does not count: a collider with no other handler is not judged as a control.
bool HandlesPointer(const engine::GameObject& obj) {
  for (engine::Component* c : obj.GetComponents<engine::Component>()) {
    if (c->isActiveAndEnabled() && dynamic_cast<engine::IPointerHandler*>(c)) return true;
  }
  return false;
}

// An empty string is blank too.
bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

bool Intersects(const Box& a, int width, int height) {
  return a.x < width && a.y < height && a.x + a.width > 0 && a.y + a.height > 0;
}

struct FloatBox {
  float x0, y0, x1, y1;
};

// The offset goes through the whole transform but the size takes the scale alone, so a rotation
// does not widen the box. The corners are sorted after projection, as an axis may run the other
// way on the screen. Needs a main camera.
FloatBox HitBox(const engine::BoxCollider2D& c, engine::ScreenSize size) {
  const engine::Transform& t = c.transform();
  const engine::Vec3 centre = t.TransformPoint({c.offset.x, c.offset.y, 0});
  const engine::Vec3 scale = t.lossyScale();
  const float hw = std::abs(c.size.x * scale.x) * 0.5f, hh = std::abs(c.size.y * scale.y) * 0.5f;
  const engine::Vec2 a = engine::Camera::main->WorldToScreenPoint({centre.x - hw, centre.y - hh, centre.z}, size);
  const engine::Vec2 b = engine::Camera::main->WorldToScreenPoint({centre.x + hw, centre.y + hh, centre.z}, size);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Rounds outward so that the whole-pixel box holds the other: 10.2 to 19.6 becomes x 10, width 10.
Box ToBox(FloatBox f) {
  const int x0 = static_cast<int>(std::floor(f.x0)), y0 = static_cast<int>(std::floor(f.y0));
  return {x0, y0, static_cast<int>(std::ceil(f.x1)) - x0, static_cast<int>(std::ceil(f.y1)) - y0};
}

}  // namespace

double ContrastRatio(Rgb8 a, Rgb8 b) { return Ratio(Luminance(a.r, a.g, a.b), Luminance(b.r, b.g, b.b)); }

ReadableFrame LookAt(OffscreenScreen& screen, engine::Scene& scene) {
  ReadableFrame out;
  const engine::ScreenSize size = screen.renderer().OutputSize();
  // Sizes are judged as on a 540-wide screen.
  const double k = 540.0 / size.width;

  Recorder recorder(screen.renderer());
  // The capture has to be asked for before the render, and is fetched after it.
  screen.renderer().CaptureNextFrame();
  screen.sceneRenderer().Render(scene, recorder);
  const RgbaImage frame = screen.renderer().capturedFrame();

  // Keyed by the address of each string's characters, so the strings must not change between the
  // render and the lookups.
  std::map<const char*, engine::UIText*> byText;
  for (engine::UIText* t : AllLive<engine::UIText>(scene)) byText[t->text().data()] = t;
  std::vector<engine::UIText*> drawn;
  for (const Recorder::Text& r : recorder.texts) {
    // Texts that are already disabled are left out; otherwise switching the list back on would
    // enable them.
    if (auto it = byText.find(r.source); it != byText.end() && it->second->enabled()) drawn.push_back(it->second);
  }
  for (engine::UIText* t : drawn) t->SetEnabled(false);
  const RgbaImage bare = screen.Draw(scene);
  for (engine::UIText* t : drawn) t->SetEnabled(true);

  std::map<const engine::UIText*, std::size_t> seenOf;
  for (const Recorder::Text& r : recorder.texts) {
    if (Blank(r.text)) continue;
    SeenText seen;
    seen.shown = r.text;
    if (auto it = byText.find(r.source); it != byText.end()) seen.text = it->second;
    // Leaves room for the outline and smoothed edges. The box is then clamped to the frame, which
    // keeps the pixel reads in range.
    const float pad = std::ceil(r.outline) + 2;
    const int x0 = std::max(0, static_cast<int>(std::floor(r.origin.x + r.layout.left - pad)));
    const int y0 = std::max(0, static_cast<int>(std::floor(r.origin.y + r.layout.top - pad)));
    const int x1 = std::min(frame.width, static_cast<int>(std::ceil(r.origin.x + r.layout.right + pad)));
    const int y1 = std::min(frame.height, static_cast<int>(std::ceil(r.origin.y + r.layout.bottom + pad)));
    seen.pixelSize = r.layout.pixelSize;
    // The smallest run with something to show decides: a 30 px text with a 14 px part is judged as
    // 14.
    for (const engine::TextRun& run : r.layout.runs) {
      if (!Blank(std::string(engine::TextLayout::RunText(r.text, run)))) seen.pixelSize = std::min(seen.pixelSize, run.pixelSize);
    }
    // A line counts if at least one of its runs is not blank, so a trailing newline does not turn
    // a label into two lines.
    for (const engine::TextLine& line : r.layout.lines) {
      bool shows = false;
      for (std::uint32_t i = line.firstRun; i < line.firstRun + line.runCount; ++i) {
        shows = shows || !Blank(std::string(engine::TextLayout::RunText(r.text, r.layout.runs[i])));
      }
      seen.lines += shows;
    }

    // The text's colour as it reaches the screen: a veil filled over it
    // later (a fade, the dimming under an overlay) tints it as it does the
    // rest, which the frame without texts already shows.
    double a = std::clamp(static_cast<double>(r.color.a), 0.0, 1.0);
    double tr = r.color.r * 255, tg = r.color.g * 255, tb = r.color.b * 255;
    for (std::size_t i = r.fillsBefore; i < recorder.fills.size(); ++i) {
      const Recorder::Fill& veil = recorder.fills[i];
      const engine::Rect& v = veil.rect;
      // A fill has to cover the whole text box to count, because one tinted colour stands for the
      // entire text.
      if (v.x > x0 || v.y > y0 || v.x + v.width < x1 || v.y + v.height < y1) continue;
      const double va = veil.color.a;
      // Veils apply in the order they were drawn, each over the result of the last. White under a
      // black veil of alpha 0.4 becomes 0.6 * 255 = 153.
      tr = va * veil.color.r * 255 + (1 - va) * tr;
      tg = va * veil.color.g * 255 + (1 - va) * tg;
      tb = va * veil.color.b * 255 + (1 - va) * tb;
    }
    std::vector<double> ratios;
    // Starts inside out, so that the first glyph pixel sets all four edges.
    int gx0 = x1, gy0 = y1, gx1 = x0, gy1 = y0;
    double sumL = 0;
    int all = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::uint8_t *f = frame.At(x, y), *b = bare.At(x, y);
        sumL += Luminance(b[0], b[1], b[2]);
        ++all;
        // Pixels that differ by 12 or less over the three channels together are taken as unchanged
        // background.
        if (std::abs(f[0] - b[0]) + std::abs(f[1] - b[1]) + std::abs(f[2] - b[2]) <= 12) continue;
        gx0 = std::min(gx0, x), gy0 = std::min(gy0, y), gx1 = std::max(gx1, x + 1), gy1 = std::max(gy1, y + 1);
        // The ratio uses the text's own colour blended over this background pixel, not the frame's
        // pixel: at a glyph's edge that is a smoothed mix and would make sharp text look faint.
        const double lt = Luminance(a * tr + (1 - a) * b[0], a * tg + (1 - a) * b[1], a * tb + (1 - a) * b[2]);
        ratios.push_back(Ratio(lt, Luminance(b[0], b[1], b[2])));
      }
    }
    seen.glyphPixels = static_cast<int>(ratios.size());
    seen.box = ratios.empty() ? Box{x0, y0, 0, 0} : Box{gx0, gy0, gx1 - gx0, gy1 - gy0};
    std::ostringstream name;
    name << "\"" << seen.shown << "\"";
    if (ratios.empty()) {
      // Either hidden under something drawn over it, or drawn in the colour
      // of what lies behind it.
      const double lt = Luminance(tr, tg, tb);
      // Below 1.5 against the area's mean luminance the text is taken as lost in its background;
      // above it, as covered, which is no fault. The test of the count avoids dividing by zero
      // when the box lies off the screen.
      if (all > 0 && Ratio(lt, sumL / all) < 1.5) out.faults.push_back(name.str() + " cannot be seen against its background");
      continue;
    }
    std::sort(ratios.begin(), ratios.end());
    // The ratio a twentieth of the way up the sorted list, so a few odd pixels do not decide:
    // index 20 of 400. With fewer than 20 pixels it is the lowest.
    seen.contrast = ratios[ratios.size() / 20];
    const double px = seen.pixelSize * k;
    // Large text may do with its own contrast bound. The size is scaled first, so 40 px on a
    // 1080-wide screen counts as 20.
    const double need = px >= kLargeText ? kLargeTextContrast : kTextContrast;
    if (seen.contrast < need) {
      std::ostringstream f;
      f.precision(2);
      f << std::fixed << name.str() << " at " << px << " px: contrast " << seen.contrast << " : 1 against what is drawn behind it, below "
        << need << " : 1";
      out.faults.push_back(f.str());
    }
    if (px < kReadableText) {
      std::ostringstream f;
      f << name.str() << " is " << px << " px high on a 540-wide screen, below " << kReadableText;
      out.faults.push_back(f.str());
    }
    // Has to come before the push, as the size is then the index of the new entry. An index stays
    // good when the vector grows, where a pointer would not.
    if (seen.text) seenOf[seen.text] = out.texts.size();
    out.texts.push_back(std::move(seen));
  }

  // Takes the screen as 360 dp wide, so one dp is 1.5 pixels at 540 and 4 at 1440.
  const double touch = kTouchDp * size.width / 360.0;
  for (engine::BoxCollider2D* c : AllLive<engine::BoxCollider2D>(scene)) {
    if (!c->isActiveAndEnabled() || !HandlesPointer(c->gameObject())) continue;
    const FloatBox hit = HitBox(*c, size);
    SeenControl control;
    control.name = PathOf(c->gameObject());
    control.hit = ToBox(hit);
    control.face = control.hit;
    // Controls wholly off the screen are dropped before they can raise a fault.
    if (!Intersects(control.hit, size.width, size.height)) continue;
    const float shorter = std::min(hit.x1 - hit.x0, hit.y1 - hit.y0);
    // Half a pixel of slack absorbs rounding in the projection.
    if (shorter + 0.5f < touch) {
      std::ostringstream f;
      f << control.name << " is " << std::lround(shorter / size.width * 360.0) << " dp on its shorter side, below "
        << kTouchDp;
      out.faults.push_back(f.str());
    }
    // A button's face: its own picture as the frame drew it.
    if (const auto* image = c->gameObject().GetComponent<engine::UIImage>(); image && image->isActiveAndEnabled()) {
      // Buttons may share a sprite, so a match also needs its centre inside this touch area, and
      // the one nearest the middle wins. Without a match the touch area remains the face.
      double best = 1e9;
      for (const Recorder::Picture& p : recorder.pictures) {
        const float cx = p.dst.x + p.dst.width / 2, cy = p.dst.y + p.dst.height / 2;
        if (p.sprite != image->spriteId() || cx < hit.x0 || cx > hit.x1 || cy < hit.y0 || cy > hit.y1) continue;
        const double d = std::hypot(cx - (hit.x0 + hit.x1) / 2, cy - (hit.y0 + hit.y1) / 2);
        if (d >= best) continue;
        best = d;
        control.face = ToBox({p.dst.x, p.dst.y, p.dst.x + p.dst.width, p.dst.y + p.dst.height});
        control.pictured = true;
      }
    }
    // The layout kit's text buttons carry their label on a child named Label.
    const engine::GameObject* label = c->gameObject().GetComponent<SimpleButton>() ? c->gameObject().FindChild("Label") : nullptr;
    // A label that is missing or inactive gives null, and the checks of its fit are skipped.
    const engine::UIText* labelText = label && label->activeInHierarchy() ? label->GetComponent<engine::UIText>() : nullptr;
    if (labelText) control.labels.push_back(labelText);
    // A label that was blank or showed no pixels has no entry in seenOf, so its fit is not judged
    // either.
    if (auto it = labelText ? seenOf.find(labelText) : seenOf.end(); it != seenOf.end()) {
      const SeenText& t = out.texts[it->second];
      const Box& face = control.face;
      // A drawn face keeps a margin of a quarter of its height at each side and 8% above and
      // below. For a face of 200 x 60 that is 15 and 4.8 pixels, which leaves 170 x 50.4 for the
      // label.
      const double side = control.pictured ? face.height * 0.25 : 0, top = control.pictured ? face.height * 0.08 : 0;
      std::ostringstream f;
      f << control.name << " \"" << t.shown << "\"";
      if (t.lines != 1) out.faults.push_back(f.str() + " takes " + std::to_string(t.lines) + " lines");
      if (t.box.x < face.x + side || t.box.x + t.box.width > face.x + face.width - side || t.box.y < face.y + top ||
          t.box.y + t.box.height > face.y + face.height - top) {
        std::ostringstream m;
        m << " runs into its button's edge (label " << t.box.x << ".." << t.box.x + t.box.width << " x " << t.box.y
          << ".." << t.box.y + t.box.height << ", face " << face.x << ".." << face.x + face.width << " x " << face.y
          << ".." << face.y + face.height << ")";
        out.faults.push_back(f.str() + m.str());
      }
      // Characters that have no capital form, such as digits, come back unchanged and pass.
      if (text::ToUpper(t.shown) != t.shown) out.faults.push_back(f.str() + " is not in capitals, as button labels are");
    }
    out.controls.push_back(std::move(control));
  }
  return out;
}

::testing::AssertionResult Readable(OffscreenScreen& screen, engine::Scene& scene) {
  const ReadableFrame seen = LookAt(screen, scene);
  // A frame without texts could have no faults and would otherwise pass.
  if (seen.texts.empty()) return ::testing::AssertionFailure() << "no text drawn";
  if (seen.faults.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << seen.faults.size() << " things a player cannot read or hit:";
  for (const std::string& f : seen.faults) failure << "\n  " << f;
  return failure;
}

// Counts the pixels that the fill paints beyond its trough, 0 when it stays inside. The bar's own
// object must carry a UIImage, and the fills and trough should be enabled on entry, since each
// draw leaves them enabled whatever they were before.
int FillOutsideItsTrough(OffscreenScreen& screen, engine::Scene& scene, const IProgressBarView& bar) {
  auto* trough = bar.GetComponent<engine::UIImage>();
  std::vector<engine::Graphic*> fills{bar.energyValue};
  // This kind of bar can have a second fill, which is hidden and judged together with the first.
  if (const auto* gain = dynamic_cast<const ProgressBarViewNoAnimHor*>(&bar); gain && gain->energyValueDif) {
    fills.push_back(gain->energyValueDif);
  }
  auto draw = [&](bool withFill, bool withTrough) {
    for (engine::Graphic* f : fills) f->SetEnabled(withFill);
    trough->SetEnabled(withTrough);
    RgbaImage frame = screen.Draw(scene);
    for (engine::Graphic* f : fills) f->SetEnabled(true);
    trough->SetEnabled(true);
    return frame;
  };
  // Where the first two frames differ the fill shows; where the last two differ the trough does.
  const RgbaImage all = draw(true, true), empty = draw(false, true), none = draw(false, false);
  auto differs = [](const RgbaImage& a, const RgbaImage& b, int x, int y) {
    const std::uint8_t *p = a.At(x, y), *q = b.At(x, y);
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24;
  };
  int outside = 0;
  for (int y = 0; y < all.height; ++y) {
    for (int x = 0; x < all.width; ++x) {
      if (!differs(all, empty, x, y)) continue;
      // Within a pixel of the trough's own drawing counts as inside: the
      // edges are smoothed.
      bool inTrough = false;
      for (int dy = -1; dy <= 1 && !inTrough; ++dy) {
        for (int dx = -1; dx <= 1 && !inTrough; ++dx) {
          const int u = x + dx, v = y + dy;
          // The range tests come first because a neighbour of an edge pixel may lie outside the
          // frame.
          inTrough = u >= 0 && v >= 0 && u < all.width && v < all.height && differs(empty, none, u, v);
        }
      }
      outside += !inTrough;
    }
  }
  return outside;
}

}  // namespace shots
