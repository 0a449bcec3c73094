/*
 * Records drawing commands instead of showing them. Each command adds an entry to one ordered
 * list, and sprites and texts also go whole into a list of their own, which the entry points to by
 * index. BeginFrame empties these lists together so the indexes stay valid, while prepared
 * pictures and known aspects outlive the frame.
 */
#include "engine/Renderer.h"

namespace engine {

void NullRenderer::SetAspect(std::string_view path, float aspect) {
  const SpriteId id = InternSprite(path);
  // Ids skipped by the growth get 0, the value that means unknown.
  if (aspects_.size() <= id) aspects_.resize(id + 1, 0.0f);
  aspects_[id] = aspect;
}

void NullRenderer::BeginFrame(Color clear) {
  clear_ = clear;
  draws_.clear();
  sprites_.clear();
  texts_.clear();
}

void NullRenderer::DrawSprite(const SpriteDraw& draw) {
  // The size before the push is the index the command is about to get.
  draws_.push_back({Draw::Kind::Sprite, draw.sprite, draw.dst, draw.color, static_cast<std::uint32_t>(sprites_.size())});
  sprites_.push_back(draw);
}

void NullRenderer::DrawText(const TextDraw& draw) {
  draws_.push_back({Draw::Kind::Text, 0, {draw.origin.x, draw.origin.y, 0, 0}, draw.color,
                    static_cast<std::uint32_t>(texts_.size())});
  texts_.push_back(draw);
}

void NullRenderer::FillRect(Rect rect, Color color) { draws_.push_back({Draw::Kind::Fill, 0, rect, color, 0}); }

void NullRenderer::Prepare(SpriteId sprite, int width, int height) {
  prepared_.push_back({SpritePath(sprite), width, height});
}

float NullRenderer::SpriteAspect(SpriteId sprite) { return sprite < aspects_.size() ? aspects_[sprite] : 0.0f; }

std::string NullRenderer::VisibleText(const TextDraw& draw) {
  std::string out;
  if (!draw.layout) return out;
  for (const TextLine& line : draw.layout->lines) {
    // Compares addresses, not contents, to find the first line, so equal lines still get their
    // breaks.
    if (&line != &draw.layout->lines.front()) out += '\n';
    for (std::uint32_t i = 0; i < line.runCount; ++i) {
      out += TextLayout::RunText(draw.text, draw.layout->runs[line.firstRun + i]);
    }
  }
  return out;
}

}  // namespace engine
