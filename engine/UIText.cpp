/*
 * Caches a text's layout and links each text with the outline beside it. LayoutFor redoes the
 * layout only when one of its inputs differs from those of the last call. Either component may be
 * enabled first: whichever OnEnable runs second finds the other and sets outline_.
 */
#include "engine/UIText.h"

namespace engine {

void UIText::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  textChanged_ = true;
}

const TextLayout& UIText::LayoutFor(Vec2 box, float pixelsPerUnit, const ITextMeasurer& measurer) {
  const TextStyle style{fontSize, minFontSize, pixelsPerUnit, bold, alignment, wrap, bestFit, lineSpacing};
  // The measurer is compared by address, so another font source forces a new layout even when all
  // else is equal.
  if (textChanged_ || !(style == style_) || !(box == box_) || &measurer != measurer_) {
    style_ = style;
    box_ = box;
    measurer_ = &measurer;
    textChanged_ = false;
    LayOutText(text_, style_, box_, measurer, layout_);
    ++layouts_;
  }
  return layout_;
}

void UIText::OnEnable() {
  if (outline_) return;
  // Every number on a unit's view goes live with its view: no list is built.
  gameObject().ForEachComponent<Outline>([this](Outline* o) {
    if (o->isActiveAndEnabled()) outline_ = o;
  });
}

void Outline::OnEnable() {
  if (auto* text = GetComponent<UIText>()) text->outline_ = this;
}

// Clears the link only if it still points here; another outline may have taken it since.
void Outline::OnDisable() {
  if (auto* text = GetComponent<UIText>(); text && text->outline_ == this) text->outline_ = nullptr;
}

}  // namespace engine
