// A text on screen, laid out in pixels where it is drawn (see TextLayout.h).
// The layout is kept until the text, a setting, the box or the scale changes,
// so a frame does no string work.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Graphic.h"
#include "engine/TextLayout.h"

namespace engine {

class Outline;

class UIText : public Graphic {
 public:
  UIText() : Graphic(Kind::Text) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  float fontSize = 32;  // local units, as is N in "<size=N>"
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = false;  // word wrap to size.x
  bool bestFit = false;
  float minFontSize = 10;
  float lineSpacing = 1;

  // The text laid out for a box of `box` pixels at `pixelsPerUnit`.
  const TextLayout& LayoutFor(Vec2 box, float pixelsPerUnit, const ITextMeasurer& measurer);
  // How many times the text was laid out.
  std::uint64_t layoutCount() const { return layouts_; }
  // The enabled outline beside this text, if any.
  Outline* outline() const { return outline_; }

 protected:
  void OnEnable() override;

 private:
  friend class Outline;
  std::string text_;
  bool textChanged_ = true;
  TextStyle style_;
  Vec2 box_;
  const ITextMeasurer* measurer_ = nullptr;
  TextLayout layout_;
  std::uint64_t layouts_ = 0;
  Outline* outline_ = nullptr;
};

// An outline around the glyphs of the text beside it.
class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};  // local units

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
